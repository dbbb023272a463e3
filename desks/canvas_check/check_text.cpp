// Captions in UTF-8 on the GDI canvas. The fonts of the two canvases differ,
// so text is never compared between them here: the GDI canvas is compared
// with the wide GDI call itself, given the same text written directly in
// UTF-16, on a second GDI canvas with the same font. A caption that reached
// GDI in the wrong encoding (its bytes read in the code page) would draw and
// measure other characters. Whether the machine has a font with CJK glyphs
// does not matter: both sides fall back alike; how much ink the CJK caption
// leaves is only reported.
#include <cstdio>
#include <memory>
#include <string>

#include "button/facet_button.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/win32/gdi/gdi_canvas.h"

namespace mw::canvascheck {
namespace {

using platform::GdiCanvas;
using platform::Rgb;

constexpr Rgb kTextBack = 0xE0E0E0, kTextInk = 0x000000;
constexpr int kW = 120, kH = 40;

struct TextCase {
  const char* name;
  const char* utf8;
  const wchar_t* utf16;  // the same text
  bool expectInk;        // the machine's fonts surely draw it
};

int Differing(const GdiCanvas& a, const GdiCanvas& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  return n;
}

int Ink(const GdiCanvas& c) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += c.GetPixel(x, y) != kTextBack;
  return n;
}

int CheckCase(const TextCase& t) {
  GdiCanvas canvas(kW, kH), wide(kW, kH);
  canvas.Clear(kTextBack);
  wide.Clear(kTextBack);
  const platform::Rect r{4, 4, kW - 4, kH - 4};
  canvas.DrawText(t.utf8, r, kTextInk);
  RECT rect{r.left, r.top, r.right, r.bottom};
  SetBkMode(wide.Dc(), TRANSPARENT);
  SetTextColor(wide.Dc(), kTextInk);
  DrawTextW(wide.Dc(), t.utf16, -1, &rect, DT_WORDBREAK | DT_CENTER | DT_NOCLIP);

  const platform::TextSize size = canvas.MeasureText(t.utf8, kW);
  RECT calc{0, 0, kW, 0};
  DrawTextW(wide.Dc(), t.utf16, -1, &calc, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);

  const int differ = Differing(canvas, wide), ink = Ink(canvas);
  const bool sameSize = size.width == calc.right - calc.left && size.height == calc.bottom - calc.top;
  const bool ok = differ == 0 && sameSize && size.width > 0 && size.height > 0 && (!t.expectInk || ink > 0);
  std::printf("%s text-utf8-%s: %d pixels differ from the wide call, size %d x %d (wide call %ld x %ld), %d ink pixels\n",
              ok ? "same     " : "DIFFERENT", t.name, differ, size.width, size.height,
              static_cast<long>(calc.right - calc.left), static_cast<long>(calc.bottom - calc.top), ink);
  return ok ? 0 : 1;
}

// A button with the caption, painted in every state on the GDI canvas.
int CheckButton(const TextCase& t) {
  GdiCanvas canvas(75, 23);
  button::FacetButton b(canvas);
  b.InitProperties();
  b.SetColorScheme(button::ClassicGrey);
  b.SetCaption(t.utf8);
  b.Resize(75, 23);
  b.Show();
  b.RedrawButton(button::kStateUp, true);
  b.RedrawButton(button::kStateDown, true);
  b.SetEnabled(false);
  const bool ok = b.State().captionWidth > 0 && b.State().captionHeight > 0;
  std::printf("%s button-utf8-%s: caption %d x %d\n", ok ? "same     " : "DIFFERENT", t.name, b.State().captionWidth,
              b.State().captionHeight);
  return ok ? 0 : 1;
}

// ASCII captions (all the program's own) draw as the 8-bit call drew them.
int CheckAscii() {
  const char* text = "Set &Post";
  GdiCanvas canvas(kW, kH), narrow(kW, kH);
  canvas.Clear(kTextBack);
  narrow.Clear(kTextBack);
  const platform::Rect r{4, 4, kW - 4, kH - 4};
  canvas.DrawText(text, r, kTextInk);
  RECT rect{r.left, r.top, r.right, r.bottom};
  SetBkMode(narrow.Dc(), TRANSPARENT);
  SetTextColor(narrow.Dc(), kTextInk);
  DrawTextA(narrow.Dc(), text, -1, &rect, DT_WORDBREAK | DT_CENTER | DT_NOCLIP);
  const int differ = Differing(canvas, narrow);
  std::printf("%s text-ascii: %d pixels differ from the 8-bit call\n", differ == 0 ? "same     " : "DIFFERENT", differ);
  return differ == 0 ? 0 : 1;
}

}  // namespace

int CheckUnicodeText() {
  const TextCase cases[] = {
      {"latin1", "&\xC3\x9Cn\xC3\xAF Caf\xC3\xA9", L"&\u00DCn\u00EF Caf\u00E9", true},
      {"cjk", "&\xE6\xBC\xA2\xE5\xAD\x97 \xE6\x8C\x89\xE9\x92\xAE", L"&\u6F22\u5B57 \u6309\u94AE", false},
      {"emoji", "OK \xF0\x9F\x98\x80", L"OK \U0001F600", true},
      // A bad byte, then a CJK character cut short (two more): U+FFFD each.
      {"invalid", "Bad\xFF\xE6\xBC" "x", L"Bad\uFFFD\uFFFD\uFFFDx", true},
  };
  int failures = CheckAscii();
  for (const TextCase& t : cases) failures += CheckCase(t) + CheckButton(t);
  // Written in the code page, "é" is the two characters "Ã©": in UTF-8 it is
  // one, and narrower.
  GdiCanvas canvas(kW, kH);
  const int one = canvas.MeasureText("\xC3\xA9", kW).width, two = canvas.MeasureText("\xC3\x83\xC2\xA9", kW).width;
  const bool ok = one > 0 && one < two;
  std::printf("%s text-utf8-one-character: e acute %d wide, its two bytes read in the code page %d wide\n",
              ok ? "same     " : "DIFFERENT", one, two);
  return failures + (ok ? 0 : 1);
}

}  // namespace mw::canvascheck
