// Player words: the reply is typed first, then the player is told. Replies
// are typed exactly as written ("<n>" is the chat client's line break).
#include "commands/words.h"
#include "host/chat_output.h"
#include "winamp/winamp.h"

namespace mw::words {

namespace {
// The reply is typed first; the action starts once the chat client took it.
void ReplyThen(const char* reply, void (*action)()) {
  PostToChat(reply);
  action();
}
}  // namespace

void Play(Form1&) { ReplyThen("/emit <n><n>** Winamp Playing **<n><n>", PlayTrack); }
void Pause(Form1&) { ReplyThen("/emit <n><n>** Winamp Paused / Unpaused **<n><n>", PauseTrack); }
void Stop(Form1&) { ReplyThen("/emit <n><n> ** Winamp Stopped **<n><n>", StopTrack); }
void Skip(Form1&) { ReplyThen("/emit <n><n>** Winamp Song Skipped **<n><n>", NextTrack); }
void Prev(Form1&) { ReplyThen("/emit <n><n>** Playing Previous Winamp Song **<n><n>", PreviousTrack); }
void Shuff(Form1&) { ReplyThen("/emit <n><n>** Winamp Song Shuffle Toggled on/off **<n><n>", ToggleShuffle); }
void Tag(Form1&) { ReplyThen("/emit <n><n>** Opening Winamp Mp3 ide info **<n><n>", OpenFileInfo); }
void Add(Form1&) { ReplyThen("/emit <n><n>** Wianmp Add File Dialog opened **<n><n>", OpenAddFileDialog); }
void VolUp(Form1&) { ReplyThen("/emit <n><n>** Song Volume Raised up about 7 - 8% **<n><n>", VolumeUp); }
void VolDown(Form1&) { ReplyThen("/emit <n><n>** Song Volume lowered down about 7 - 8% **<n><n>", VolumeDown); }
void Fw(Form1&) { ReplyThen("/emit <n><n>** Winamp Fastfowarded about 6 - 7% **<n><n>", FastForward); }
void Rw(Form1&) { ReplyThen("/emit <n><n>** Winamp Re-winded about 6 - 7% **<n><n>", Rewind); }
void Start(Form1&) { ReplyThen("/emit <n><n>** Start of Playlist **<n><n>", JumpToPlaylistStart); }
void Finish(Form1&) { ReplyThen("/emit <n><n>** End of Playlist **<n><n>", JumpToPlaylistEnd); }

}  // namespace mw::words
