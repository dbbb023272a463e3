/*
 * Draws the gallery sheet on a GDI canvas, handing the drawing a factory for further GDI canvases,
 * then reads back the sheet's pixels and writes them as an uncompressed 24-bit bitmap file.
 */
#include "desks/win32/desk_gallery.h"

#include <iostream>

#include <cstdint>
#include <fstream>
#include <memory>

#include "button/gallery.h"
#include "platform/win32/gdi/gdi_canvas.h"

namespace mw::desk {

namespace {

// Writes the lowest `bytes` bytes of value, least significant first: 0x0136 with 2 bytes puts
// 0x36, then 0x01.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A 24-bit bitmap file: the same padded rows, stored bottom row first.
bool SaveBmp(const std::string& path, const platform::PixelRows& rows) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto stride = static_cast<std::uint32_t>(platform::PixelRows::Stride(rows.width));
  const std::uint32_t imageBytes = stride * static_cast<std::uint32_t>(rows.height);
  out.put('B');
  out.put('M');
  // The 14-byte file header and the 40-byte info header come before the pixels, hence offset 54;
  // e.g. 100 rows of 300 bytes give a file of 30054 bytes.
  PutLe(out, 54 + imageBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(rows.width), 4);
  PutLe(out, static_cast<std::uint32_t>(rows.height), 4);
  // One plane, 24 bits per pixel, then 0 for no compression.
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, imageBytes, 4);
  PutLe(out, 3780, 4);  // 96 dots per inch
  PutLe(out, 3780, 4);
  // No palette colours and no important colours.
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  // A positive height in the header means the rows are stored bottom-up, so the last row is
  // written first.
  for (int y = rows.height - 1; y >= 0; --y)
    out.write(reinterpret_cast<const char*>(rows.bytes.data() + rows.Offset(0, y)), static_cast<std::streamsize>(stride));
  return static_cast<bool>(out);
}

}  // namespace

// Returns 1, with a message on stderr, when the file cannot be opened or fully written.
int DrawGallery(const std::string& path) {
  platform::GdiCanvas sheet;
  button::DrawGallerySheet(sheet, [] { return std::make_unique<platform::GdiCanvas>(); });
  if (!SaveBmp(path, sheet.ReadPixels(0, 0, sheet.Width(), sheet.Height()))) {
    std::cerr << "melowisp-desk: gallery not written to " << path << "\n";
    return 1;
  }
  std::cout << "gallery written to " << path << " (" << sheet.Width() << " x " << sheet.Height() << ")\n";
  return 0;
}

}  // namespace mw::desk
