// Drawing cases: the same calls on the software and the GDI canvas.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "button/facet_button.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/win32/gdi/gdi_canvas.h"

namespace mw::canvascheck {
namespace {

using button::FacetButton;
using platform::Canvas;
using platform::Rect;
using platform::Rgb;

constexpr Rgb kBack = 0x336699;

using Case = DrawCase;

// A button on a canvas, for the cases drawn by the button's own procedures.
std::unique_ptr<FacetButton> ButtonOn(Canvas& c) {
  auto b = std::make_unique<FacetButton>(c);
  b->InitProperties();
  b->SetColorScheme(button::ClassicGrey);
  b->Resize(c.Width(), c.Height());
  b->Show();
  c.Clear(kBack);
  return b;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  auto add = [&](std::string name, bool exact, int w, int h, std::function<void(Canvas&)> draw) {
    cases.push_back({std::move(name), exact, w, h, std::move(draw)});
  };
  add("fill", true, 20, 12, [](Canvas& c) {
    c.FillRect(2, 3, 7, 4, 0x0000FF);
    c.FillRect(-3, 8, 10, 10, 0x00FF00);
    c.FillRect(15, 0, 1, 1, 0xFFFFFF);
  });
  add("frame", true, 20, 12, [](Canvas& c) {
    c.FrameRect(1, 1, 18, 10, 0x000000);
    c.FrameRect(4, 4, 3, 2, 0xFFFFFF);
    c.FrameRect(10, 3, 1, 5, 0x00FFFF);
  });
  add("lines-straight", true, 20, 12, [](Canvas& c) {
    c.Line(1, 1, 15, 1, 0x0000FF);
    c.Line(15, 3, 1, 3, 0x00FF00);
    c.Line(2, 5, 2, 11, 0xFF0000);
    c.Line(4, 11, 4, 5, 0xFFFFFF);
    c.Line(7, 7, 7, 7, 0x000000);
  });
  add("pixels", true, 8, 8, [](Canvas& c) {
    c.PutPixel(0, 0, 0x010203);
    c.PutPixel(7, 7, 0xFEFDFC);
    c.PutPixel(3, 4, 0x808080);
    c.PutPixel(9, 9, 0x000000);
  });
  for (auto [w, h, offset] : {std::tuple{4, 4, 0}, {75, 23, 0}, {75, 23, -1}, {6, 6, -1}}) {
    add("bevel-" + std::to_string(w) + "x" + std::to_string(h) + "@" + std::to_string(offset), true, w, h,
        [offset = offset](Canvas& c) {
          auto b = ButtonOn(c);
          b->DrawBevel(0xFFFFFF, 0x404040, 0xDFDFDF, 0x808080, offset, false);
        });
  }
  add("bevel-outer-only", true, 30, 10, [](Canvas& c) {
    auto b = ButtonOn(c);
    b->DrawBevel(0xFFFFFF, 0x808080, 0, 0, 0, true);
  });
  for (Rect r : {Rect{0, 0, 10, 10}, Rect{1, 1, 9, 7}, Rect{2, 3, 20, 12}, Rect{3, 2, 19, 11}, Rect{4, 4, 71, 19},
                 Rect{6, 6, 71, 19}, Rect{3, 3, 72, 20}, Rect{2, 5, 14, 6}}) {
    add("focus-" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
            std::to_string(r.bottom),
        true, 75, 23, [r](Canvas& c) { c.InvertFocusRect(r); });
  }
  add("pixel-block", true, 9, 5, [](Canvas& c) {
    c.FillRect(1, 1, 3, 3, 0x00FFFF);
    platform::PixelRows rows = c.ReadPixels(0, 0, 5, 5);
    c.WritePixels(4, 0, rows);
  });
  for (int mode = 0; mode < 5; ++mode) {
    add("picture-mode" + std::to_string(mode), true, 12, 8, [mode](Canvas& c) {
      auto b = ButtonOn(c);
      c.FillRect(0, 0, 12, 8, 0x6080A0);
      b->DrawPictureBits(2, 2, 5, 3, Picture5x3(), 0xC0C0C0, mode == 3 ? 0x0000FF : (mode == 4 ? 0x00FF00 : -1),
                         mode == 4, mode == 1, mode == 2);
    });
  }
  add("diagonals", false, 20, 12, [](Canvas& c) {
    c.Line(1, 2, 2, 0, 0x000000);
    c.Line(0, 0, 19, 11, 0xFFFFFF);
    c.Line(18, 9, 16, 11, 0x0000FF);
  });
  add("oval", false, 75, 23, [](Canvas& c) { c.Oval(0, 0, 75, 23, 0x000000, 0xC0C0C0); });
  add("text", false, 75, 23, [](Canvas& c) { c.DrawText("Set &Post", {0, 5, 75, 18}, 0x000000); });
  add("text-latin1", false, 75, 23, [](Canvas& c) { c.DrawText("&\xC3\x9Cn\xC3\xAF Caf\xC3\xA9", {0, 5, 75, 18}, 0); });
  add("text-cjk", false, 75, 23, [](Canvas& c) { c.DrawText("&\xE6\xBC\xA2\xE5\xAD\x97", {0, 5, 75, 18}, 0); });
  return cases;
}


struct Diff {
  int count = 0, x = -1, y = -1;
  Rgb soft = 0, gdi = 0;
};

Diff Compare(const Canvas& a, const Canvas& b) {
  Diff d;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Rgb pa = a.GetPixel(x, y), pb = b.GetPixel(x, y);
      if (pa == pb) continue;
      if (d.count++ == 0) {
        d.x = x;
        d.y = y;
        d.soft = pa;
        d.gdi = pb;
      }
    }
  }
  return d;
}


double RepaintMicroseconds(Canvas& canvas, int rounds) {
  FacetButton b(canvas);
  b.InitProperties();
  b.SetCaption("Set Post");
  b.Resize(75, 23);
  b.Show();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) b.RedrawButton(static_cast<std::uint8_t>((i & 1) * 2), true);
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count() / rounds;
}


}  // namespace


button::PictureRef Picture5x3() {
  platform::Image image(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.Set(x, y, platform::MakeRgb(40 * x, 90 * y, 200 - 30 * x));
  image.Set(2, 1, 0xC0C0C0);  // mask colour
  return button::MakePicture(std::move(image), "check");
}


int CheckDrawing() { return RunCases(Cases()); }

int RunCases(const std::vector<DrawCase>& cases) {
  int failures = 0;
  for (const Case& c : cases) {
    platform::SoftCanvas soft(c.w, c.h);
    platform::GdiCanvas gdi(c.w, c.h);
    soft.Clear(kBack);
    gdi.Clear(kBack);
    c.draw(soft);
    c.draw(gdi);
    const Diff d = Compare(soft, gdi);
    if (d.count == 0) {
      std::printf("same      %s\n", c.name.c_str());
      continue;
    }
    std::printf("%s %s: %d pixels differ, first at (%d, %d): soft %06X, GDI %06X\n", c.exact ? "DIFFERENT" : "differs  ",
                c.name.c_str(), d.count, d.x, d.y, d.soft, d.gdi);
    if (c.exact) ++failures;
  }
  return failures;
}

void ReportRepaintTimes() {
  platform::SoftCanvas soft;
  platform::GdiCanvas gdi;
  std::printf("full repaint 75 x 23: software canvas %.2f us, GDI canvas %.2f us\n", RepaintMicroseconds(soft, 20000),
              RepaintMicroseconds(gdi, 2000));
}

}  // namespace mw::canvascheck
