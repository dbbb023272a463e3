// The resources of a Windows program file (PE, 32- or 64-bit): every leaf of
// the resource tree with a numeric type and name, in the tree's order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace rescheck {

inline constexpr std::uint32_t kRtIcon = 3;
inline constexpr std::uint32_t kRtGroupIcon = 14;
inline constexpr std::uint32_t kRtVersion = 16;
inline constexpr std::uint32_t kRtManifest = 24;
inline constexpr std::uint32_t kNamed = 0xFFFFFFFF;  // type or name given as a string

struct Resource {
  std::uint32_t type = 0;
  std::uint32_t name = 0;
  std::uint32_t language = 0;
  std::span<const std::uint8_t> bytes;
};

// Throws FormatError when the file is not a PE file or its tree is broken.
std::vector<Resource> ReadResources(std::span<const std::uint8_t> file);

}  // namespace rescheck
