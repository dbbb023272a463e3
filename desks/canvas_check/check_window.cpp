// Window checks: shapes as GDI regions, and the parent behind a Transparent
// button.
#include <cstdio>
#include <optional>

#include "button/facet_button.h"
#include "button/looks.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/win32/gdi/gdi_canvas.h"
#include "platform/win32/gdi/window_pixels.h"

namespace mw::canvascheck {
namespace {

using button::FacetButton;
using platform::Rgb;

// Stripes of the test parent window: colour by column.
Rgb StripeAt(int x) { return (x / 4) % 2 ? 0x2080E0 : 0xE08020; }

// Paints 50 stripes, each 4 columns wide and 100 rows high, colouring each from StripeAt so a
// check can work out the parent's colour at any column. Each brush is deleted right after its
// stripe, so a paint leaves no GDI object behind.
LRESULT CALLBACK ParentProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    for (int x = 0; x < 200; x += 4) {
      const RECT r{x, 0, x + 4, 100};
      HBRUSH brush = CreateSolidBrush(StripeAt(x));
      FillRect(dc, &r, brush);
      DeleteObject(brush);
    }
    EndPaint(w, &ps);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

// Fills the child with magenta, so a capture that read the child instead of the parent would show
// that colour rather than stripes. The 200 x 100 rectangle is larger than the child, and
// BeginPaint's device context clips it to the client area.
LRESULT CALLBACK CoverProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    const RECT r{0, 0, 200, 100};
    HBRUSH brush = CreateSolidBrush(0xFF00FF);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EndPaint(w, &ps);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

// Dispatches every message already queued for this thread and returns as soon as the queue is
// empty, without waiting for more.
void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}


}  // namespace

// The button's shapes as GDI regions: hit testing must follow the shape
// pixel for pixel (the ellipse is only reported). Returns the failures.
int CheckShapes() {
  int failures = 0;
  for (const button::ButtonLook& look : button::Looks()) {
    const std::int32_t type = look.type;
    platform::SoftCanvas canvas;
    FacetButton b(canvas);
    b.InitProperties();
    b.SetButtonType(type);
    b.Resize(75, 23);
    const platform::Region& shape = b.State().buttonRegion;
    HRGN rgn = platform::MakeGdiRegion(shape);
    int differ = 0;
    // The grid runs one pixel past every edge (77 x 25 points), so a GDI region that reaches
    // outside the button is counted too. Only non-ellipse shapes count as failures.
    for (int y = -1; y <= 23; ++y)
      for (int x = -1; x <= 75; ++x) differ += (PtInRegion(rgn, x, y) != FALSE) != shape.Contains(x, y);
    // Each look's region is deleted before the next look is checked, so the loop holds at most one
    // region at a time.
    DeleteObject(rgn);
    const bool exact = look.shape != button::WindowShape::Ellipse;
    std::printf("%s shape of type %d: %d pixels differ\n", differ == 0 ? "same     " : (exact ? "DIFFERENT" : "differs  "),
                static_cast<int>(type), differ);
    if (differ && exact) ++failures;
  }
  return failures;
}


// A Transparent button over a striped parent window captures the stripes,
// not itself. Returns the failures.
int CheckCaptureBackground() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA parentClass{};
  parentClass.lpfnWndProc = ParentProc;
  parentClass.hInstance = instance;
  parentClass.lpszClassName = "MelowispCheckParent";
  // The cover class copies the parent's class and changes only its procedure and name.
  WNDCLASSA coverClass = parentClass;
  coverClass.lpfnWndProc = CoverProc;
  coverClass.lpszClassName = "MelowispCheckCover";
  RegisterClassA(&parentClass);
  RegisterClassA(&coverClass);
  HWND parent = CreateWindowExA(0, "MelowispCheckParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, instance, nullptr);
  // The child sits at (20, 30) with the button's 75 x 23 size, the same offset that `before` and
  // ParentPixels copy from.
  HWND cover = CreateWindowExA(0, "MelowispCheckCover", "", WS_CHILD | WS_VISIBLE, 20, 30, 75, 23, parent, nullptr,
                               instance, nullptr);
  // Twenty rounds of pumping, updating and a 10 ms sleep give both windows time to paint before
  // any pixels are copied.
  for (int i = 0; i < 20; ++i) {
    Pump();
    UpdateWindow(parent);
    Sleep(10);
  }
  // Gives the button its window hooks: SetButtonHeight resizes the cover but keeps it 75 wide,
  // PumpEvents lets the windows repaint, and ParentPixels copies the parent at the cover's offset.
  struct Site : button::ButtonSite {
    HWND parentWindow = nullptr, button = nullptr;
    void SetButtonHeight(int h) override {
      SetWindowPos(button, nullptr, 0, 0, 75, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void PumpEvents() override {
      for (int i = 0; i < 10; ++i) {
        Pump();
        UpdateWindow(parentWindow);
        Sleep(5);
      }
    }
    std::optional<platform::PixelRows> ParentPixels(int w, int h) override {
      return platform::CopyWindowPixels(parentWindow, 20, 30, w, h);
    }
  } site;
  site.parentWindow = parent;
  site.button = cover;
  // Pixel (10, 10) of this copy is magenta only if the copy includes the child window; that result
  // is only reported.
  const platform::PixelRows before = platform::CopyWindowPixels(parent, 20, 30, 75, 23);

  platform::GdiCanvas canvas;
  FacetButton b(canvas, &site);
  b.InitProperties();
  b.SetButtonType(button::Transparent);
  b.Resize(75, 23);
  b.Show();
  int wrong = 0;
  // Button column x lies over parent column 20 + x. For example, x = 0 maps to column 20, where
  // (20 / 4) % 2 = 1 gives blue. With no background captured, all 1725 pixels count as wrong.
  if (b.State().background) {
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 75; ++x) wrong += b.State().background->Get(x, y) != StripeAt(20 + x);
  } else {
    wrong = 75 * 23;
  }
  RECT cr{};
  GetClientRect(cover, &cr);
  // Whatever height SetButtonHeight set while the background was being captured, the cover's
  // client height must be 23 again once Show returns.
  const bool restored = cr.bottom == 23;
  std::printf("%s parent behind a Transparent button: %d of %d pixels not the parent's (cover seen before: %s), "
              "height restored: %s\n",
              wrong == 0 && restored ? "same     " : "DIFFERENT", wrong, 75 * 23,
              before.Get(10, 10) == 0xFF00FF ? "yes" : "no", restored ? "yes" : "no");
  // Destroying the parent also destroys the cover, its child. Both window classes stay registered.
  DestroyWindow(parent);
  return wrong == 0 && restored ? 0 : 1;
}


}  // namespace mw::canvascheck
