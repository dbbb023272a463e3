/*
 * Hosts one button on the simulated desktop so scenarios can drive it directly. Placed builds a
 * stage window in its own process, with the button's window and an Edit beside it, so tab and
 * focus move between two controls. It owns the canvas, the button and its input handler, and
 * answers the button's site calls through the desk. Apply either replaces the whole stage (Place)
 * or routes a mouse, key, focus or property action to the input handler or the button. Each such
 * action ends with a face report through EventReports.
 */
#include "desks/sim/sim_button_stage.h"

#include <string>

#include "button/facet_button.h"
#include "button/window_input.h"
#include "desks/scenario/button_reports.h"
#include "platform/messages.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "platform/sim/sim_facet_button.h"

namespace mw::sim {


namespace {

// The stage is a small program of its own on the desktop, so that its
// windows are not taken for the program's main or settings window.
constexpr platform::ProcessId kStageProcess = 4;
// The over timer's id on the button's window; it fires every 3 ms while the button asks for it.
constexpr unsigned kOverTimerId = 1;
constexpr unsigned kOverTimerMs = 3;
constexpr platform::Rgb kParentColour = 0xC8D0D4;  // what shows around and behind the button

}  // namespace

// Fields are built in declaration order: canvas before button, which is built on it, and button
// before input, which wraps it. Keep that order.
struct SimButtonStage::Placed final : scenario::EventReports<button::ButtonSite> {
  Placed(SimDesktop& d, const standins::Reporter& r, const scenario::ButtonAction& place)
      : EventReports(r),
        desk(d),
        button(canvas, this),
        input(button, [this] { return SimDoubleClick(desk, window); }) {
    // The stage window has no parent; the button and the Edit are its children, all in the stage's
    // process.
    parent = desk.CreateSimWindow("MelowispButtonStage", "Button stage", 0, kStageProcess,
                                  [this](Hwnd, std::uint32_t msg, WParam w, LParam) { return HandleParent(msg, w); });
    window = desk.CreateSimWindow("facetButton", "", parent, kStageProcess,
                                  [this](Hwnd, std::uint32_t msg, WParam w, LParam) { return HandleButton(msg, w); });
    // No handler: the Edit serves only as a second focus target.
    other = desk.CreateSimWindow("Edit", "", parent, kStageProcess, nullptr);
    // Shown without becoming the foreground window; its loop routes the
    // dialog keys as the program's does.
    desk.Window(parent)->visible = true;
    desk.Window(parent)->routesDialogKeys = true;
    for (Hwnd control : {window, other}) {
      desk.Window(control)->visible = true;
      desk.Window(control)->tabStop = true;
    }
    // A typed character that the button takes as its access key presses the button and reports the
    // face; any other character is left to the desk.
    desk.Window(window)->accessKey = [this](char32_t typed) {
      if (!button.IsAccessKeyOf(typed)) return false;
      button.OnAccessKey();
      ReportFace();
      return true;
    };
    // Properties are set up before type, caption and size, and the button learns it was created
    // before it is shown.
    button.InitProperties();
    button.SetButtonType(place.type);
    if (place.caption) button.SetCaption(*place.caption);
    button.Resize(place.x, place.y);
    button.OnCreated();
    button.Show();
  }

  // The stage's window keeps its focus as the program's windows do: the
  // button gets it when the window comes to the front, unless the other
  // control had it.
  std::optional<LResult> HandleParent(std::uint32_t msg, WParam w) {
    if (msg == wm::Activate) {
      // The low word of wParam says whether the window is losing activation.
      if ((w & 0xFFFF) == wm::WaInactive) {
        // Remembers the Edit only if it held focus; otherwise it remembers the button.
        savedFocus = desk.FocusedWindow() == other ? other : window;
        return 0;
      }
      // Before any deactivation, savedFocus is 0 and the button gets the focus.
      desk.SetFocus(savedFocus ? savedFocus : window);
      ReportFace();
      return 0;
    }
    if (msg == wm::SysColorChange || msg == wm::SettingChange) {
      // A change of system colours or settings makes the button take up the new look; the message
      // still returns no result.
      button.OnAmbientChanged();
      return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<LResult> HandleButton(std::uint32_t msg, WParam w) {
    switch (msg) {
      case wm::Timer: button.OnOverTimer(); break;
      // The key code travels in the low 16 bits of wParam.
      case wm::KeyDown: input.KeyPressed(static_cast<std::int16_t>(w), desk.ShiftState()); break;
      case wm::KeyUp: input.KeyReleased(static_cast<std::int16_t>(w), desk.ShiftState()); break;
      case wm::SetFocus: input.FocusGained(); break;
      case wm::KillFocus: input.FocusLost(); break;
      // Tells the dialog-key routing that this is a button that wants arrows and characters, so
      // those keys are sent to it.
      case wm::GetDlgCode: return wm::DlgcButton | wm::DlgcWantArrows | wm::DlgcWantChars;
      default: return std::nullopt;
    }
    // Each handled message ends with a face report; unhandled ones return nullopt without one.
    ReportFace();
    return 0;
  }
  ~Placed() override {
    // The button is told of its destruction before its windows go.
    button.OnDestroyed();
    desk.DestroyWindow(parent);
  }

  void ReportFace() { EventReports::ReportFace(button); }
  bool OverWindow() const {
    const SimWindow* w = desk.Window(window);
    // Uses the last pointer position set by a MouseMove action; until the first one, the position
    // is (-1, -1).
    return w && w->visible && button.State().buttonRegion.Contains(x, y);
  }

  // --- the button's window
  std::uintptr_t WindowHandle() const override { return window; }
  void EnableWindow(bool enable) override { desk.EnableWindow(window, enable); }
  void SetOverTimer(bool enabled) override {
    if (enabled) {
      desk.SetTimer(window, kOverTimerId, kOverTimerMs);
    } else {
      desk.KillTimer(window, kOverTimerId);
    }
  }
  bool PointerOverWindow() const override { return OverWindow(); }
  void CaptureMouse() override { input.Capture(); }
  void MoveFocus(bool forward) override {
    // Two controls in the tab order: either way the focus goes to the other.
    ReportFocusMove(forward);
    // With only two controls, either direction leads to the Edit. When the button does not have
    // the focus, only the input handler is told it lost it.
    if (desk.FocusedWindow() == window)
      desk.SetFocus(other);
    else
      input.FocusLost();
  }
  void RefreshSurface() override { ReportFace(); }
  std::optional<platform::PixelRows> ParentPixels(int w, int h) override {
    platform::PixelRows rows(w, h);
    // Fills every pixel: a 3 by 2 request gives 6 pixels of kParentColour.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) rows.Put(col, row, kParentColour);
    return rows;
  }

  SimDesktop& desk;
  platform::SoftCanvas canvas;
  button::FacetButton button;
  button::ButtonWindowInput input;
  Hwnd parent = 0, window = 0, other = 0;
  Hwnd savedFocus = 0;
  int x = -1, y = -1;  // the mouse, in the button's client pixels
};

SimButtonStage::SimButtonStage(SimDesktop& desk, standins::Reporter report)
    : desk_(desk), report_(std::move(report)) {}

SimButtonStage::~SimButtonStage() = default;

// Each accessor gives 0 or null until a button is placed.
Hwnd SimButtonStage::Window() const { return placed_ ? placed_->parent : 0; }
Hwnd SimButtonStage::Button() const { return placed_ ? placed_->window : 0; }
const button::FacetButton* SimButtonStage::FacetButton() const { return placed_ ? &placed_->button : nullptr; }

void SimButtonStage::Apply(const scenario::ButtonAction& action) {
  using A = scenario::ButtonAction;
  if (action.kind == A::Place) {
    // The old stage is destroyed before the new one is built, so its windows and timer are gone
    // first and two stages never exist at once.
    placed_.reset();
    placed_ = std::make_unique<Placed>(desk_, report_, action);
    placed_->ReportFace();
    return;
  }
  // Before the first Place, every action is ignored, with no face report.
  if (!placed_) return;  // nothing to act on before the first button
  Placed& p = *placed_;
  // The key code and the mouse button are narrowed to 16 bits, as the input handler takes them.
  const auto code = static_cast<std::int16_t>(action.code);
  const auto which = static_cast<std::int16_t>(action.button);
  switch (action.kind) {
    case A::MouseMove:
      // The position is stored first, so OverWindow tests the new point.
      p.x = action.x;
      p.y = action.y;
      p.input.PointerMoved(p.x, p.y, p.OverWindow());
      break;
    // The press is stamped with the desk's monotonic seconds.
    case A::MouseDown: p.input.ButtonPressed(which, p.x, p.y, p.OverWindow(), desk_.MonotonicSeconds()); break;
    case A::MouseUp: p.input.ButtonReleased(which, p.x, p.y, p.OverWindow()); break;
    case A::CaptureLost: p.input.CaptureLost(); break;
    // Key actions of the stage pass no shift state, unlike keys arriving through the button's
    // window.
    case A::KeyDown: p.input.KeyPressed(code); break;
    case A::KeyUp: p.input.KeyReleased(code); break;
    case A::Focus: p.input.FocusGained(); break;
    case A::Blur: p.input.FocusLost(); break;
    case A::Enabled:
      p.button.SetEnabled(action.on);
      break;
    case A::Visible:
      // The window's visibility is set before Show or Hide, so OverWindow agrees with the button.
      desk_.Window(p.window)->visible = action.on;
      if (action.on) {
        p.button.Show();
      } else {
        p.button.Hide();
      }
      break;
    case A::CheckBox: p.button.SetCheckBoxBehaviour(action.on); break;
    case A::Value: p.button.SetValue(action.on); break;
    case A::Place: break;
  }
  // A face is reported after every action on a placed button, even one that changed nothing.
  p.ReportFace();
}


}  // namespace mw::sim
