// What the session directives do to the stand-in media session, the same on
// both desktops. A session opens anew at `session open`; the others reach an
// open session only.
#pragma once

#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"

namespace mw::scenario {

inline void ApplyToSession(standins::MediaSession& session, const SessionAction& a) {
  using S = SessionAction;
  if (a.kind == S::Open) return session.Open(a.text);
  if (!session.IsOpen()) return;
  switch (a.kind) {
    case S::Close: session.Close(); break;
    case S::Song: session.AddSong(a.artist, a.text, a.number, a.track); break;
    case S::Play: session.Play(); break;
    case S::Pause: session.Pause(); break;
    case S::Stop: session.Stop(); break;
    case S::Position: session.SetPosition(a.number); break;
    case S::Updates: session.SetUpdates(a.seconds); break;
    case S::Controls: session.SetControls(a.controls); break;
    case S::Hang: session.SetHang(a.on); break;
    case S::Open: break;
  }
}

}  // namespace mw::scenario
