// The controls of the program's two windows: identifiers, places in twips
// (left, top, width, height in the window's client area) and creation in
// tab order, at the screen's real resolution.
#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace mw {

// Controls of Form1.
inline constexpr int kFrame1Id = 101, kLabel1Id = 102, kText2Id = 103, kFrame2Id = 104;
inline constexpr int kEditId = 11, kCopyId = 12, kHelpId = 13, kAutoId = 14;
// Controls of Form2.
inline constexpr int kSetPostId = 21, kCancelId = 22;
inline constexpr int kStatFrameId = 201, kSongFrameId = 202, kInitialFrameId = 203;
inline constexpr int kStatFieldId = 31, kSongFieldId = 32, kInitialFieldId = 33;

// A control by the name the user knows it by: Auto, Copy, Edit, Help, Title
// (main window); SetPost, Cancel, and the fields Stat, Initial, Song
// (settings window).
struct ControlRef {
  bool settingsWindow;
  int id;
  bool button;  // clicked as a button; else a field
};
bool FindControlByName(std::string_view name, ControlRef* ref);

// Twips (1/1440 inch) to pixels at dpi, to the nearest pixel.
int TwipsToPixels(int twips, int dpi);

struct Form1;
struct Form2;
// Creates the window's controls; keeps the fields' windows in the form.
void BuildForm1Controls(Form1& form);
void BuildForm2Controls(Form2& form);

}  // namespace mw
