// The program: its main window Form1, loaded at start and closed at the end.
// Form_Load connects it to the chat client; Form_Unload stops everything.
#pragma once

#include <cstdint>

#include "platform/desktop.h"
#include "windows/form1.h"

namespace mw {

// Name of the message with which a test desk asks the running program for its
// state: wParam the asking window, lParam the query's tag. The answer, the
// state lines, is handed over as the desktop hands over every answer
// (Desktop::HandOverAnswer).
inline constexpr const char* kStateQueryName = "Melowisp.StateQuery";

class Program {
 public:
  // Creates the main window, runs Form_Load, then shows the window.
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Form1& form() { return form_; }
  // False once the main window has closed.
  bool Loaded() const { return form_.hwnd != 0; }
  // Handles events until the main window has closed.
  void RunEventLoop();
  // The main window's close box.
  void Close();

 private:
  friend platform::LResult Form1WndProc(platform::Hwnd, std::uint32_t, platform::WParam,
                                        platform::LParam);
  void AnswerStateQuery(platform::Hwnd asker, std::uint32_t tag);

  Form1 form_;
  std::uint32_t stateQueryId_ = 0;
  std::uint32_t taskbarCreatedId_ = 0;  // the notification area started again
};

void Form_Load(Form1& form);
void Form_Unload(Form1& form);

}  // namespace mw
