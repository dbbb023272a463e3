// The stand-in mIRC as windows of the simulated desktop: a main window of
// class "mIRC", and a status window and a window for each channel inside it,
// each with a handle of its own. WM_MCOMMAND and WM_MEVALUATE to any of them
// are read from the block they name, as mIRC opens it by name. While its
// alias pokes Melowisp it takes no message, as mIRC's window thread takes
// none until its side of the conversation is over.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "desks/scenario/script.h"
#include "desks/standins/mirc.h"
#include "platform/sim/sim_desktop.h"

namespace mw::sim {

inline constexpr ProcessId kMircProcess = 5;

class SimMirc final : public standins::MircWindows {
 public:
  SimMirc(SimDesktop& desk, standins::Reporter report, standins::Mirc::Aliases aliases,
          ProcessId process = kMircProcess);
  ~SimMirc() override;

  Hwnd MainWindow() const { return main_; }
  standins::Mirc& Logic() { return logic_; }
  // Its status window or a channel's window; 0 when it has none of that name.
  Hwnd WindowNamed(const std::string& window) const;
  // Any mirc directive but open, close and hang; nothing while it hangs.
  void Apply(const scenario::MircAction& action);
  void SetHung(bool on);

  std::string HandleOf(const std::string& window) override;
  void PokeDde(std::string_view service, std::string_view topic, std::string_view item, std::string_view text,
               const std::function<void(Poke)>& answered) override;

 private:
  std::optional<LResult> Handle(Hwnd, std::uint32_t msg, WParam, LParam);
  Hwnd MakeWindow(const char* windowClass, const std::string& name);
  // Its windows answer nothing while it hangs or pokes.
  void SetAnswering();

  SimDesktop& desk_;
  standins::Mirc logic_;
  ProcessId process_;
  Hwnd main_ = 0;
  std::map<Hwnd, std::string> names_;    // the status window and the channels' windows
  std::map<std::string, Hwnd> windows_;  // by name
  bool hung_ = false, poking_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the end of a poke still queued
};

}  // namespace mw::sim
