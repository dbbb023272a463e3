// What the session directives do to the stand-in media sessions, the same on
// both desktops. `session open` opens a session of that app, or brings its
// session forward; `session hang` reaches the app it names, or the current
// session; `session activation` is the window system's; the others reach the
// current session, if there is one.
#pragma once

#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"

namespace mw::scenario {

inline void ApplyToSessions(standins::MediaSessions& sessions, const SessionAction& a) {
  using S = SessionAction;
  if (a.kind == S::Open) return sessions.Open(a.text);
  if (a.kind == S::Activation) return sessions.SetActivation(a.seconds);
  standins::MediaSession* session =
      a.kind == S::Hang && !a.text.empty() ? sessions.Find(a.text) : sessions.Current();
  if (!session) return;
  switch (a.kind) {
    case S::Close: sessions.CloseCurrent(); break;
    case S::Song: session->AddSong(a.artist, a.text, a.number, a.track); break;
    case S::Play: session->Play(); break;
    case S::Pause: session->Pause(); break;
    case S::Stop: session->Stop(); break;
    case S::Position: session->SetPosition(a.number); break;
    case S::Updates: session->SetUpdates(a.seconds); break;
    case S::Controls: session->SetControls(a.controls); break;
    case S::Hang: session->SetHang(a.on); break;
    case S::Start: session->SetStart(a.number); break;
    case S::Timeline: session->SetTimeline(a.on); break;
    case S::Open:
    case S::Activation: break;
  }
}

}  // namespace mw::scenario
