/*
 * Runs the program's main window. The constructor sets the five timer handlers, creates the
 * window, registers the state-query and taskbar-restart messages, builds the controls and loads
 * the form. Form1WndProc then routes that window's timer, close, command and registered messages.
 * Closing goes through wm::Close: it unloads the form, sets hwnd to 0 so Loaded turns false,
 * destroys the window and asks the desk to quit. RunEventLoop and the destructor both stop on that
 * flag. The running pointer lets the window procedure, a plain function, reach the Program.
 */
#include "commands/program.h"

#include <string>

#include "announcer/auto_timers.h"
#include "commands/dispatcher.h"
#include "host/mirc_link.h"
#include "host/yhlt.h"
#include "platform/lifetime.h"
#include "platform/messages.h"
#include "announcer/song_lines.h"
#include "windows/devil.h"
#include "windows/form1_buttons.h"
#include "windows/layout.h"
#include "windows/form2.h"
#include "winamp/winamp.h"

namespace mw {

using platform::Desk;

namespace {
// Set by the constructor and cleared by the destructor of the same object; while it is null, every
// message goes to the default procedure.
Program* running = nullptr;

constexpr const char* kWinampMissingTitle = "NOTICE!!";
constexpr const char* kWinampMissingNotice =
    "Melowisp has detected that winamp is not open or not present on your system\r    \r"
    "Please Open or Download Winamp to use this YahELite Extension";
}  // namespace

platform::LResult Form1WndProc(platform::Hwnd hwnd, std::uint32_t msg, platform::WParam w,
                               platform::LParam l) {
  // Messages for other windows fall through to the default procedure, and so do those that arrive
  // during CreateMainWindow, while form_.hwnd is still 0.
  if (running && hwnd == running->form_.hwnd) {
    Form1& form = running->form_;
    // The tool-window handler sees each message first; when it takes one, its result is returned
    // as it is.
    if (platform::LResult result = 0;
        HandleToolWindowMessage(FormKind::Main, form.toolWindow, hwnd, msg, w, l, &result))
      return result;
    if (msg == wm::Timer) {
      // wParam is the timer id; an id that no timer owns is still answered with 0.
      if (Timer* timer = form.TimerById(static_cast<unsigned>(w))) timer->Tick();
      return 0;
    }
    if (msg == wm::Close) {
      // Unload runs while hwnd is still set. hwnd then goes to 0 before DestroyWindow, so messages
      // sent during destruction reach the default procedure and Loaded is already false.
      Form_Unload(form);
      form.hwnd = 0;
      Desk().DestroyWindow(hwnd);
      Desk().Quit();
      return 0;
    }
    if (msg == wm::Command) {
      // The low 16 bits of wParam are the control id; unknown ids are swallowed and answered with
      // 0.
      switch (static_cast<int>(w & 0xFFFF)) {
        case kAutoId: Auto_Click(form); break;
        case kCopyId: Copy_Click(form); break;
        case kEditId: Edit_Click(form); break;
        case kHelpId: Help_Click(form); break;
        case kText2Id: Text2_Click(form); break;
        default: break;
      }
      return 0;
    }
    // The test against 0 keeps an id that was never registered from matching a message numbered 0.
    if (msg == running->taskbarCreatedId_ && msg != 0) {
      RestoreTrayIcon();
      return 0;
    }
    if (msg == running->stateQueryId_ && msg != 0) {
      running->AnswerStateQuery(static_cast<platform::Hwnd>(w), static_cast<std::uint32_t>(l));
      return 1;
    }
  }
  return Desk().DefWindowProc(hwnd, msg, w, l);
}

Program::Program() {
  running = this;
  platform::BeginLifetime();
  ResetTrayIcon();
  // The handlers are set before the window exists; the timers are attached to it only after the
  // controls are built.
  form_.Timer1.SetHandler([this] { Timer1_Timer(form_); });
  form_.Timer2.SetHandler([this] { Timer2_Timer(form_); });
  form_.Timer3.SetHandler([this] { Timer3_Timer(form_); });
  form_.Timer4.SetHandler([this] { Timer4_Timer(form_); });
  form_.Timer5.SetHandler([this] { Timer5_Timer(form_); });
  form_.hwnd = Desk().CreateMainWindow(kMainCaption, kForm1Width, kForm1Height, Form1WndProc);
  stateQueryId_ = Desk().RegisterWindowMessage(kStateQueryName);
  // Explorer broadcasts it from its own integrity level, which may be below
  // the program's.
  taskbarCreatedId_ = Desk().RegisterWindowMessage(kTaskbarCreatedName);
  Desk().AllowMessage(form_.hwnd, taskbarCreatedId_);
  BuildForm1Controls(form_);
  for (Timer* timer : form_.Timers()) timer->Attach(form_.hwnd);
  Form_Load(form_);
  // Label1, as Form_Load left it, is sent to its field.
  Desk().SendMessage(form_.label1Field, wm::SetText, 0, reinterpret_cast<platform::LParam>(form_.Label1.c_str()));
  // If hwnd is already 0 here, the window is never shown.
  if (Loaded()) Desk().ShowWindow(form_.hwnd, true);
}

Program::~Program() {
  // Closing goes through the message path, so Form_Unload runs there and only while the window is
  // still loaded.
  if (Loaded()) Close();
  if (running == this) running = nullptr;
}

void Program::RunEventLoop() {
  while (Loaded()) {
    // Loaded is tested between the pump and the wait, so a close handled while pumping ends the
    // loop without one more wait.
    Desk().PumpEvents(1e300);
    if (!Loaded()) break;
    Desk().WaitForEvents(1e300);
  }
}

void Program::Close() {
  if (Loaded()) Desk().SendMessage(form_.hwnd, wm::Close, 0, 0);
}

void Program::AnswerStateQuery(platform::Hwnd asker, std::uint32_t tag) {
  std::string text;
  // One text line per state line, each ended by '\n'; whether the window is visible is part of the
  // state.
  for (const std::string& line : StateLines(form_, Desk().IsWindowVisible(form_.hwnd))) {
    text += line;
    text += '\n';
  }
  // Any program may ask, naming any window: the answer waits for nothing the
  // asker does, so that a stream of queries costs the program only the
  // lines it makes.
  Desk().HandOverAnswer(asker, tag, text);
}

// The extension channel, then the DDE server through which mIRC hands its
// words over.
void Form_Load(Form1& form) {
  SetupExtension(form);
  StartMircLink();
  Desk().MakeTopmost(form.hwnd);
  // A missing player only warns: loading goes on, and the window is still shown afterwards.
  if (!IsPlayerThere()) Desk().MessageBox(form.hwnd, kWinampMissingNotice, kWinampMissingTitle);
}

void Form_Unload(Form1& form) {
  platform::BeginShutdown();  // every wait in progress ends; nothing more reaches another program
  StopMircLink();
  RemoveTrayIcon();
  for (Timer* timer : form.Timers()) timer->SetEnabled(false);
  CloseSettingsWindow();
}

}  // namespace mw
