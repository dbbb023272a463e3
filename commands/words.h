// The steps of the command words, one procedure per word. Each runs after the
// dispatcher has emptied the mailbox.
#pragma once

#include "windows/form1.h"

namespace mw::words {

// Player words: the reply first, then the action.
void Play(Form1&);
void Pause(Form1&);
void Stop(Form1&);
void Skip(Form1&);
void Prev(Form1&);
void Shuff(Form1&);
void Tag(Form1&);
void Add(Form1&);
void VolUp(Form1&);
void VolDown(Form1&);
void Fw(Form1&);
void Rw(Form1&);
void Start(Form1&);
void Finish(Form1&);

// Announcement, automatic and voice-bar words.
void Post(Form1&);
void Post2(Form1&);
void Post3(Form1&);
void Away(Form1&);
void Both(Form1&);
void Marquee(Form1&);
void Auto(Form1&);
void NoAuto(Form1&);
void AutoStat(Form1&);
void NoStat(Form1&);
void Vox(Form1&);
void Vox2(Form1&);
void Mute(Form1&);
void Mute2(Form1&);

// Window words: the action first, then the reply.
void Cls(Form1&);
void Sys(Form1&);
void Res(Form1&);
void Hide(Form1&);
void Show(Form1&);

// Information words.
void Test(Form1&);
void Stats(Form1&);
void Ver(Form1&);
void Help(Form1&);
void Spam(Form1&);
void Credit(Form1&);

}  // namespace mw::words
