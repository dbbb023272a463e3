// The directives of the scenario language, one table: each directive's word,
// its forms (the help text) and the parser of its argument. The reader
// (ParseLine) and interactive mode's rule for what is not typed
// (StartsWithDirective) look words up here, and a test holds the directive
// table of docs/scenarios.md and the fuzz dictionary to it.
//
// A directive such as `session` is a table of its own: the first word of its
// argument picks a sub-directive, whose parser gets the rest.
//
// To add a directive: desks/scenario/README.md, "Adding a directive", names
// every place it is written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desks/scenario/script.h"
#include "platform/text.h"

namespace mw::scenario {

// Reads a directive's argument. `line` is the line cut at the directive's
// word: its word, the rest after one blank, and whether it was bare. An
// argument the directive does not take: nullopt with the error to show, or
// with an empty error to let the reader say what the directive takes.
using DirectiveParser = std::optional<Action> (*)(const platform::text::FirstWord& line, std::string* error);

struct SubDirective {
  std::string_view word;
  // What follows the word, as docs/scenarios.md's directive table writes it: one
  // form, or several separated by ", " ("" when the word stands alone).
  std::string_view help;
  DirectiveParser parse;
};

struct Directive {
  std::string_view word;
  std::string_view help;  // as SubDirective's; empty for a directive with sub-directives
  DirectiveParser parse;  // null for a directive with sub-directives
  std::span<const SubDirective> subs = {};
};

std::span<const Directive> Directives();
// The directive of that word, or null.
const Directive* FindDirective(std::string_view word);

// The forms of a directive as docs/scenarios.md's directive table writes them
// (without the backquotes): "player add TITLE SECONDS", "focus".
std::vector<std::string> DirectiveForms(const Directive& directive);

// The directive's reading of the line cut at its word. nullopt with an empty
// error: the directive takes no such argument and has nothing to say of it.
std::optional<Action> ReadDirective(const Directive& directive, const platform::text::FirstWord& line,
                                    std::string* error);

}  // namespace mw::scenario
