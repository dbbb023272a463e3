// Window words: the action first, then the reply, typed exactly as written
// ("<n>" is the chat client's line break).
#include "commands/words.h"
#include "host/chat_output.h"
#include "platform/lifetime.h"
#include "platform/messages.h"
#include "windows/devil.h"
#include "winamp/winamp.h"

namespace mw::words {

using platform::Desk;

// Closing the main window runs the shutdown (tray icon removed, timers
// stopped, settings window closed); the player is told to close after that,
// and the reply comes last: the command's own steps, the only ones that run
// after shutdown.
void Cls(Form1& form) {
  const platform::ClosingSteps closing;
  if (form.hwnd) Desk().SendMessage(form.hwnd, wm::Close, 0, 0);
  CloseWinamp();
  PostToChat("/emit <n><n>** Melowisp and Winamp Successfully Closed **<n><n>");
}

void Sys(Form1& form) {
  AddTrayIcon(form.hwnd, "Melowisp", Desk().ProgramIcon());
  HideForm(form.hwnd);
  PostToChat("/emit <n><n>** Minimised To System Tray **  /ex res to restore **<n><n>");
}

void Res(Form1& form) {
  RemoveTrayIcon();
  Desk().ShowWindow(form.hwnd, true);
  PostToChat("/emit <n><n>** Restored from System Tray **  /ex sys to Return to System Tray **<n><n>");
}

void Hide(Form1& form) {
  HideForm(form.hwnd);
  PostToChat("/emit <n><n>** Hidden Mode **<n><n>");
}

void Show(Form1& form) {
  Desk().ShowWindow(form.hwnd, true);
  PostToChat("/emit <n><n>** Visible Mode **<n><n>");
}

}  // namespace mw::words
