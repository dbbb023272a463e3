#include "platform/win32/facet_button_window.h"

#include "platform/win32/window_class.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/property_bag.h"
#include "button/window_input.h"
#include "platform/win32/accessible_button.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/gdi/gdi_canvas.h"
#include "platform/win32/gdi/window_pixels.h"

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

double Seconds() { return GetTickCount() / 1000.0; }

class ButtonWindow final : public button::ButtonSite {
 public:
  ButtonWindow(HWND parent, int id) : parent_(parent), id_(id), button_(canvas_, this), input_(button_) {}

  HWND hwnd = nullptr;

  void Load(std::string_view stored, int width, int height) {
    std::vector<std::string> problems;
    const button::PropertyBag bag = button::ParseBag(stored, problems);
    button_.ReadProperties(bag);
    button_.Resize(width, height);
    button_.OnCreated();
    button_.Show();
    access_.emplace(hwnd, button_);
  }

  LRESULT Handle(UINT msg, WPARAM w, LPARAM l) {
    if (const std::optional<LRESULT> answer = AnswerReader(msg, w, l)) return *answer;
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
      case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        SetCapture(hwnd);
        if (GetFocus() != hwnd) SetFocus(hwnd);
        input_.ButtonPressed(Which(msg), x, y, PointInside(x, y), Seconds(), ShiftState());
        return 0;
      case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        input_.ButtonReleased(Which(msg), x, y, PointInside(x, y), ShiftState());
        if (input_.HeldButtons() == 0 && GetCapture() == hwnd) ReleaseCapture();
        return 0;
      case BM_CLICK: {  // a press and release of the left button at the centre
        const int cx = canvas_.Width() / 2, cy = canvas_.Height() / 2;
        input_.ButtonPressed(1, cx, cy, PointInside(cx, cy), Seconds(), 0);
        input_.ButtonReleased(1, cx, cy, PointInside(cx, cy), 0);
        return 0;
      }
      case WM_KEYDOWN: input_.KeyPressed(static_cast<std::int16_t>(w), ShiftState()); return 0;
      case WM_KEYUP: input_.KeyReleased(static_cast<std::int16_t>(w), ShiftState()); return 0;
      case WM_SETFOCUS: input_.FocusGained(); return 0;
      case WM_KILLFOCUS: input_.FocusLost(); return 0;
      case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_BUTTON;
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

  void Destroyed() {
    access_.reset();
    button_.OnDestroyed();
  }

  // Screen readers: the object for WM_GETOBJECT, and "Press".
  std::optional<LRESULT> AnswerReader(UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_GETOBJECT && access_) return access_->Answer(w, l);
    if (msg == AccessiblePressMessage()) {
      button_.OnAccessKey();
      return 0;
    }
    return std::nullopt;
  }
  // Readers hear of what the message changed in the button's name or states.
  void Handled() {
    if (access_) access_->Notice();
  }

  // --- events: a click is the parent's
  void Click() override {
    SendMessageA(parent_, WM_COMMAND, MAKEWPARAM(id_, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
  }

  // --- the button's window
  std::uintptr_t WindowHandle() const override { return reinterpret_cast<std::uintptr_t>(hwnd); }
  int ScreenDpi() const override {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
  }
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
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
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
    if (HWND next = GetNextDlgTabItem(parent_, hwnd, forward ? FALSE : TRUE)) SetFocus(next);
  }
  void RefreshSurface() override {
    if (!hwnd) return;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
  }
  std::optional<platform::PixelRows> ParentPixels(int width, int height) override {
    if (!hwnd) return std::nullopt;
    POINT origin = {0, 0};
    MapWindowPoints(hwnd, parent_, &origin, 1);
    return platform::CopyWindowPixels(parent_, origin.x, origin.y, width, height);
  }

 private:
  // A point of the client area is over the button when its shape holds it.
  bool PointInside(int x, int y) const { return button_.State().buttonRegion.Contains(x, y); }
  static std::int16_t Which(UINT msg) {
    if (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP) return 2;
    if (msg == WM_MBUTTONDOWN || msg == WM_MBUTTONUP) return 4;
    return 1;
  }

  HWND parent_;
  int id_;
  platform::GdiCanvas canvas_;
  button::FacetButton button_;
  button::ButtonWindowInput input_;
  HCURSOR cursor_ = nullptr;
  std::optional<ButtonAccessibility> access_;
};

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<ButtonWindow*>(GetPropA(hwnd, kSelf));
  if (!self) return DefWindowProcW(hwnd, msg, w, l);
  if (msg == WM_NCDESTROY) {
    RemovePropA(hwnd, kSelf);
    self->Destroyed();
    delete self;
    return DefWindowProcW(hwnd, msg, w, l);
  }
  const LRESULT result = self->Handle(msg, w, l);
  if (GetPropA(hwnd, kSelf) == self) self->Handled();  // unless the message ended the window
  return result;
}

}  // namespace

platform::Hwnd CreateFacetButtonWindow(platform::Hwnd parentHandle, const platform::ControlSpec& spec) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const std::wstring className = Wide(kFacetButtonClass);
  const WNDCLASSEXW wc = ProgramWindowClass(className, ButtonProc);
  RegisterClassExW(&wc);  // once; later calls fail harmlessly
  HWND parent = reinterpret_cast<HWND>(parentHandle);
  auto window = std::make_unique<ButtonWindow>(parent, spec.id);
  const std::wstring text = Wide(spec.text);
  HWND hwnd = CreateWindowExW(0, className.c_str(), text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, spec.x,
                              spec.y, spec.width, spec.height, parent,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(spec.id)), instance, nullptr);
  if (!hwnd) return 0;
  window->hwnd = hwnd;
  ButtonWindow* self = window.release();
  SetPropA(hwnd, kSelf, self);
  self->Load(spec.storedSettings, spec.width, spec.height);
  return reinterpret_cast<platform::Hwnd>(hwnd);
}

}  // namespace mw::win32
