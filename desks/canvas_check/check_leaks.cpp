// Repaints with the GDI canvas must give back every GDI object they create:
// a button repainted all day would otherwise exhaust the process's GDI
// objects (10,000 on Windows) and stop drawing. Every type is repainted
// 100,000 times (up, hover and down faces, focused, a caption with an access
// key), then the types drawn with pictures again with their pictures (fewer
// times: every picture drawn reads and writes a block of the surface through
// a device context and a bitmap of its own, which is slow under Wine). The
// process's GDI and USER object counts after a warm-up and after the
// repaints must be the same.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "button/facet_button.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/win32/gdi/gdi_canvas.h"
#include "platform/win32/gdi/gui_objects.h"


namespace mw::canvascheck {
namespace {

using button::FacetButton;

using platform::GuiObjects;
using Source = platform::GuiObjectSource;

Source CountSource() { return platform::FindGuiObjectSource(GetCurrentProcess()); }
GuiObjects Count(Source source) { return platform::CountGuiObjects(GetCurrentProcess(), source); }

std::string Figure(long n) { return n < 0 ? "not available" : std::to_string(n); }

button::PictureRef Picture16(platform::Rgb colour) {
  platform::Image image(16, 16, colour);
  for (int i = 0; i < 16; ++i) image.Set(i, i, 0xC0C0C0);  // the mask colour
  return button::MakePicture(std::move(image), "leak check");
}

struct LeakCase {
  std::int32_t type;
  bool picture, overPicture;
  std::int32_t position;
};

// Every type; pictures on the types that draw them their own way.
constexpr LeakCase kCases[] = {
    {button::FramedRaised, false, false, button::PictureLeft},
    {button::Standard3D, true, false, button::PictureLeft},
    {button::RoundedGradient, false, false, button::PictureLeft},
    {button::RoundedFramed, true, false, button::PictureTop},
    {button::Etched, true, true, button::PictureRight},
    {button::Soft3D, false, false, button::PictureLeft},
    {button::ThinRaised, false, false, button::PictureLeft},
    {button::HoverThin, true, false, button::PictureBottom},
    {button::HoverHighlight, true, true, button::PictureLeft},
    {button::PictureOnly, true, true, button::PictureBehind},
    {button::Transparent, true, false, button::PictureLeft},
    {button::HoverRaised, false, false, button::PictureLeft},
    {button::Oval, false, false, button::PictureLeft},
    {button::GradientFramed, true, false, button::PictureLeft},
};

// A focused button of the case on a GDI canvas, repainted `repaints` times
// after a warm-up; the counts after the warm-up and after the repaints.
struct Run {
  GuiObjects warm, after;
  double seconds = 0;
};

Run RepaintMany(const LeakCase& c, bool pictures, int repaints, Source source) {
  platform::GdiCanvas canvas;
  FacetButton b(canvas);
  b.InitProperties();
  b.SetButtonType(c.type);
  b.SetCaption("Set &Post");
  b.SetSpecialEffect(button::EffectRaised);
  if (pictures && c.picture) b.SetPictureNormal(Picture16(0x3060C0));
  if (pictures && c.overPicture) b.SetPictureOver(Picture16(0x20A040));
  if (pictures) b.SetPicturePosition(c.position);
  b.Resize(75, 23);
  b.Show();
  b.State().hasFocus = true;
  auto repaint = [&b](int i) {
    const int look = i % 3;  // up, hover, down
    b.State().isOver = look == 1;
    b.RedrawButton(look == 2 ? button::kStateDown : button::kStateUp, true);
  };
  Run run;
  for (int i = 0; i < 9; ++i) repaint(i);
  run.warm = Count(source);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repaints; ++i) repaint(i);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.after = Count(source);
  return run;
}

bool Grew(const GuiObjects& before, const GuiObjects& after) {
  return after.gdi > before.gdi || after.user > before.user;
}

}  // namespace

int CheckRepaintLeaks(int repaints, int pictureRepaints) {
  const Source source = CountSource();
  std::printf("GDI objects from %s; USER objects %s\n",
              source == Source::GuiResources ? "GetGuiResources"
              : source == Source::GdiTable   ? "the process's GDI handle table"
                                             : "nowhere (not available)",
              source == Source::GuiResources ? "from GetGuiResources" : "not available");
  if (source == Source::None) return 1;

  // The count must follow objects as they come and go.
  {
    const long before = Count(source).gdi;
    HBRUSH brushes[10];
    for (HBRUSH& brush : brushes) brush = CreateSolidBrush(0x102030);
    const long held = Count(source).gdi;
    for (HBRUSH brush : brushes) DeleteObject(brush);
    const long freed = Count(source).gdi;
    const bool follows = held == before + 10 && freed == before;
    std::printf("%s GDI object count with 10 brushes: %ld, %ld, %ld once deleted\n",
                follows ? "same     " : "DIFFERENT", before, held, freed);
    if (!follows) return 1;
  }

  // One button made, repainted and destroyed first: what GDI sets up for
  // good on first use is not counted as growth.
  RepaintMany(kCases[1], true, 9, source);
  const GuiObjects start = Count(source);
  int failures = 0;
  double total = 0;
  long long count = 0;
  for (const bool pictures : {false, true}) {
    const int n = pictures ? pictureRepaints : repaints;
    for (const LeakCase& c : kCases) {
      if (pictures && !c.picture) continue;
      const Run run = RepaintMany(c, pictures, n, source);
      total += run.seconds;
      count += n;
      const bool grew = Grew(run.warm, run.after);
      failures += grew;
      std::printf("%s type %2d%s, %d repaints in %.1f s: GDI objects %s -> %s, USER objects %s -> %s\n",
                  grew ? "GREW     " : "same     ", static_cast<int>(c.type), pictures ? " with pictures" : "", n,
                  run.seconds, Figure(run.warm.gdi).c_str(), Figure(run.after.gdi).c_str(),
                  Figure(run.warm.user).c_str(), Figure(run.after.user).c_str());
    }
  }
  const GuiObjects end = Count(source);
  const bool grew = Grew(start, end);
  failures += grew;
  std::printf("%s all buttons destroyed: GDI objects %s -> %s, USER objects %s -> %s\n",
              grew ? "GREW     " : "same     ", Figure(start.gdi).c_str(), Figure(end.gdi).c_str(),
              Figure(start.user).c_str(), Figure(end.user).c_str());
  std::printf("%lld repaints in %.1f s\n", count, total);
  return failures;
}

}  // namespace mw::canvascheck
