#include "announcer/auto_timers.h"

#include "announcer/song_lines.h"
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
