// DrawFace hands each face to the procedure in the type's row of the table
// of looks; a type without a row has no face: only the face colour and the
// picture show. The pieces several faces share live here: the vertical
// gradient and the corner pixels.
#include <cmath>

#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

void FacetButton::DrawFace(FaceLook look) {
  if (const FaceProcedure draw = LookOf(s_.buttonType).drawFace) draw(*this, look);
}

void FacetButton::DrawGradient(Rgb base, int span, bool proportionalBlue, bool bottomUp) {
  // Line y (1..H) is the base shifted by -step * y, the step kept in single
  // precision and the product rounded to the nearest integer, halves to
  // even. Top-down, row 0 keeps the face colour and line H falls below the
  // surface; bottom-up, line y lands on row H - y.
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  if (H <= 0) return;
  const float step = static_cast<float>(span) / static_cast<float>(H);
  for (int y = 1; y <= H; ++y) {
    const float shift = -step * static_cast<float>(y);
    const int amount = static_cast<int>(std::nearbyint(shift));
    const int row = bottomUp ? H - y : y;
    DrawLine(0, row, W, row, ShiftColor(base, amount, proportionalBlue));
  }
}

void FacetButton::DrawCornerPixels(Rgb colour) {
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  PutPixel(1, 1, colour);
  PutPixel(1, H - 2, colour);
  PutPixel(W - 2, 1, colour);
  PutPixel(W - 2, H - 2, colour);
}

}  // namespace mw::button
