#include "desks/scenario/button_action.h"

#include <charconv>

#include "button/looks.h"

namespace mw::scenario {
namespace {

bool ParseInt(std::string_view s, int lo, int hi, int* out) {
  if (s.empty()) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < lo || value > hi) return false;
  *out = value;
  return true;
}

// The words of an argument, split at single blanks.
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
  const std::size_t blank = s.find(' ');
  if (blank == std::string_view::npos) return {s, {}};
  return {s.substr(0, blank), s.substr(blank + 1)};
}

bool ParseType(std::string_view s, int* out) {
  for (const button::ButtonLook& look : button::Looks()) {
    if (s == look.name) {
      *out = look.type;
      return true;
    }
  }
  // Any number a button accepts, also those without a face.
  return ParseInt(s, -1000000, 1000000, out);
}

std::optional<ButtonAction> Fail(std::string* error, std::string message) {
  *error = std::move(message);
  return std::nullopt;
}

}  // namespace

bool IsButtonDirective(std::string_view word) {
  return word == "button" || word == "mouse" || word == "key" || word == "focus" || word == "blur";
}

std::optional<ButtonAction> ParseButtonAction(std::string_view word, std::string_view arg, std::string* error) {
  ButtonAction a;
  if (word == "focus" || word == "blur") {
    if (!arg.empty()) return Fail(error, std::string(word) + " takes no argument");
    a.kind = word == "focus" ? ButtonAction::Focus : ButtonAction::Blur;
    return a;
  }
  const auto [first, rest] = Split(arg);
  if (word == "button") {
    const std::size_t x = rest.find('x');
    a.kind = ButtonAction::Place;
    if (!ParseType(first, &a.type) || x == std::string_view::npos ||
        !ParseInt(rest.substr(0, x), 1, 1000, &a.x) || !ParseInt(rest.substr(x + 1), 1, 1000, &a.y))
      return Fail(error, "expected: button TYPE WxH (TYPE a number or a type name, sizes 1..1000)");
    return a;
  }
  if (word == "mouse") {
    if (first == "move") {
      const auto [xs, ys] = Split(rest);
      a.kind = ButtonAction::MouseMove;
      if (!ParseInt(xs, -100000, 100000, &a.x) || !ParseInt(ys, -100000, 100000, &a.y))
        return Fail(error, "expected: mouse move X Y");
      return a;
    }
    if (first == "down" || first == "up") {
      a.kind = first == "down" ? ButtonAction::MouseDown : ButtonAction::MouseUp;
      if (rest == "left") {
        a.button = 1;
      } else if (rest == "right") {
        a.button = 2;
      } else if (rest == "middle") {
        a.button = 4;
      } else {
        return Fail(error, "expected: mouse down|up left|right|middle");
      }
      return a;
    }
    return Fail(error, "expected: mouse move X Y, or mouse down|up left|right|middle");
  }
  // key
  if ((first != "down" && first != "up") || !ParseInt(rest, 0, 255, &a.code))
    return Fail(error, "expected: key down|up CODE (0..255)");
  a.kind = first == "down" ? ButtonAction::KeyDown : ButtonAction::KeyUp;
  return a;
}

}  // namespace mw::scenario
