// melowisp-resource-probe.exe: asks Windows itself about melowisp.exe's
// resources. Loads the program icon the way the program does, at each of
// its six sizes (16, 20, 24, 32, 40 and 48 pixels), draws it on white and on
// black (the corners must stay as they were, the middle must not), and
// reads the version information through the version API. Prints one line
// per problem; exit code 0 when there is none.
//
//   melowisp-resource-probe.exe [PROGRAM_FILE]   (default: melowisp.exe beside it)
#include <windows.h>

#include <cstdio>
#include <string>

#include "resources/resource_ids.h"

namespace {

int problems = 0;

void Problem(const std::string& what) {
  std::printf("problem: %s\n", what.c_str());
  ++problems;
}

std::string ProgramBeside() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string text = path;
  const std::size_t slash = text.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : text.substr(0, slash + 1)) + "melowisp.exe";
}

// Draws the icon on a square of `background` and returns the pixel at (x, y).
COLORREF DrawnPixel(HICON icon, int size, COLORREF background, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  const RECT all{0, 0, size, size};
  FillRect(dc, &all, brush);
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixel;
}

void CheckIcon(HMODULE program, int size) {
  const std::string name = std::to_string(size) + " pixel icon: ";
  HICON icon = static_cast<HICON>(
      LoadImageA(program, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (!icon) return Problem(name + "LoadImage failed");
  ICONINFO info{};
  BITMAP colour{};
  if (!GetIconInfo(icon, &info) || !GetObjectA(info.hbmColor, sizeof colour, &colour)) {
    Problem(name + "no colour bitmap");
  } else if (colour.bmWidth != size || colour.bmHeight != size) {
    Problem(name + "loaded as " + std::to_string(colour.bmWidth) + "x" + std::to_string(colour.bmHeight));
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  for (const COLORREF background : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
    if (DrawnPixel(icon, size, background, 0, 0) != background) Problem(name + "corner not transparent");
    if (DrawnPixel(icon, size, background, size / 2, size / 2) == background) Problem(name + "middle not drawn");
  }
  DestroyIcon(icon);
}

void CheckVersion(const std::string& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  std::string data(size, '\0');
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return Problem("no version information");
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(data.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return Problem("no fixed file version");
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionLS));
  if (version != MELOWISP_VERSION_TEXT) Problem("file version " + version + ", not " MELOWISP_VERSION_TEXT);
  if (!VerQueryValueA(data.data(), "\\StringFileInfo\\040904B0\\ProductName", &value, &length) ||
      std::string(static_cast<const char*>(value)) != "Melowisp") {
    Problem("product name is not Melowisp");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : ProgramBeside();
  HMODULE program = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!program) {
    std::printf("problem: cannot open %s\n", path.c_str());
    return 1;
  }
  if (!LoadIconA(program, MAKEINTRESOURCEA(IDI_PROGRAM))) Problem("LoadIcon failed");
  for (const int size : {16, 20, 24, 32, 40, 48}) CheckIcon(program, size);
  FreeLibrary(program);
  CheckVersion(path);
  std::printf("%s: %s\n", path.c_str(), problems ? "problems found" : "icon and version ok");
  return problems ? 1 : 0;
}
