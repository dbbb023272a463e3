// The song lines: plain concatenation of literal pieces, the post texts of
// the main window (Text1, Text4, Text5, read afresh for each line), the
// playlist number N and the title T, read from the player when the line is
// composed (box texts first, then N, then T).
#pragma once

#include <string>

#include "windows/form1.h"

namespace mw {

inline constexpr const char* kBuddyStatusSet = "/emit <n><n>** Buddy Status Set **<n><n>";

std::string ComposePostLine(const Form1& form);     // "post"
std::string ComposePost2Line(const Form1& form);    // "post2"
std::string ComposePost3Line(const Form1& form);    // "post3", and the second line of "both"
std::string ComposeStatusLine();                    // "away", "both" and the automatic status
std::string ComposeMarqueeLine();                   // "marquee"
std::string ComposeAutoPostLine(const Form1& form); // the automatic post

// A click on the title box registers the program with every chat client
// that runs, as the Auto button does.
void Text2_Click(Form1& form);

}  // namespace mw
