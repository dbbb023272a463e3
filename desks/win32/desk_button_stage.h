// The standalone button on the test desk: a window of the desk's own, on the
// desk's thread, holding one of the program's button windows and an edit
// box (the rest of the tab order). Its keys go through the program's own
// routing of access keys and dialog keys (platform/win32/dialog_keys.h), the
// Win32 code that only a real desktop can test; it keeps its focus as the
// program's windows do, passes colour changes on to the button, and reports
// as the simulated desktop's stage does (desks/scenario/button_reports.h).
//
// `button TYPE WxH [CAPTION]` places a new button in a new window, shown
// without taking the foreground; `button enabled|visible|checkbox|value`
// set what they say. The mouse, the `key` directive, `focus` and `blur` act
// on the button's input rules directly and are the simulated desktop's.
#pragma once

#include <memory>

#include "desks/scenario/button_action.h"
#include "desks/standins/chat_client.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

class DeskButtonStage {
 public:
  explicit DeskButtonStage(standins::Reporter report);
  ~DeskButtonStage();
  DeskButtonStage(const DeskButtonStage&) = delete;
  DeskButtonStage& operator=(const DeskButtonStage&) = delete;

  // False for a directive the test desk does not carry out.
  bool Apply(const scenario::ButtonAction& action);
  // The stage's window, its button and its edit box (null before the first
  // button).
  HWND Window() const;
  HWND Button() const;
  HWND Other() const;

  struct Placed;  // the windows, and the reports of the button in them

 private:
  standins::Reporter report_;
  std::unique_ptr<Placed> placed_;
};

}  // namespace mw::desk
