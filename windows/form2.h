// Form2, the settings window: the three post texts the user may edit. Set
// Post copies them into the main window's fields; Cancel does not. It is
// created on first use, kept while hidden and destroyed by its close box.
#pragma once

#include <string>

#include "platform/desktop.h"
#include "windows/form1.h"
#include "windows/tool_window.h"

namespace mw {

inline constexpr const char* kSettingsCaption = "Settings";

// The three texts live in the window's fields: Text1 "Stat" (starts as
// "\:D/ Jamming to " with a trailing blank), Text2 "Song / Title" and Text3
// "Initial  Message" (both start as the default fade).
struct Form2 {
  platform::Hwnd hwnd = 0;
  platform::Hwnd text1Field = 0, text2Field = 0, text3Field = 0;
  ToolWindowState toolWindow;
};

// The settings window of the run, or nullptr while there is none.
Form2* SettingsWindow();
// Creates the settings window if there is none, then shows it.
void ShowSettingsWindow(Form1& form1);
// Closes it if it is open (its close box, or the program's shutdown).
void CloseSettingsWindow();

void SetPost_Click(Form1& form1);
void Cancel_Click(Form1& form1);

}  // namespace mw
