// Form2, the settings window: the three post texts the user may edit. Set
// Post copies them into the main window's fields; Cancel does not. It is
// created on first use, kept while hidden and destroyed by its close box.
#pragma once

#include <string>

#include "platform/desktop.h"
#include "windows/form1.h"

namespace mw {

inline constexpr const char* kSettingsCaption = "Settings";

struct Form2 {
  platform::Hwnd hwnd = 0;
  std::string Text1 = "\\:D/ Jamming to ";  // "Stat" (ends with a blank)
  std::string Text2 = kDefaultFade;        // "Song / Title"
  std::string Text3 = kDefaultFade;        // "Initial  Message"
};

// The settings window of the run, or nullptr while there is none.
Form2* SettingsWindow();
// Creates the settings window if there is none, then shows it.
void ShowSettingsWindow();
// Closes it if it is open (its close box, or the program's shutdown).
void CloseSettingsWindow();

void SetPost_Click(Form1& form1);
void Cancel_Click(Form1& form1);

}  // namespace mw
