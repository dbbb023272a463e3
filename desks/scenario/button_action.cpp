/*
 * Turns one scenario directive word and its argument into a ButtonAction, or into nullopt with a
 * message in *error. "focus" and "blur" must have an empty argument. Every other word has its
 * argument split into a first word and a rest. "button" then reads either an on/off switch or a
 * placement. "mouse" reads a move, a press or release, or a lost capture. Any other word is parsed
 * as a key.
 */
#include "desks/scenario/button_action.h"

#include "button/looks.h"
#include "desks/scenario/arguments.h"
#include "platform/text.h"

namespace mw::scenario {
namespace {

// Type names are tried first, exactly and case-sensitively, against every look; only then is the
// text read as a whole number. For example "GradientFramed" gives that look's type and "-5" gives
// -5.
bool ParseType(std::string_view s, int* out) {
  for (const button::ButtonLook& look : button::Looks()) {
    if (s == look.name) {
      *out = look.type;
      return true;
    }
  }
  // Any number a button accepts, also those without a face.
  return ParseIntIn(s, -1000000, 1000000, out);
}

// Lets each branch record its message and give up in a single return statement.
std::optional<ButtonAction> Fail(std::string* error, std::string message) {
  *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<ButtonAction> ParseButtonAction(std::string_view word, std::string_view arg, std::string* error) {
  ButtonAction a;
  if (word == "focus" || word == "blur") {
    if (!arg.empty()) return Fail(error, std::string(word) + " takes no argument");
    a.kind = word == "focus" ? ButtonAction::Focus : ButtonAction::Blur;
    return a;
  }
  const platform::text::FirstWord words = platform::text::SplitFirstWord(arg);
  const std::string_view first = words.word, rest = words.rest;
  if (word == "button") {
    // A switch needs the rest to be exactly "on" or "off". Any other text, including an empty
    // rest, fails with the switch's name in the message.
    static constexpr std::pair<std::string_view, ButtonAction::Kind> kSwitches[] = {
        {"enabled", ButtonAction::Enabled}, {"visible", ButtonAction::Visible},
        {"checkbox", ButtonAction::CheckBox}, {"value", ButtonAction::Value}};
    for (const auto& [name, kind] : kSwitches) {
      if (first != name) continue;
      if (rest != "on" && rest != "off") return Fail(error, "expected: button " + std::string(name) + " on|off");
      a.kind = kind;
      a.on = rest == "on";
      return a;
    }
    // A placement splits the rest into a size word and a caption, then splits the size at its
    // first 'x': "75x23" gives 75 and 23. Both parts must be whole numbers in 1..1000, so "75x" or
    // "x23" fails.
    const platform::text::FirstWord size = platform::text::SplitFirstWord(rest);
    const std::size_t x = size.word.find('x');
    a.kind = ButtonAction::Place;
    if (!ParseType(first, &a.type) || x == std::string_view::npos ||
        !ParseIntIn(size.word.substr(0, x), 1, 1000, &a.x) || !ParseIntIn(size.word.substr(x + 1), 1, 1000, &a.y))
      return Fail(error, "expected: button TYPE WxH [CAPTION] (TYPE a number or a type name, sizes 1..1000)");
    if (!size.bare) a.caption = std::string(size.rest);
    return a;
  }
  if (word == "mouse") {
    if (first == "move") {
      const platform::text::FirstWord point = platform::text::SplitFirstWord(rest);
      a.kind = ButtonAction::MouseMove;
      // The rest after X must be a whole number on its own, so "mouse move 10 20 30" fails because
      // "20 30" is not one number.
      if (!ParseIntIn(point.word, -100000, 100000, &a.x) || !ParseIntIn(point.rest, -100000, 100000, &a.y))
        return Fail(error, "expected: mouse move X Y");
      return a;
    }
    if (first == "down" || first == "up") {
      a.kind = first == "down" ? ButtonAction::MouseDown : ButtonAction::MouseUp;
      // The button is stored as a bit value (1, 2 or 4), not as an index.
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
    if (first == "capture") {
      if (rest != "lost") return Fail(error, "expected: mouse capture lost");
      a.kind = ButtonAction::CaptureLost;
      return a;
    }
    return Fail(error, "expected: mouse move X Y, mouse down|up left|right|middle, or mouse capture lost");
  }
  // key
  if ((first != "down" && first != "up") || !ParseIntIn(rest, 0, 255, &a.code))
    return Fail(error, "expected: key down|up CODE (0..255)");
  // Any word other than focus, blur, button and mouse reaches the key branch, so it is read as a
  // key directive with a code in 0..255.
  a.kind = first == "down" ? ButtonAction::KeyDown : ButtonAction::KeyUp;
  return a;
}

}  // namespace mw::scenario
