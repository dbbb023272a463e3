// The stand-in player as a window of the simulated desktop: class
// "Winamp v1.x", its caption kept current on the virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sim/sim_desktop.h"
#include "desks/scenario/script.h"
#include "desks/standins/player.h"

namespace mw::sim {

inline constexpr ProcessId kPlayerProcess = 4;

class SimPlayer {
 public:
  SimPlayer(SimDesktop& desk, standins::Reporter report);
  ~SimPlayer();

  bool IsOpen() const { return desk_.Window(window_) != nullptr; }
  Hwnd Window() const { return window_; }
  void Apply(const scenario::PlayerAction& action);

 private:
  // Brings the caption up to date and wakes again when the track ends.
  void Sync();
  std::optional<LResult> Handle(Hwnd, std::uint32_t msg, WParam, LParam);

  SimDesktop& desk_;
  standins::Player logic_;
  Hwnd window_ = 0;
  std::optional<Micros> wakeAt_;                        // the track end already scheduled
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for events still queued
};

}  // namespace mw::sim
