/*
 * Parses a PE file's headers to find the resource data directory and the section table. It maps
 * the directory's address to a file offset, then walks the three-level resource tree recursively.
 * Each leaf becomes a Resource whose type, name and language come from the path that leads to it.
 * Its bytes are a span into the file data, so the data must outlive the result.
 */
#include "pe_resources.h"

#include <algorithm>

#include "reader.h"

namespace rescheck {
namespace {

struct Section {
  std::uint32_t rva, size, file_offset;
};

struct Tree {
  const Reader& file;
  std::vector<Section> sections;
  std::uint32_t root_offset;  // file offset of the resource directory

  std::size_t FileOffset(std::uint32_t rva, std::uint32_t length) const {
    for (const Section& s : sections) {
      // A range is accepted only when it fits entirely inside one section. The comparisons use
      // subtraction, so rva + length never has to be computed and cannot overflow.
      if (rva >= s.rva && rva - s.rva <= s.size && length <= s.size - (rva - s.rva)) {
        return s.file_offset + (rva - s.rva);
      }
    }
    throw FormatError("address " + std::to_string(rva) + " lies in no section");
  }

  // Walks one directory; level 0 types, 1 names, 2 languages.
  void Walk(std::uint32_t dir, int level, Resource path, std::vector<Resource>& out) const {
    const std::size_t at = root_offset + dir;
    // Named entries come before ID entries, and together they give the number of 8-byte entries
    // after the 16-byte directory header.
    const unsigned count = file.U16(at + 12) + file.U16(at + 14);
    for (unsigned i = 0; i < count; ++i) {
      const std::size_t entry = at + 16 + 8 * i;
      const std::uint32_t id = file.U32(entry);
      const std::uint32_t target = file.U32(entry + 4);
      // A set high bit means a string name; all such entries become kNamed, so two named entries
      // cannot be told apart.
      const std::uint32_t key = (id & 0x80000000u) ? kNamed : id;
      if (level == 0) path.type = key;
      if (level == 1) path.name = key;
      if (level == 2) path.language = key;
      const bool subdirectory = (target & 0x80000000u) != 0;
      // Levels 0 and 1 must lead to subdirectories and level 2 only to data entries, which also
      // limits the recursion to three levels.
      if (subdirectory != (level < 2)) throw FormatError("resource tree of the wrong depth");
      if (subdirectory) {
        Walk(target & 0x7FFFFFFFu, level + 1, path, out);
      } else {
        // Data entry offsets are relative to the resource directory, but the data's own address is
        // an RVA that must go through the sections.
        const std::uint32_t rva = file.U32(root_offset + target);
        const std::uint32_t size = file.U32(root_offset + target + 4);
        path.bytes = file.Bytes(FileOffset(rva, size), size);
        out.push_back(path);
      }
    }
  }
};

}  // namespace

std::vector<Resource> ReadResources(std::span<const std::uint8_t> data) {
  const Reader file(data);
  if (file.U16(0) != 0x5A4D) throw FormatError("no MZ header");
  const std::size_t pe = file.U32(0x3C);
  if (file.U32(pe) != 0x00004550) throw FormatError("no PE signature");
  const unsigned section_count = file.U16(pe + 6);
  const unsigned optional_size = file.U16(pe + 20);
  const std::size_t optional = pe + 24;
  const unsigned magic = file.U16(optional);
  std::size_t directories = 0;
  if (magic == 0x10B) {
    // The data directories start 96 bytes into the 32-bit optional header and 112 bytes into the
    // 64-bit one; entry 2, 8 bytes each, is the resource directory.
    directories = optional + 96;
  } else if (magic == 0x20B) {
    directories = optional + 112;
  } else {
    throw FormatError("unknown optional header");
  }
  const std::uint32_t resource_rva = file.U32(directories + 2 * 8);
  const std::uint32_t resource_size = file.U32(directories + 2 * 8 + 4);
  // A file without resources gives an empty list rather than an error.
  if (resource_rva == 0 || resource_size == 0) return {};

  Tree tree{file, {}, 0};
  const std::size_t table = optional + optional_size;
  for (unsigned i = 0; i < section_count; ++i) {
    const std::size_t s = table + 40 * i;
    const std::uint32_t virtual_size = file.U32(s + 8), raw_size = file.U32(s + 16);
    // The smaller of the virtual and raw sizes is used (the raw size when the virtual one is 0),
    // so only bytes present in the file are mapped.
    tree.sections.push_back({file.U32(s + 12), std::min(virtual_size ? virtual_size : raw_size, raw_size),
                             file.U32(s + 20)});
  }
  tree.root_offset = static_cast<std::uint32_t>(tree.FileOffset(resource_rva, resource_size));
  std::vector<Resource> out;
  tree.Walk(0, 0, {}, out);
  return out;
}

}  // namespace rescheck
