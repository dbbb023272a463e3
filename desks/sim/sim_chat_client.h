// The stand-in chat client as windows of the simulated desktop: a main window
// of class "yahelite:class", a "combobox" child with an "edit" child that
// takes the key strokes. Its windows keep their text in the desktop's code
// page (ANSI windows), as the real chat client's do, unless it is made as a
// Unicode client; either way it sends commands in that code page.
#pragma once

#include <memory>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "desks/standins/chat_client.h"

namespace mw::sim {

class SimChatClient final : public standins::ChatClientWindows {
 public:
  SimChatClient(SimDesktop& desk, std::string title, bool unicode, standins::Reporter report);
  ~SimChatClient() override;

  Hwnd MainWindow() const { return main_; }
  void SetEntersNeeded(int n) { logic_.SetEntersNeeded(n); }
  // Takes away the combobox and its edit box.
  void RemoveInput();
  // Its windows stop answering messages, or answer again.
  void SetHung(bool on);
  // The user types text into the input (replacing it) and presses Enter.
  void UserEnters(const std::string& text);

  bool HasInput() override;
  std::string InputText() override;
  void ClearInput() override;
  void SendCommand(std::string_view windowClass, std::string_view title, std::string_view word) override;

 private:
  SimDesktop& desk_;
  standins::ChatClient logic_;
  Hwnd main_ = 0, combo_ = 0, edit_ = 0;
};

}  // namespace mw::sim
