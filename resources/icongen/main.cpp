// icongen: draws the program icon and writes it as an icon file with
// eighteen images (48, 40, 32, 24, 20 and 16 pixels, each at 16 colours,
// 256 colours and 32-bit with alpha), plus PNG pictures to look at. The
// notification area shows the small icon at 16 pixels at 100 %, 20 at
// 125 %, 24 at 150 %, 32 at 200 % and 40 at 250 %: each has an image of
// its own rather than one stretched. The last image is 16 pixels at 16
// colours.
//
//   icongen ICON_FILE PREVIEW_DIR
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "artwork.h"
#include "dib.h"
#include "ico_file.h"
#include "palette.h"
#include "png_file.h"
#include "preview.h"

namespace {

bool WriteFile(const std::string& path, const icongen::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "icongen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icongen ICON_FILE PREVIEW_DIR\n");
    return 2;
  }
  const std::string icon_path = argv[1], preview_dir = argv[2];

  std::vector<icongen::IconImage> images;
  std::vector<icongen::PreviewRow> rows;
  icongen::Image large(0, 0);
  for (int size : {48, 40, 32, 24, 20, 16}) {
    const icongen::Image full = icongen::DrawArtwork(size);
    const icongen::IndexedImage colours256 = icongen::Quantise(full, 8);
    const icongen::IndexedImage colours16 = icongen::Quantise(full, 4);
    images.push_back({size, 32, icongen::EncodeDib32(full)});
    images.push_back({size, 8, icongen::EncodeDibIndexed(colours256, 8)});
    images.push_back({size, 4, icongen::EncodeDibIndexed(colours16, 4)});
    rows.push_back({{full, icongen::ToImage(colours256), icongen::ToImage(colours16)}});
    if (size == 48) large = full;
  }

  const bool ok = WriteFile(icon_path, icongen::EncodeIcoFile(images)) &&
                  WriteFile(preview_dir + "/melowisp-48.png", icongen::EncodePng(large)) &&
                  WriteFile(preview_dir + "/melowisp-icons.png",
                            icongen::EncodePng(icongen::ComposePreview(rows, 4)));
  return ok ? 0 : 1;
}
