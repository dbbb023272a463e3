/*
 * Reduces a picture to a palette by median cut. Opaque pixels are counted into a colour histogram.
 * MedianCut then repeatedly splits the box with the largest spread times weight, at its weighted
 * median. Each resulting box's weighted mean fills a palette entry from 1 upward, and opaque
 * pixels are mapped to the nearest entry.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <map>

namespace icongen {
namespace {

// One distinct colour and the number of opaque pixels that have it.
struct Weighted {
  std::array<int, 3> rgb;
  long count;
};

struct Box {
  std::vector<Weighted> colours;

  int Range(int channel) const {
    // Requires a non-empty box; MedianCut only ever makes boxes with at least one colour.
    const auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(), [&](const Weighted& a, const Weighted& b) {
      return a.rgb[channel] < b.rgb[channel];
    });
    return hi->rgb[channel] - lo->rgb[channel];
  }
  int WidestChannel() const {
    int best = 0;
    for (int c = 1; c < 3; ++c) {
      // On a tie the lower channel wins, so equal ranges pick red.
      if (Range(c) > Range(best)) best = c;
    }
    return best;
  }
  long Weight() const {
    long w = 0;
    for (const Weighted& c : colours) w += c.count;
    return w;
  }
  Rgba Mean() const {
    std::array<double, 3> sum{};
    // The total is never zero: every histogram count is at least 1.
    const double total = static_cast<double>(Weight());
    for (const Weighted& c : colours) {
      for (int k = 0; k < 3; ++k) sum[k] += c.rgb[k] * static_cast<double>(c.count);
    }
    // Adding 0.5 before truncating rounds to the nearest value, and the mean never exceeds 255.
    auto channel = [&](int k) { return static_cast<std::uint8_t>(sum[k] / total + 0.5); };
    return {channel(0), channel(1), channel(2), 0};
  }
};

// Splits the box with the widest weighted spread until there are `wanted` boxes.
std::vector<Box> MedianCut(std::vector<Weighted> colours, std::size_t wanted) {
  std::vector<Box> boxes;
  if (colours.empty()) return boxes;
  boxes.push_back({std::move(colours)});
  while (boxes.size() < wanted) {
    auto widest = boxes.end();
    double widest_score = 0;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      // A box with one colour cannot be split any further.
      if (it->colours.size() < 2) continue;
      // Spread is weighted by pixel count, so a wide but rare box may be split after a narrower
      // common one.
      const double score = static_cast<double>(it->Range(it->WidestChannel())) * static_cast<double>(it->Weight());
      if (score > widest_score) {
        widest_score = score;
        widest = it;
      }
    }
    // When no box can be split, fewer than `wanted` boxes come back, and the remaining palette
    // entries stay black.
    if (widest == boxes.end()) break;
    const int channel = widest->WidestChannel();
    std::vector<Weighted>& all = widest->colours;
    std::sort(all.begin(), all.end(), [&](const Weighted& a, const Weighted& b) { return a.rgb[channel] < b.rgb[channel]; });
    const long half = widest->Weight() / 2;
    long running = all[0].count;
    std::size_t split = 1;  // the lower box keeps [0, split), at least one colour each
    while (split < all.size() - 1 && running < half) running += all[split++].count;
    Box upper{std::vector<Weighted>(all.begin() + static_cast<std::ptrdiff_t>(split), all.end())};
    all.resize(split);
    boxes.push_back(std::move(upper));
  }
  return boxes;
}

int DistanceSquared(Rgba a, Rgba b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  // For example, a difference of 10 in green costs 400, in red 200, and in blue 100.
  return 2 * dr * dr + 4 * dg * dg + db * db;  // green weighs most for the eye
}

std::uint8_t Nearest(const std::vector<Rgba>& palette, std::size_t used, Rgba c) {
  std::size_t best = 0;
  // Entry 0 is also a candidate, and on a tie the lower index wins.
  for (std::size_t i = 1; i < used; ++i) {
    if (DistanceSquared(palette[i], c) < DistanceSquared(palette[best], c)) best = i;
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage Quantise(const Image& image, int bits) {
  // 16 entries at 4 bits, 256 at 8.
  const std::size_t entries = std::size_t{1} << bits;
  std::map<std::array<int, 3>, long> histogram;
  for (const Rgba& p : image.pixels) {
    if (p.a >= kOpaqueThreshold) ++histogram[{p.r, p.g, p.b}];
  }
  std::vector<Weighted> colours;
  for (const auto& [rgb, count] : histogram) colours.push_back({rgb, count});

  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  out.palette.assign(entries, Rgba{0, 0, 0, 0});
  std::size_t used = 1;  // entry 0 stays black for the transparent pixels
  // One box fewer than the entry count, because entry 0 is taken; at 4 bits, that allows up to 15
  // colours.
  for (const Box& box : MedianCut(std::move(colours), entries - 1)) out.palette[used++] = box.Mean();

  out.indices.reserve(image.pixels.size());
  out.transparent.reserve(image.pixels.size());
  for (const Rgba& p : image.pixels) {
    const bool clear = p.a < kOpaqueThreshold;
    out.transparent.push_back(clear);
    // Transparent pixels get index 0, which is black in the palette.
    out.indices.push_back(clear ? std::uint8_t{0} : Nearest(out.palette, used, p));
  }
  return out;
}

}  // namespace icongen

namespace icongen {

Image ToImage(const IndexedImage& image) {
  Image out(image.width, image.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    // Transparent pixels keep the zero Rgba, with alpha 0.
    if (image.transparent[i]) continue;
    out.pixels[i] = image.palette[image.indices[i]];
    out.pixels[i].a = 255;
  }
  return out;
}

}  // namespace icongen
