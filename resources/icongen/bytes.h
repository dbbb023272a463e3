// Little-endian byte output for the file formats written here.
#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

using Bytes = std::vector<std::uint8_t>;

inline void Put8(Bytes& out, unsigned v) { out.push_back(static_cast<std::uint8_t>(v & 0xFF)); }
inline void Put16(Bytes& out, unsigned v) {
  Put8(out, v);
  Put8(out, v >> 8);
}
inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Put32BigEndian(Bytes& out, std::uint32_t v) {
  Put8(out, v >> 24);
  Put8(out, v >> 16);
  Put8(out, v >> 8);
  Put8(out, v);
}

}  // namespace icongen
