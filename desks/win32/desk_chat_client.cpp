#include "desks/win32/desk_chat_client.h"

#include "desks/win32/desk_window.h"
#include "desks/scenario/copy_data.h"
#include "desks/peers/protocol.h"

namespace mw::desk {

namespace {
constexpr const char* kSelf = "mw.chatclient";
DeskChatClient* Self(HWND hwnd) { return static_cast<DeskChatClient*>(GetPropA(hwnd, kSelf)); }
}  // namespace

DeskChatClient::DeskChatClient(const std::string& title, standins::Reporter report)
    : logic_(*this, std::move(report)) {
  thread_.Do([this, &title] { Create(title); });
}

DeskChatClient::~DeskChatClient() {
  thread_.Hang(false);
  thread_.Do([this] {
    if (edit_) RemovePropA(edit_, kSelf);
    RemovePropA(main_, kSelf);
    DestroyWindow(main_);
  });
}

void DeskChatClient::Create(const std::string& title) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  main_ = CreateDeskWindow(peers::kChatClientClass, MainProc, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           {40, 40, 400, 120});
  SetPropA(main_, kSelf, this);
  combo_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL, 8,
                           8, 370, 200, main_, nullptr, instance, nullptr);
  edit_ = FindWindowExA(combo_, nullptr, "Edit", nullptr);
  if (edit_) {
    SetPropA(edit_, kSelf, this);
    editDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProc)));
  }
  SetForegroundWindow(main_);
  if (edit_) SetFocus(edit_);
}

LRESULT CALLBACK DeskChatClient::MainProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  // The edit box takes the keyboard focus whenever the client is activated;
  // without one, the main window takes the key strokes itself.
  DeskChatClient* self = Self(hwnd);
  if (!self) return DefWindowProcA(hwnd, msg, w, l);
  if (msg == WM_ACTIVATE && LOWORD(w) != WA_INACTIVE) {
    SetFocus(self->HasInput() ? self->edit_ : hwnd);
    return 0;
  }
  if (msg == WM_SETFOCUS && self->HasInput()) {
    SetFocus(self->edit_);
    return 0;
  }
  if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && w == VK_RETURN) {
    self->logic_.OnEnter();
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

LRESULT CALLBACK DeskChatClient::EditProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  DeskChatClient* self = Self(hwnd);
  if (!self) return DefWindowProcA(hwnd, msg, w, l);
  if (msg == WM_KEYDOWN && w == VK_RETURN) {
    self->logic_.OnEnter();
    return 0;
  }
  if (msg == WM_CHAR && (w == '\r' || w == '\n')) return 0;
  return CallWindowProcA(self->editDefault_, hwnd, msg, w, l);
}

void DeskChatClient::RemoveInput() {
  thread_.Do([this] {
    if (edit_) RemovePropA(edit_, kSelf);
    if (combo_) DestroyWindow(combo_);
    combo_ = edit_ = nullptr;
    if (GetForegroundWindow() == main_) SetFocus(main_);
  });
}

void DeskChatClient::SetEntersNeeded(int n) {
  thread_.Do([this, n] { logic_.SetEntersNeeded(n); });
}

void DeskChatClient::UserEnters(const std::string& text) {
  thread_.Do([this, &text] {
    if (edit_) SetWindowTextA(edit_, text.c_str());
    logic_.OnEnter();
  });
}

bool DeskChatClient::HasInput() { return edit_ && IsWindow(edit_); }

std::string DeskChatClient::InputText() {
  if (!HasInput()) return {};
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit_)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(edit_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void DeskChatClient::ClearInput() {
  if (HasInput()) SetWindowTextA(edit_, "");
}

void DeskChatClient::SendCommand(std::string_view windowClass, std::string_view title,
                                 std::string_view word) {
  const std::string cls(windowClass), name(title);
  HWND target = FindWindowA(cls.c_str(), name.c_str());
  if (!target) return;
  SendCopyDataTo(target, main_, scenario::CopyDataRecordOf(RegisterWindowMessageA(peers::kExtMessageName), word));
}

}  // namespace mw::desk
