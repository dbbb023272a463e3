// The window shape of each look, and the parent's pixels behind a
// see-through button.
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

// The region covers the whole W by H rectangle, minus single pixels listed in `removed` or reduced
// to an ellipse, depending on the look's shape.
void FacetButton::MakeButtonRegion() {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  platform::Region region{platform::Region::Kind::Rectangle, W, H, {}};
  switch (LookOf(s_.buttonType).shape) {
    case WindowShape::Rectangle: break;
    // One pixel is removed at each of the four corners.
    case WindowShape::CornersCut: region.removed = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}}; break;
    // Only the top-right and bottom-left pixels are removed.
    case WindowShape::TwoCornersCut: region.removed = {{W - 1, 0}, {0, H - 1}}; break;
    case WindowShape::CornersRounded:
      // Three pixels at each corner, twelve in all, round the corners.
      region.removed = {{0, 0},         {1, 0},         {0, 1},         {W - 2, 0},
                        {W - 1, 0},     {W - 1, 1},     {0, H - 2},     {0, H - 1},
                        {1, H - 1},     {W - 1, H - 2}, {W - 2, H - 1}, {W - 1, H - 1}};
      break;
    // An ellipse removes no single pixels.
    case WindowShape::Ellipse: region.kind = platform::Region::Kind::Ellipse; break;
  }
  st_.buttonRegion = std::move(region);
}

void FacetButton::CaptureBackground() {
  // Every step runs even when an earlier one had nothing to give.
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  // While this flag is set, Resize returns at once, so the height changes below do not relayout or
  // redraw the button.
  st_.captureBusy = true;
  site_->SetButtonHeight(0);
  // With the button at zero height, pending events are handled so the parent can paint the area
  // the button covered.
  site_->PumpEvents();
  // Pixels are copied only into a buffer that already exists, which Show creates, and only over
  // the area both share.
  if (st_.background) {
    if (auto pixels = site_->ParentPixels(W, H)) {
      platform::PixelRows& bg = *st_.background;
      for (int y = 0; y < bg.height && y < pixels->height; ++y)
        for (int x = 0; x < bg.width && x < pixels->width; ++x) bg.Put(x, y, pixels->Get(x, y));
    }
  }
  // The height saved at the start is restored, even when no pixels were copied.
  site_->SetButtonHeight(H);
  st_.captureBusy = false;
}

}  // namespace mw::button
