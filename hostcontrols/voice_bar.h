// Locking and muting the chat client's voice bars by simulated clicks on the
// "static" children of its voice window ("yahvox:class"), counted in the
// order the window system's child search returns them.
#pragma once

namespace mw {

inline constexpr const char* kVoiceClass = "yahvox:class";
inline constexpr const char* kVoiceError = "Error: Cannot find window";
// A pass whose target does not turn up is tried again, events handled in
// between, for at most this long; then it gives up with the error box.
inline constexpr double kVoicePassLimitSeconds = 1.0;

void LockVoxBar();   // right click on static 2 (needs static 4)
void LockYahVox();   // right click on static 1
void MuteVoxBar();   // enable static 4, then left click on it
void MuteYahVox();   // the same as MuteVoxBar

}  // namespace mw
