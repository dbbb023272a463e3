#include "announcer/auto_timers.h"

#include "announcer/song_lines.h"
#include "host/chat_link.h"
#include "host/chat_output.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "winamp/now_playing.h"

namespace mw {

void Timer2_Timer(Form1& form) {
  std::string title = GetSongTitle();
  if (title == form.Text2) return;
  form.Text2 = std::move(title);
  if (form.text2Field)
    platform::Desk().SendMessage(form.text2Field, wm::SetText, 0, reinterpret_cast<platform::LParam>(form.Text2.c_str()));
}

// The percentage is read as often as it could have reached 100 since the last
// reading; the automatic checks, which rest while it reads anything else, are
// woken when it does.
void Timer3_Timer(Form1& form) {
  const Playback playback = ReadPlayback(QueryOrder::LengthFirst);
  form.Text3 = std::to_string(PercentPlayed(playback.positionMs, playback.lengthS));
  if (form.Text3 == "100") {
    form.Timer4.Wake();
    form.Timer5.Wake();
  }
  form.Timer3.SetInterval(NextPercentReadingMs(playback.positionMs, playback.lengthS, form.text3PositionMs));
  form.text3PositionMs = playback.positionMs;
}

void Timer4_Timer(Form1& form) {
  if (form.Text3 != "100") return form.Timer4.Rest();
  Delay(kAutoDelaySeconds);
  const ReplyScope replies(form.Timer4From);
  PostToChat(ComposeAutoPostLine(form));
}

void Timer5_Timer(Form1& form) {
  if (form.Text3 != "100") return form.Timer5.Rest();
  Delay(kAutoDelaySeconds);
  const ReplyScope replies(form.Timer5From);
  PostToChat(ComposeStatusLine());
}

}  // namespace mw
