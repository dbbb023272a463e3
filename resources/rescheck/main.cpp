// rescheck: checks the program icon file, or the resources of the program
// file: the icon (eighteen images), the version information and the manifest.
//
//   rescheck ico ICON_FILE
//   rescheck exe PROGRAM_FILE VERSION
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icon_check.h"
#include "manifest_check.h"
#include "pe_resources.h"
#include "reader.h"
#include "version_check.h"

namespace rescheck {
namespace {

// A file that cannot be opened throws FormatError, which main reports as a problem line like any
// other.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FormatError("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckIconFile(const std::vector<std::uint8_t>& data, Problems& problems) {
  const Reader r(data);
  // The header holds reserved 0, type 1 and the image count at offset 4; 16-byte entries follow
  // from offset 6.
  if (r.U16(0) != 0 || r.U16(2) != 1) throw FormatError("not an icon file");
  std::vector<IconEntry> entries;
  for (unsigned i = 0; i < r.U16(4); ++i) {
    const std::size_t e = 6 + 16 * i;
    const std::uint32_t bytes = r.U32(e + 8);
    // The fields are width, height, colour count, then planes and bits after a reserved byte, then
    // the byte count. The image is sliced from the file at the entry's offset, so an offset or
    // size past the end throws.
    entries.push_back({r.U8(e), r.U8(e + 1), r.U8(e + 2), r.U16(e + 4), r.U16(e + 6), bytes,
                       r.Bytes(r.U32(e + 12), bytes)});
  }
  CheckIconSet(entries, problems);
}

// Returns the first match in tree order and ignores the language, so with several languages the
// first one found is used.
const Resource* Find(const std::vector<Resource>& all, std::uint32_t type, std::uint32_t name) {
  for (const Resource& res : all) {
    if (res.type == type && res.name == name) return &res;
  }
  return nullptr;
}

void CheckProgramFile(const std::vector<std::uint8_t>& data, const std::string& version, Problems& problems) {
  const std::vector<Resource> all = ReadResources(data);
  const Resource* first_group = nullptr;
  for (const Resource& res : all) {
    // Only the first icon group in tree order is checked, and it must be named 1.
    if (res.type == kRtGroupIcon && !first_group) first_group = &res;
  }
  if (!first_group || first_group->name != 1) {
    problems.push_back("the program's first icon is not icon 1");
  } else {
    const Reader group(first_group->bytes);
    if (group.U16(0) != 0 || group.U16(2) != 1) throw FormatError("icon group 1 is not an icon group");
    std::vector<IconEntry> entries;
    for (unsigned i = 0; i < group.U16(4); ++i) {
      // Group entries are 14 bytes. They match icon file entries, except that their last two bytes
      // give the icon image resource's numeric name instead of a file offset.
      const std::size_t e = 6 + 14 * i;
      const Resource* image = Find(all, kRtIcon, group.U16(e + 12));
      if (!image) throw FormatError("icon group 1 names a missing icon image");
      entries.push_back({group.U8(e), group.U8(e + 1), group.U8(e + 2), group.U16(e + 4), group.U16(e + 6),
                         group.U32(e + 8), image->bytes});
    }
    CheckIconSet(entries, problems);
  }
  if (const Resource* v = Find(all, kRtVersion, 1)) {
    CheckVersionResource(v->bytes, version, problems);
  } else {
    problems.push_back("no version resource");
  }
  if (const Resource* m = Find(all, kRtManifest, 1)) {
    // The manifest bytes are taken as narrow text, which CheckManifest searches for substrings.
    CheckManifest(std::string(m->bytes.begin(), m->bytes.end()), version, problems);
  } else {
    problems.push_back("no manifest resource 1");
  }
}

}  // namespace
}  // namespace rescheck

int main(int argc, char** argv) {
  // The ico mode takes exactly two arguments and the exe mode three; anything else exits with code
  // 2.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool ico = args.size() == 2 && args[0] == "ico";
  const bool exe = args.size() == 3 && args[0] == "exe";
  if (!ico && !exe) {
    std::fprintf(stderr, "usage: rescheck ico ICON_FILE | rescheck exe PROGRAM_FILE VERSION\n");
    return 2;
  }
  rescheck::Problems problems;
  try {
    const std::vector<std::uint8_t> data = rescheck::ReadFile(args[1]);
    if (ico) rescheck::CheckIconFile(data, problems);
    if (exe) rescheck::CheckProgramFile(data, args[2], problems);
  } catch (const rescheck::FormatError& e) {
    problems.push_back(e.what());
  }
  for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", args[1].c_str(), p.c_str());
  if (problems.empty()) std::printf("%s: ok\n", args[1].c_str());
  // Exit code 0 means no problems and 1 means at least one; usage errors use 2.
  return problems.empty() ? 0 : 1;
}
