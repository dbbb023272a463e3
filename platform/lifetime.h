// The program's lifetime as the other programs see it, written once for both
// desktops. Closing the main window ends the program: from then on every wait
// still in progress (Delay, the automatic checks' wait, the wait after a
// refused post, a voice-bar pass) returns at once, and nothing more is typed
// into the chat client, posted to the player or clicked in the voice window.
// The one exception is the command that closed the window: "cls" still tells
// the player to close and types its closed reply, inside ClosingSteps, and
// nothing runs after it.
#pragma once

namespace mw::platform {

// A new program starts: it may act.
void BeginLifetime();
// The main window has closed.
void BeginShutdown();
// True while the program may still act on other programs and wait: before
// shutdown, or inside the closing command's own steps.
bool MayAct();

// The closing command's own steps, which run on after shutdown.
class ClosingSteps {
 public:
  ClosingSteps();
  ~ClosingSteps();
  ClosingSteps(const ClosingSteps&) = delete;
  ClosingSteps& operator=(const ClosingSteps&) = delete;
};

}  // namespace mw::platform
