// A timer of a window: an interval, an enabled flag and a tick handler.
// The desktop only delivers WM_TIMER; the rule that a tick handler never runs
// nested in itself lives here: while one run of the handler is in progress,
// ticks of the same timer that fall due are dropped.
#pragma once

#include <functional>

#include "platform/desktop.h"

namespace mw {

class Timer {
 public:
  Timer(unsigned id, unsigned intervalMs, bool enabledAtStart)
      : id_(id), interval_(intervalMs), enabled_(enabledAtStart) {}

  void SetHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }
  // Binds the timer to its window; starts it if it is enabled.
  void Attach(platform::Hwnd owner);
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  unsigned Id() const { return id_; }
  unsigned Interval() const { return interval_; }
  // A new interval, from the next tick on.
  void SetInterval(unsigned intervalMs);
  // One WM_TIMER for this timer.
  void Tick();

  // A timer whose ticks would do nothing until something changes may rest:
  // it stays enabled but the desktop stops delivering its ticks. Wake makes
  // it tick again, the first time at once.
  void Rest();
  void Wake();

 private:
  unsigned id_;
  unsigned interval_;
  bool enabled_;
  bool inTick_ = false;
  bool resting_ = false;
  bool suspended_ = false;  // ticks held back while the handler runs
  platform::Hwnd owner_ = 0;
  std::function<void()> onTick_;
};

}  // namespace mw
