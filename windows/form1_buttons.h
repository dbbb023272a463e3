// What the main window's four buttons do when clicked.
#pragma once

#include "windows/form1.h"

namespace mw {

inline constexpr const char* kHelpTitle = "Help -  Tavrin ";
extern const char* const kHelpText;

void Auto_Click(Form1& form);  // registers the program with every chat client that runs
void Copy_Click(Form1& form);  // puts the registration line on the clipboard
void Edit_Click(Form1& form);  // hides the main window, shows the settings window
void Help_Click(Form1& form);  // the help box

}  // namespace mw
