// The controls of the program's two windows, one table each: identifiers,
// the names the user knows them by, places in twips (left, top, width,
// height in the window's client area), in tab order. The tables build the
// windows at their monitor's scale and place the controls again when the
// scale changes.
//
// Controls are created in the table's order, which the window system keeps
// as their z-order, but for a frame that names a field: it is created just
// before its field. A screen reader names an edit box after the frame or
// label just before it in the z-order, and frames are no tab stops, so the
// tab order stays the table's.
#pragma once

#include <span>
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

// The client areas, in twips.
inline constexpr int kForm1Width = 3855, kForm1Height = 1620;
inline constexpr int kForm2Width = 3735, kForm2Height = 2400;

enum class FormKind { Main, Settings };

// One control of a window's table.
struct ControlPlace {
  std::string_view name;  // as the user knows it: Auto, Copy, Title, Stat, SetPost, Frame1, ...
  platform::ControlKind kind;
  int id;
  int left, top, width, height;  // twips, in the window's client area
  const char* text;
  bool captionColour = false;
  const char* storedButton = nullptr;  // the name of a button's stored settings
  int label = 0;  // a field: the frame that names it, created just before it
};

// The window's controls in tab order.
std::span<const ControlPlace> ControlsOf(FormKind form);

// A control by the name the user knows it by: Auto, Copy, Edit, Help, Title
// (main window); SetPost, Cancel, and the fields Stat, Initial, Song
// (settings window).
struct ControlRef {
  bool settingsWindow;
  int id;
  bool button;  // clicked as a button; else a field
};
bool FindControlByName(std::string_view name, ControlRef* ref);
// The name of the window's control with this identifier; empty when none.
std::string_view ControlName(FormKind form, int id);

using platform::TwipsToPixels;

struct Form1;
struct Form2;
// Creates the window's controls at its scale; keeps the fields' windows in the form.
void BuildForm1Controls(Form1& form);
void BuildForm2Controls(Form2& form);
// Places every control of the window again, and gives it its font, at dpi.
void PlaceControls(FormKind form, platform::Hwnd window, int dpi);

}  // namespace mw
