#include "desks/sim/sim_chat_client.h"

#include "desks/scenario/copy_data.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "desks/peers/protocol.h"

namespace mw::sim {

SimChatClient::SimChatClient(SimDesktop& desk, std::string title, bool unicode, standins::Reporter report)
    : desk_(desk), logic_(*this, std::move(report)) {
  // The key goes to the edit box while there is one, else to the main window.
  auto onEnter = [this](Hwnd, std::uint32_t msg, WParam w, LParam) -> std::optional<LResult> {
    // The handler returns nullopt either way, so it answers no message itself; it only notices
    // Return.
    if (msg == wm::KeyDown && w == wm::VkReturn) logic_.OnEnter();
    return std::nullopt;
  };
  main_ = desk_.CreateSimWindow(peers::kChatClientClass, std::move(title), 0, kChatClientProcess, onEnter);
  combo_ = desk_.CreateSimWindow(peers::kComboBoxClass, "", main_, kChatClientProcess, nullptr);
  edit_ = desk_.CreateSimWindow(peers::kEditClass, "", combo_, kChatClientProcess, onEnter);
  if (!unicode)
    for (Hwnd w : {main_, combo_, edit_}) desk_.MakeAnsi(w);
  // Recorded before SetForeground, so the main window comes forward with the edit box as its
  // focus.
  desk_.Window(main_)->focus = edit_;
  desk_.Window(main_)->visible = true;
  desk_.SetForeground(main_);
}

SimChatClient::~SimChatClient() { desk_.DestroyWindow(main_); }

void SimChatClient::RemoveInput() {
  desk_.DestroyWindow(combo_);
  // Both handles go to 0 so that SetHung skips them afterwards.
  combo_ = edit_ = 0;
}

void SimChatClient::SetHung(bool on) {
  // Zero handles, left by RemoveInput, are skipped.
  for (Hwnd w : {main_, combo_, edit_})
    if (w) desk_.SetHung(w, on);
}

void SimChatClient::UserEnters(const std::string& text) {
  desk_.SetWindowText(edit_, text);  // an ANSI box keeps what its code page has
  logic_.OnEnter();
}

// Checks that the edit window still exists, not merely that a handle is stored.
bool SimChatClient::HasInput() { return desk_.Window(edit_) != nullptr; }

std::string SimChatClient::InputText() {
  SimWindow* edit = desk_.Window(edit_);
  return edit ? edit->text : std::string();
}

void SimChatClient::ClearInput() {
  if (SimWindow* edit = desk_.Window(edit_)) edit->text.clear();
}

void SimChatClient::SendCommand(std::string_view windowClass, std::string_view title,
                                std::string_view word) {
  const Hwnd target = desk_.FindWindow(windowClass);
  // The command is dropped silently when no window of that class exists, or when one does but its
  // text differs from the title.
  if (!target || desk_.Window(target)->text != title) return;
  // The word is converted to code page 1252 whether the client was made ANSI or Unicode.
  const std::string payload = platform::text::ToCodePage1252(word);
  const platform::CopyDataRecord record =
      scenario::CopyDataRecordOf(desk_.RegisterWindowMessage(peers::kExtMessageName), payload);
  // The record lives on this stack frame, which is valid because SendMessage delivers before
  // returning; main_ goes as the sender in WParam.
  desk_.SendMessage(target, wm::CopyData, main_, reinterpret_cast<LParam>(&record));
}

}  // namespace mw::sim
