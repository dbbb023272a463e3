// melowisp-canvas-check: draws a fixed set of cases with the software canvas
// and with the GDI canvas and compares them pixel by pixel. Rectangles,
// straight lines, pixels, bevels, the focus rectangle and pixel blocks must
// match exactly; diagonals, ellipses and text are only reported (their
// rasterisation and font differ). "--bench" also times full repaints.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/hand_cursor.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "platform/win32/gdi/gdi_canvas.h"
#include "platform/win32/gdi/picture_files.h"
#include "platform/win32/gdi/window_pixels.h"

namespace {

using mw::button::FacetButton;
using mw::platform::Canvas;
using mw::platform::Rect;
using mw::platform::Rgb;

constexpr Rgb kBack = 0x336699;

struct Case {
  std::string name;
  bool exact;
  int w, h;
  std::function<void(Canvas&)> draw;
};

// A button on a canvas, for the cases drawn by the button's own procedures.
std::unique_ptr<FacetButton> ButtonOn(Canvas& c) {
  auto b = std::make_unique<FacetButton>(c);
  b->InitProperties();
  b->SetColorScheme(mw::button::ClassicGrey);
  b->Resize(c.Width(), c.Height());
  b->Show();
  c.Clear(kBack);
  return b;
}

mw::button::PictureRef Picture5x3() {
  mw::platform::Image image(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.Set(x, y, mw::platform::MakeRgb(40 * x, 90 * y, 200 - 30 * x));
  image.Set(2, 1, 0xC0C0C0);  // mask colour
  return mw::button::MakePicture(std::move(image), "check");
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
    mw::platform::PixelRows rows = c.ReadPixels(0, 0, 5, 5);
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

// Writes a 24-bit bitmap file of the image (rows bottom-up, padded to 4 bytes).
bool WriteBmp(const std::string& path, const mw::platform::Image& image) {
  const int stride = mw::platform::PixelRows::Stride(image.width);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * image.height);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + dataSize;
  info.biSize = sizeof info;
  info.biWidth = image.width;
  info.biHeight = image.height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<std::uint8_t> data(dataSize, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.At(x, image.height - 1 - y);
      std::uint8_t* p = &data[static_cast<std::size_t>(y * stride + x * 3)];
      p[0] = static_cast<std::uint8_t>(mw::platform::BlueOf(c));
      p[1] = static_cast<std::uint8_t>(mw::platform::GreenOf(c));
      p[2] = static_cast<std::uint8_t>(mw::platform::RedOf(c));
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(&file, sizeof file, 1, f);
  std::fwrite(&info, sizeof info, 1, f);
  std::fwrite(data.data(), 1, data.size(), f);
  return std::fclose(f) == 0;
}

// The button's shapes as GDI regions: hit testing must follow the shape
// pixel for pixel (the ellipse is only reported). Returns the failures.
int CheckShapes() {
  int failures = 0;
  for (std::int32_t type : {1, 2, 3, 4, 5, 13, 14}) {
    mw::platform::SoftCanvas canvas;
    FacetButton b(canvas);
    b.InitProperties();
    b.SetButtonType(type);
    b.Resize(75, 23);
    const mw::platform::Region& shape = b.State().buttonRegion;
    HRGN rgn = mw::platform::MakeGdiRegion(shape);
    int differ = 0;
    for (int y = -1; y <= 23; ++y)
      for (int x = -1; x <= 75; ++x) differ += (PtInRegion(rgn, x, y) != FALSE) != shape.Contains(x, y);
    DeleteObject(rgn);
    const bool exact = type != 13;
    std::printf("%s shape of type %d: %d pixels differ\n", differ == 0 ? "same     " : (exact ? "DIFFERENT" : "differs  "),
                static_cast<int>(type), differ);
    if (differ && exact) ++failures;
  }
  return failures;
}

// Stripes of the test parent window: colour by column.
Rgb StripeAt(int x) { return (x / 4) % 2 ? 0x2080E0 : 0xE08020; }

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

void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

// A Transparent button over a striped parent window captures the stripes,
// not itself. Returns the failures.
int CheckCaptureBackground() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA parentClass{};
  parentClass.lpfnWndProc = ParentProc;
  parentClass.hInstance = instance;
  parentClass.lpszClassName = "MelowispCheckParent";
  WNDCLASSA coverClass = parentClass;
  coverClass.lpfnWndProc = CoverProc;
  coverClass.lpszClassName = "MelowispCheckCover";
  RegisterClassA(&parentClass);
  RegisterClassA(&coverClass);
  HWND parent = CreateWindowExA(0, "MelowispCheckParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, instance, nullptr);
  HWND cover = CreateWindowExA(0, "MelowispCheckCover", "", WS_CHILD | WS_VISIBLE, 20, 30, 75, 23, parent, nullptr,
                               instance, nullptr);
  for (int i = 0; i < 20; ++i) {
    Pump();
    UpdateWindow(parent);
    Sleep(10);
  }
  struct Site : mw::button::ButtonSite {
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
    std::optional<mw::platform::PixelRows> ParentPixels(int w, int h) override {
      return mw::platform::CopyWindowPixels(parentWindow, 20, 30, w, h);
    }
  } site;
  site.parentWindow = parent;
  site.button = cover;
  const mw::platform::PixelRows before = mw::platform::CopyWindowPixels(parent, 20, 30, 75, 23);

  mw::platform::GdiCanvas canvas;
  FacetButton b(canvas, &site);
  b.InitProperties();
  b.SetButtonType(mw::button::Transparent);
  b.Resize(75, 23);
  b.Show();
  int wrong = 0;
  if (b.State().background) {
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 75; ++x) wrong += b.State().background->Get(x, y) != StripeAt(20 + x);
  } else {
    wrong = 75 * 23;
  }
  RECT cr{};
  GetClientRect(cover, &cr);
  const bool restored = cr.bottom == 23;
  std::printf("%s parent behind a Transparent button: %d of %d pixels not the parent's (cover seen before: %s), "
              "height restored: %s\n",
              wrong == 0 && restored ? "same     " : "DIFFERENT", wrong, 75 * 23,
              before.Get(10, 10) == 0xFF00FF ? "yes" : "no", restored ? "yes" : "no");
  DestroyWindow(parent);
  return wrong == 0 && restored ? 0 : 1;
}

// Writes a 24-bit icon file of the image; pixels with `seeThrough` colour are
// marked transparent in its mask.
bool WriteIco(const std::string& path, const mw::platform::Image& image, Rgb seeThrough) {
  const int w = image.width, h = image.height;
  const int stride = mw::platform::PixelRows::Stride(w), maskStride = ((w + 31) / 32) * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * h), 0), mask(static_cast<std::size_t>(maskStride * h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = image.At(x, h - 1 - y);
      std::uint8_t* p = &pixels[static_cast<std::size_t>(y * stride + x * 3)];
      if (c == seeThrough) {
        mask[static_cast<std::size_t>(y * maskStride + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        continue;
      }
      p[0] = static_cast<std::uint8_t>(mw::platform::BlueOf(c));
      p[1] = static_cast<std::uint8_t>(mw::platform::GreenOf(c));
      p[2] = static_cast<std::uint8_t>(mw::platform::RedOf(c));
    }
  }
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = 2 * h;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const std::uint32_t size = static_cast<std::uint32_t>(sizeof info + pixels.size() + mask.size());
  const std::uint8_t dir[6] = {0, 0, 1, 0, 1, 0};
  std::uint8_t entry[16] = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h), 0, 0, 1, 0, 24, 0};
  std::memcpy(entry + 8, &size, 4);
  const std::uint32_t offset = 22;
  std::memcpy(entry + 12, &offset, 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(dir, 1, sizeof dir, f);
  std::fwrite(entry, 1, sizeof entry, f);
  std::fwrite(&info, sizeof info, 1, f);
  std::fwrite(pixels.data(), 1, pixels.size(), f);
  std::fwrite(mask.data(), 1, mask.size(), f);
  return std::fclose(f) == 0;
}

// Picture files and the hand cursor; the number of checks that failed.
int CheckPicturesAndCursor() {
  int failures = 0;
  auto check = [&](bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "same     " : "DIFFERENT", what.c_str());
    failures += ok ? 0 : 1;
  };
  HCURSOR hand = mw::platform::MakeGdiCursor(*mw::button::HandCursor(), mw::button::kHandHotspot);
  check(hand != nullptr, "hand cursor made");
  if (hand) DestroyCursor(hand);

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string dir = temp;
  const mw::button::PictureRef p = Picture5x3();
  std::string error;
  check(WriteBmp(dir + "melowisp-check.bmp", p->image), "bitmap file written");
  const mw::button::PictureRef loaded = mw::platform::LoadPictureFile(dir + "melowisp-check.bmp", error);
  check(loaded && loaded->image.pixels == p->image.pixels && loaded->image.opaque.empty(),
        "5-pixel-wide bitmap file loads pixel for pixel " + error);
  mw::platform::Image iconImage(16, 16, 0x00C000);
  for (int i = 0; i < 16; ++i) iconImage.Set(i, 15 - i, 0xFF00FF);  // see-through diagonal
  iconImage.Set(3, 2, 0x102030);
  check(WriteIco(dir + "melowisp-check.ico", iconImage, 0xFF00FF), "icon file written");
  error.clear();
  const mw::button::PictureRef icon = mw::platform::LoadPictureFile(dir + "melowisp-check.ico", error);
  bool iconOk = icon && icon->kind == mw::button::Picture::Kind::Icon && icon->image.width == 16;
  for (int y = 0; iconOk && y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool clear = x == 15 - y;
      iconOk = iconOk && icon->image.IsOpaque(x, y) == !clear && (clear || icon->image.At(x, y) == iconImage.At(x, y));
    }
  }
  check(iconOk, "icon file loads with its see-through pixels " + error);
  error.clear();
  const bool missingRefused = !mw::platform::LoadPictureFile(dir + "melowisp-missing.bmp", error);
  check(missingRefused && !error.empty(), "missing picture file refused: " + error);
  if (FILE* f = std::fopen((dir + "melowisp-corrupt.bmp").c_str(), "wb")) {
    std::fputs("BM this is not a bitmap", f);
    std::fclose(f);
  }
  error.clear();
  const bool corruptRefused = !mw::platform::LoadPictureFile(dir + "melowisp-corrupt.bmp", error);
  check(corruptRefused && !error.empty(), "corrupt picture file refused: " + error);
  return failures;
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

int main(int argc, char** argv) {
  const bool bench = argc > 1 && std::strcmp(argv[1], "--bench") == 0;
  int failures = 0;
  for (const Case& c : Cases()) {
    mw::platform::SoftCanvas soft(c.w, c.h);
    mw::platform::GdiCanvas gdi(c.w, c.h);
    soft.Clear(kBack);
    gdi.Clear(kBack);
    c.draw(soft);
    c.draw(gdi);
    const Diff d = Compare(soft, gdi);
    if (d.count == 0) {
      std::printf("same      %s\n", c.name.c_str());
      continue;
    }
    std::printf("%s %s: %d pixels differ, first at (%d, %d): soft %06X, GDI %06X\n", c.exact ? "DIFFERENT" : "differs ",
                c.name.c_str(), d.count, d.x, d.y, d.soft, d.gdi);
    if (c.exact) ++failures;
  }
  failures += CheckShapes();
  failures += CheckCaptureBackground();
  failures += CheckPicturesAndCursor();
  if (bench) {
    mw::platform::SoftCanvas soft;
    mw::platform::GdiCanvas gdi;
    std::printf("full repaint 75 x 23: software canvas %.2f us, GDI canvas %.2f us\n", RepaintMicroseconds(soft, 20000),
                RepaintMicroseconds(gdi, 2000));
  }
  std::printf("%d exact case(s) differ\n", failures);
  return failures == 0 ? 0 : 1;
}
