#include "commands/replies.h"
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

void Play(Form1&) { ReplyThen(replies::kPlay, PlayTrack); }
void Pause(Form1&) { ReplyThen(replies::kPause, PauseTrack); }
void Stop(Form1&) { ReplyThen(replies::kStop, StopTrack); }
void Skip(Form1&) { ReplyThen(replies::kSkip, NextTrack); }
void Prev(Form1&) { ReplyThen(replies::kPrev, PreviousTrack); }
void Shuff(Form1&) { ReplyThen(replies::kShuff, ToggleShuffle); }
void Tag(Form1&) { ReplyThen(replies::kTag, OpenFileInfo); }
void Add(Form1&) { ReplyThen(replies::kAdd, OpenAddFileDialog); }
void VolUp(Form1&) { ReplyThen(replies::kVolUp, VolumeUp); }
void VolDown(Form1&) { ReplyThen(replies::kVolDown, VolumeDown); }
void Fw(Form1&) { ReplyThen(replies::kForward, FastForward); }
void Rw(Form1&) { ReplyThen(replies::kRewind, Rewind); }
void Start(Form1&) { ReplyThen(replies::kStart, JumpToPlaylistStart); }
void Finish(Form1&) { ReplyThen(replies::kFinish, JumpToPlaylistEnd); }

}  // namespace mw::words
