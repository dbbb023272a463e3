#include "version_check.h"

#include <map>

#include "reader.h"

namespace rescheck {
namespace {

std::size_t Align4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// Reads a NUL-terminated UTF-16 text of at most max_chars; non-ASCII as '?'.
std::string Utf16(const Reader& r, std::size_t at, std::size_t max_chars, std::size_t& end) {
  std::string text;
  std::size_t i = 0;
  // Stops at the terminator, counting it, or after max_chars; end then points just past the
  // terminator, so the value can be aligned from there.
  for (; i < max_chars; ++i) {
    const unsigned c = r.U16(at + 2 * i);
    if (c == 0) {
      ++i;
      break;
    }
    text.push_back(c < 128 ? static_cast<char>(c) : '?');
  }
  end = at + 2 * i;
  return text;
}

struct Walker {
  const Reader& r;
  std::map<std::string, std::string> strings;
  std::uint32_t fixed_at = 0;  // offset of VS_FIXEDFILEINFO, 0 when absent

  // One block and its children; depth 0 is VS_VERSION_INFO.
  void Block(std::size_t at, int depth) {
    const std::size_t length = r.U16(at), value_length = r.U16(at + 2), type = r.U16(at + 4);
    if (length < 6) throw FormatError("version block too short");
    const std::size_t block_end = at + length;
    std::size_t key_end = 0;
    // The key cannot run past the block's own length.
    const std::string key = Utf16(r, at + 6, (length - 6) / 2, key_end);
    std::size_t value_at = Align4(key_end);
    if (depth == 0) {
      if (key != "VS_VERSION_INFO") throw FormatError("version resource without VS_VERSION_INFO");
      // 52 bytes is the size of VS_FIXEDFILEINFO; a shorter value leaves fixed_at at 0.
      if (value_length >= 52) fixed_at = static_cast<std::uint32_t>(value_at);
    }
    // Depth 3 is a String block under StringFileInfo and a string table, and type 1 marks a text
    // value. Keys from several tables merge, a later value replacing an earlier one.
    if (type == 1 && depth == 3) {
      std::size_t ignored = 0;
      strings[key] = Utf16(r, value_at, value_length, ignored);
    }
    // The value length counts UTF-16 characters for text values but bytes for binary ones, hence
    // the doubling for type 1.
    std::size_t child = Align4(value_at + (type == 1 ? 2 * value_length : value_length));
    while (child + 6 <= block_end) {
      const std::size_t child_length = r.U16(child);
      // A child of length 0 would never advance, so the loop stops there.
      if (child_length == 0) break;
      Block(child, depth + 1);
      child = Align4(child + child_length);
    }
  }
};

std::string VersionText(std::uint32_t ms, std::uint32_t ls) {
  return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
         std::to_string(ls & 0xFFFF);
}

}  // namespace

void CheckVersionResource(std::span<const std::uint8_t> resource, const std::string& version, Problems& problems) {
  const Reader r(resource);
  Walker walker{r, {}, 0};
  walker.Block(0, 0);
  // The fixed info always follows the key, so 0 cannot be a real offset and safely means absent;
  // the signature is checked as well.
  if (walker.fixed_at == 0 || r.U32(walker.fixed_at) != 0xFEEF04BD) {
    problems.push_back("version resource has no VS_FIXEDFILEINFO");
  } else {
    // After the signature and structure version, the file version's high and low words sit at 8
    // and 12 and the product version's at 16 and 20.
    const std::string file = VersionText(r.U32(walker.fixed_at + 8), r.U32(walker.fixed_at + 12));
    const std::string product = VersionText(r.U32(walker.fixed_at + 16), r.U32(walker.fixed_at + 20));
    if (file != version) problems.push_back("file version is " + file + ", not " + version);
    if (product != version) problems.push_back("product version is " + product + ", not " + version);
  }
  const std::map<std::string, std::string> expected{
      {"ProductName", "Melowisp"}, {"FileVersion", version}, {"ProductVersion", version},
      {"OriginalFilename", "melowisp.exe"}};
  for (const auto& [key, value] : expected) {
    const auto found = walker.strings.find(key);
    if (found == walker.strings.end() || found->second != value) {
      problems.push_back("version text " + key + " is not \"" + value + "\"");
    }
  }
  for (const char* key : {"CompanyName", "FileDescription", "LegalCopyright"}) {
    // operator[] inserts an empty value for a missing key, so a missing text and an empty one are
    // reported alike.
    if (walker.strings[key].empty()) problems.push_back(std::string("version text ") + key + " is missing");
  }
}

}  // namespace rescheck
