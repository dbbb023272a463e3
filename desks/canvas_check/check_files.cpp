// Picture files (bitmap and icon) and the hand cursor.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "button/hand_cursor.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/win32/gdi/picture_files.h"
#include "platform/win32/gdi/window_pixels.h"

namespace mw::canvascheck {
namespace {

using platform::Rgb;

// Writes a 24-bit bitmap file of the image (rows bottom-up, padded to 4 bytes).
bool WriteBmp(const std::string& path, const platform::Image& image) {
  const int stride = platform::PixelRows::Stride(image.width);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * image.height);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + dataSize;
  info.biSize = sizeof info;
  info.biWidth = image.width;
  info.biHeight = image.height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<std::uint8_t> data(dataSize, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.At(x, image.height - 1 - y);
      std::uint8_t* p = &data[static_cast<std::size_t>(y * stride + x * 3)];
      p[0] = static_cast<std::uint8_t>(platform::BlueOf(c));
      p[1] = static_cast<std::uint8_t>(platform::GreenOf(c));
      p[2] = static_cast<std::uint8_t>(platform::RedOf(c));
    }
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(&file, sizeof file, 1, f);
  std::fwrite(&info, sizeof info, 1, f);
  std::fwrite(data.data(), 1, data.size(), f);
  return std::fclose(f) == 0;
}


// Writes a 24-bit icon file of the image; pixels with `seeThrough` colour are
// marked transparent in its mask.
bool WriteIco(const std::string& path, const platform::Image& image, Rgb seeThrough) {
  const int w = image.width, h = image.height;
  const int stride = platform::PixelRows::Stride(w), maskStride = ((w + 31) / 32) * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * h), 0), mask(static_cast<std::size_t>(maskStride * h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb c = image.At(x, h - 1 - y);
      std::uint8_t* p = &pixels[static_cast<std::size_t>(y * stride + x * 3)];
      if (c == seeThrough) {
        mask[static_cast<std::size_t>(y * maskStride + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        continue;
      }
      p[0] = static_cast<std::uint8_t>(platform::BlueOf(c));
      p[1] = static_cast<std::uint8_t>(platform::GreenOf(c));
      p[2] = static_cast<std::uint8_t>(platform::RedOf(c));
    }
  }
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = 2 * h;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const std::uint32_t size = static_cast<std::uint32_t>(sizeof info + pixels.size() + mask.size());
  const std::uint8_t dir[6] = {0, 0, 1, 0, 1, 0};
  std::uint8_t entry[16] = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h), 0, 0, 1, 0, 24, 0};
  std::memcpy(entry + 8, &size, 4);
  const std::uint32_t offset = 22;
  std::memcpy(entry + 12, &offset, 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(dir, 1, sizeof dir, f);
  std::fwrite(entry, 1, sizeof entry, f);
  std::fwrite(&info, sizeof info, 1, f);
  std::fwrite(pixels.data(), 1, pixels.size(), f);
  std::fwrite(mask.data(), 1, mask.size(), f);
  return std::fclose(f) == 0;
}


}  // namespace

// Picture files and the hand cursor; the number of checks that failed.
int CheckPicturesAndCursor() {
  int failures = 0;
  auto check = [&](bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "same     " : "DIFFERENT", what.c_str());
    failures += ok ? 0 : 1;
  };
  HCURSOR hand = platform::MakeGdiCursor(*button::HandCursor(), button::kHandHotspot);
  check(hand != nullptr, "hand cursor made");
  if (hand) DestroyCursor(hand);

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string dir = temp;
  const button::PictureRef p = Picture5x3();
  std::string error;
  check(WriteBmp(dir + "melowisp-check.bmp", p->image), "bitmap file written");
  const button::PictureRef loaded = platform::LoadPictureFile(dir + "melowisp-check.bmp", error);
  check(loaded && loaded->image.pixels == p->image.pixels && loaded->image.opaque.empty(),
        "5-pixel-wide bitmap file loads pixel for pixel " + error);
  platform::Image iconImage(16, 16, 0x00C000);
  for (int i = 0; i < 16; ++i) iconImage.Set(i, 15 - i, 0xFF00FF);  // see-through diagonal
  iconImage.Set(3, 2, 0x102030);
  check(WriteIco(dir + "melowisp-check.ico", iconImage, 0xFF00FF), "icon file written");
  error.clear();
  const button::PictureRef icon = platform::LoadPictureFile(dir + "melowisp-check.ico", error);
  bool iconOk = icon && icon->kind == button::Picture::Kind::Icon && icon->image.width == 16;
  for (int y = 0; iconOk && y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool clear = x == 15 - y;
      iconOk = iconOk && icon->image.IsOpaque(x, y) == !clear && (clear || icon->image.At(x, y) == iconImage.At(x, y));
    }
  }
  check(iconOk, "icon file loads with its see-through pixels " + error);
  error.clear();
  const bool missingRefused = !platform::LoadPictureFile(dir + "melowisp-missing.bmp", error);
  check(missingRefused && !error.empty(), "missing picture file refused: " + error);
  if (FILE* f = std::fopen((dir + "melowisp-corrupt.bmp").c_str(), "wb")) {
    std::fputs("BM this is not a bitmap", f);
    std::fclose(f);
  }
  error.clear();
  const bool corruptRefused = !platform::LoadPictureFile(dir + "melowisp-corrupt.bmp", error);
  check(corruptRefused && !error.empty(), "corrupt picture file refused: " + error);
  return failures;
}


}  // namespace mw::canvascheck
