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

// Every type: up, hover and down faces in turn, with the focus, caption and
// its effect copies; the slowest type is the budget's measure.
void BM_RepaintType(benchmark::State& state) {
  mw::platform::SoftCanvas canvas;
  FacetButton button(canvas);
  button.InitProperties();
  button.SetButtonType(static_cast<std::int32_t>(state.range(0)));
  button.SetCaption("Set &Post");
  button.SetSpecialEffect(mw::button::EffectRaised);
  button.Resize(75, 23);
  button.Show();
  button.State().hasFocus = true;
  int look = 0;
  for (auto _ : state) {
    button.State().isOver = look == 1;
    button.RedrawButton(look == 2 ? mw::button::kStateDown : mw::button::kStateUp, true);
    look = (look + 1) % 3;
    benchmark::DoNotOptimize(canvas.GetPixel(37, 11));
  }
}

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
BENCHMARK(BM_RepaintType)->DenseRange(1, mw::button::kLastButtonType)->ArgName("type");
BENCHMARK(BM_CaptionWithEffects);
BENCHMARK(BM_Repaint75x23WithPicture);
BENCHMARK(BM_Repaint75x23HoverPicture);

}  // namespace
