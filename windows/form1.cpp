/*
 * Looks up a main-window timer by its identifier and turns the shared state into "name value"
 * lines for StateLines, with the timers numbered from 1.
 */
#include "windows/form1.h"

namespace mw {

Timer* Form1::TimerById(unsigned id) {
  for (Timer* t : Timers())
    if (t->Id() == id) return t;
  return nullptr;
}

std::vector<std::string> StateLines(Form1& form, bool visible) {
  std::vector<std::string> lines = {
      "Edit1 " + form.Edit1, "Label1 " + form.Label1, "Text1 " + form.Text1,
      "Text2 " + form.Text2, "Text3 " + form.Text3,   "Text4 " + form.Text4,
      "Text5 " + form.Text5,
  };
  int n = 1;
  // The numbers follow the order of Timers(), so a disabled Timer3 reads "Timer3 off".
  for (Timer* t : form.Timers()) lines.push_back("Timer" + std::to_string(n++) + (t->Enabled() ? " on" : " off"));
  lines.push_back(std::string("Visible ") + (visible ? "yes" : "no"));
  return lines;
}

}  // namespace mw
