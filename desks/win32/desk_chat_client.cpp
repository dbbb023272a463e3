#include "desks/win32/desk_chat_client.h"

#include "desks/win32/desk_window.h"
#include "desks/scenario/copy_data.h"
#include "desks/peers/protocol.h"

namespace mw::desk {

namespace {
constexpr const char* kChatClientSelf = "mw.chatclient";
DeskChatClient* Self(HWND hwnd) { return static_cast<DeskChatClient*>(GetPropA(hwnd, kChatClientSelf)); }
}  // namespace

DeskChatClient::DeskChatClient(const std::string& title, bool unicode, standins::Reporter report)
    : logic_(*this, std::move(report)) {
  thread_.Do([this, &title, unicode] { Create(title, unicode); });
}

DeskChatClient::~DeskChatClient() {
  thread_.Hang(false);
  thread_.Do([this] {
    if (edit_) RemovePropA(edit_, kChatClientSelf);
    RemovePropA(main_, kChatClientSelf);
    DestroyWindow(main_);
    // The next chat client may be of the other kind: its class is registered
    // afresh, with the procedure in its own form.
    UnregisterClassA(peers::kChatClientClass, GetModuleHandleA(nullptr));
  });
}

void DeskChatClient::Create(const std::string& title, bool unicode) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL;
  constexpr WindowPlace kPlace = {40, 40, 400, 120};
  // The combo box makes its edit box of its own kind; the edit box is
  // subclassed in that kind too, which keeps it so.
  if (unicode) {
    main_ = CreateUnicodeDeskWindow(peers::kChatClientClass, MainProc, title, kMainStyle, kPlace);
    combo_ = CreateWindowExW(0, L"COMBOBOX", L"", kComboStyle, 8, 8, 370, 200, main_, nullptr, instance, nullptr);
  } else {
    main_ = CreateDeskWindow(peers::kChatClientClass, MainProc, ToSystemCodePage(title).c_str(), kMainStyle, kPlace);
    combo_ = CreateWindowExA(0, "COMBOBOX", "", kComboStyle, 8, 8, 370, 200, main_, nullptr, instance, nullptr);
  }
  SetPropA(main_, kChatClientSelf, this);
  edit_ = FindWindowExA(combo_, nullptr, "Edit", nullptr);
  if (edit_) {
    SetPropA(edit_, kChatClientSelf, this);
    const auto proc = reinterpret_cast<LONG_PTR>(EditProc);
    editDefault_ = reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(edit_, GWLP_WNDPROC, proc)
                                                     : SetWindowLongPtrA(edit_, GWLP_WNDPROC, proc));
  }
  SetForegroundWindow(main_);
  if (edit_) SetFocus(edit_);
}

LRESULT CALLBACK DeskChatClient::MainProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  // The edit box takes the keyboard focus whenever the client is activated;
  // without one, the main window takes the key strokes itself.
  DeskChatClient* self = Self(hwnd);
  if (!self) return DefaultProc(hwnd, msg, w, l);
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
  return DefaultProc(hwnd, msg, w, l);
}

LRESULT CALLBACK DeskChatClient::EditProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  DeskChatClient* self = Self(hwnd);
  if (!self) return DefaultProc(hwnd, msg, w, l);
  if (msg == WM_KEYDOWN && w == VK_RETURN) {
    self->logic_.OnEnter();
    return 0;
  }
  if (msg == WM_CHAR && (w == '\r' || w == '\n')) return 0;
  return IsWindowUnicode(hwnd) ? CallWindowProcW(self->editDefault_, hwnd, msg, w, l)
                               : CallWindowProcA(self->editDefault_, hwnd, msg, w, l);
}

void DeskChatClient::RemoveInput() {
  thread_.Do([this] {
    if (edit_) RemovePropA(edit_, kChatClientSelf);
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
    if (edit_) SetWindowTextW(edit_, Wide(text).c_str());  // an ANSI box keeps what its code page has
    logic_.OnEnter();
  });
}

bool DeskChatClient::HasInput() { return edit_ && IsWindow(edit_); }

std::string DeskChatClient::InputText() {
  return HasInput() ? WindowTextOf(edit_) : std::string();
}

void DeskChatClient::ClearInput() {
  if (HasInput()) SetWindowTextW(edit_, L"");
}

void DeskChatClient::SendCommand(std::string_view windowClass, std::string_view title,
                                 std::string_view word) {
  HWND target = FindWindowW(Wide(windowClass).c_str(), Wide(title).c_str());
  if (!target) return;
  // The command goes in the system code page, whatever the client's own kind.
  const std::string payload = ToSystemCodePage(word);
  SendCopyDataTo(target, main_,
                 scenario::CopyDataRecordOf(RegisterWindowMessageA(peers::kExtMessageName), payload));
}

}  // namespace mw::desk
