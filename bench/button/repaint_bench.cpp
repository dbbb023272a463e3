// A full repaint of a 75 x 23 button on the software canvas: the budget is
// well under 50 microseconds.
#include <benchmark/benchmark.h>

#include "button/facet_button.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace {

using mw::button::FacetButton;

void Repaint(benchmark::State& state, std::int32_t type, bool picture, bool hover) {
  mw::platform::SoftCanvas canvas;
  FacetButton button(canvas);
  button.InitProperties();
  button.SetButtonType(type);
  button.SetCaption("Set &Post");
  button.SetSpecialEffect(mw::button::EffectRaised);
  if (picture) {
    mw::platform::Image image(16, 16, 0x3060C0);
    for (int i = 0; i < 16; ++i) image.Set(i, i, 0xC0C0C0);
    button.SetPictureNormal(mw::button::MakePicture(std::move(image), "bench"));
  }
  button.Resize(75, 23);
  button.Show();
  button.State().isOver = hover;
  button.State().hasFocus = true;
  std::uint8_t face = 0;
  for (auto _ : state) {
    button.RedrawButton(face, true);
    face = static_cast<std::uint8_t>(2 - face);
    benchmark::DoNotOptimize(canvas.GetPixel(37, 11));
  }
}

void BM_Repaint75x23(benchmark::State& s) { Repaint(s, mw::button::GradientFramed, false, false); }
void BM_Repaint75x23WithPicture(benchmark::State& s) { Repaint(s, mw::button::Standard3D, true, false); }
void BM_Repaint75x23HoverPicture(benchmark::State& s) { Repaint(s, mw::button::HoverHighlight, true, true); }

// The caption with its two effect copies: what every face adds to a repaint.
void BM_CaptionWithEffects(benchmark::State& state) {
  mw::platform::SoftCanvas canvas;
  FacetButton button(canvas);
  button.InitProperties();
  button.SetCaption("Set &Post");
  button.SetSpecialEffect(mw::button::EffectRaised);
  button.Resize(75, 23);
  button.Show();
  for (auto _ : state) {
    button.DrawCaption(mw::button::CaptionNormal);
    benchmark::DoNotOptimize(canvas.GetPixel(37, 11));
  }
}

BENCHMARK(BM_Repaint75x23);
BENCHMARK(BM_CaptionWithEffects);
BENCHMARK(BM_Repaint75x23WithPicture);
BENCHMARK(BM_Repaint75x23HoverPicture);

}  // namespace
