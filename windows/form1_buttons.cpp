/*
 * Carries out the main window's button clicks, each acting on the shared Form1: registering Label1
 * with the chat clients, copying it to the clipboard, moving to the settings window, or showing
 * the help box.
 */
#include "windows/form1_buttons.h"

#include "host/chat_clients.h"
#include "windows/devil.h"
#include "windows/form2.h"

namespace mw {

// Each line ends with a carriage return alone.
const char* const kHelpText =
    "===== Melowisp Help =====\r"
    "     \r"
    "YahELite and Winamp must be open for Melowisp to function\r"
    "\r"
    "Press copy then right click text area in yahelite and pick paste\r"
    "\r"
    "Press Enter and you see the message Extension Active on your Screen\r"
    "\r"
    "Extension is now ready to take commands from YahELite.\r"
    "\r"
    "Typing  /ex help  into YahELite will list commands\r"
    "    \r"
    "Any issuses e-mail  help@melowisp.example.org or bugs@melowisp.example.org\r";

// Label1 holds the registration line, which the Copy button also uses.
void Auto_Click(Form1& form) { RegisterEverywhere(form.Label1); }

void Copy_Click(Form1& form) { CopyToClipboard(form.hwnd, form.Label1); }

void Edit_Click(Form1& form) {
  // The main window is hidden rather than closed, so its timers keep running while settings are
  // edited; Set Post or Cancel shows it again.
  HideForm(form.hwnd);
  ShowSettingsWindow(form);
}

void Help_Click(Form1& form) { platform::Desk().MessageBox(form.hwnd, kHelpText, kHelpTitle); }

}  // namespace mw
