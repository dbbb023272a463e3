// Checks of the program icon's images, whether they come from an icon file
// or from the icon resources of a program file. Each problem found is added
// as one line of text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rescheck {

// One image as its directory entry describes it, with its bitmap bytes.
struct IconEntry {
  int width = 0, height = 0;  // 0 in the directory means 256
  int colour_count = 0, planes = 0, bits = 0;
  std::uint32_t byte_count = 0;
  std::span<const std::uint8_t> image;
};

using Problems = std::vector<std::string>;

// The bitmap is well formed and matches its entry; it shows a picture with
// a transparent outside, an opaque middle and several colours.
void CheckIconImage(const IconEntry& entry, Problems& problems);

// Exactly eighteen images: 48, 40, 32, 24, 20 and 16 pixels, each at 4, 8
// and 32 bits.
void CheckIconSet(std::span<const IconEntry> entries, Problems& problems);

}  // namespace rescheck
