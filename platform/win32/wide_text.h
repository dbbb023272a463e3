// Text between the program (UTF-8) and the Windows API (UTF-16, or the
// system code page for 8-bit programs), for every Windows part of the tree:
// the desktop, the GDI canvas, the test desk and the canvas check.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/win32/windows_api.h"

namespace mw::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring Wide(std::string_view utf8) {
  const std::u16string units = platform::text::Utf8ToUtf16(utf8);
  return std::wstring(units.begin(), units.end());
}

inline std::string Utf8(std::wstring_view wide) {
  return platform::text::Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// UTF-8 text as a program of the system code page writes it: a character the
// code page lacks becomes "?".
inline std::string ToSystemCodePage(std::string_view utf8) {
  const std::wstring wide = Wide(utf8);
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// Bytes in the system code page, as UTF-8 (at most 1 MiB of them is read).
inline std::string FromSystemCodePage(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), 1u << 20));
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(n, 0)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), n);
  return Utf8(wide);
}

}  // namespace mw::win32
