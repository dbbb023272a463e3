/*
 * Reads, through Active Accessibility, what a window's client area reports of itself:
 * AccessibleObjectFromWindow gives an IAccessible, and each call asks about the object itself.
 * Text frees each returned BSTR and Object releases the interface when they go, so every early
 * return gives back what was got. Each reader checks the role before it reads states, and puts the
 * reason for any failure in `error`.
 */
#include "desks/win32/desk_accessible.h"

#include <oleacc.h>

#include <cstdio>
#include <memory>

#include "platform/win32/wide_text.h"

namespace mw::desk {

namespace {

std::string Hex(HRESULT hr) {
  char text[16];
  // Prints the HRESULT's bits as eight hex digits, e.g. E_FAIL as 0x80004005.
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
  // A null BSTR reads as empty, and SysStringLen bounds the text, so it need not end at a null.
  std::string Utf8() const { return text_ ? win32::Utf8(std::wstring_view(text_, SysStringLen(text_))) : ""; }

 private:
  BSTR text_ = nullptr;
};

struct Released {
  void operator()(IAccessible* object) const { object->Release(); }
};

using Object = std::unique_ptr<IAccessible, Released>;

// The window's client area as a reader gets it; null, with the reason, when
// it cannot be had.
Object ObjectOf(HWND window, std::string& error) {
  // The desk's thread is a single-threaded apartment, as a reader's is.
  static const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The static keeps the first call's result, so a failure to start COM fails every later call as
  // well.
  if (FAILED(apartment)) {
    error = "COM could not be started: " + Hex(apartment);
    return nullptr;
  }
  IAccessible* raw = nullptr;
  const HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&raw));
  if (FAILED(hr) || !raw) {
    error = "AccessibleObjectFromWindow gave no object: " + Hex(hr);
    return nullptr;
  }
  return Object(raw);
}

// A VT_I4 of CHILDID_SELF makes each call ask about the object itself, not one of its children.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The object's role and states, each a whole number; false, with the
// reason, when either cannot be read.
bool RoleAndState(IAccessible& object, LONG& role, LONG& state, std::string& error) {
  const VARIANT self = Self();
  VARIANT value;
  VariantInit(&value);
  HRESULT hr = object.get_accRole(self, &value);
  // A call that succeeds with a variant of another type is refused too; VariantClear frees
  // whatever that variant holds.
  if (FAILED(hr) || value.vt != VT_I4) {
    error = FAILED(hr) ? "get_accRole failed: " + Hex(hr) : "the role is of variant type " + std::to_string(value.vt);
    VariantClear(&value);
    return false;
  }
  role = value.lVal;
  // The role was a VT_I4, which holds nothing to free, so the variant is only emptied for the next
  // call.
  VariantInit(&value);
  hr = object.get_accState(self, &value);
  if (FAILED(hr) || value.vt != VT_I4) {
    error = FAILED(hr) ? "get_accState failed: " + Hex(hr) : "the state is of variant type " + std::to_string(value.vt);
    VariantClear(&value);
    return false;
  }
  state = value.lVal;
  return true;
}

}  // namespace

std::optional<EditProxyReading> ReadEditProxyOf(HWND edit, std::string& error) {
  const Object object = ObjectOf(edit, error);
  if (!object) return std::nullopt;
  LONG role = 0, state = 0;
  if (!RoleAndState(*object, role, state, error)) return std::nullopt;
  if (role != ROLE_SYSTEM_TEXT) {
    error = "the role is not editable text: " + std::to_string(role);
    return std::nullopt;
  }
  EditProxyReading r;
  // Each field is one bit of the state: e.g. FOCUSABLE and FOCUSED set give focusable and focused
  // true, and unavailable false.
  r.unavailable = state & STATE_SYSTEM_UNAVAILABLE;
  r.focusable = state & STATE_SYSTEM_FOCUSABLE;
  r.focused = state & STATE_SYSTEM_FOCUSED;
  return r;
}

std::optional<button::AccessibleReading> ReadAccessibleOf(HWND window, std::string& error) {
  const Object object = ObjectOf(window, error);
  if (!object) return std::nullopt;
  HRESULT hr = S_OK;
  VARIANT self = Self();
  // Sets the reason and gives nullopt, which becomes the function's empty optional.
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
  // Only the two button roles get this far, so a role that is not a check button's is a push
  // button's.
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
