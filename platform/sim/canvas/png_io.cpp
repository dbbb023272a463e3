/*
 * Converts between PNG files and the canvas Image through libpng's simplified API. Loading checks
 * the header size, decodes to RGBA and packs each pixel into an Rgb, keeping an opaque mask only
 * when some alpha is below 128. Saving unpacks each Rgb into RGB bytes and writes no mask.
 */
#include "platform/sim/canvas/png_io.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace mw::platform {
namespace {
constexpr png_uint_32 kMaxSide = 4096;  // bounds the memory a picture can take
}

bool LoadPng(const std::string& path, Image& out, std::string& error) {
  // Cleared first, so every failure path leaves out empty.
  out = Image();
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = "cannot read picture \"" + path + "\": " + png.message;
    return false;
  }
  // Checked before the buffer is allocated: 4096 by 4096 RGBA is at most 64 MiB.
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
    png_image_free(&png);
    error = "cannot read picture \"" + path + "\": size out of range";
    return false;
  }
  // RGBA makes libpng convert any colour type and bit depth to four 8-bit bytes per pixel.
  png.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr)) {
    error = "cannot read picture \"" + path + "\": " + png.message;
    png_image_free(&png);
    return false;
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  std::vector<std::uint8_t> opaque(image.pixels.size(), 1);
  bool seeThrough = false;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const png_byte* p = &buffer[i * 4];
    image.pixels[i] = MakeRgb(p[0], p[1], p[2]);
    // Alpha 0 to 127 counts as see-through and 128 to 255 as opaque, so partial alpha is rounded
    // away.
    if (p[3] < 128) {
      opaque[i] = 0;
      seeThrough = true;
    }
  }
  // A fully opaque picture keeps opaque empty, so IsOpaque answers true everywhere.
  if (seeThrough) image.opaque = std::move(opaque);
  out = std::move(image);
  return true;
}

bool SavePng(const std::string& path, const Image& image, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(image.pixels.size() * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    buffer[i * 3] = static_cast<png_byte>(RedOf(image.pixels[i]));
    buffer[i * 3 + 1] = static_cast<png_byte>(GreenOf(image.pixels[i]));
    buffer[i * 3 + 2] = static_cast<png_byte>(BlueOf(image.pixels[i]));
  }
  if (!png_image_write_to_file(&png, path.c_str(), 0, buffer.data(), 0, nullptr)) {
    error = "cannot write \"" + path + "\": " + png.message;
    return false;
  }
  return true;
}

}  // namespace mw::platform
