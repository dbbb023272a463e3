/*
 * Writes a picture as a PNG file with no compression library. SavePicture flattens the pixels into
 * RGB bytes. EncodePng puts filter byte 0 before each row and wraps the rows in a zlib stream of
 * stored deflate blocks with an Adler-32 check. Chunk frames the IHDR, IDAT and IEND chunks with
 * their lengths and CRC-32s. Put32 writes every multi-byte number big-endian.
 */
#include "desks/win32/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace mw::desk {

namespace {

std::uint32_t Crc32(const unsigned char* data, std::size_t n, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // Bitwise CRC-32 with the reflected polynomial. 0u - (crc & 1) is all ones only when the low
    // bit is set, so the polynomial is XORed in just then, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, which is why start is taken after the
  // length has been written.
  Put32(png, Crc32(png.data() + start, png.size() - start));
}

// An RGB picture as PNG, its image data in stored (uncompressed) deflate
// blocks: no library needed, and any viewer reads it.
std::vector<unsigned char> EncodePng(int width, int height, const std::vector<unsigned char>& rgbRows) {
  std::vector<unsigned char> raw;  // each row: filter 0, then RGB
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgbRows.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
               rgbRows.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  // A stored block holds at most 65535 bytes. For example, 70000 bytes give blocks of 65535 and
  // 4465, and only the second is marked final. `at == 0` makes one pass even for empty data, which
  // then gets a single empty final block.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    // A header byte with BFINAL set on the last block and BTYPE 00 (stored), then LEN
    // little-endian and its ones' complement NLEN.
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<unsigned char>(n & 0xFF));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n & 0xFF));
    z.push_back(static_cast<unsigned char>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    if (raw.empty()) break;
  }
  // Adler-32 of the uncompressed bytes, taken modulo 65521 and stored big-endian after the last
  // block.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  // Colour type 2 is truecolour; then deflate compression, adaptive filtering and no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace

bool SavePicture(const platform::PixelRows& picture, const std::string& path) {
  const int width = picture.width, height = picture.height;
  // An empty picture writes no file.
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const platform::Rgb c = picture.Get(x, y);
      for (int channel : {platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)})
        rgb.push_back(static_cast<unsigned char>(channel));
    }
  const std::vector<unsigned char> png = EncodePng(width, height, rgb);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // The file is closed even after a short write. The result is true only when both the write and
  // the close succeeded, since fclose may still fail flushing the last bytes.
  return std::fclose(out) == 0 && ok;
}

}  // namespace mw::desk
