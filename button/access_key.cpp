#include "button/access_key.h"

namespace mw::button {
namespace {

// Lower case in the system's 8-bit code page (ASCII and Latin-1 letters).
char Lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
  return c;
}

}  // namespace

char AccessKeyOf(std::string_view caption) {
  const std::size_t n = caption.size();
  if (n <= 1) return 0;
  const std::size_t a = caption.find('&');
  if (a == std::string_view::npos || a == n - 1) return 0;
  if (caption[a + 1] != '&') return Lower(caption[a + 1]);
  // Doubled: the next "&" after the pair.
  const std::size_t b = caption.find('&', a + 2);
  if (b == std::string_view::npos || b == n - 1 || caption[b + 1] == '&') return 0;
  return Lower(caption[b + 1]);
}

}  // namespace mw::button
