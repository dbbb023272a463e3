#include "platform/win32/win32_desktop.h"

#include "platform/win32/window_class.h"

#include <shellapi.h>

#include "platform/text.h"
#include "platform/win32/dde_server.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/gdi/system_contrast.h"
#include "platform/win32/gdi/window_pixels.h"
#include "platform/win32/picture_query.h"
#include "platform/win32/query_answer.h"
#include "platform/win32/system_library.h"
#include "platform/win32/facet_button_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_scale.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace mw::win32 {

static_assert(sizeof(platform::CopyDataRecord) == sizeof(COPYDATASTRUCT));
static_assert(offsetof(platform::CopyDataRecord, dwData) == offsetof(COPYDATASTRUCT, dwData));
static_assert(offsetof(platform::CopyDataRecord, cbData) == offsetof(COPYDATASTRUCT, cbData));
static_assert(offsetof(platform::CopyDataRecord, lpData) == offsetof(COPYDATASTRUCT, lpData));

namespace {

HWND H(Hwnd hwnd) { return reinterpret_cast<HWND>(hwnd); }
Hwnd W(HWND hwnd) { return reinterpret_cast<Hwnd>(hwnd); }


// The small image of the program icon at the system's scale, for caption
// bars. Loaded once and kept for the program's life.
HICON SmallProgramIcon() {
  static const HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  return icon;
}

// The program icon as the notification area shows it at `dpi`:
// its small-icon size at that scale (16 pixels at 100 %, 20 at 125 %, 24 at
// 150 %, 32 at 200 %). At the system's own scale the common controls pick
// or scale down the best image (LoadIconMetric, looked up at run time); at
// another one, after the window was told of a change of scale, the image
// of that size is loaded. Each size is loaded once and kept for the
// program's life: the tray record asks for the icon at every hiding, and a
// fresh copy each time would be a lost icon each time.
HICON TrayIcon(int dpi) {
  static std::map<int, HICON> loaded;  // by size
  const int size = SystemMetricForDpi(SM_CXSMICON, dpi);
  if (const auto it = loaded.find(size); it != loaded.end()) return it->second;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HICON icon = nullptr;
  using LoadIconMetricFn = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, HICON*);
  static const auto loadIconMetric = [] {
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    return SystemFunction<LoadIconMetricFn>(controls ? controls : LoadSystemLibrary(L"comctl32.dll"),
                                            "LoadIconMetric");
  }();
  constexpr int kSmall = 0;  // LIM_SMALL
  if (loadIconMetric && size == GetSystemMetrics(SM_CXSMICON) &&
      FAILED(loadIconMetric(instance, MAKEINTRESOURCEW(IDI_PROGRAM), kSmall, &icon)))
    icon = nullptr;
  if (!icon)
    icon = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (icon) loaded.emplace(size, icon);
  return icon;
}

// The scale of the monitor the notification area is on (the primary
// monitor, where it stands unless the user moved it, when there is none).
// On the monitor of the icon's window it is the scale that window was last
// told, which is its monitor's; on another monitor, that monitor's own
// (GetDpiForMonitor, Windows 8.1 and later, looked up at run time), else the
// screen's.
int TaskbarDpi(HWND window) {
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  const HMONITOR monitor = taskbar ? MonitorFromWindow(taskbar, MONITOR_DEFAULTTOPRIMARY)
                                   : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  if (window && MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) == monitor) return win32::WindowDpi(window);
  using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const auto getDpiForMonitor =
      SystemFunction<GetDpiForMonitorFn>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  UINT x = 0, y = 0;
  if (getDpiForMonitor && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && x > 0)
    return static_cast<int>(x);
  return win32::ScreenDpi();
}

// Every program window has this procedure; it hands each message to the
// last procedure of the window's chain.
constexpr const char* kCaptionColour = "mw.captioncolour";

// The system's high-contrast setting for the fields the program colours,
// read at the first field's painting and again when the system tells the
// windows of a change of its colours or settings.
bool FieldsHighContrast(bool readAgain = false) {
  static bool on = platform::SystemHighContrast();
  if (readAgain) on = platform::SystemHighContrast();
  return on;
}

// The window's picture of itself, as the screen shows it (picture_query.h):
// a PictureHeader, then the rows.
std::vector<std::uint8_t> TakePicture(HWND hwnd) {
  const platform::PixelRows rows = platform::TakeScreenPicture(hwnd);
  const PictureHeader header{rows.width, rows.height};
  std::vector<std::uint8_t> data(sizeof header + rows.bytes.size());
  std::memcpy(data.data(), &header, sizeof header);
  if (!rows.bytes.empty()) std::memcpy(data.data() + sizeof header, rows.bytes.data(), rows.bytes.size());
  return data;
}

BOOL CALLBACK RepaintCaptionField(HWND child, LPARAM) {
  if (GetPropA(child, kCaptionColour)) InvalidateRect(child, nullptr, TRUE);
  return TRUE;
}

LRESULT CALLBACK Trampoline(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  static const UINT pictureQuery = RegisterWindowMessageA(kPictureQueryName);
  if (msg == pictureQuery && pictureQuery != 0) {
    HandOverAnswer(reinterpret_cast<HWND>(w), static_cast<std::uint32_t>(l), [hwnd] { return TakePicture(hwnd); });
    return 1;
  }
  if (msg == WM_CTLCOLORSTATIC && GetPropA(reinterpret_cast<HWND>(l), kCaptionColour)) {
    HDC dc = reinterpret_cast<HDC>(w);
    SetTextColor(dc, GetSysColor(platform::CaptionFieldColor(FieldsHighContrast())));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }
  if (msg == WM_SYSCOLORCHANGE || msg == WM_SETTINGCHANGE) {
    FieldsHighContrast(true);
    // The fields' colour is given at their painting (above): a field painted
    // before the change shows its old colour until it is painted again.
    EnumChildWindows(hwnd, RepaintCaptionField, 0);
  }
  auto& chains = Win32Desktop::Chains();
  auto it = chains.find(W(hwnd));
  if (it == chains.end()) return DefWindowProcW(hwnd, msg, w, l);
  const platform::ProcChain chain = it->second;  // the window may go while it runs
  // The window's scale is the one the system tells it, from now on, also for
  // the procedures that place its controls again.
  if (msg == WM_DPICHANGED) NoteDpiChange(hwnd, LOWORD(w));
  if (msg == WM_NCDESTROY) {
    chains.erase(it);
    RouteDialogKeys(hwnd, false);
    ForgetWindow(hwnd);  // its controls have gone before it
  }
  return chain.Dispatch(W(hwnd), msg, w, l);
}

}  // namespace

std::map<Hwnd, platform::ProcChain>& Win32Desktop::Chains() {
  static std::map<Hwnd, platform::ProcChain> chains;
  return chains;
}

Win32Desktop::Win32Desktop() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  ticksPerSecond_ = static_cast<double>(frequency.QuadPart);
}

// The DDE library is let go of with the desktop, at the program's end: the
// closing word's reply may still wait for its conversation to end.
Win32Desktop::~Win32Desktop() { win32::EndDdeServer(); }

Hwnd Win32Desktop::FindWindow(std::string_view className) {
  const std::string name(className);
  return W(FindWindowA(name.c_str(), nullptr));
}

Hwnd Win32Desktop::FindChild(Hwnd parent, Hwnd after, std::string_view className) {
  if (!parent) return 0;
  const std::string name(className);
  return W(FindWindowExA(H(parent), H(after), name.c_str(), nullptr));
}

namespace {

bool IsTextMessage(std::uint32_t msg) { return msg == WM_GETTEXTLENGTH || msg == WM_GETTEXT || msg == WM_SETTEXT; }

// WM_GETTEXTLENGTH, WM_GETTEXT and WM_SETTEXT in the program's terms (UTF-8,
// lengths and buffers in bytes), sent in their wide form by `send`
// (msg, wParam, lParam, answer: false when the window did not answer).
//
// The wide form is also what keeps a time limit: under Wine the 8-bit
// WM_GETTEXTLENGTH makes a second call inside (it fetches the whole text to
// count its bytes) that does not keep it, so a hung window would hold the
// program for ever. The length in bytes is given as the wide length times
// three, the most bytes one UTF-16 unit can take in UTF-8: never too small a
// buffer for the text that follows, which is cut at its end.
template <class Send>
bool SendText(std::uint32_t msg, WParam w, LParam l, LResult* result, Send send) {
  DWORD_PTR answer = 0;
  if (msg == WM_GETTEXTLENGTH) {
    if (!send(WM_GETTEXTLENGTH, 0, 0, &answer)) return false;
    *result = static_cast<LResult>(std::min<DWORD_PTR>(answer, 1u << 20) * 3);
    return true;
  }
  if (msg == WM_GETTEXT) {
    // wParam is the size of the caller's buffer, its end included; each byte
    // of it holds at most one UTF-16 unit.
    if (w == 0 || l == 0) {
      *result = 0;
      return true;
    }
    std::wstring buffer(static_cast<std::size_t>(w), L'\0');
    if (!send(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), &answer)) return false;
    buffer.resize(std::min<std::size_t>(wcsnlen(buffer.data(), buffer.size()), static_cast<std::size_t>(answer)));
    const std::string text = Utf8(buffer);
    const std::string_view cut = platform::text::CutToBytes(text, static_cast<std::size_t>(w) - 1);
    std::memcpy(reinterpret_cast<char*>(l), cut.data(), cut.size());
    reinterpret_cast<char*>(l)[cut.size()] = '\0';
    *result = static_cast<LResult>(cut.size());
    return true;
  }
  const std::wstring wide = l ? Wide(reinterpret_cast<const char*>(l)) : std::wstring();
  if (!send(WM_SETTEXT, w, l ? reinterpret_cast<LPARAM>(wide.c_str()) : 0, &answer)) return false;
  *result = static_cast<LResult>(answer);
  return true;
}

}  // namespace

// A message to a window that may belong to another program: false when the
// window is hung or does not answer within timeoutMs. Text messages go in
// their wide form; the rest as the program's own 8-bit windows send them.
bool SendBounded(HWND hwnd, UINT msg, WPARAM w, LPARAM l, unsigned timeoutMs, DWORD_PTR* answer, bool wide) {
  constexpr UINT kFlags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
  if (wide) return SendMessageTimeoutW(hwnd, msg, w, l, kFlags, timeoutMs, answer) != 0;
  return SendMessageTimeoutA(hwnd, msg, w, l, kFlags, timeoutMs, answer) != 0;
}

namespace {

}  // namespace

LResult Win32Desktop::SendMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  // A setting's name comes in the wide form the window was told it in, and
  // is passed on so.
  if (msg == WM_SETTINGCHANGE) return SendMessageW(H(hwnd), msg, w, l);
  if (!IsTextMessage(msg)) return SendMessageA(H(hwnd), msg, w, l);
  LResult result = 0;
  SendText(msg, w, l, &result, [hwnd](UINT m, WPARAM mw, LPARAM ml, DWORD_PTR* answer) {
    *answer = static_cast<DWORD_PTR>(SendMessageW(H(hwnd), m, mw, ml));
    return true;
  });
  return result;
}

bool Win32Desktop::SendMessageTimeout(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l,
                                      unsigned timeoutMs, LResult* result) {
  if (IsTextMessage(msg)) {
    return SendText(msg, w, l, result, [hwnd, timeoutMs](UINT m, WPARAM mw, LPARAM ml, DWORD_PTR* answer) {
      return SendBounded(H(hwnd), m, mw, ml, timeoutMs, answer, true);
    });
  }
  DWORD_PTR answer = 0;
  if (!SendBounded(H(hwnd), msg, w, l, timeoutMs, &answer, false)) return false;
  *result = static_cast<LResult>(answer);
  return true;
}

bool Win32Desktop::PostMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  return PostMessageA(H(hwnd), msg, w, l) != 0;
}

// EnableWindow waits for the window's answer to WM_ENABLE without a limit.
// A window of another thread is asked first whether it answers at all, and
// then enabled by the worker, which the window thread waits for a bounded
// time: one that stops answering in between is enabled once it answers.
void Win32Desktop::EnableWindow(Hwnd hwnd, bool enable) {
  if (GetWindowThreadProcessId(H(hwnd), nullptr) == GetCurrentThreadId()) {
    ::EnableWindow(H(hwnd), enable);
    return;
  }
  DWORD_PTR ignored = 0;
  if (!SendBounded(H(hwnd), WM_NULL, 0, 0, platform::kPeerTimeoutMs, &ignored, false)) return;
  enableCalls_.Run([hwnd, enable] {
    ::EnableWindow(H(hwnd), enable);
    return true;
  });
}

platform::ProcessId Win32Desktop::WindowProcess(Hwnd hwnd) {
  if (!hwnd || !IsWindow(H(hwnd))) return 0;
  DWORD process = 0;
  GetWindowThreadProcessId(H(hwnd), &process);
  return process;
}

Hwnd Win32Desktop::NextWindow(Hwnd after, std::string_view className) {
  const std::string name(className);
  return W(FindWindowExA(nullptr, H(after), name.c_str(), nullptr));
}

std::string Win32Desktop::ClassName(Hwnd hwnd, std::size_t bufferSize) {
  std::string buffer(bufferSize, '\0');
  const int n = GetClassNameA(H(hwnd), buffer.data(), static_cast<int>(bufferSize));
  buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return buffer;
}

// The caption is read in full (one unit beyond the limit) and cut by the
// common rule, so that a character outside the Basic Multilingual Plane at the
// limit is left out whole instead of split.
std::string Win32Desktop::WindowCaption(Hwnd hwnd, std::size_t bufferSize) {
  if (!hwnd || bufferSize == 0) return {};
  std::wstring buffer(bufferSize + 1, L'\0');
  const int n = GetWindowTextW(H(hwnd), buffer.data(), static_cast<int>(buffer.size()));
  buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  const std::string text = Utf8(buffer);
  return std::string(platform::text::CutToUtf16Units(text, bufferSize - 1));
}

std::string Win32Desktop::FromSystemCodePage(std::string_view bytes) { return win32::FromSystemCodePage(bytes); }

bool Win32Desktop::ActivateByTitle(std::string_view title) {
  const std::wstring text = Wide(title);
  HWND target = FindWindowW(nullptr, text.c_str());
  if (!target) return false;
  SetForegroundWindow(target);
  return true;
}

Hwnd Win32Desktop::ForegroundWindow() { return W(GetForegroundWindow()); }

// The key stroke goes into the target's message queue as the keyboard would
// put it there: key down (its receiver's TranslateMessage makes the
// character) and key up, with Enter's scan code. Unlike input synthesised for
// the whole desktop, it cannot land in whatever window is in front when it is
// handled.
void Win32Desktop::PressEnter(Hwnd target) {
  constexpr DWORD kDown = 1 | (0x1C << 16);        // one stroke, Enter's scan code
  constexpr DWORD kUp = kDown | 0xC0000000u;        // was down, is being released
  const LPARAM down = static_cast<LPARAM>(kDown), up = static_cast<LPARAM>(kUp);
  PostMessageA(H(target), WM_KEYDOWN, VK_RETURN, down);
  PostMessageA(H(target), WM_KEYUP, VK_RETURN, up);
}

// The window is made first and then sized: its scale is that of the monitor
// the system puts it on.
Hwnd Win32Desktop::CreateFormWindow(const char* windowClass, std::string_view caption, int widthTwips,
                                    int heightTwips, platform::WndProc proc) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const std::wstring className = Wide(windowClass);
  WNDCLASSEXW wc = ProgramWindowClass(className, Trampoline);
  wc.hIcon = reinterpret_cast<HICON>(ProgramIcon());
  wc.hIconSm = SmallProgramIcon();
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassExW(&wc);  // once per class; later calls fail harmlessly
  const std::wstring title = Wide(caption);
  // A fixed tool window with a close box only and no task-bar entry.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, exStyle = WS_EX_TOOLWINDOW;
  const int screen = win32::ScreenDpi();
  const SIZE guess = OuterSize(platform::TwipsToPixels(widthTwips, screen),
                               platform::TwipsToPixels(heightTwips, screen), style, exStyle, screen);
  HWND hwnd = CreateWindowExW(exStyle, className.c_str(), title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, guess.cx,
                              guess.cy, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 0;
  Chains().insert_or_assign(W(hwnd), platform::ProcChain(proc));
  RouteDialogKeys(hwnd, true);
  const int dpi = win32::WindowDpi(hwnd);
  if (dpi != screen) {
    const SIZE outer = OuterSize(platform::TwipsToPixels(widthTwips, dpi), platform::TwipsToPixels(heightTwips, dpi),
                                 style, exStyle, dpi);
    SetWindowPos(hwnd, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return W(hwnd);
}

Hwnd Win32Desktop::CreateMainWindow(std::string_view caption, int widthTwips, int heightTwips,
                                    platform::WndProc proc) {
  return CreateFormWindow(platform::kMainWindowClass, caption, widthTwips, heightTwips, proc);
}

Hwnd Win32Desktop::CreateSettingsWindow(std::string_view caption, int widthTwips, int heightTwips,
                                        platform::WndProc proc) {
  return CreateFormWindow(platform::kSettingsWindowClass, caption, widthTwips, heightTwips, proc);
}

Hwnd Win32Desktop::Control(Hwnd window, int id) { return W(GetDlgItem(H(window), id)); }

int Win32Desktop::WindowDpi(Hwnd window) { return win32::WindowDpi(H(window)); }

// A facetButton draws its own text at its canvas's scale; the system's
// controls get the window's font for that scale, and the fonts no control
// uses any more go.
void Win32Desktop::PlaceControl(Hwnd control, int x, int y, int width, int height, int dpi) {
  SetWindowPos(H(control), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  if (PlaceFacetButton(H(control), width, height, dpi)) return;
  HWND top = GetAncestor(H(control), GA_ROOT);
  SendMessageW(H(control), WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(top, dpi)), TRUE);
  ReleaseUnusedFonts(top);
}

void Win32Desktop::MoveWindow(Hwnd window, const platform::WindowRect& r) {
  SetWindowPos(H(window), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The thread's focus, when it is in one of the program's windows (not, say,
// in a message box).
Hwnd Win32Desktop::Focus() {
  HWND focus = GetFocus();
  if (!focus) return 0;
  return Chains().count(W(GetAncestor(focus, GA_ROOT))) ? W(focus) : 0;
}

void Win32Desktop::SetFocus(Hwnd hwnd) { ::SetFocus(H(hwnd)); }

Hwnd Win32Desktop::NextTabStop(Hwnd window, Hwnd from, bool backward) {
  return W(win32::NextTabStop(H(window), H(from), backward));
}

Hwnd Win32Desktop::CreateControl(Hwnd window, const platform::ControlSpec& spec) {
  using K = platform::ControlKind;
  if (spec.kind == K::Button && !spec.storedSettings.empty()) return CreateFacetButtonWindow(window, spec);
  const wchar_t* cls = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  switch (spec.kind) {
    case K::Frame: cls = L"BUTTON"; style |= BS_GROUPBOX; break;
    case K::Field: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case K::ClickableField: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY; break;
    case K::Edit: cls = L"EDIT"; style |= WS_TABSTOP | ES_AUTOHSCROLL; exStyle = WS_EX_CLIENTEDGE; break;
    case K::Button: cls = L"BUTTON"; style |= WS_TABSTOP | BS_PUSHBUTTON; break;
  }
  HWND control = CreateWindowExW(exStyle, cls, Wide(spec.text).c_str(), style, spec.x, spec.y, spec.width, spec.height,
                                 H(window), reinterpret_cast<HMENU>(static_cast<std::intptr_t>(spec.id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (!control) return 0;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(H(window), win32::WindowDpi(H(window)))),
               FALSE);
  if (spec.captionColour) SetPropA(control, kCaptionColour, reinterpret_cast<HANDLE>(1));
  return W(control);
}

bool Win32Desktop::NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) {
  NOTIFYICONDATAW data = {};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = H(record.hWnd);
  data.uID = record.uID;
  data.uFlags = record.uFlags;
  data.uCallbackMessage = record.uCallbackMessage;
  data.hIcon = reinterpret_cast<HICON>(record.hIcon);
  if (record.hIcon == ProgramIcon())
    if (HICON small = TrayIcon(TaskbarDpi(H(record.hWnd)))) data.hIcon = small;
  // The record's tip is UTF-8 ended by a zero byte within its field; wide, it
  // takes no more units than it had bytes.
  const std::wstring tip = Wide(std::string_view(record.szTip, ::strnlen(record.szTip, sizeof record.szTip)));
  static_assert(std::size(data.szTip) >= sizeof record.szTip);
  std::copy(tip.begin(), tip.end(), data.szTip);
  return trayCalls_.Run([message, data]() mutable { return Shell_NotifyIconW(message, &data) != 0; });
}

std::uintptr_t Win32Desktop::ProgramIcon() {
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM));
  if (!icon) icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  return reinterpret_cast<std::uintptr_t>(icon);
}


namespace {

// A clipboard block of `count` elements of T, the last one zero.
template <class T>
void PutOnClipboard(UINT format, const T* data, std::size_t count) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (count + 1) * sizeof(T));
  if (!memory) return;
  T* block = static_cast<T*>(GlobalLock(memory));
  if (!block) {
    GlobalFree(memory);
    return;
  }
  std::copy(data, data + count, block);
  block[count] = T{};
  GlobalUnlock(memory);
  if (!SetClipboardData(format, memory)) GlobalFree(memory);
}

}  // namespace

// The text goes on as Unicode, and in the system code page beside it for
// programs that read only that form. Opened with no window, the clipboard
// would have no owner once emptied, and the data would not go on. Emptying
// it waits for its last owner to let it go (WM_DESTROYCLIPBOARD): the
// worker waits. A copy still waiting there counts as made: only a clipboard
// held open is tried again.
bool Win32Desktop::SetClipboardText(Hwnd owner, std::string_view text) {
  return clipboardCalls_.Try([owner, wide = Wide(text), ansi = ToSystemCodePage(text)] {
    if (!OpenClipboard(H(owner))) return false;
    EmptyClipboard();
    PutOnClipboard(CF_UNICODETEXT, wide.data(), wide.size());
    PutOnClipboard(CF_TEXT, ansi.data(), ansi.size());
    CloseClipboard();
    return true;
  }) != BoundedCalls::Outcome::Failed;
}

void Win32Desktop::DestroyWindow(Hwnd hwnd) { ::DestroyWindow(H(hwnd)); }

platform::PrevProc Win32Desktop::ReplaceWindowProc(Hwnd hwnd, platform::WndProc proc) {
  auto it = Chains().find(hwnd);
  return it == Chains().end() ? 0 : it->second.Replace(proc);
}

LResult Win32Desktop::CallWindowProc(platform::PrevProc prev, Hwnd hwnd, std::uint32_t msg, WParam w,
                                     LParam l) {
  auto it = Chains().find(hwnd);
  LResult result = 0;
  if (it != Chains().end()) {
    const platform::ProcChain chain = it->second;
    if (chain.Call(prev, hwnd, msg, w, l, &result)) return result;
  }
  return DefWindowProcW(H(hwnd), msg, w, l);
}

LResult Win32Desktop::DefWindowProc(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  return DefWindowProcW(H(hwnd), msg, w, l);
}

std::uint32_t Win32Desktop::RegisterWindowMessage(std::string_view name) {
  const std::string text(name);
  return RegisterWindowMessageA(text.c_str());
}

void Win32Desktop::HandOverAnswer(Hwnd asker, std::uint32_t tag, std::string_view answer) {
  win32::HandOverAnswer(H(asker), tag, [answer] { return std::vector<std::uint8_t>(answer.begin(), answer.end()); });
}

// ChangeWindowMessageFilterEx (Windows 7 and later, looked up at run time);
// before it, no program's messages were filtered by integrity level.
void Win32Desktop::AllowMessage(Hwnd window, std::uint32_t msg) {
  using ChangeWindowMessageFilterExFn = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  static const auto allow = UserFunction<ChangeWindowMessageFilterExFn>("ChangeWindowMessageFilterEx");
  constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW
  if (allow && window && msg) allow(H(window), msg, kAllow, nullptr);
}

void Win32Desktop::MakeTopmost(Hwnd hwnd) {
  SetWindowPos(H(hwnd), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32Desktop::ShowWindow(Hwnd hwnd, bool show) { ::ShowWindow(H(hwnd), show ? SW_SHOW : SW_HIDE); }

bool Win32Desktop::IsWindowVisible(Hwnd hwnd) { return ::IsWindowVisible(H(hwnd)) != 0; }

void Win32Desktop::MessageBox(Hwnd owner, std::string_view text, std::string_view title) {
  MessageBoxW(H(owner), Wide(text).c_str(), Wide(title).c_str(), MB_OK);
}

void Win32Desktop::SetTimer(Hwnd hwnd, unsigned id, unsigned intervalMs) {
  ::SetTimer(H(hwnd), id, intervalMs, nullptr);
}

void Win32Desktop::KillTimer(Hwnd hwnd, unsigned id) { ::KillTimer(H(hwnd), id); }

bool Win32Desktop::StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                                  platform::DdeEndHandler onEnd) {
  return win32::StartDdeServer(service, topic, onPoke, onEnd);
}

void Win32Desktop::StopDdeServer() { win32::StopDdeServer(); }

// A file mapping on the paging file, in the session's namespace, where the
// programs of the user's desktop find it by name. A name that exists already
// (a mapping, or any other object of that name) is another program's.
platform::SharedBlockMade Win32Desktop::CreateSharedBlock(std::string_view name, std::size_t size,
                                                          platform::SharedBlock* block) {
  const std::wstring wide = Wide(name);
  SetLastError(ERROR_SUCCESS);
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size),
                                      wide.c_str());
  const DWORD error = GetLastError();
  if (!mapping) return error == ERROR_INVALID_HANDLE ? platform::SharedBlockMade::NameInUse : platform::SharedBlockMade::Failed;
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mapping);
    return platform::SharedBlockMade::NameInUse;
  }
  void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
  if (!view) {
    CloseHandle(mapping);
    return platform::SharedBlockMade::Failed;
  }
  block->handle = reinterpret_cast<std::uintptr_t>(mapping);
  block->data = static_cast<char*>(view);
  block->size = size;
  return platform::SharedBlockMade::Made;
}

void Win32Desktop::CloseSharedBlock(const platform::SharedBlock& block) {
  if (!block.handle) return;
  UnmapViewOfFile(block.data);
  CloseHandle(reinterpret_cast<HANDLE>(block.handle));
}

double Win32Desktop::MonotonicSeconds() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

double Win32Desktop::SecondsSinceMidnight() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
}

void Win32Desktop::PumpEvents(double until) {
  MSG m;
  while (MonotonicSeconds() < until && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) continue;
    HandleMessage(m);
  }
}

void Win32Desktop::WaitForEvents(double deadline) {
  const double remaining = deadline - MonotonicSeconds();
  if (remaining <= 0) return;
  DWORD ms = INFINITE;
  if (remaining < 86400.0) ms = static_cast<DWORD>(std::ceil(remaining * 1000.0));
  MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Win32Desktop::Quit() { PostQuitMessage(0); }

}  // namespace mw::win32
