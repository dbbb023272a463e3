// The numbers in a directive's argument, read whole: nothing may come before
// or after the number, and a number outside its range is refused, as is one
// too large for its type.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace mw::scenario {

template <typename Int>
bool ParseInt(std::string_view s, Int* out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A whole number within lo..hi.
template <typename Int>
bool ParseIntIn(std::string_view s, Int lo, Int hi, Int* out) {
  Int value{};
  if (!ParseInt(s, &value) || value < lo || value > hi) return false;
  *out = value;
  return true;
}

// Seconds, fractions allowed, within 0..most.
inline bool ParseSeconds(std::string_view s, double most, double* out) {
  if (s.empty() || s.size() > 32) return false;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
  if (value < 0 || value > most) return false;
  *out = value;
  return true;
}

}  // namespace mw::scenario
