#include "announcer/song_lines.h"
#include "commands/replies.h"
#include "commands/words.h"
#include "host/chat_output.h"
#include "hostcontrols/voice_bar.h"

namespace mw::words {

void Post(Form1& form) { PostToChat(ComposePostLine(form)); }
void Post2(Form1& form) { PostToChat(ComposePost2Line(form)); }
void Post3(Form1& form) { PostToChat(ComposePost3Line(form)); }
void Marquee(Form1&) { PostToChat(ComposeMarqueeLine()); }

void Away(Form1&) {
  PostToChat(ComposeStatusLine());
  PostToChat(kBuddyStatusSet);
}

// The title is read again for the second line.
void Both(Form1& form) {
  PostToChat(ComposeStatusLine());
  PostToChat(ComposePost3Line(form));
}

// The switches do not look at the current state. Timer3 feeds both automatic
// modes, so switching either mode off stops it for both.
void Auto(Form1& form) {
  PostToChat(replies::kAuto);
  form.Timer3.SetEnabled(true);
  form.Timer4.SetEnabled(true);
}

void NoAuto(Form1& form) {
  PostToChat(replies::kNoAuto);
  form.Timer3.SetEnabled(false);
  form.Timer4.SetEnabled(false);
}

void AutoStat(Form1& form) {
  PostToChat(replies::kAutoStat);
  form.Timer3.SetEnabled(true);
  form.Timer5.SetEnabled(true);
}

void NoStat(Form1& form) {
  PostToChat(replies::kNoStat);
  form.Timer3.SetEnabled(false);
  form.Timer5.SetEnabled(false);
}

void Vox(Form1&) {
  PostToChat(replies::kVox);
  LockVoxBar();
}

void Vox2(Form1&) {
  PostToChat(replies::kVox2);
  LockYahVox();
}

void Mute(Form1&) {
  PostToChat(replies::kMute);
  MuteVoxBar();
}

void Mute2(Form1&) {
  PostToChat(replies::kMute2);
  MuteYahVox();
}

}  // namespace mw::words
