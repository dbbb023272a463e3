/*
 * Turns scenario text into steps and decides whether a step may run now. ParseScript reads a
 * stream line by line through ParseLine, which skips blanks and comments and hands the first word
 * to the directive table (FindDirective, ReadDirective). Each resulting Action is paired with its
 * line number. The remaining functions serve the parsers and the desks: EchoLine makes a line
 * printable for an error message, IsStateField and SelectStateLines back the state directive, and
 * CannotAct gates each step on whether the program is running.
 */
#include "desks/scenario/script.h"

#include "desks/scenario/directives.h"
#include "platform/text.h"

namespace mw::scenario {

std::optional<std::string> CannotAct(const Action& action, bool programRunning) {
  // Start is the only action that needs the program stopped; once the program runs, no action is
  // refused here.
  if (std::holds_alternative<Start>(action))
    return programRunning ? std::optional<std::string>("start: Melowisp is running already") : std::nullopt;
  if (programRunning) return std::nullopt;
  const char* what = nullptr;
  if (std::holds_alternative<Register>(action)) what = "register";
  if (const auto* c = std::get_if<CopyData>(&action)) what = c->forged ? "forge" : "copydata";
  if (std::holds_alternative<ForgeDde>(action)) what = "forge";
  if (const auto* w = std::get_if<WindowAction>(&action)) {
    // Indexed by WindowAction::Kind, so this order must follow the enum's: Click 0, Close 1,
    // Settings 2, Screenshot 3.
    static constexpr const char* kNames[] = {"click", "close", "settings", "screenshot"};
    what = kNames[w->kind];
  }
  // Keys and accessible aimed at the standalone button do not reach the program, so they stay
  // allowed while it is stopped.
  if (const auto* k = std::get_if<KeysAction>(&action); k && k->window != "button") what = "keys";
  if (std::holds_alternative<PointerAction>(action)) what = "pointer";
  if (const auto* a = std::get_if<AccessibleQuery>(&action); a && a->target != "button") what = "accessible";
  if (std::holds_alternative<DpiChange>(action)) what = "dpi";
  if (std::holds_alternative<QueryFlood>(action)) what = "flood";
  if (!what) return std::nullopt;
  return std::string(what) + ": Melowisp is not running (start it first)";
}

bool StartsWithDirective(std::string_view line) {
  return FindDirective(platform::text::SplitFirstWord(line).word) != nullptr;
}

bool IsStateField(std::string_view field) {
  for (std::string_view f : {"Edit1", "Label1", "Text1", "Text2", "Text3", "Text4", "Text5", "Timer1", "Timer2",
                             "Timer3", "Timer4", "Timer5", "Visible", "Form1", "Form2"})
    if (field == f) return true;
  return false;
}

// Characters are shown as they are, UTF-8 included; control characters and
// bytes that are not UTF-8 as \xHH.
std::string EchoLine(std::string_view line) {
  constexpr std::size_t kShown = 80;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < line.size(); ++characters) {
    const std::size_t start = i;
    const char32_t c = platform::text::NextCodePoint(line, i);
    // NextCodePoint has already moved i, so characters past the 80th are still counted for the
    // total below.
    if (characters >= kShown) continue;  // counted, not shown
    // A replacement character whose bytes are not its own encoding marks input that was not valid
    // UTF-8; a genuine one in the text is shown as is.
    const bool bad = c == platform::text::kReplacement && line.substr(start, i - start) != "\xEF\xBF\xBD";
    // Shown as is: printable code points, leaving out C0 controls, DEL and the C1 range 0x80 to
    // 0x9F.
    if (!bad && c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) {
      out.append(line.substr(start, i - start));
      continue;
    }
    // Each byte of the offending sequence is escaped separately; for example, a tab becomes \x09.
    for (std::size_t k = start; k < i; ++k) {
      const auto b = static_cast<unsigned char>(line[k]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  // A 100-character line shows its first 80 characters followed by "... (100 characters)"; a line
  // of exactly 80 gets no suffix.
  if (characters > kShown) out += "... (" + std::to_string(characters) + " characters)";
  return out;
}

std::vector<std::string> SelectStateLines(const std::vector<std::string>& lines, std::string_view field) {
  if (field.empty()) return lines;
  std::vector<std::string> chosen;
  for (const std::string& line : lines)
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ' ') chosen.push_back(line);
  return chosen;
}

std::optional<Action> ParseLine(std::string_view line, std::string* error) {
  error->clear();
  // Drops a trailing carriage return, so scripts with CRLF line ends parse the same as others.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const platform::text::FirstWord words = platform::text::SplitFirstWord(line);
  const Directive* directive = FindDirective(words.word);
  std::optional<Action> action = directive ? ReadDirective(*directive, words, error) : std::nullopt;
  // error must not be null. A known word whose parser failed without a message also gets this one.
  if (!action && error->empty()) *error = "unknown directive: " + EchoLine(line);
  return action;
}

std::optional<std::vector<Step>> ParseScript(std::istream& in, std::string* error) {
  std::vector<Step> steps;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before skipping, so each step's line is its line in the file, counting from 1.
    ++number;
    std::string message;
    std::optional<Action> action = ParseLine(line, &message);
    if (action) {
      steps.push_back({number, std::move(*action)});
    } else if (!message.empty()) {
      *error = std::to_string(number) + ": " + message;
      // Stops at the first bad line and discards the steps parsed so far.
      return std::nullopt;
    }
  }
  return steps;
}

}  // namespace mw::scenario
