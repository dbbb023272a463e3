/*
 * Checks that each icon image is an uncompressed bitmap whose header agrees with its directory
 * entry. It also checks that the header, palette, colour rows and AND mask add up to the exact
 * byte length. It then decodes every pixel to check transparency, opacity and the number of
 * colours. CheckIconSet also requires each of the eighteen wanted size and depth pairs to appear
 * once. Findings are added to the problem list; a structural mismatch returns early and skips that
 * image's remaining checks.
 */
#include "icon_check.h"

#include <set>
#include <tuple>

#include "reader.h"

namespace rescheck {
namespace {

// Rows are padded to whole 4-byte words: width 20 at 4 bits is 80 bits, which rounds up to 96
// bits, or 12 bytes.
std::uint32_t RowBytes(int width, int bits) { return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4); }

// The decoded pixels of one image: colour as 0xRRGGBB, alpha, mask bit.
struct Pixel {
  std::uint32_t rgb = 0;
  int alpha = 255;
  bool masked = false;
};

std::string Name(const IconEntry& e) {
  return std::to_string(e.width) + "x" + std::to_string(e.height) + " " + std::to_string(e.bits) + "-bit image: ";
}

}  // namespace

void CheckIconImage(const IconEntry& entry, Problems& problems) {
  const std::string name = Name(entry);
  auto fail = [&](const std::string& what) { problems.push_back(name + what); };
  const Reader dib(entry.image);
  // A width or height of 0 in the directory stands for 256.
  const int w = entry.width ? entry.width : 256, h = entry.height ? entry.height : 256;
  if (entry.image.size() != entry.byte_count) fail("size differs from its directory entry");
  if (entry.planes != 1) fail("directory entry does not give 1 plane");
  if (entry.colour_count != (entry.bits == 4 ? 16 : 0)) fail("directory entry has the wrong colour count");
  if (dib.size() < 40 || dib.U32(0) != 40) return fail("no BITMAPINFOHEADER");
  // An icon bitmap's header gives the height of the colour rows and the mask together, so it is
  // twice the image height.
  if (static_cast<int>(dib.U32(4)) != w || static_cast<int>(dib.U32(8)) != 2 * h) fail("header size is not width x doubled height");
  if (dib.U16(12) != 1 || dib.U16(14) != entry.bits) fail("header planes or bit count differ from the entry");
  if (dib.U32(16) != 0) fail("compressed bitmap");
  if (entry.bits != 4 && entry.bits != 8 && entry.bits != 32) return fail("unexpected bit count");

  const std::uint32_t max_palette = entry.bits <= 8 ? 1u << entry.bits : 0;
  // A colours-used field of zero means the full palette for the bit count; 32-bit images have no
  // palette at all.
  const std::uint32_t palette = dib.U32(32) ? dib.U32(32) : max_palette;
  if (palette > max_palette) return fail("palette too large");
  const std::size_t xor_at = 40 + 4 * palette;
  const std::size_t and_at = xor_at + RowBytes(w, entry.bits) * static_cast<std::uint32_t>(h);
  const std::size_t end = and_at + RowBytes(w, 1) * static_cast<std::uint32_t>(h);
  // Example, a 16x16 8-bit image: 40 header bytes + 1024 palette bytes + 16*16 colour bytes + 4*16
  // mask bytes = 1384 bytes.
  if (end != dib.size()) return fail("bitmap holds " + std::to_string(dib.size()) + " bytes, not " + std::to_string(end));

  std::vector<Pixel> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up, so picture row y is stored row h-1-y, in both the colour data and
    // the mask.
    const std::size_t row = xor_at + RowBytes(w, entry.bits) * static_cast<std::uint32_t>(h - 1 - y);
    const std::size_t mask_row = and_at + RowBytes(w, 1) * static_cast<std::uint32_t>(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      Pixel& p = pixels[static_cast<std::size_t>(y * w + x)];
      // The mask packs eight pixels per byte, most significant bit first; a set bit marks a
      // transparent pixel.
      p.masked = (dib.U8(mask_row + static_cast<std::size_t>(x / 8)) >> (7 - x % 8)) & 1;
      std::size_t colour_at = 0;
      if (entry.bits == 32) {
        colour_at = row + 4 * static_cast<std::size_t>(x);
        p.alpha = dib.U8(colour_at + 3);
      } else {
        const int per_byte = 8 / entry.bits;
        const unsigned byte = dib.U8(row + static_cast<std::size_t>(x / per_byte));
        // Example at 4 bits: pixel x=0 takes the high nibble (shift 4) and x=1 the low nibble
        // (shift 0).
        const unsigned index = (byte >> ((per_byte - 1 - x % per_byte) * entry.bits)) & ((1u << entry.bits) - 1);
        if (index >= palette) return fail("pixel index beyond the palette");
        // Palette entries are stored blue, green, red, reserved, like 32-bit pixels, so the next
        // line packs either one into 0xRRGGBB.
        colour_at = 40 + 4 * static_cast<std::size_t>(index);
      }
      p.rgb = static_cast<std::uint32_t>(dib.U8(colour_at + 2)) << 16 | static_cast<std::uint32_t>(dib.U8(colour_at + 1)) << 8 |
              dib.U8(colour_at);
    }
  }

  std::set<std::uint32_t> colours;
  for (const Pixel& p : pixels) {
    // Visibility comes from alpha for 32-bit images and from the mask otherwise; only visible
    // pixels count toward the three colours.
    const bool shows = entry.bits == 32 ? p.alpha > 0 : !p.masked;
    if (shows) colours.insert(p.rgb);
    // A fully transparent pixel must be masked and a fully opaque one unmasked; partial alpha may
    // go either way.
    if (entry.bits == 32 && ((p.alpha == 0 && !p.masked) || (p.alpha == 255 && p.masked))) {
      return fail("AND mask disagrees with the alpha channel");
    }
    if (entry.bits != 32 && p.masked && p.rgb != 0) return fail("transparent pixel with a colour other than black");
  }
  const Pixel& corner = pixels[0];
  const Pixel& far_corner = pixels.back();
  const Pixel& middle = pixels[static_cast<std::size_t>(h / 2 * w + w / 2)];
  // Only the mask is tested here; for 32-bit images the loop above has already tied the mask to
  // the alpha channel.
  if (!corner.masked || !far_corner.masked) fail("corners are not transparent");
  if (middle.masked || middle.alpha != 255) fail("middle is not opaque");
  if (colours.size() < 3) fail("fewer than three colours: no picture");
}

void CheckIconSet(std::span<const IconEntry> entries, Problems& problems) {
  std::set<std::tuple<int, int, int>> wanted;
  for (int size : {48, 40, 32, 24, 20, 16})
    for (int bits : {4, 8, 32}) wanted.insert({size, size, bits});
  std::set<std::tuple<int, int, int>> seen;
  for (const IconEntry& e : entries) {
    // A duplicate is reported but still checked as an image, like an unwanted size.
    if (!seen.insert({e.width, e.height, e.bits}).second) problems.push_back(Name(e) + "appears twice");
    if (!wanted.contains({e.width, e.height, e.bits})) problems.push_back(Name(e) + "not one of the eighteen images");
    CheckIconImage(e, problems);
  }
  // The count is compared separately, so missing images are reported even when every image present
  // is valid.
  if (entries.size() != wanted.size()) {
    problems.push_back("icon has " + std::to_string(entries.size()) + " images, not " + std::to_string(wanted.size()));
  }
}

}  // namespace rescheck
