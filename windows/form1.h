// Form1, the main window, and the state that every part of the program reads
// and writes by name: the mailbox, the registration line, the post texts, the
// title and percentage boxes, and the five timers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/chat_link.h"
#include "platform/desktop.h"
#include "windows/timer.h"
#include "windows/tool_window.h"

namespace mw {

inline constexpr const char* kDefaultFade = "<fade #fc0000,#c80034,#880070,#0400f4>";
inline constexpr const char* kMainCaption = "Melowisp";

struct Form1 {
  platform::Hwnd hwnd = 0;
  platform::Hwnd label1Field = 0;  // the visible fields of Label1 and Text2
  platform::Hwnd text2Field = 0;
  ToolWindowState toolWindow;

  std::string Edit1 = "Dialog";            // mailbox: last command word received
  ChatOrigin Edit1From;                    // the chat client (and window) it came from
  std::string Label1 = "/*";               // the registration line, once loaded
  std::string Text1 = "\\:D/ Jamming to";  // stat text
  std::string Text2 = "/";                 // title shown
  std::string Text3;                       // percentage played
  std::int32_t text3PositionMs = -1;       // the position it was read from
  std::string Text4 = kDefaultFade;        // opening markup of a post
  std::string Text5 = kDefaultFade;        // opening markup of the title

  Timer Timer1{1, 1, true};     // command poll
  Timer Timer2{2, 200, true};   // title display
  Timer Timer3{3, 2, false};    // percentage played
  Timer Timer4{4, 1, false};    // automatic post
  Timer Timer5{5, 1, false};    // automatic status
  // Where the automatic post and status go: where "auto" and "autostat" came from.
  ChatOrigin Timer4From, Timer5From;

  std::array<Timer*, 5> Timers() { return {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5}; }
  Timer* TimerById(unsigned id);
};

// The state as "name value" lines, in a fixed order: the state fields, the
// timers' enabled flags and whether the main window is visible.
std::vector<std::string> StateLines(Form1& form, bool visible);

}  // namespace mw
