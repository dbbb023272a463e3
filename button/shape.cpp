// The window shape of each button type, and the parent's pixels behind a
// Transparent button.
#include "button/facet_button.h"

namespace mw::button {

void FacetButton::MakeButtonRegion() {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  platform::Region region{platform::Region::Kind::Rectangle, W, H, {}};
  switch (s_.buttonType) {
    case FramedRaised:
    case GradientFramed:
      region.removed = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
      break;
    case Etched:
      region.removed = {{W - 1, 0}, {0, H - 1}};
      break;
    case RoundedGradient:
    case RoundedFramed:
      region.removed = {{0, 0},         {1, 0},         {0, 1},         {W - 2, 0},
                        {W - 1, 0},     {W - 1, 1},     {0, H - 2},     {0, H - 1},
                        {1, H - 1},     {W - 1, H - 2}, {W - 2, H - 1}, {W - 1, H - 1}};
      break;
    case Oval:
      region.kind = platform::Region::Kind::Ellipse;
      break;
    default: break;
  }
  st_.buttonRegion = std::move(region);
}

void FacetButton::CaptureBackground() {
  // Every step runs even when an earlier one had nothing to give.
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  st_.captureBusy = true;
  site_->SetButtonHeight(0);
  site_->PumpEvents();
  if (st_.background) {
    if (auto pixels = site_->ParentPixels(W, H)) {
      platform::PixelRows& bg = *st_.background;
      for (int y = 0; y < bg.height && y < pixels->height; ++y)
        for (int x = 0; x < bg.width && x < pixels->width; ++x) bg.Put(x, y, pixels->Get(x, y));
    }
  }
  site_->SetButtonHeight(H);
  st_.captureBusy = false;
}

}  // namespace mw::button
