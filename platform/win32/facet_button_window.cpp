#include "platform/win32/facet_button_window.h"

#include "platform/win32/window_class.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/property_bag.h"
#include "button/window_input.h"
#include "platform/win32/accessible_button.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/gdi/gdi_canvas.h"
#include "platform/win32/gdi/window_pixels.h"
#include "platform/win32/window_scale.h"

namespace mw::win32 {

namespace {

constexpr UINT_PTR kOverTimerId = 1;
constexpr UINT kOverTimerMs = 3;
constexpr const char* kSelf = "mw.facetbutton";

std::int16_t ShiftState() {
  std::int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
  if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

// The system's clock in seconds, without the wrap of its 32-bit count.
double Seconds() { return static_cast<double>(GetTickCount64()) / 1000.0; }

// When the message being handled was put in the queue, on the same clock: a
// press is timed by when the user made it, however late it is handled.
double MessageSeconds() {
  const DWORD age = GetTickCount() - static_cast<DWORD>(GetMessageTime());
  return (static_cast<double>(GetTickCount64()) - static_cast<double>(age)) / 1000.0;
}

class ButtonWindow final : public button::ButtonSite, private button::MouseWindow {
 public:
  ButtonWindow(HWND parent, int id, ButtonWatcher* watcher)
      : parent_(parent),
        id_(id),
        watcher_(watcher),
        button_(canvas_, this),
        input_(button_, [this] { return DoubleClick(); }, this) {
    canvas_.SetDpi(WindowDpi(parent));
  }

  HWND hwnd = nullptr;

  // Set up from stored settings, or by the caller; then sized and shown.
  void Load(const std::function<void(button::FacetButton&)>& setup, int width, int height) {
    setup(button_);
    button_.Resize(width, height);
    button_.OnCreated();
    button_.Show();
    access_.emplace(hwnd, button_);
  }

  button::FacetButton& Button() { return button_; }

  void Place(int width, int height, int dpi) {
    canvas_.SetDpi(dpi);
    button_.OnScaleChanged(width, height);
  }

  // A click may end the program, and its windows with it, before the
  // handler that made it returns (a command word carried out while the
  // click's reply is typed, say): the window's object then outlives its
  // window until the outermost of its handlers has returned.
  struct Busy {
    explicit Busy(ButtonWindow* w) : self(w) { ++self->busy_; }
    ~Busy() {
      if (--self->busy_ == 0 && self->gone_) delete self;
    }
    ButtonWindow* self;
  };
  // The window has been destroyed: its object goes now, or once its
  // handlers in progress have returned.
  static void WindowGone(ButtonWindow* self) {
    self->Destroyed();
    self->gone_ = true;
    if (self->busy_ == 0) delete self;
  }

  bool TakeAccessKey(char32_t typed) {
    if (!button_.IsAccessKeyOf(typed)) return false;
    const Busy busy(this);
    button_.OnAccessKey();
    if (gone_) return true;
    Watched();
    Handled();
    return true;
  }

  LRESULT Handle(UINT msg, WPARAM w, LPARAM l) {
    const Busy busy(this);
    if (const std::optional<LRESULT> answer = AnswerReader(msg, w, l)) return *answer;
    const LRESULT result = Respond(msg, w, l);
    if (gone_) return result;
    Watched();
    Handled();
    return result;
  }

  void Destroyed() {
    access_.reset();
    button_.OnDestroyed();
  }

  // Screen readers: the object for WM_GETOBJECT, and "Press".
  std::optional<LRESULT> AnswerReader(UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_GETOBJECT && access_) return access_->Answer(w, l);
    // A message the system did not register is never taken for it (0 is
    // WM_NULL).
    if (msg == AccessiblePressMessage() && msg != 0) {
      button_.OnAccessKey();
      return 0;
    }
    return std::nullopt;
  }
  // Readers hear of what the message changed in the button's name or states.
  void Handled() {
    if (access_) access_->Notice();
  }

  // --- events: a click is the parent's; a watcher hears them all
  void Click() override {
    if (watcher_) watcher_->Click();
    SendMessageA(parent_, WM_COMMAND, MAKEWPARAM(id_, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
  }
  void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    if (watcher_) watcher_->MouseDown(b, s, x, y);
  }
  void MouseMove(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    if (watcher_) watcher_->MouseMove(b, s, x, y);
  }
  void MouseUp(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    if (watcher_) watcher_->MouseUp(b, s, x, y);
  }
  void KeyPress(std::int16_t& k) override {
    if (watcher_) watcher_->KeyPress(k);
  }
  void KeyDown(std::int16_t& k, std::int16_t& s) override {
    if (watcher_) watcher_->KeyDown(k, s);
  }
  void KeyUp(std::int16_t& k, std::int16_t& s) override {
    if (watcher_) watcher_->KeyUp(k, s);
  }
  void MouseOver() override {
    if (watcher_) watcher_->MouseOver();
  }
  void MouseOut() override {
    if (watcher_) watcher_->MouseOut();
  }

 private:
  void Watched() {
    if (watcher_) watcher_->Handled(button_);
  }

  LRESULT Respond(UINT msg, WPARAM w, LPARAM l) {
    const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
    switch (msg) {
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        BitBlt(dc, 0, 0, canvas_.Width(), canvas_.Height(), canvas_.Dc(), 0, 0, SRCCOPY);
        EndPaint(hwnd, &ps);
        return 0;
      }
      case WM_ERASEBKGND: return 1;
      case WM_MOUSEMOVE: input_.PointerMoved(x, y, PointInside(x, y), ShiftState()); return 0;
      // The focus, then the capture, are the input's to take and let go
      // (MouseWindow below).
      case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        input_.MousePressed(Which(msg), x, y, PointInside(x, y), MessageSeconds(), ShiftState());
        return 0;
      case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        input_.MouseReleased(Which(msg), x, y, PointInside(x, y), ShiftState());
        if (!gone_ && input_.HeldButtons() == 0 && GetCapture() == hwnd) ReleaseCapture();
        return 0;
      // The capture taken away in the middle of a press: by another window,
      // or by the system cancelling a mode (whose default answer lets the
      // capture go). The window taking it again itself (the second press of
      // a double click) is told too, and changes nothing.
      case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(l) != hwnd) input_.CaptureLost();
        return 0;
      case WM_CANCELMODE: input_.CaptureLost(); break;
      case BM_CLICK: {  // a press and release of the left button at the centre
        const int cx = canvas_.Width() / 2, cy = canvas_.Height() / 2;
        // Posted, it is timed as a press by when it was posted; sent, it
        // has no time of its own but now.
        input_.ButtonPressed(1, cx, cy, PointInside(cx, cy), InSendMessage() ? Seconds() : MessageSeconds(), 0);
        input_.ButtonReleased(1, cx, cy, PointInside(cx, cy), 0);
        return 0;
      }
      case WM_KEYDOWN: input_.KeyPressed(static_cast<std::int16_t>(w), ShiftState()); return 0;
      case WM_KEYUP: input_.KeyReleased(static_cast<std::int16_t>(w), ShiftState()); return 0;
      case WM_SETFOCUS: input_.FocusGained(); return 0;
      case WM_KILLFOCUS: input_.FocusLost(); return 0;
      // The arrows and the characters are the button's own: Tab, Enter and
      // Esc stay the window's dialog keys, and a letter without Alt is no
      // access key (dialog_keys.h).
      case WM_GETDLGCODE: return DLGC_BUTTON | DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_SYSCOLORCHANGE:
      case WM_SETTINGCHANGE: button_.OnAmbientChanged(); return 0;
      case WM_TIMER:
        if (w == kOverTimerId) button_.OnOverTimer();
        return 0;
      case WM_SETCURSOR:
        if (cursor_) {
          SetCursor(cursor_);
          return TRUE;
        }
        break;
      default: break;
    }
    return DefWindowProcW(hwnd, msg, w, l);
  }

 public:
  // --- the button's window
  std::uintptr_t WindowHandle() const override { return reinterpret_cast<std::uintptr_t>(hwnd); }
  int ScreenDpi() const override { return WindowDpi(hwnd ? hwnd : parent_); }
  void EnableWindow(bool enable) override {
    if (hwnd) ::EnableWindow(hwnd, enable);
  }
  void SetPointer(std::int16_t pointer, const button::PictureRef&) override {
    cursor_ = LoadCursorA(nullptr, pointer == 99 ? reinterpret_cast<LPCSTR>(IDC_HAND)
                                                 : reinterpret_cast<LPCSTR>(IDC_ARROW));
  }
  void SetShape(const platform::Region& shape) override {
    if (hwnd) SetWindowRgn(hwnd, platform::MakeGdiRegion(shape), TRUE);
  }
  void PumpEvents() override {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) HandleMessage(m);
  }
  void SetOverTimer(bool enabled) override {
    if (!hwnd) return;
    if (enabled)
      SetTimer(hwnd, kOverTimerId, kOverTimerMs, nullptr);
    else
      KillTimer(hwnd, kOverTimerId);
  }
  bool PointerOverWindow() const override {
    POINT p;
    if (!hwnd || !GetCursorPos(&p) || WindowFromPoint(p) != hwnd) return false;
    ScreenToClient(hwnd, &p);
    return button_.State().buttonRegion.Contains(p.x, p.y);
  }
  void CaptureMouse() override {
    if (hwnd) SetCapture(hwnd);
    input_.Capture();
  }
  void MoveFocus(bool forward) override {
    if (watcher_) watcher_->FocusMoves(forward);
    if (HWND next = NextTabStop(parent_, hwnd, !forward)) SetFocus(next);
  }
  // The window paints the surface when the system next asks (WM_PAINT).
  void SurfaceChanged() override {
    if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
  }
  void RefreshSurface() override {
    if (!hwnd) return;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Watched();
  }
  std::optional<platform::PixelRows> ParentPixels(int width, int height) override {
    if (!hwnd) return std::nullopt;
    POINT origin = {0, 0};
    MapWindowPoints(hwnd, parent_, &origin, 1);
    return platform::CopyWindowPixels(parent_, origin.x, origin.y, width, height);
  }

 private:
  // --- MouseWindow: the focus and the capture for the user's mouse
  void TakeFocus() override {
    if (hwnd && GetFocus() != hwnd) SetFocus(hwnd);
  }
  void TakeCapture() override {
    if (hwnd) SetCapture(hwnd);
  }
  void ReleaseCapture() override {
    if (hwnd && GetCapture() == hwnd) ::ReleaseCapture();
  }

  // The user's double-click time, and the system's rectangle at the
  // window's scale.
  button::DoubleClickLimits DoubleClick() const {
    const int dpi = WindowDpi(hwnd ? hwnd : parent_);
    return {GetDoubleClickTime() / 1000.0, SystemMetricForDpi(SM_CXDOUBLECLK, dpi),
            SystemMetricForDpi(SM_CYDOUBLECLK, dpi)};
  }
  // A point of the client area is over the button when its shape holds it.
  bool PointInside(int x, int y) const { return button_.State().buttonRegion.Contains(x, y); }
  static std::int16_t Which(UINT msg) {
    if (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP) return 2;
    if (msg == WM_MBUTTONDOWN || msg == WM_MBUTTONUP) return 4;
    return 1;
  }

  HWND parent_;
  int id_;
  ButtonWatcher* watcher_;
  platform::GdiCanvas canvas_;
  button::FacetButton button_;
  button::ButtonWindowInput input_;
  HCURSOR cursor_ = nullptr;
  std::optional<ButtonAccessibility> access_;
  int busy_ = 0;       // handlers of this window in progress
  bool gone_ = false;  // its window has been destroyed
};

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<ButtonWindow*>(GetPropA(hwnd, kSelf));
  if (!self) return DefWindowProcW(hwnd, msg, w, l);
  if (msg == WM_NCDESTROY) {
    RemovePropA(hwnd, kSelf);
    ButtonWindow::WindowGone(self);
    return DefWindowProcW(hwnd, msg, w, l);
  }
  return self->Handle(msg, w, l);
}

// The window is made first, so that the button is set up, sized and shown
// in it (and its canvas at its window's scale).
HWND MakeButtonWindow(HWND parent, int id, const RECT& place, const std::wstring& text,
                      const std::function<void(button::FacetButton&)>& setup, ButtonWatcher* watcher) {
  const std::wstring className = Wide(kFacetButtonClass);
  const WNDCLASSEXW wc = ProgramWindowClass(className, ButtonProc);
  RegisterClassExW(&wc);  // once; later calls fail harmlessly
  auto window = std::make_unique<ButtonWindow>(parent, id, watcher);
  const int width = place.right - place.left, height = place.bottom - place.top;
  HWND hwnd = CreateWindowExW(0, className.c_str(), text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
                              place.top, width, height, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) return nullptr;
  window->hwnd = hwnd;
  ButtonWindow* self = window.release();
  SetPropA(hwnd, kSelf, self);
  self->Load(setup, width, height);
  return hwnd;
}

// A window of this program whose procedure is the button's.
ButtonWindow* ButtonOf(HWND window) {
  DWORD process = 0;
  if (!window || !GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId()) return nullptr;
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) != ButtonProc) return nullptr;
  return static_cast<ButtonWindow*>(GetPropA(window, kSelf));
}

}  // namespace

platform::Hwnd CreateFacetButtonWindow(platform::Hwnd parentHandle, const platform::ControlSpec& spec) {
  const auto fromStored = [&spec](button::FacetButton& button) {
    std::vector<std::string> problems;
    button.ReadProperties(button::ParseBag(spec.storedSettings, problems));
  };
  const RECT place = {spec.x, spec.y, spec.x + spec.width, spec.y + spec.height};
  return reinterpret_cast<platform::Hwnd>(
      MakeButtonWindow(reinterpret_cast<HWND>(parentHandle), spec.id, place, Wide(spec.text), fromStored, nullptr));
}

HWND CreateWatchedButtonWindow(HWND parent, int id, const RECT& place,
                               const std::function<void(button::FacetButton&)>& setup, ButtonWatcher& watcher) {
  return MakeButtonWindow(parent, id, place, std::wstring(), setup, &watcher);
}

button::FacetButton* FacetButtonOf(HWND window) {
  ButtonWindow* self = ButtonOf(window);
  return self ? &self->Button() : nullptr;
}

bool PlaceFacetButton(HWND window, int width, int height, int dpi) {
  ButtonWindow* self = ButtonOf(window);
  if (!self) return false;
  self->Place(width, height, dpi);
  return true;
}

bool OfferAccessKey(HWND window, char32_t typed) {
  ButtonWindow* self = ButtonOf(window);
  return self && self->TakeAccessKey(typed);
}

}  // namespace mw::win32
