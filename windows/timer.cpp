#include "windows/timer.h"

#include "platform/messages.h"

namespace mw {

void Timer::Attach(platform::Hwnd owner) {
  owner_ = owner;
  if (enabled_ && owner_) platform::Desk().SetTimer(owner_, id_, interval_);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  resting_ = false;
  suspended_ = false;
  if (!owner_) return;
  if (enabled_)
    platform::Desk().SetTimer(owner_, id_, interval_);
  else
    platform::Desk().KillTimer(owner_, id_);
}

void Timer::SetInterval(unsigned intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  if (enabled_ && !resting_ && !suspended_ && owner_) platform::Desk().SetTimer(owner_, id_, interval_);
}

void Timer::Rest() {
  if (!enabled_ || resting_ || !owner_) return;
  resting_ = true;
  platform::Desk().KillTimer(owner_, id_);
}

void Timer::Wake() {
  if (!resting_) return;
  resting_ = false;
  platform::Desk().SetTimer(owner_, id_, interval_);
  platform::Desk().PostMessage(owner_, wm::Timer, id_, 0);
}

// A tick that comes while the handler still runs (it is waiting) is
// dropped, and so would be every later one until it returns: the desktop
// stops delivering them meanwhile and starts again once it has returned,
// with the tick that is due by then at once.
void Timer::Tick() {
  if (!enabled_ || !onTick_) return;
  if (inTick_) {
    if (!suspended_ && !resting_ && owner_) {
      suspended_ = true;
      platform::Desk().KillTimer(owner_, id_);
    }
    return;
  }
  inTick_ = true;
  struct Reset {
    Timer& timer;
    ~Reset() {
      timer.inTick_ = false;
      if (!timer.suspended_) return;
      timer.suspended_ = false;
      if (!timer.enabled_ || timer.resting_ || !timer.owner_) return;
      platform::Desk().SetTimer(timer.owner_, timer.id_, timer.interval_);
      platform::Desk().PostMessage(timer.owner_, wm::Timer, timer.id_, 0);
    }
  } reset{*this};
  onTick_();
}

}  // namespace mw
