/*
 * Draws the icon motif by point-sampling shapes. MakeLayout places the shapes for one pixel size,
 * snapping edges to the pixel grid. BubbleDistance and NoteDistance give a distance for each
 * shape, and the code treats a value of zero or less as inside the shape. SampleColour decides,
 * for each sample point, whether it is covered and which colour it gets. DrawArtwork averages 8 ×
 * 8 such samples per pixel into colour and alpha.
 */
#include "artwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shapes.h"

namespace icongen {
namespace {

struct Colour {
  double r, g, b;
};

constexpr Colour kBubbleTop{150, 128, 255};
constexpr Colour kBubbleBottom{78, 44, 200};
constexpr Colour kOutline{36, 20, 92};
constexpr Colour kNote{255, 244, 200};

// The layout of the motif for one size, in unit coordinates.
struct Layout {
  // For example, at 16 pixels one pixel is 0.0625 units.
  double pixel;             // one pixel in unit coordinates
  Point box_centre, box_half;
  double box_radius;
  Point tail_a, tail_b, tail_tip;
  double outline;
  Point head_centre, head_radii;
  double stem_left, stem_right, stem_top, stem_bottom;
  Point flag_from, flag_control, flag_to;
  double flag_start_width, flag_end_width;
};

// Rounds a unit coordinate to the nearest pixel edge; at size 16, 0.04 gives round(0.64) = 1,
// which is 0.0625.
double Snap(double unit, int size) { return std::round(unit * size) / size; }

Layout MakeLayout(int size) {
  Layout l{};
  l.pixel = 1.0 / size;
  const double left = Snap(0.04, size), right = Snap(0.96, size);
  const double top = Snap(0.05, size), bottom = Snap(0.77, size);
  l.box_centre = {(left + right) / 2, (top + bottom) / 2};
  l.box_half = {(right - left) / 2, (bottom - top) / 2};
  // The corner radius, the tail and the head are not snapped; only the bubble's edges and the stem
  // sit on pixel edges.
  l.box_radius = 0.2;
  l.tail_a = {0.16, bottom - 0.08};
  l.tail_b = {0.46, bottom - 0.08};
  l.tail_tip = {0.10, Snap(0.97, size)};
  // The outline is at least one pixel wide: at 16 pixels that is 0.0625, and at 48 it is 0.03
  // units, about 1.44 pixels.
  l.outline = std::max(l.pixel, 0.03);

  // A whole number of pixels and at least one: 0.06 × 16 = 0.96 rounds to 1 pixel, and 0.06 × 48 =
  // 2.88 rounds to 3.
  const double stem_width = std::max(1.0, std::round(0.06 * size)) / size;
  l.stem_right = Snap(0.55, size);
  l.stem_left = l.stem_right - stem_width;
  l.stem_top = Snap(0.16, size);
  l.head_radii = {0.13, 0.095};
  l.head_centre = {l.stem_right - 0.118, 0.555};
  // The stem ends at the head's centre, so its foot lies inside the ellipse.
  l.stem_bottom = l.head_centre.y;
  l.flag_from = {l.stem_right - stem_width * 0.5, l.stem_top + 0.02};
  l.flag_control = {0.80, 0.20};
  l.flag_to = {0.75, 0.46};
  // At the smallest size a thinner flag keeps one clear pixel line.
  l.flag_start_width = size <= 16 ? 1.1 * l.pixel : std::max(1.4 * l.pixel, 0.09);
  // At 16 pixels the flag tapers from 1.1 to 0.9 pixels; larger sizes use the unit minimums, for
  // example 0.09 to 0.03 at 48.
  l.flag_end_width = size <= 16 ? 0.9 * l.pixel : std::max(0.8 * l.pixel, 0.03);
  return l;
}

double BubbleDistance(const Layout& l, Point p) {
  const double box = RoundedBoxDistance(p, l.box_centre, l.box_half, l.box_radius);
  const double tail = TriangleDistance(p, l.tail_a, l.tail_b, l.tail_tip);
  // The tail is merged into the box with a blend width of 0.03, so the joint has no sharp notch.
  return SmoothUnion(box, tail, 0.03);
}

double NoteDistance(const Layout& l, Point p) {
  const double head = EllipseDistance(p, l.head_centre, l.head_radii, -25 * std::numbers::pi / 180);
  const double stem_centre = (l.stem_left + l.stem_right) / 2;
  const double stem_half = (l.stem_right - l.stem_left) / 2;
  const double stem = RoundedBoxDistance(p, {stem_centre, (l.stem_top + l.stem_bottom) / 2},
                                         {stem_half, (l.stem_bottom - l.stem_top) / 2}, 0);
  const double flag = TaperedCurveDistance(p, l.flag_from, l.flag_control, l.flag_to,
                                           l.flag_start_width, l.flag_end_width);
  // The minimum of the three distances is inside whenever any one part is.
  return std::min({head, stem, flag});
}

// Colour and coverage (0 or 1) of one sample point.
Colour SampleColour(const Layout& l, Point p, double& coverage) {
  const double bubble = BubbleDistance(l, p);
  // Each sample counts as either fully inside or fully outside; smooth edges come only from
  // averaging many samples in DrawArtwork.
  coverage = bubble <= 0 ? 1 : 0;
  if (coverage == 0) return {0, 0, 0};
  // The note is tested before the outline, so note pixels win even where they would fall in the
  // outline band.
  if (NoteDistance(l, p) <= 0) return kNote;
  // The outline is the band of the bubble within `outline` of its edge, where the distance lies
  // between -outline and 0.
  if (bubble > -l.outline) return kOutline;
  // The fill runs from the top colour at y = 0.05 to the bottom colour at y = 0.80 and is clamped
  // outside that range.
  const double t = std::clamp((p.y - 0.05) / 0.75, 0.0, 1.0);
  return {kBubbleTop.r + (kBubbleBottom.r - kBubbleTop.r) * t,
          kBubbleTop.g + (kBubbleBottom.g - kBubbleTop.g) * t,
          kBubbleTop.b + (kBubbleBottom.b - kBubbleTop.b) * t};
}

// Rounds to the nearest integer and clamps to 0–255 before narrowing.
std::uint8_t ToByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Image DrawArtwork(int size) {
  // That gives 64 samples per pixel, so alpha comes in steps of 1/64.
  constexpr int kSamples = 8;  // per pixel and axis
  const Layout layout = MakeLayout(size);
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Each sample sits at the centre of its sub-cell, in unit coordinates.
          const Point p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
          double coverage = 0;
          const Colour c = SampleColour(layout, p, coverage);
          r += c.r * coverage;
          g += c.g * coverage;
          b += c.b * coverage;
          covered += coverage;
        }
      }
      Rgba& out = image.at(x, y);
      // Pixels with no covered samples keep Image's zero Rgba, which is fully transparent.
      if (covered == 0) continue;
      // Colour is averaged over covered samples only, which keeps alpha straight; alpha is the
      // covered fraction, so 32 of 64 samples gives 127.5, rounded to 128.
      out = {ToByte(r / covered), ToByte(g / covered), ToByte(b / covered),
             ToByte(255.0 * covered / (kSamples * kSamples))};
    }
  }
  return image;
}

}  // namespace icongen
