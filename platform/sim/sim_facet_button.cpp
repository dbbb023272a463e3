/*
 * Runs a button::FacetButton as a window of the simulated desktop, drawing on a SoftCanvas whose
 * pixels the desktop shows on paint. The constructor creates the window, records it in a
 * process-wide registry, installs the desktop's placement, access-key, surface and hit-shape
 * hooks, then loads the stored settings and shows the button. Desktop messages reach Handle, which
 * passes pointer, key, focus and timer traffic to the ButtonWindowInput or the button, and the
 * button answers through the ButtonSite overrides. InstallFacetButtons gives the desktop a factory
 * whose windows own their FacetButtonWindow through a shared_ptr attachment.
 */
#include "platform/sim/sim_facet_button.h"

#include <map>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/property_bag.h"
#include "button/window_input.h"
#include "platform/messages.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace mw::sim {


namespace {

// Identifies the hover timer among the window's timers; Handle acts on a wm::Timer only when its
// wParam equals this id.
constexpr unsigned kOverTimerId = 1;
constexpr unsigned kOverTimerMs = 3;

struct FacetButtonWindow final : button::ButtonSite, private button::MouseWindow {
  // Members are built in declaration order, so canvas exists before button takes it and button
  // before input takes it; window is still 0 here, and the input's double-click lambda reads it
  // only when called, after the body has set it.
  FacetButtonWindow(SimDesktop& d, Hwnd parentWindow, const platform::ControlSpec& spec)
      : desk(d),
        parent(parentWindow),
        id(spec.id),
        button(canvas, this),
        input(button, [this] { return SimDoubleClick(desk, window); }, this) {
    window = desk.CreateSimWindow("facetButton", spec.text, parent, kProgramProcess,
                                  [this](Hwnd, std::uint32_t msg, WParam w, LParam l) { return Handle(msg, w, l); });
    Registry()[window] = this;
    SimWindow* self = desk.Window(window);
    self->id = spec.id;
    self->x = spec.x;
    self->y = spec.y;
    self->width = spec.width;
    self->height = spec.height;
    self->visible = true;
    self->tabStop = true;
    self->dpi = desk.WindowDpi(parent);
    canvas.SetDpi(self->dpi);
    // On a rescale the canvas gets the new DPI first, so the button lays itself out for the new
    // size at the new scale.
    self->placed = [this](int width, int height, int dpi) {
      canvas.SetDpi(dpi);
      button.OnScaleChanged(width, height);
    };
    self->accessKey = [this](char32_t typed) {
      if (!button.IsAccessKeyOf(typed)) return false;
      button.OnAccessKey();
      return true;
    };
    self->surface = [this] { return canvas.Pixels().pixels; };
    self->paintsItself = true;
    // A region of width 0 counts as covering the whole window: with no region yet, a point such as
    // (5, 5) still hits the button.
    self->shape = [this](int x, int y) {
      const platform::Region& region = button.State().buttonRegion;
      return region.width == 0 || region.Contains(x, y);
    };
    std::vector<std::string> problems;
    // The settings are read before Resize, OnCreated and Show, so they are in place for the first
    // size and the first display.
    button.ReadProperties(button::ParseBag(spec.storedSettings, problems));
    button.Resize(spec.width, spec.height);
    button.OnCreated();
    button.Show();
  }
  ~FacetButtonWindow() override {
    // The entry goes before OnDestroyed runs, so a lookup by this handle during teardown returns
    // null.
    Registry().erase(window);
    button.OnDestroyed();
  }

  // The program's buttons on the desktop, by window.
  static std::map<Hwnd, FacetButtonWindow*>& Registry() {
    static std::map<Hwnd, FacetButtonWindow*> buttons;
    return buttons;
  }

  // A point of the client area is over the button when its shape holds it.
  bool PointInside(int x, int y) const { return button.State().buttonRegion.Contains(x, y); }

  std::optional<LResult> Handle(std::uint32_t msg, WParam w, LParam l) {
    // The coordinates are the signed low and high 16 bits of l, so points left of or above the
    // window come out negative: l = 0xFFFF0005 gives x = 5, y = -1.
    const int x = static_cast<std::int16_t>(l & 0xFFFF), y = static_cast<std::int16_t>((l >> 16) & 0xFFFF);
    if (msg == wm::ButtonClick) {  // a press and release of the left button at the centre
      // The click lands at the canvas centre, e.g. (40, 12) on an 80 by 24 canvas, and counts as
      // inside only when the button's region holds that point.
      const int cx = canvas.Width() / 2, cy = canvas.Height() / 2;
      const bool inside = button.State().buttonRegion.Contains(cx, cy);
      input.ButtonPressed(1, cx, cy, inside, desk.MonotonicSeconds());
      input.ButtonReleased(1, cx, cy, inside);
      return 0;
    }
    switch (msg) {
      case wm::Paint:  // the surface, as it stands, is what the screen shows
        desk.PutOnScreen(window, canvas.Pixels());
        return 0;
      case wm::Timer:
        if (w == kOverTimerId) button.OnOverTimer();
        return 0;
      // The user's mouse, as the Windows desktop's button window takes it.
      case wm::MouseMove: input.PointerMoved(x, y, PointInside(x, y), desk.ShiftState()); return 0;
      case wm::LButtonDown:
        input.MousePressed(button::kLeftButton, x, y, PointInside(x, y), desk.MessageSeconds(), desk.ShiftState());
        return 0;
      case wm::LButtonUp:
        input.MouseReleased(button::kLeftButton, x, y, PointInside(x, y), desk.ShiftState());
        // Capture is given back only once no button is held, and only if this window holds it.
        if (input.HeldButtons() == 0 && desk.Capture() == window) desk.ReleaseCapture();
        return 0;
      case wm::CaptureChanged:
        // l names the window that gains the capture; the input hears of a loss only when that is
        // another window.
        if (static_cast<Hwnd>(l) != window) input.CaptureLost();
        return 0;
      case wm::KeyDown: input.KeyPressed(static_cast<std::int16_t>(w), desk.ShiftState()); return 0;
      case wm::KeyUp: input.KeyReleased(static_cast<std::int16_t>(w), desk.ShiftState()); return 0;
      case wm::SetFocus: input.FocusGained(); return 0;
      case wm::KillFocus: input.FocusLost(); return 0;
      case wm::GetDlgCode: return wm::DlgcButton | wm::DlgcWantArrows | wm::DlgcWantChars;
      case wm::SysColorChange:
      case wm::SettingChange: button.OnAmbientChanged(); return 0;
      default: return std::nullopt;
    }
  }

  // The parent gets the low 16 bits of id in wParam, e.g. id 0x10001 gives 1, and this window's
  // handle in lParam.
  void Click() override { desk.SendMessage(parent, wm::Command, static_cast<WParam>(id & 0xFFFF), static_cast<LParam>(window)); }
  std::uintptr_t WindowHandle() const override { return window; }
  void EnableWindow(bool enable) override { desk.EnableWindow(window, enable); }
  void SetOverTimer(bool enabled) override {
    if (enabled)
      desk.SetTimer(window, kOverTimerId, kOverTimerMs);
    else
      desk.KillTimer(window, kOverTimerId);
  }
  void CaptureMouse() override {
    desk.SetCapture(window);
    input.Capture();
  }
  bool PointerOverWindow() const override { return desk.WindowUnderPointer() == window; }
  void SurfaceChanged() override { desk.Invalidate(window); }
  void RefreshSurface() override {
    desk.Invalidate(window);
    desk.UpdateWindow(window);
  }
  int ScreenDpi() const override { return canvas.Dpi(); }
  void MoveFocus(bool forward) override {
    if (const Hwnd next = desk.NextTabStop(parent, window, !forward)) desk.SetFocus(next);
  }

  // --- MouseWindow: the focus and the capture for the user's mouse
  void TakeFocus() override {
    if (desk.FocusedWindow() != window) desk.SetFocus(window);
  }
  void TakeCapture() override { desk.SetCapture(window); }
  void ReleaseCapture() override {
    if (desk.Capture() == window) desk.ReleaseCapture();
  }

  SimDesktop& desk;
  Hwnd parent = 0, window = 0;
  int id;
  platform::SoftCanvas canvas;
  button::FacetButton button;
  button::ButtonWindowInput input;
};

}  // namespace

const button::FacetButton* SimFacetButton(Hwnd window) {
  const auto& buttons = FacetButtonWindow::Registry();
  const auto it = buttons.find(window);
  return it == buttons.end() ? nullptr : &it->second->button;
}

button::DoubleClickLimits SimDoubleClick(SimDesktop& desk, Hwnd window) {
  const int side = SimDesktop::DoubleClickSize(desk.WindowDpi(window));
  // The double-click time is divided by 1000, e.g. 500 becomes 0.5, to match the seconds the input
  // is given; the rectangle is square, sized for the window's DPI.
  return {desk.DoubleClickTime() / 1000.0, side, side};
}

void InstallFacetButtons(SimDesktop& desk) {
  desk.makeFacetButton = [&desk](Hwnd parent, const platform::ControlSpec& spec) {
    // The shared_ptr stored as the window's attachment keeps the object alive as long as the
    // desktop keeps that window record; the lambda holds desk by reference.
    auto made = std::make_shared<FacetButtonWindow>(desk, parent, spec);
    const Hwnd window = made->window;
    desk.Window(window)->attachment = made;
    return window;
  };
}


}  // namespace mw::sim
