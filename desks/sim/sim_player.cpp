#include "desks/sim/sim_player.h"

#include <cmath>

#include "platform/messages.h"
#include "desks/scenario/player_directives.h"
#include "winamp/winamp.h"
#include "desks/peers/protocol.h"

namespace mw::sim {

SimPlayer::SimPlayer(SimDesktop& desk, standins::Reporter report)
    : desk_(desk), logic_(std::move(report), [&desk] { return desk.MonotonicSeconds(); }) {
  window_ = desk_.CreateSimWindow(peers::kPlayerClass, "", 0, kPlayerProcess,
                                  [this](Hwnd h, std::uint32_t m, WParam w, LParam l) { return Handle(h, m, w, l); });
  desk_.Window(window_)->visible = true;
  Sync();
}

SimPlayer::~SimPlayer() {
  *alive_ = false;
  desk_.DestroyWindow(window_);
}

std::optional<LResult> SimPlayer::Handle(Hwnd, std::uint32_t msg, WParam w, LParam l) {
  if (msg == wm::User) {
    const LResult answer = static_cast<LResult>(logic_.Query(static_cast<std::int64_t>(l), static_cast<std::int64_t>(w)));
    Sync();
    return answer;
  }
  if (msg == wm::Command) {
    const bool closes = logic_.Command(static_cast<std::int64_t>(w));
    if (closes)
      desk_.DestroyWindow(window_);
    else
      Sync();
    return 0;
  }
  return std::nullopt;
}

void SimPlayer::Sync() {
  SimWindow* window = desk_.Window(window_);
  if (!window) return;
  logic_.Update();
  window->text = logic_.Caption();
  const std::optional<double> change = logic_.NextChange();
  if (!change) return;
  // Rounded up to the microsecond, and on while the desktop's clock in
  // seconds would still read short of the end (the end times a million may
  // itself have been rounded down): at that time the track has surely ended.
  auto at = static_cast<Micros>(std::ceil(*change * 1e6));
  while (static_cast<double>(at) / 1e6 < *change) ++at;
  if (wakeAt_ == at) return;
  wakeAt_ = at;
  desk_.At(at, [this, alive = std::weak_ptr<bool>(alive_), at] {
    if (auto live = alive.lock(); live && *live && wakeAt_ == at) {
      wakeAt_.reset();
      Sync();
    }
  });
}

void SimPlayer::Apply(const scenario::PlayerAction& a) {
  using P = scenario::PlayerAction;
  if (scenario::ApplyToPlayer(logic_, a)) return Sync();
  switch (a.kind) {
    case P::Refuse:
      if (SimWindow* w = desk_.Window(window_)) w->refusePosts = a.on;
      break;
    case P::Hang: desk_.SetHung(window_, a.on); break;
    default: break;  // the run opens and closes the player itself
  }
  Sync();
}

}  // namespace mw::sim
