/*
 * Loads a picture file by trying it first as a bitmap and then as an icon. A bitmap whose header
 * gives sides out of range is refused before it is decoded. Both file kinds are drawn by Render
 * into a 32-bit DIB and turned into Rgb pixels. An icon is drawn twice, over black and over white,
 * to work out which pixels are its own. FilePictureLoader resolves names against a folder and
 * stores each name as it was given.
 */
#include "platform/win32/gdi/picture_files.h"

#include <fstream>
#include <vector>

#include "platform/win32/gdi/gdi_api.h"

namespace mw::platform {
namespace {

constexpr int kMaxSide = button::kMaxPictureSide;

// A bitmap file whose header claims sides out of range is refused before the
// window system decodes it.
bool BitmapHeaderInRange(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[26] = {};
  in.read(head, sizeof head);
  // When the first 26 bytes give no sides, the file passes here and the loaders below decide what
  // it is.
  const auto sides = button::BitmapFileSides(std::string_view(head, static_cast<std::size_t>(in.gcount())));
  return !sides || (sides->width > 0 && sides->height > 0 && sides->width <= kMaxSide && sides->height <= kMaxSide);
}

// Draws with `paint` onto a 32-bit top-down image first filled with `fill`.
template <typename Paint>
std::vector<Rgb> Render(int w, int h, Rgb fill, Paint paint) {
  // The output starts as zeros, so a failed DIB still gives w x h pixels, all black.
  std::vector<Rgb> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  BITMAPINFO info = TopDownBitmapInfo(w, h, 32);
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bmp) {
    DeleteDC(dc);
    return out;
  }
  HGDIOBJ old = SelectObject(dc, bmp);
  const RECT all{0, 0, w, h};
  HBRUSH brush = CreateSolidBrush(fill);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  paint(dc);
  GdiFlush();
  // Each 32-bit pixel holds red in bits 16 to 23, green in bits 8 to 15 and blue in the low byte.
  const auto* px = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t bgr = px[i];
    out[i] = MakeRgb(static_cast<int>((bgr >> 16) & 255u), static_cast<int>((bgr >> 8) & 255u),
                     static_cast<int>(bgr & 255u));
  }
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  return out;
}

bool SizeOk(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

}  // namespace

button::PictureRef LoadPictureFile(const std::string& path, std::string& error) {
  if (!BitmapHeaderInRange(path)) {
    error = "cannot read picture \"" + path + "\": size out of range";
    return nullptr;
  }
  if (HANDLE bmp = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)) {
    BITMAP info{};
    GetObjectA(bmp, sizeof info, &info);
    // A negative height marks a top-down bitmap, so its absolute value is taken.
    const int w = info.bmWidth, h = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    if (!SizeOk(w, h)) {
      DeleteObject(bmp);
      error = "cannot read picture \"" + path + "\": size out of range";
      return nullptr;
    }
    Image image(w, h);
    image.pixels = Render(w, h, 0, [&](HDC dc) {
      HDC src = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(src, bmp);
      BitBlt(dc, 0, 0, w, h, src, 0, 0, SRCCOPY);
      SelectObject(src, old);
      DeleteDC(src);
    });
    DeleteObject(bmp);
    return button::MakePicture(std::move(image), path);
  }
  if (HANDLE icon = LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)) {
    ICONINFO ii{};
    BITMAP info{};
    GetIconInfo(static_cast<HICON>(icon), &ii);
    // GetIconInfo creates copies of the icon's bitmaps, which are deleted here once their size has
    // been read.
    GetObjectA(ii.hbmColor ? ii.hbmColor : ii.hbmMask, sizeof info, &info);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    // An icon without colour keeps its AND and XOR masks stacked in one bitmap, so its height is
    // halved: a 32 x 64 mask gives a 32 x 32 icon.
    const int w = info.bmWidth, h = ii.hbmColor ? info.bmHeight : info.bmHeight / 2;
    if (!SizeOk(w, h)) {
      DestroyIcon(static_cast<HICON>(icon));
      error = "cannot read picture \"" + path + "\": size out of range";
      return nullptr;
    }
    auto draw = [&](HDC dc) { DrawIconEx(dc, 0, 0, static_cast<HICON>(icon), w, h, 0, nullptr, DI_NORMAL); };
    // A pixel that comes out the same over black and over white is the icon's own.
    const std::vector<Rgb> onBlack = Render(w, h, 0x000000, draw), onWhite = Render(w, h, 0xFFFFFF, draw);
    DestroyIcon(static_cast<HICON>(icon));
    Image image(w, h);
    image.opaque.assign(onBlack.size(), 0);
    for (std::size_t i = 0; i < onBlack.size(); ++i) {
      image.pixels[i] = onBlack[i];
      // A see-through or inverting pixel takes on the background, so it differs between the two
      // drawings: 0x000000 over black and 0xFFFFFF over white. An opaque red pixel is red in both.
      image.opaque[i] = onBlack[i] == onWhite[i] ? 1 : 0;
    }
    return button::MakePicture(std::move(image), path);
  }
  error = "cannot read picture \"" + path + "\": missing, or not a bitmap or icon file";
  return nullptr;
}

button::PictureLoader FilePictureLoader(std::string folder) {
  return [folder = std::move(folder)](const std::string& name, std::string& error) -> button::PictureRef {
    // Names such as "C:x.bmp", "\x" or "/x" are used as they are; a one-character name always goes
    // under the folder.
    const bool absolute = name.size() > 1 && (name[1] == ':' || name[0] == '\\' || name[0] == '/');
    button::PictureRef p = LoadPictureFile(absolute ? name : folder + "\\" + name, error);
    if (!p) return nullptr;
    // The loaded picture is copied, so its source becomes the name as written in the settings
    // rather than the full path.
    auto named = std::make_shared<button::Picture>(*p);
    named->source = name;
    return named;
  };
}

}  // namespace mw::platform
