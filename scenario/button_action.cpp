/*
 * Recognizes the five button directive words, and answers any parse of their arguments with an
 * error that names the word.
 */
#include "scenario/button_action.h"

namespace mw::scenario {

// Matches whole words only, so "buttons" or "Mouse" are not button directives.
bool IsButtonDirective(std::string_view word) {
  return word == "button" || word == "mouse" || word == "key" || word == "focus" || word == "blur";
}

std::optional<ButtonAction> ParseButtonAction(std::string_view word, std::string_view, std::string* error) {
  *error = std::string(word) + ": not available yet";
  return std::nullopt;
}

}  // namespace mw::scenario
