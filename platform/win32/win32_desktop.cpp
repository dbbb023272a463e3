#include "platform/win32/win32_desktop.h"

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include "platform/win32/facet_button_window.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstddef>
#include <string>

namespace mw::win32 {

static_assert(sizeof(platform::CopyDataRecord) == sizeof(COPYDATASTRUCT));
static_assert(offsetof(platform::CopyDataRecord, dwData) == offsetof(COPYDATASTRUCT, dwData));
static_assert(offsetof(platform::CopyDataRecord, cbData) == offsetof(COPYDATASTRUCT, cbData));
static_assert(offsetof(platform::CopyDataRecord, lpData) == offsetof(COPYDATASTRUCT, lpData));

namespace {

HWND H(Hwnd hwnd) { return reinterpret_cast<HWND>(hwnd); }
Hwnd W(HWND hwnd) { return reinterpret_cast<Hwnd>(hwnd); }

// The 16-pixel image of the program icon, for caption bars and the tray.
// Loaded once and kept for the program's life: the tray record asks for it
// at every hiding, and a fresh copy each time would be a lost icon each time.
HICON SmallProgramIcon() {
  static const HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  return icon;
}

// Every program window has this procedure; it hands each message to the
// last procedure of the window's chain.
constexpr const char* kCaptionColour = "mw.captioncolour";

LRESULT CALLBACK Trampoline(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_CTLCOLORSTATIC && GetPropA(reinterpret_cast<HWND>(l), kCaptionColour)) {
    HDC dc = reinterpret_cast<HDC>(w);
    SetTextColor(dc, GetSysColor(COLOR_ACTIVECAPTION));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }
  auto& chains = Win32Desktop::Chains();
  auto it = chains.find(W(hwnd));
  if (it == chains.end()) return DefWindowProcA(hwnd, msg, w, l);
  const platform::ProcChain chain = it->second;  // the window may go while it runs
  if (msg == WM_NCDESTROY) chains.erase(it);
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

Hwnd Win32Desktop::FindWindow(std::string_view className) {
  const std::string name(className);
  return W(FindWindowA(name.c_str(), nullptr));
}

Hwnd Win32Desktop::FindChild(Hwnd parent, Hwnd after, std::string_view className) {
  if (!parent) return 0;
  const std::string name(className);
  return W(FindWindowExA(H(parent), H(after), name.c_str(), nullptr));
}

LResult Win32Desktop::SendMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  return SendMessageA(H(hwnd), msg, w, l);
}

namespace {

bool SendBounded(HWND hwnd, UINT msg, WPARAM w, LPARAM l, unsigned timeoutMs, DWORD_PTR* answer) {
  return SendMessageTimeoutW(hwnd, msg, w, l, SMTO_NORMAL | SMTO_ABORTIFHUNG, timeoutMs, answer) != 0;
}

// The text of a window, asked for in the wide form with a buffer of `size`
// characters, its end included.
bool WideText(HWND hwnd, std::size_t size, unsigned timeoutMs, std::wstring* text) {
  std::wstring buffer(std::max<std::size_t>(size, 1), L'\0');
  DWORD_PTR got = 0;
  if (!SendBounded(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), timeoutMs, &got))
    return false;
  buffer.resize(std::min<std::size_t>(wcsnlen(buffer.data(), buffer.size()), static_cast<std::size_t>(got)));
  *text = std::move(buffer);
  return true;
}

std::string ToSystemCodePage(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring FromSystemCodePage(const char* text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n : 1), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), n);
  return out;
}

}  // namespace

// The text messages go out in their wide form, converted to and from the
// system code page here. Under Wine the 8-bit WM_GETTEXTLENGTH makes a second
// call inside (it fetches the whole text to count its bytes) that does not
// keep the time limit, so a hung window would hold the program for ever.
// The length in bytes is given as the wide length times the code page's
// largest character: exact for a single-byte code page, and never too small
// a buffer for the text that follows, which is cut at its end.
bool Win32Desktop::SendMessageTimeout(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l,
                                      unsigned timeoutMs, LResult* result) {
  if (msg == WM_GETTEXTLENGTH) {
    DWORD_PTR length = 0;
    if (!SendBounded(H(hwnd), WM_GETTEXTLENGTH, 0, 0, timeoutMs, &length)) return false;
    CPINFO codePage{};
    const UINT widest = GetCPInfo(CP_ACP, &codePage) && codePage.MaxCharSize > 1 ? codePage.MaxCharSize : 1;
    *result = static_cast<LResult>(std::min<DWORD_PTR>(length, 1u << 20) * widest);
    return true;
  }
  if (msg == WM_GETTEXT) {
    std::wstring wide;
    if (!WideText(H(hwnd), static_cast<std::size_t>(w), timeoutMs, &wide)) return false;
    const std::string text = ToSystemCodePage(wide);
    // WM_GETTEXT: wParam is the size of the caller's buffer, its end included.
    if (w == 0 || l == 0) {
      *result = 0;
      return true;
    }
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(w) - 1);
    std::memcpy(reinterpret_cast<char*>(l), text.data(), n);
    reinterpret_cast<char*>(l)[n] = '\0';
    *result = static_cast<LResult>(n);
    return true;
  }
  DWORD_PTR answer = 0;
  if (msg == WM_SETTEXT && l != 0) {
    const std::wstring wide = FromSystemCodePage(reinterpret_cast<const char*>(l));
    if (!SendBounded(H(hwnd), msg, w, reinterpret_cast<LPARAM>(wide.c_str()), timeoutMs, &answer)) return false;
  } else if (!SendMessageTimeoutA(H(hwnd), msg, w, l, SMTO_NORMAL | SMTO_ABORTIFHUNG, timeoutMs, &answer)) {
    return false;
  }
  *result = static_cast<LResult>(answer);
  return true;
}

bool Win32Desktop::PostMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  return PostMessageA(H(hwnd), msg, w, l) != 0;
}

// EnableWindow waits for the window's answer to WM_ENABLE without a limit;
// a window of another thread is asked first whether it answers at all.
void Win32Desktop::EnableWindow(Hwnd hwnd, bool enable) {
  if (GetWindowThreadProcessId(H(hwnd), nullptr) != GetCurrentThreadId()) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(H(hwnd), WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, platform::kPeerTimeoutMs,
                             &ignored))
      return;
  }
  ::EnableWindow(H(hwnd), enable);
}

platform::ProcessId Win32Desktop::WindowProcess(Hwnd hwnd) {
  if (!hwnd || !IsWindow(H(hwnd))) return 0;
  DWORD process = 0;
  GetWindowThreadProcessId(H(hwnd), &process);
  return process;
}

std::string Win32Desktop::ClassName(Hwnd hwnd, std::size_t bufferSize) {
  std::string buffer(bufferSize, '\0');
  const int n = GetClassNameA(H(hwnd), buffer.data(), static_cast<int>(bufferSize));
  buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return buffer;
}

std::string Win32Desktop::WindowCaption(Hwnd hwnd, std::size_t bufferSize) {
  if (!hwnd || bufferSize == 0) return {};
  std::string buffer(bufferSize, '\0');
  const int n = GetWindowTextA(H(hwnd), buffer.data(), static_cast<int>(bufferSize));
  buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return buffer;
}

bool Win32Desktop::ActivateByTitle(std::string_view title) {
  const std::string text(title);
  HWND target = FindWindowA(nullptr, text.c_str());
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

Hwnd Win32Desktop::CreateFormWindow(const char* windowClass, std::string_view caption, int width, int height,
                                    platform::WndProc proc) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Trampoline;
  wc.hInstance = instance;
  wc.hIcon = reinterpret_cast<HICON>(ProgramIcon());
  wc.hIconSm = SmallProgramIcon();
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = windowClass;
  RegisterClassExA(&wc);  // once per class; later calls fail harmlessly
  const std::string title(caption);
  // A fixed tool window with a close box only and no task-bar entry.
  RECT frame = {0, 0, width, height};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
  HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, windowClass, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (hwnd) Chains().insert_or_assign(W(hwnd), platform::ProcChain(proc));
  return W(hwnd);
}

Hwnd Win32Desktop::CreateMainWindow(std::string_view caption, platform::WndProc proc) {
  return CreateFormWindow(platform::kMainWindowClass, caption, MulDiv(3855, Dpi(), 1440), MulDiv(1620, Dpi(), 1440),
                          proc);
}

Hwnd Win32Desktop::CreateSettingsWindow(std::string_view caption, platform::WndProc proc) {
  return CreateFormWindow(platform::kSettingsWindowClass, caption, MulDiv(3735, Dpi(), 1440),
                          MulDiv(2400, Dpi(), 1440), proc);
}

int Win32Desktop::Dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

Hwnd Win32Desktop::CreateControl(Hwnd window, const platform::ControlSpec& spec) {
  using K = platform::ControlKind;
  if (spec.kind == K::Button && !spec.storedSettings.empty()) return CreateFacetButtonWindow(window, spec);
  const char* cls = "STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD exStyle = 0;
  switch (spec.kind) {
    case K::Frame: cls = "BUTTON"; style |= BS_GROUPBOX; break;
    case K::Field: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case K::ClickableField: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY; break;
    case K::Edit: cls = "EDIT"; style |= WS_TABSTOP | ES_AUTOHSCROLL; exStyle = WS_EX_CLIENTEDGE; break;
    case K::Button: cls = "BUTTON"; style |= WS_TABSTOP | BS_PUSHBUTTON; break;
  }
  HWND control = CreateWindowExA(exStyle, cls, spec.text.c_str(), style, spec.x, spec.y, spec.width, spec.height,
                                 H(window), reinterpret_cast<HMENU>(static_cast<std::intptr_t>(spec.id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (!control) return 0;
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (spec.captionColour) SetPropA(control, kCaptionColour, reinterpret_cast<HANDLE>(1));
  return W(control);
}

bool Win32Desktop::NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) {
  NOTIFYICONDATAA data = {};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;  // the 88-byte record of 32-bit Windows, widened
  data.hWnd = H(record.hWnd);
  data.uID = record.uID;
  data.uFlags = record.uFlags;
  data.uCallbackMessage = record.uCallbackMessage;
  data.hIcon = reinterpret_cast<HICON>(record.hIcon);
  if (HICON small = SmallProgramIcon(); small && record.hIcon == ProgramIcon()) data.hIcon = small;
  static_assert(sizeof data.szTip >= sizeof record.szTip);
  std::memcpy(data.szTip, record.szTip, sizeof record.szTip);
  data.szTip[sizeof record.szTip - 1] = '\0';
  return Shell_NotifyIconA(message, &data) != 0;
}

std::uintptr_t Win32Desktop::ProgramIcon() {
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM));
  if (!icon) icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  return reinterpret_cast<std::uintptr_t>(icon);
}


void Win32Desktop::SetClipboardText(std::string_view text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    if (char* bytes = static_cast<char*>(GlobalLock(memory))) {
      std::memcpy(bytes, text.data(), text.size());
      bytes[text.size()] = '\0';
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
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
  return DefWindowProcA(H(hwnd), msg, w, l);
}

LResult Win32Desktop::DefWindowProc(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  return DefWindowProcA(H(hwnd), msg, w, l);
}

std::uint32_t Win32Desktop::RegisterWindowMessage(std::string_view name) {
  const std::string text(name);
  return RegisterWindowMessageA(text.c_str());
}

void Win32Desktop::MakeTopmost(Hwnd hwnd) {
  SetWindowPos(H(hwnd), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32Desktop::ShowWindow(Hwnd hwnd, bool show) { ::ShowWindow(H(hwnd), show ? SW_SHOW : SW_HIDE); }

bool Win32Desktop::IsWindowVisible(Hwnd hwnd) { return ::IsWindowVisible(H(hwnd)) != 0; }

void Win32Desktop::MessageBox(Hwnd owner, std::string_view text, std::string_view title) {
  const std::string body(text), caption(title);
  MessageBoxA(H(owner), body.c_str(), caption.c_str(), MB_OK);
}

void Win32Desktop::SetTimer(Hwnd hwnd, unsigned id, unsigned intervalMs) {
  ::SetTimer(H(hwnd), id, intervalMs, nullptr);
}

void Win32Desktop::KillTimer(Hwnd hwnd, unsigned id) { ::KillTimer(H(hwnd), id); }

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
  while (MonotonicSeconds() < until && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) continue;
    TranslateMessage(&m);
    DispatchMessageA(&m);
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
