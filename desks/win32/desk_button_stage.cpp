#include "desks/win32/desk_button_stage.h"

#include <algorithm>
#include <string>

#include "button/facet_button.h"
#include "desks/scenario/button_reports.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/facet_button_window.h"
#include "platform/win32/wide_text.h"

namespace mw::desk {

namespace {

constexpr const wchar_t* kStageClass = L"MelowispButtonStage";
// Neither is 1 or 2, the identifiers Enter and Esc send to the window.
constexpr int kButtonId = 101, kOtherId = 102;
// The stage stands where the pointer (the middle of the screen) is not, so
// that no mouse ever comes over its button.
constexpr int kLeft = 16, kTop = 720, kMargin = 8, kOtherWidth = 120, kOtherHeight = 24;

LRESULT CALLBACK StageProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l);

}  // namespace

struct DeskButtonStage::Placed final : scenario::EventReports<win32::ButtonWatcher> {
  Placed(const standins::Reporter& report, const scenario::ButtonAction& place) : EventReports(report) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = StageProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kStageClass;
    RegisterClassExW(&wc);  // once; later calls fail harmlessly
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT outer = {0, 0, std::max(place.x, kOtherWidth) + 2 * kMargin, place.y + kOtherHeight + 3 * kMargin};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    parent = CreateWindowExW(0, kStageClass, L"Button stage", style, kLeft, kTop, outer.right - outer.left,
                             outer.bottom - outer.top, nullptr, nullptr, instance, this);
    if (!parent) return;
    const RECT buttonPlace = {kMargin, kMargin, kMargin + place.x, kMargin + place.y};
    button = win32::CreateWatchedButtonWindow(
        parent, kButtonId, buttonPlace,
        [&place](button::FacetButton& b) {
          b.InitProperties();
          b.SetButtonType(place.type);
          if (place.caption) b.SetCaption(*place.caption);
        },
        *this);
    // The window's text is the caption, as the program's buttons have it.
    if (const button::FacetButton* b = win32::FacetButtonOf(button))
      SetWindowTextW(button, win32::Wide(b->Caption()).c_str());
    other = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                            kMargin, 2 * kMargin + place.y, kOtherWidth, kOtherHeight, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOtherId)), instance, nullptr);
    win32::RouteDialogKeys(parent, true);
    ShowWindow(parent, SW_SHOWNOACTIVATE);
  }

  ~Placed() override {
    closing = true;
    if (!parent) return;
    win32::RouteDialogKeys(parent, false);
    DestroyWindow(parent);
  }

  button::FacetButton* Facet() const { return win32::FacetButtonOf(button); }
  void ReportFace() {
    if (const button::FacetButton* b = Facet(); b && !closing) EventReports::ReportFace(*b);
  }

  // --- what the button's window tells
  void Handled(const button::FacetButton& b) override {
    if (!closing) EventReports::ReportFace(b);
  }
  void FocusMoves(bool forward) override { ReportFocusMove(forward); }

  // The stage keeps its focus as the program's windows do: the button gets
  // it when the window comes to the front, unless the edit box had it.
  LRESULT Handle(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
      case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
          savedFocus = GetFocus() == other ? other : button;
          return 0;
        }
        SetFocus(savedFocus ? savedFocus : button);
        ReportFace();
        return 0;
      // Child windows hear of the system's colours only from their parent.
      case WM_SYSCOLORCHANGE:
      case WM_SETTINGCHANGE:
        if (button) SendMessageW(button, msg, w, l);
        break;
      case WM_COMMAND: return 0;  // a click, or Enter and Esc: the button's events tell
      default: break;
    }
    return DefWindowProcW(hwnd, msg, w, l);
  }

  HWND parent = nullptr, button = nullptr, other = nullptr;
  HWND savedFocus = nullptr;
  bool closing = false;
};

namespace {

LRESULT CALLBACK StageProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_NCCREATE) {
    auto* placed = static_cast<DeskButtonStage::Placed*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(placed));
    placed->parent = hwnd;
  }
  auto* placed = reinterpret_cast<DeskButtonStage::Placed*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  if (!placed || placed->closing) return DefWindowProcW(hwnd, msg, w, l);
  return placed->Handle(hwnd, msg, w, l);
}

}  // namespace

DeskButtonStage::DeskButtonStage(standins::Reporter report) : report_(std::move(report)) {}

DeskButtonStage::~DeskButtonStage() = default;

HWND DeskButtonStage::Window() const { return placed_ ? placed_->parent : nullptr; }
HWND DeskButtonStage::Button() const { return placed_ ? placed_->button : nullptr; }
HWND DeskButtonStage::Other() const { return placed_ ? placed_->other : nullptr; }

bool DeskButtonStage::Apply(const scenario::ButtonAction& action) {
  using A = scenario::ButtonAction;
  if (action.kind == A::Place) {
    placed_.reset();
    placed_ = std::make_unique<Placed>(report_, action);
    placed_->ReportFace();
    return true;
  }
  switch (action.kind) {
    case A::Enabled: case A::Visible: case A::CheckBox: case A::Value: break;
    default: return false;
  }
  button::FacetButton* b = placed_ ? placed_->Facet() : nullptr;
  if (!b) return true;  // nothing to act on before the first button
  switch (action.kind) {
    case A::Enabled: b->SetEnabled(action.on); break;
    case A::Visible:
      ShowWindow(placed_->button, action.on ? SW_SHOWNA : SW_HIDE);
      if (action.on) {
        b->Show();
      } else {
        b->Hide();
      }
      break;
    case A::CheckBox: b->SetCheckBoxBehaviour(action.on); break;
    case A::Value: b->SetValue(action.on); break;
    default: break;
  }
  placed_->ReportFace();
  return true;
}

}  // namespace mw::desk
