#include "announcer/auto_timers.h"

#include "announcer/song_lines.h"
#include "host/chat_output.h"
#include "winamp/now_playing.h"

namespace mw {

void Timer2_Timer(Form1& form) { form.Text2 = GetSongTitle(); }

void Timer3_Timer(Form1& form) { form.Text3 = std::to_string(GetPercentPlayed()); }

void Timer4_Timer(Form1& form) {
  if (form.Text3 != "100") return;
  Delay(kAutoDelaySeconds);
  PostToChat(ComposeAutoPostLine(form));
}

void Timer5_Timer(Form1& form) {
  if (form.Text3 != "100") return;
  Delay(kAutoDelaySeconds);
  PostToChat(ComposeStatusLine());
}

}  // namespace mw
