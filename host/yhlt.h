// The receiving side of the extension channel. The chat client sends each
// command word as WM_COPYDATA, tagged with the number of "WM_YahELiteExt", to
// the main window; ExtensionWndProc, installed in front of the window's own
// procedure, stores the word in the one-slot mailbox Form1.Edit1.
#pragma once

#include <cstdint>

#include "host/chat_link.h"
#include "platform/desktop.h"
#include "windows/form1.h"

namespace mw {

inline constexpr const char* kExtMessageName = "WM_YahELiteExt";
inline constexpr std::uint32_t kMaxPayload = 511;  // bytes; 512 or more is refused

// The number of "WM_YahELiteExt"; 0 while unregistered (everything refused).
extern std::uint32_t ExtMessageId;
// The main window's procedure before ExtensionWndProc replaced it.
extern platform::PrevProc PrevWndProc;

// Installs ExtensionWndProc on the form's window, registers the message name,
// and builds the registration line in Label1.
void SetupExtension(Form1& form);

// A word for the mailbox, from either chat client: it replaces what was
// there, with where it came from (Form1.Edit1From), and wakes the
// dispatcher. False (nothing stored) before the extension is set up.
bool StoreWord(std::string word, const ChatOrigin& from);

platform::LResult ExtensionWndProc(platform::Hwnd, std::uint32_t msg, platform::WParam,
                                   platform::LParam);

// Takes the word out of one WM_COPYDATA. Refused, leaving the mailbox as it
// was: no registered number, another tag, 512 bytes or more, a byte count
// without data, or a sender that is not a window of the running chat client.
void ReceiveCommand(platform::WParam wParam, platform::LParam lParam);

}  // namespace mw
