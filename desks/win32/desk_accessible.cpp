#include "desks/win32/desk_accessible.h"

#include <oleacc.h>

#include <cstdio>
#include <memory>

#include "platform/win32/wide_text.h"

namespace mw::desk {

namespace {

std::string Hex(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
  return text;
}

class Text {
 public:
  Text() = default;
  ~Text() { SysFreeString(text_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  BSTR* Out() { return &text_; }
  std::string Utf8() const { return text_ ? win32::Utf8(std::wstring_view(text_, SysStringLen(text_))) : ""; }

 private:
  BSTR text_ = nullptr;
};

struct Released {
  void operator()(IAccessible* object) const { object->Release(); }
};

}  // namespace

std::optional<button::AccessibleReading> ReadAccessibleOf(HWND window, std::string& error) {
  // The desk's thread is a single-threaded apartment, as a reader's is.
  static const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(apartment)) {
    error = "COM could not be started: " + Hex(apartment);
    return std::nullopt;
  }
  IAccessible* raw = nullptr;
  HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&raw));
  if (FAILED(hr) || !raw) {
    error = "AccessibleObjectFromWindow gave no object: " + Hex(hr);
    return std::nullopt;
  }
  const std::unique_ptr<IAccessible, Released> object(raw);
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  const auto failed = [&error](const char* call, HRESULT result) {
    error = std::string(call) + " failed: " + Hex(result);
    return std::nullopt;
  };

  button::AccessibleReading r;
  VARIANT role;
  VariantInit(&role);
  if (FAILED(hr = object->get_accRole(self, &role))) return failed("get_accRole", hr);
  if (role.vt != VT_I4 || (role.lVal != ROLE_SYSTEM_PUSHBUTTON && role.lVal != ROLE_SYSTEM_CHECKBUTTON)) {
    error = "the role is not a button's: " + (role.vt == VT_I4 ? std::to_string(role.lVal) : "of variant type " + std::to_string(role.vt));
    VariantClear(&role);
    return std::nullopt;
  }
  r.checkButton = role.lVal == ROLE_SYSTEM_CHECKBUTTON;

  Text name, shortcut, action;
  if (FAILED(hr = object->get_accName(self, name.Out()))) return failed("get_accName", hr);
  if (FAILED(hr = object->get_accKeyboardShortcut(self, shortcut.Out()))) return failed("get_accKeyboardShortcut", hr);
  if (FAILED(hr = object->get_accDefaultAction(self, action.Out()))) return failed("get_accDefaultAction", hr);
  r.name = name.Utf8();
  r.shortcut = shortcut.Utf8();
  if (action.Utf8() != "Press") {
    error = "the default action is \"" + action.Utf8() + "\", not \"Press\"";
    return std::nullopt;
  }

  VARIANT state;
  VariantInit(&state);
  if (FAILED(hr = object->get_accState(self, &state))) return failed("get_accState", hr);
  if (state.vt != VT_I4) {
    VariantClear(&state);
    error = "the state is of variant type " + std::to_string(state.vt);
    return std::nullopt;
  }
  r.unavailable = state.lVal & STATE_SYSTEM_UNAVAILABLE;
  r.focusable = state.lVal & STATE_SYSTEM_FOCUSABLE;
  r.focused = state.lVal & STATE_SYSTEM_FOCUSED;
  r.pressed = state.lVal & STATE_SYSTEM_PRESSED;
  r.checked = state.lVal & STATE_SYSTEM_CHECKED;
  return r;
}

}  // namespace mw::desk
