// Information words: they type text only. Replies are typed exactly as
// written: "<n>" is the chat client's line break, "%VER%" is the chat
// client's to fill in.
#include <string>

#include "commands/words.h"
#include "host/chat_output.h"
#include "winamp/now_playing.h"

namespace mw::words {

namespace {

// Two chat lines. They leave out "test", "both", "sys", "res", "volup" and
// "voldo" ("sys" and "res" name each other in their replies); a new word is
// listed only by editing them, which changes what "help" types.
constexpr const char* kHelpLine1 =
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

constexpr const char* kHelpLine2 =
    "/emit o-  /ex stats  -  Show some stats on Winamp<n>"
    "o-  /ex cls  -  Close Winamp and Melowisp Fast<n>"
    "o-  /ex ver  -  Melowisp Version<n>"
    "o-  /ex credit  -  Show Melowisp Credits<n>"
    "o-  /ex post2  -  Post song into chat with Tracknumber<n>"
    "o-  /ex post3  -  Post track into chat with font attributes<n>"
    "o-  /ex start  -  Jump to start of playlist<n>"
    "o-  /ex finish  -  Jump to end of Playlist<n>";

// Typed as a plain chat line, not an "/emit".
constexpr const char* kSpamLine =
    "Get Melowisp the Winamp YahELite chat client Extension that lets you control winamp from "
    "your chat screen with commands to set your status as current song and post current song to "
    "the chatroom and much more at https://melowisp.example.org/ :)";

constexpr const char* kCreditLine =
    "/emit <n><n>** Melowisp Credits **<n><n>"
    "( Me )  Tavrin -  After many rewrites it here :P<n><n>"
    "( Quillfeather )  -  Thanks to the makers of YahELite, the best chat client around<n><n>"
    "( Pebblestone )  -  Thanks for testing every build<n><n>"
    "( Marlowind )  -  Thanks for the late-night testing sessions<n><n>";

}  // namespace

void Test(Form1&) {
  PostToChat(std::string(" Melowisp YahELite test complete on YahELite %VER% - Winamp Build ") +
             GetWinampVersion());
}

// The song, its elapsed and total time, and the playlist's length, each read
// from the player as the line is composed.
void Stats(Form1&) {
  std::string line = "/emit <n><n>**Stats **<n>Song: ** ";
  line += GetSongTitle();
  line += "<n>Elapsed Time: ** ";
  line += GetElapsedText();
  line += "<n>Tracks Loaded: ** ";
  line += std::to_string(GetPlaylistLength());
  line += "<n>";
  PostToChat(line);
}

void Ver(Form1&) {
  PostToChat("/emit <n><n>** Melowisp Version 1.0.1.0 By Tavrin on YahELite %VER% **<n><n>");
  PostToChat(": ** Currently using Melowisp Version 1.0.1.0 By Tavrin **");
}

void Help(Form1&) {
  PostToChat(kHelpLine1);
  PostToChat(kHelpLine2);
}

void Spam(Form1&) { PostToChat(kSpamLine); }

void Credit(Form1&) { PostToChat(kCreditLine); }

}  // namespace mw::words
