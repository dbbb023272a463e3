// The texts the command words type, exactly as the chat client receives them.
// "<n>" is the chat client's line break; "%VER%" is left to the chat client.
#pragma once

namespace mw::replies {

// Begins and ends with a space, so text appended straight after it stays a separate word.
inline constexpr const char* kTestLine = " Melowisp YahELite test complete on YahELite %VER% - Winamp Build ";
// Player replies: each is one /emit line, opened and closed by two <n> breaks so that it stands
// apart from the chat around it.
inline constexpr const char* kPlay = "/emit <n><n>** Winamp Playing **<n><n>";
inline constexpr const char* kPause = "/emit <n><n>** Winamp Paused / Unpaused **<n><n>";
inline constexpr const char* kStop = "/emit <n><n> ** Winamp Stopped **<n><n>";
inline constexpr const char* kSkip = "/emit <n><n>** Winamp Song Skipped **<n><n>";
inline constexpr const char* kPrev = "/emit <n><n>** Playing Previous Winamp Song **<n><n>";
inline constexpr const char* kShuff = "/emit <n><n>** Winamp Song Shuffle Toggled on/off **<n><n>";
inline constexpr const char* kTag = "/emit <n><n>** Opening Winamp Mp3 ide info **<n><n>";
inline constexpr const char* kAdd = "/emit <n><n>** Wianmp Add File Dialog opened **<n><n>";
inline constexpr const char* kVolUp = "/emit <n><n>** Song Volume Raised up about 7 - 8% **<n><n>";
inline constexpr const char* kVolDown = "/emit <n><n>** Song Volume lowered down about 7 - 8% **<n><n>";
inline constexpr const char* kForward = "/emit <n><n>** Winamp Fastfowarded about 6 - 7% **<n><n>";
inline constexpr const char* kRewind = "/emit <n><n>** Winamp Re-winded about 6 - 7% **<n><n>";
inline constexpr const char* kStart = "/emit <n><n>** Start of Playlist **<n><n>";
inline constexpr const char* kFinish = "/emit <n><n>** End of Playlist **<n><n>";

// The voice-bar replies name the toggle word in quotes; kVox2 names vox and kMute2 names mute, not
// their own words.
inline constexpr const char* kVox =
    "/emit <n><n>** YahELite VoxBar Locked/Unlocked ** 'use /ex vox to toggle on/off'<n><n>";
inline constexpr const char* kVox2 =
    "/emit <n><n>** YahELite YahVox Locked/Unlocked ** 'use /ex vox to toggle on/off'<n><n>";
inline constexpr const char* kMute =
    "/emit <n><n>** YahELite VoxBar Muted/UnMuted ** 'use /ex mute to toggle on/off'<n><n>";
inline constexpr const char* kMute2 =
    "/emit <n><n>** YahELite YahVox Muted/UnMuted ** 'use /ex mute to toggle on/off'<n><n>";
// Automatic-mode replies come in engaged and disengaged pairs, one pair for song posting and one
// for song status.
inline constexpr const char* kAuto = "/emit <n><n>** Auto Post engaged **<n><n>";
inline constexpr const char* kNoAuto = "/emit <n><n>** Auto Post Disengaged **<n><n>";
inline constexpr const char* kAutoStat = "/emit <n><n>** Auto Yahoo! Song status engaged **<n><n>";
inline constexpr const char* kNoStat = "/emit <n><n>** Auto Yahoo! Song status Disengaged **<n><n>";

inline constexpr const char* kCls = "/emit <n><n>** Melowisp and Winamp Successfully Closed **<n><n>";
// kSys and kRes each name the other's word, so each reply tells how to undo it.
inline constexpr const char* kSys = "/emit <n><n>** Minimised To System Tray **  /ex res to restore **<n><n>";
inline constexpr const char* kRes =
    "/emit <n><n>** Restored from System Tray **  /ex sys to Return to System Tray **<n><n>";
inline constexpr const char* kHide = "/emit <n><n>** Hidden Mode **<n><n>";
inline constexpr const char* kShow = "/emit <n><n>** Visible Mode **<n><n>";

inline constexpr const char* kVerLine =
    "/emit <n><n>** Melowisp Version 1.0.1.0 By Tavrin on YahELite %VER% **<n><n>";
// No /emit: it begins with ': ' and is typed as a plain chat line after the /emit version line.
inline constexpr const char* kVerChatLine = ": ** Currently using Melowisp Version 1.0.1.0 By Tavrin **";

// The command list is typed text only. A word added to the command table does not appear here, and
// test, both, sys, res, volup and voldo are not in it. This first line ends without a <n> break.
inline constexpr const char* kHelpLine1 =
    "/emit <n>"
    "<n>"
    "Melowisp Commands List<n>"
    "<n>"
    "o-  /ex play  -   Play Current Song<n>"
    "o-  /ex stop  -  Stop Current Song<n>"
    "o-  /ex pause  -  Pause Current Song<n>"
    "o-  /ex skip  -  skip Current Song<n>"
    "o-  /ex prev  -  Go back to previous Song<n>"
    "o-  /ex rw  -  Rewind Current Song 7 - 10%<n>"
    "o-  /ex fw  -  Fastfoward Current Song 7 - 10%<n>"
    "o-  /ex shuff  -  Toggle Song shuffle<n>"
    "o-  /ex auto  -  Auto Song Post<n>"
    "o-  /ex noauto  -  Turn off auto Song post<n>"
    "o-  /ex autostat  -  Auto Song status<n>"
    "o-  /ex nostat  -  Turn off auto Status<n>"
    "o-  /ex post  -  Post Song to Chat<n>"
    "o-  /ex hide  -  Hide Melowisp<n>"
    "o-  /ex show  -  Unhide Melowisp<n>"
    "o-  /ex spam  -  Post Melowisp URL<n>"
    "o-  /ex vox  -  Lock VoxBar<n>"
    "o-  /ex vox2  -  Lock YahVox<n>"
    "o-  /ex mute  -  Mute VoxBar<n>"
    "o-  /ex mute2  -  Mute YahVox<n>"
    "o-  /ex marquee  -  Song shown in marquee<n>"
    "o-  /ex help  -  Show Commands list<n>"
    "o-  /ex add  -  Add file dialog in winamp<n>"
    "o-  /ex tag  -  Open ide tag editor<n>"
    "o-  /ex away  -  Set status as Song";

// The second line starts with '/emit ' directly before its first entry and goes on from stats to
// finish.
inline constexpr const char* kHelpLine2 =
    "/emit o-  /ex stats  -  Show some stats on Winamp<n>"
    "o-  /ex cls  -  Close Winamp and Melowisp Fast<n>"
    "o-  /ex ver  -  Melowisp Version<n>"
    "o-  /ex credit  -  Show Melowisp Credits<n>"
    "o-  /ex post2  -  Post song into chat with Tracknumber<n>"
    "o-  /ex post3  -  Post track into chat with font attributes<n>"
    "o-  /ex start  -  Jump to start of playlist<n>"
    "o-  /ex finish  -  Jump to end of Playlist<n>";

// No /emit: it is posted as an ordinary chat message, the link included as written.
inline constexpr const char* kSpamLine =
    "Get Melowisp the Winamp YahELite chat client Extension that lets you control winamp from "
    "your chat screen with commands to set your status as current song and post current song to "
    "the chatroom and much more at https://melowisp.example.org/ :)";

// Each credit is a name in parentheses and its thanks, each followed by two breaks.
inline constexpr const char* kCreditLine =
    "/emit <n><n>** Melowisp Credits **<n><n>"
    "( Me )  Tavrin -  After many rewrites it here :P<n><n>"
    "( Quillfeather )  -  Thanks to the makers of YahELite, the best chat client around<n><n>"
    "( Pebblestone )  -  Thanks for testing every build<n><n>"
    "( Marlowind )  -  Thanks for the late-night testing sessions<n><n>";

}  // namespace mw::replies
