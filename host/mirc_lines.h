// The lines the program writes for YahELite, as mIRC is to take them: each
// YahELite line becomes the mIRC commands or messages that do the same, and
// YahELite's markup becomes mIRC's control characters. Nothing here talks to
// mIRC (mirc_link.h does); it is text in, text out.
//
// Nothing in a line is ever run by mIRC but the program's own command word at
// its start: every command goes with one "/" (mIRC evaluates nothing in such
// a line: "$", "%" and "|" stay as they are) and with "!" before its name (a
// user's alias of the same name cannot take it over); a chat line goes as
// plain text; CR, LF and NUL, which would end a line early, become blanks;
// and no line starts with "//".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mw {

// The method bits of WM_MCOMMAND's wParam.
inline constexpr unsigned kMircTyped = 1;       // as typed in the window's edit box and entered
inline constexpr unsigned kMircPlainText = 2;   // the same, but sent as plain text, nothing run
inline constexpr unsigned kMircFloodCheck = 4;  // through mIRC's flood protection
inline constexpr unsigned kMircUnicode = 8;     // the text is UTF-16

// What the program shows the user in place of YahELite's marquee.
inline constexpr const char* kMircNoMarquee = "** mIRC has no marquee **";

// One line for mIRC: its text as typed into a window's edit box (UTF-8),
// and the method it goes with.
struct MircLine {
  std::string text;
  unsigned method = 0;
  bool operator==(const MircLine&) const = default;
};

struct MircLines {
  std::vector<MircLine> lines;
  bool registration = false;  // a YahELite "/extend" line: the registration takes its place
};

// A YahELite line in mIRC's terms. `version` is what mIRC's $version gave
// ("" while it is not known): it fills in "%VER%".
MircLines TranslateForMirc(std::string_view line, std::string_view version);

// Whether the line asks for mIRC's version ("%VER%").
bool NeedsMircVersion(std::string_view line);

// One displayed stretch of text, its markup as mIRC's control characters:
// a fade as a gradient of mIRC's colours, bold, italic and underline, fonts
// dropped, any other tag kept as typed.
std::string MircMarkup(std::string_view text);

// mIRC's 16 standard colours, 0 to 15, as 0xRRGGBB.
inline constexpr unsigned kMircColours[16] = {0xFFFFFF, 0x000000, 0x00007F, 0x009300, 0xFF0000, 0x7F0000,
                                              0x9C009C, 0xFC7F00, 0xFFFF00, 0x00FC00, 0x009393, 0x00FFFF,
                                              0x0000FC, 0xFF00FF, 0x7F7F7F, 0xD2D2D2};

}  // namespace mw
