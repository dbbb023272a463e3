/*
 * Creates a visible window belonging to another process that reports the keys it receives, and
 * lets a scenario take the foreground with it or make it hold the foreground until Hold(false) or
 * destruction clears that.
 */
#include "desks/sim/sim_decoy.h"

namespace mw::sim {

SimDecoy::SimDecoy(SimDesktop& desk, standins::Reporter report) : desk_(desk), report_(std::move(report)) {
  window_ = desk_.CreateSimWindow(standins::kDecoyClass, standins::kDecoyTitle, 0, kStrangerProcess,
                                  [this](Hwnd, std::uint32_t msg, WParam w, LParam) -> std::optional<LResult> {
                                    // A key the reporter accepts is answered with 0; any other
                                    // message gets no result here.
                                    if (standins::ReportDecoyKey(report_, msg, w)) return 0;
                                    return std::nullopt;
                                  });
  desk_.Window(window_)->visible = true;
}

SimDecoy::~SimDecoy() {
  desk_.SetForegroundHolder(0);
  desk_.DestroyWindow(window_);
}

void SimDecoy::Grab() { desk_.SetForeground(window_); }

void SimDecoy::Hold(bool on) { desk_.SetForegroundHolder(on ? window_ : 0); }

}  // namespace mw::sim
