// The contrast of text with what lies behind it, as the accessibility
// guidelines compute it: (L1 + 0.05) / (L2 + 0.05) of the relative
// luminances, the lighter over the darker. Text needs 4.5:1; the check holds
// disabled text to 3:1.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/canvas.h"

namespace mw::testing {

inline double RelativeLuminance(platform::Rgb colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(platform::RedOf(colour)) + 0.7152 * linear(platform::GreenOf(colour)) +
         0.0722 * linear(platform::BlueOf(colour));
}

inline double ContrastRatio(platform::Rgb a, platform::Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a picture is where it differs from the same picture drawn
// with its text left out, which shows what lies behind each character. The
// least contrast of a character's pixel with the pixel behind it, within
// `area` (right and bottom excluded); nullopt when the area holds no text.
inline std::optional<double> LeastTextContrast(const platform::Image& withText, const platform::Image& withoutText,
                                               const platform::Rect& area) {
  std::optional<double> least;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, withText.height); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, withText.width); ++x) {
      const platform::Rgb ink = withText.At(x, y), behind = withoutText.At(x, y);
      if (ink == behind) continue;
      const double ratio = ContrastRatio(ink, behind);
      if (!least || ratio < *least) least = ratio;
    }
  return least;
}

}  // namespace mw::testing
