/*
 * Writes an RGBA picture as a PNG file with IHDR, IDAT and IEND chunks. The pixel rows, each with
 * a filter byte of 0, are wrapped in a zlib stream of stored deflate blocks, so the data is not
 * compressed. Each chunk carries a CRC-32 over its type and body, and the zlib stream ends with an
 * Adler-32 checksum of the raw rows.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace icongen {
namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  // The lookup table is built once, on the first call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // The checksum is inverted before and after the loop, as the CRC-32 definition requires; the
  // default argument of 0 starts a new checksum.
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Both sums are reduced modulo 65521 after every byte, so neither can overflow.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& body) {
  Put32BigEndian(out, static_cast<std::uint32_t>(body.size()));
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  // The CRC covers the type and the body but not the length.
  Put32BigEndian(out, Crc32(typed.data(), typed.size()));
}

// zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  // A stored block's length field is 16 bits, so no block can hold more than 65535 bytes.
  constexpr std::size_t kBlock = 65535;
  // These bytes are the two-byte zlib header; read as one big-endian number, 0x7801 is 30721 = 31
  // × 991, as the zlib header check requires.
  Bytes out{0x78, 0x01};
  std::size_t pos = 0;
  // The do-while always writes at least one block, so empty input still produces a final block of
  // length 0.
  do {
    const std::size_t n = std::min(kBlock, raw.size() - pos);
    // Only the last block has the final flag set; type 0 means a stored block, which is
    // byte-aligned here because every header is a whole byte.
    Put8(out, pos + n == raw.size() ? 1 : 0);  // final block flag, type 0 (stored)
    Put16(out, static_cast<unsigned>(n));
    // The second length field is the one's complement of the first.
    Put16(out, static_cast<unsigned>(~n & 0xFFFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  Put32BigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

Bytes EncodePng(const Image& image) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Put32BigEndian(header, static_cast<std::uint32_t>(image.width));
  Put32BigEndian(header, static_cast<std::uint32_t>(image.height));
  // Colour type 6 is RGBA, and filter method 0 is the only one PNG defines.
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
  PutChunk(out, "IHDR", header);
  Bytes raw;
  for (int y = 0; y < image.height; ++y) {
    // Every row begins with its own filter-type byte.
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.at(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace icongen
