// What the player directives do to the stand-in player's own state, the same
// on both desktops (refusing posts and hanging are the desktop's business).
#pragma once

#include "desks/scenario/script.h"
#include "desks/standins/player.h"

namespace mw::scenario {

// False for a directive that is not about the player's own state.
inline bool ApplyToPlayer(standins::Player& player, const PlayerAction& a) {
  using P = PlayerAction;
  switch (a.kind) {
    case P::Add: player.Add(a.text, a.number); return true;
    case P::Caption: player.SetCaption(a.text); return true;
    case P::Version: player.SetVersion(a.number); return true;
    case P::Position: player.SetPosition(a.number); return true;
    case P::Length: player.SetLength(a.number); return true;
    case P::Play: player.Play(); return true;
    case P::Pause: player.Pause(); return true;
    case P::Stop: player.Stop(); return true;
    default: return false;
  }
}

}  // namespace mw::scenario
