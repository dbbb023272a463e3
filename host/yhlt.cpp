#include "host/yhlt.h"

#include <array>
#include <cstring>

#include "host/host_windows.h"
#include "platform/messages.h"

namespace mw {

using platform::Desk;

std::uint32_t ExtMessageId = 0;
platform::PrevProc PrevWndProc = 0;

namespace {

Form1* mailboxOwner = nullptr;
constexpr std::size_t kClassNameBuffer = 64;

// Commands are taken only from the chat client itself.
bool SentByHost(platform::WParam sender) {
  const platform::ProcessId host = Desk().WindowProcess(FindHostWindow());
  return host != 0 && Desk().WindowProcess(static_cast<platform::Hwnd>(sender)) == host;
}

}  // namespace

void SetupExtension(Form1& form) {
  mailboxOwner = &form;
  ExtMessageId = 0;
  PrevWndProc = Desk().ReplaceWindowProc(form.hwnd, ExtensionWndProc);
  ExtMessageId = Desk().RegisterWindowMessage(kExtMessageName);
  const std::string className = Desk().ClassName(form.hwnd, kClassNameBuffer);
  form.Label1 = "/extend " + className;
  form.Label1 += " Melowisp";
}

bool StoreWord(std::string word, const ChatOrigin& from) {
  if (mailboxOwner == nullptr) return false;
  mailboxOwner->Edit1 = std::move(word);
  mailboxOwner->Edit1From = from;
  mailboxOwner->Timer1.Wake();
  return true;
}

platform::LResult ExtensionWndProc(platform::Hwnd hwnd, std::uint32_t msg, platform::WParam w,
                                   platform::LParam l) {
  if (msg == wm::CopyData) ReceiveCommand(w, l);
  return Desk().CallWindowProc(PrevWndProc, hwnd, msg, w, l);
}

void ReceiveCommand(platform::WParam wParam, platform::LParam lParam) {
  if (lParam == 0 || mailboxOwner == nullptr) return;
  platform::CopyDataRecord record;
  std::memcpy(&record, reinterpret_cast<const void*>(lParam), sizeof record);
  if (ExtMessageId == 0 || record.dwData != ExtMessageId || record.cbData > kMaxPayload) return;
  if (record.cbData != 0 && record.lpData == nullptr) return;
  if (!SentByHost(wParam)) return;

  std::array<char, kMaxPayload + 2> buffer{};  // the payload, then at least two zero bytes
  if (record.cbData != 0) std::memcpy(buffer.data(), record.lpData, record.cbData);
  // The chat client writes in the system code page; the word is kept as the
  // program keeps all text, in UTF-8. The command words are ASCII, the same
  // bytes in either.
  const std::string_view payload(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
  StoreWord(Desk().FromSystemCodePage(payload), ChatOrigin{});
}

}  // namespace mw
