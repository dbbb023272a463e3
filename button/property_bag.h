// Stored settings: a bag of named, typed values. Keys match without regard
// to case. The text encoding (one value a line) is described in
// data/buttons/README.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "button/picture.h"
#include "platform/canvas.h"

namespace mw::button {

// A stored picture: its source name ("" for an empty picture) and, once
// loaded or when written from a button, the picture itself.
struct BagPicture {
  std::string source;
  PictureRef picture;
};

using BagValue = std::variant<std::int32_t, std::int16_t, bool, std::string, platform::FontSpec, BagPicture>;

struct BagEntry {
  std::string key;
  BagValue value;
};

class PropertyBag {
 public:
  const BagValue* Find(std::string_view key) const;
  // Replaces the value of an existing key (keeping its place) or appends it.
  void Write(std::string_view key, BagValue value);
  const std::vector<BagEntry>& Entries() const { return entries_; }

 private:
  std::vector<BagEntry> entries_;
};

bool SameKey(std::string_view a, std::string_view b);

// Text form of a bag. Parsing never fails as a whole: each line it cannot
// read is skipped and described in `problems` ("line N: ...").
PropertyBag ParseBag(std::string_view text, std::vector<std::string>& problems);
std::string FormatBag(const PropertyBag& bag);

}  // namespace mw::button
