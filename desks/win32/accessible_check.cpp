// melowisp-accessible-check.exe: what the scenarios' readings cannot show of
// a facetButton window's accessible object, checked under Wine or Windows.
// A window of this process holds a button "Set &Post"; the checks use it as
// a screen reader would, from this process and from a second one (this
// program again, started with --reader HWND):
// - the reading, and the state change events as the focus and the mouse
//   change it;
// - the default action clicks the button once, after the reader's call has
//   returned;
// - its place, what a point hits, and its parent (its window's object);
// - the mouse capture taken away in the middle of a press: the button is no
//   longer pressed, the reader hears of it, and the release clicks nothing;
// - a reader that holds the object after the window is gone gets an error,
//   in this process and in the other, and nothing breaks.
// Prints one line a check and ends with the number that failed.
#include <oleacc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "desks/scenario/runner.h"
#include "desks/win32/check_run.h"
#include "desks/win32/desk_accessible.h"
#include "platform/win32/facet_button_window.h"

namespace {

using mw::desk::Check;
using mw::desk::Pump;
using mw::desk::ReadAccessibleOf;

constexpr int kButtonId = 7;
constexpr const wchar_t* kReaderHasIt = L"MelowispAccessibleCheck.ReaderHasIt";
constexpr const wchar_t* kWindowGone = L"MelowispAccessibleCheck.WindowGone";

int clicks = 0;
std::vector<std::string> events;  // "name|state", for the button's client area
HWND button = nullptr;

std::string Hex(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
  return text;
}

// Handles messages until the handle is signalled (a process ended, an
// event set), so that calls from another process's reader are answered.
bool PumpUntil(HANDLE handle, DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  for (;;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    const LONG left = static_cast<LONG>(end - GetTickCount());
    if (left <= 0) return false;
    const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) return true;
  }
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND && LOWORD(w) == kButtonId && HIWORD(w) == BN_CLICKED) ++clicks;
  return DefWindowProcW(hwnd, msg, w, l);
}

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (hwnd != button || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  if (event == EVENT_OBJECT_NAMECHANGE) events.push_back("name");
  if (event == EVENT_OBJECT_STATECHANGE) events.push_back("state");
}

std::string Reading(HWND window) {
  std::string error;
  const std::optional<mw::button::AccessibleReading> r = ReadAccessibleOf(window, error);
  return r ? mw::scenario::DescribeAccessible(*r) : "error: " + error;
}

IAccessible* ObjectOf(HWND window) {
  IAccessible* object = nullptr;
  const HRESULT hr = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&object));
  return SUCCEEDED(hr) ? object : nullptr;
}

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The second process: presses the button through its object, says so, and
// once the window is gone asks its name again. Exit code 0 when that last
// call failed as it should.
int Reader(HWND window) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HANDLE hasIt = OpenEventW(EVENT_MODIFY_STATE, FALSE, kReaderHasIt);
  HANDLE gone = OpenEventW(SYNCHRONIZE, FALSE, kWindowGone);
  IAccessible* object = ObjectOf(window);
  if (!hasIt || !gone || !object) return 3;
  if (FAILED(object->accDoDefaultAction(Self()))) return 4;
  SetEvent(hasIt);
  if (WaitForSingleObject(gone, 20000) != WAIT_OBJECT_0) return 5;
  BSTR name = nullptr;
  const HRESULT hr = object->get_accName(Self(), &name);
  std::printf("reader: get_accName after the window was destroyed: %s\n", Hex(hr).c_str());
  std::fflush(stdout);
  object->Release();
  return SUCCEEDED(hr) || name ? 6 : 0;
}

std::wstring SelfPath() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, n);
}

HWND MakeButton(HWND parent) {
  mw::platform::ControlSpec spec{mw::platform::ControlKind::Button, kButtonId, 10, 10, 97, 25, "Set &Post", false,
                                 "btype i32 14\ntx str \"Set &Post\"\n"};
  return reinterpret_cast<HWND>(mw::win32::CreateFacetButtonWindow(reinterpret_cast<mw::platform::Hwnd>(parent), spec));
}

// The reading, and the change events, as the focus and the mouse change the
// button.
void CheckReadingAndEvents() {
  const std::string plain = R"(push button "Set Post" "Alt+P" focusable)";
  Check(Reading(button) == plain, "the reading in the button's own process: " + Reading(button));

  events.clear();
  SetFocus(button);
  Pump(50);
  Check(Reading(button) == plain + " focused", "focused: " + Reading(button));
  Check(events == std::vector<std::string>{"state"}, "one state change event as the focus comes (" +
                                                         std::to_string(events.size()) + " events)");

  events.clear();
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 12));
  Pump(50);
  Check(Reading(button) == plain + " focused pressed", "held down by the mouse: " + Reading(button));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(40, 12));
  Pump(50);
  Check(Reading(button) == plain + " focused", "let go: " + Reading(button));
  Check(events == std::vector<std::string>{"state", "state"}, "a state change event each way (" +
                                                                   std::to_string(events.size()) + " events)");
  Check(clicks == 1, "the mouse's click (" + std::to_string(clicks) + ")");
}

// The default action, where the object is, and its parent, from this process.
void CheckObject() {
  clicks = 0;
  if (IAccessible* object = ObjectOf(button)) {
    const HRESULT hr = object->accDoDefaultAction(Self());
    Check(hr == S_OK && clicks == 0, "\"Press\" returns at once (" + Hex(hr) + "), before the click");
    Pump(50);
    Check(clicks == 1, "then the click comes, once (" + std::to_string(clicks) + ")");
    VARIANT other = Self();
    other.lVal = 1;
    Check(object->accDoDefaultAction(other) == E_INVALIDARG, "a child it does not have is refused");

    // Where it is, for a reader that follows the focus or the mouse.
    RECT r;
    GetWindowRect(button, &r);
    LONG x = 0, y = 0, w = 0, h = 0;
    const HRESULT at = object->accLocation(&x, &y, &w, &h, Self());
    Check(at == S_OK && x == r.left && y == r.top && w == r.right - r.left && h == r.bottom - r.top,
          "its place is its window's (" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
              "x" + std::to_string(h) + ")");
    VARIANT hit;
    VariantInit(&hit);
    const HRESULT inside = object->accHitTest(r.left + 5, r.top + 5, &hit);
    Check(inside == S_OK && hit.vt == VT_I4 && hit.lVal == CHILDID_SELF, "a point inside hits it");
    const HRESULT outside = object->accHitTest(r.right + 5, r.top, &hit);
    Check(outside == S_FALSE && hit.vt == VT_EMPTY, "a point outside does not");
    // Its parent is its window's object, as for any window's client area
    // (Wine answers none of that object's calls, but knows its window).
    IDispatch* up = nullptr;
    IAccessible* parentObject = nullptr;
    HWND parentWindow = nullptr;
    if (SUCCEEDED(object->get_accParent(&up)) && up &&
        SUCCEEDED(up->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&parentObject))))
      WindowFromAccessibleObject(parentObject, &parentWindow);
    Check(parentWindow == button, "its parent is its window's object");
    if (parentObject) parentObject->Release();
    if (up) up->Release();
    object->Release();
  } else {
    Check(false, "no object from the button's own process");
  }
}

// The capture taken away in the middle of a press, as another window taking
// it or the system cancelling a mode does: the button comes up at once (a
// reader hears its pressed state go), the release that follows clicks
// nothing, and the next press and release click as ever. The presses stand
// far enough apart not to make a double click.
void CheckLostCapture(HWND other) {
  const std::string plain = R"(push button "Set Post" "Alt+P" focusable focused)";
  const struct {
    const char* name;
    void (*takeAway)(HWND other);
  } cases[] = {
      {"another window takes the capture", [](HWND taker) { SetCapture(taker); }},
      {"the system cancels a mode", [](HWND) { SendMessageW(button, WM_CANCELMODE, 0, 0); }},
  };
  SetFocus(button);
  Pump(50);
  for (const auto& c : cases) {
    clicks = 0;
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 12));
    Pump(50);
    Check(Reading(button) == plain + " pressed" && GetCapture() == button,
          std::string(c.name) + ": held down, the capture the button's: " + Reading(button));
    events.clear();
    c.takeAway(other);
    Pump(50);
    Check(Reading(button) == plain, std::string(c.name) + ": the button comes up: " + Reading(button));
    Check(events == std::vector<std::string>{"state"},
          std::string(c.name) + ": one state change event (" + std::to_string(events.size()) + " events)");
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(20, 12));
    Pump(50);
    Check(clicks == 0, std::string(c.name) + ": the release clicks nothing (" + std::to_string(clicks) + ")");
    ReleaseCapture();
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 12));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(60, 12));
    Pump(50);
    Check(clicks == 1 && Reading(button) == plain,
          std::string(c.name) + ": the next press and release click (" + std::to_string(clicks) + ")");
  }
}

// A reader in another process presses the button, holds the object while the
// window goes, and asks again; one in this process does the same.
void CheckReaderElsewhere() {
  clicks = 0;
  HANDLE hasIt = CreateEventW(nullptr, TRUE, FALSE, kReaderHasIt);
  HANDLE gone = CreateEventW(nullptr, TRUE, FALSE, kWindowGone);
  std::wstring command = L"\"" + SelfPath() + L"\" --reader " +
                         std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(button)));
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    Check(false, "the reader process could not be started");
    return;
  }
  Check(PumpUntil(hasIt, 20000), "the other process has the object and pressed the button");
  Pump(100);
  Check(clicks == 1, "its \"Press\" clicked once (" + std::to_string(clicks) + ")");
  IAccessible* held = ObjectOf(button);
  DestroyWindow(button);
  SetEvent(gone);
  Check(PumpUntil(pi.hProcess, 20000), "the other process ended");
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  Check(code == 0, "its call after the window was gone failed, and nothing broke (exit code " +
                       std::to_string(code) + ")");
  if (held) {
    BSTR name = nullptr;
    const HRESULT hr = held->get_accName(Self(), &name);
    Check(hr == CO_E_OBJNOTCONNECTED && !name, "in this process too (" + Hex(hr) + ")");
    held->Release();
  } else {
    Check(false, "no object held in this process");
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  CloseHandle(hasIt);
  CloseHandle(gone);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--reader")
    return Reader(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoull(argv[2], nullptr, 10))));

  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ParentProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"MelowispAccessibleCheck";
  RegisterClassExW(&wc);
  HWND parent = CreateWindowExW(0, wc.lpszClassName, L"Accessible check", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                240, 120, nullptr, nullptr, wc.hInstance, nullptr);
  button = MakeButton(parent);
  if (!parent || !button) {
    std::printf("FAIL the windows could not be made\n");
    return 1;
  }
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnWinEvent,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  SetForegroundWindow(parent);
  SetFocus(parent);
  Pump(100);

  HWND other = CreateWindowExW(0, wc.lpszClassName, L"Another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 360, 100,
                               120, 80, nullptr, nullptr, wc.hInstance, nullptr);
  SetForegroundWindow(parent);
  Pump(50);

  CheckReadingAndEvents();
  CheckObject();
  CheckLostCapture(other);
  CheckReaderElsewhere();
  DestroyWindow(other);
  UnhookWinEvent(hook);
  DestroyWindow(parent);
  std::printf("%d failed\n", mw::desk::Failures());
  return mw::desk::Failures() == 0 ? 0 : 1;
}
