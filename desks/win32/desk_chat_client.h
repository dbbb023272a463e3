// The stand-in chat client as real windows: a main window of class
// "yahelite:class" holding a drop-down combo box, whose edit box takes the
// keyboard focus whenever the main window is activated. Like a real chat
// client it has a thread of its own that does nothing but handle its
// windows' messages, so it answers the program at once whatever the rest of
// the desk is doing; the desk's requests run on that thread.
//
// Its windows keep their text in the system code page (ANSI windows), as
// the real chat client's do, unless it is made as a Unicode client. Either
// way it sends commands in the system code page.
#pragma once

#include <string>

#include "desks/win32/window_thread.h"
#include "platform/win32/windows_api.h"
#include "desks/standins/chat_client.h"

namespace mw::desk {

class DeskChatClient final : public standins::ChatClientWindows {
 public:
  DeskChatClient(const std::string& title, bool unicode, standins::Reporter report);
  ~DeskChatClient() override;

  HWND MainWindow() const { return main_; }
  void SetEntersNeeded(int n);
  void RemoveInput();
  void SetHung(bool on) { thread_.Hang(on); }
  // The user types text into the input (replacing it) and presses Enter.
  void UserEnters(const std::string& text);

  bool HasInput() override;
  std::string InputText() override;
  void ClearInput() override;
  void SendCommand(std::string_view windowClass, std::string_view title, std::string_view word) override;

 private:
  void Create(const std::string& title, bool unicode);
  static LRESULT CALLBACK MainProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);

  standins::ChatClient logic_;
  HWND main_ = nullptr, combo_ = nullptr, edit_ = nullptr;
  WNDPROC editDefault_ = nullptr;
  WindowThread thread_;
};

}  // namespace mw::desk
