// The words that mIRC hands over: the program is a DDE server, service
// "Melowisp", topic "command", for as long as its main window lives. mIRC's
// alias `ex` pokes the item "word" with text of the form HANDLE, one blank,
// WORD: HANDLE the decimal handle of the mIRC window the user typed in,
// WORD all that follows the blank. The word goes into the mailbox Edit1, as
// a word from YahELite does, with the window it came from.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/desktop.h"

namespace mw {

inline constexpr const char* kMircClass = "mIRC";  // mIRC's main window
inline constexpr const char* kDdeService = "Melowisp";
inline constexpr const char* kDdeTopic = "command";
inline constexpr const char* kDdeItem = "word";

struct DdeWord {
  platform::Hwnd window = 0;
  std::string_view word;
};

// HANDLE, one blank, WORD: HANDLE decimal digits alone (1 to 20 of them,
// naming a window other than 0 that a handle can hold), WORD at most
// kMaxPayload bytes. nullopt for anything else.
std::optional<DdeWord> ParseDdeWord(std::string_view text);

// The main window of the mIRC that runs as `process`, or 0 when that process
// has none.
platform::Hwnd MircMainWindowOf(platform::ProcessId process);

// The server, started with the program (StartMircLink) and stopped at
// shutdown (no new conversation from then on).
void StartWordServer();
void StopWordServer();

// One poke: taken (true), or refused, leaving the mailbox as it was, when it
// is for another item, is not text, is not HANDLE blank WORD within the
// limits, or when HANDLE is not a window of a running mIRC or the poke comes
// from another process than that window's.
bool ReceivePoke(const platform::DdePoke& poke);
// The conversation of a poke has ended.
void PokeConversationEnded(std::uintptr_t conversation);
// Whether the conversation that brought the poke (ChatOrigin::poke) is
// still open.
bool PokeConversationOpen(std::uint64_t poke);

}  // namespace mw
