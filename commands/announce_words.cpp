// Announcement, automatic and voice-bar words. The song lines are composed
// by the announcer when the word runs; the other replies are typed exactly
// as written ("<n>" is the chat client's line break).
#include "announcer/song_lines.h"
#include "commands/words.h"
#include "host/chat_link.h"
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
// modes, so switching either mode off stops it for both. The automatic lines
// go where the word that switched them on came from.
void Auto(Form1& form) {
  PostToChat("/emit <n><n>** Auto Post engaged **<n><n>");
  form.Timer4From = LaterOrigin(ReplyOrigin());
  form.Timer3.SetEnabled(true);
  form.Timer4.SetEnabled(true);
}

void NoAuto(Form1& form) {
  PostToChat("/emit <n><n>** Auto Post Disengaged **<n><n>");
  form.Timer3.SetEnabled(false);
  form.Timer4.SetEnabled(false);
}

void AutoStat(Form1& form) {
  PostToChat("/emit <n><n>** Auto Yahoo! Song status engaged **<n><n>");
  form.Timer5From = LaterOrigin(ReplyOrigin());
  form.Timer3.SetEnabled(true);
  form.Timer5.SetEnabled(true);
}

void NoStat(Form1& form) {
  PostToChat("/emit <n><n>** Auto Yahoo! Song status Disengaged **<n><n>");
  form.Timer3.SetEnabled(false);
  form.Timer5.SetEnabled(false);
}

// "vox" and "vox2" give the same hint, and so do "mute" and "mute2".
void Vox(Form1&) {
  PostToChat("/emit <n><n>** YahELite VoxBar Locked/Unlocked ** 'use /ex vox to toggle on/off'<n><n>");
  LockVoxBar();
}

void Vox2(Form1&) {
  PostToChat("/emit <n><n>** YahELite YahVox Locked/Unlocked ** 'use /ex vox to toggle on/off'<n><n>");
  LockYahVox();
}

void Mute(Form1&) {
  PostToChat("/emit <n><n>** YahELite VoxBar Muted/UnMuted ** 'use /ex mute to toggle on/off'<n><n>");
  MuteVoxBar();
}

void Mute2(Form1&) {
  PostToChat("/emit <n><n>** YahELite YahVox Muted/UnMuted ** 'use /ex mute to toggle on/off'<n><n>");
  MuteYahVox();
}

}  // namespace mw::words
