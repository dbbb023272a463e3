// Chat output: the one way text reaches a chat client. For YahELite a line is
// set into its chat input and entered with the Enter key, as if the user
// typed it; mIRC takes it through its own adapter (mirc_link.h).
#pragma once

#include <string>
#include <string_view>

namespace mw {

// Types one line, written as for YahELite, into the chat client the replies
// typed now go to (the origin of the word being carried out: chat_link.h),
// in that chat client's own terms; YahELite when no word is being carried
// out. Returns once the line is typed, or given up.
void PostToChat(std::string_view line);

// Types one line into YahELite and enters it; returns when YahELite has
// taken the line (its input is empty again), at once when the line is empty
// or YahELite is absent. Enter is pressed only while YahELite is the
// foreground window, and goes to its chat input alone (never to a window
// that takes the foreground meanwhile); the wait for it gives up after
// kConfirmLimitSeconds.
void PostToYahELite(std::string_view line);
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
