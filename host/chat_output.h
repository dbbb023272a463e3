// Chat output: the one way text reaches the chat client. A line is set into
// its chat input and entered with the Enter key, as if the user typed it.
#pragma once

#include <string>
#include <string_view>

namespace mw {

// Types one line into the chat client and enters it; returns when the client
// has taken the line (its input is empty again), at once when the line is
// empty or the client is absent. Enter is pressed only while the chat client
// is the foreground window, and goes to its chat input alone (never to a
// window that takes the foreground meanwhile); the wait for the client gives
// up after kConfirmLimitSeconds.
void PostToChat(std::string_view line);
inline constexpr double kConfirmLimitSeconds = 5.0;
// How long Enter waits for the chat client to come to the front after it was
// activated, and how often it looks meanwhile.
inline constexpr double kActivationWaitSeconds = 0.05;
inline constexpr double kActivationRecheckSeconds = 0.001;

// "yes" when the chat client's main window exists and has a title.
std::string_view HostIsOpen();
// The text of the chat input; empty when any of its windows is missing.
std::string ReadChatInput();
// Waits the given seconds (fractions allowed), handling events all the while;
// returns at once when the program closes meanwhile.
void Delay(double seconds);

}  // namespace mw
