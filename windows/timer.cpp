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
  if (!owner_) return;
  if (enabled_)
    platform::Desk().SetTimer(owner_, id_, interval_);
  else
    platform::Desk().KillTimer(owner_, id_);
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

void Timer::Tick() {
  if (!enabled_ || inTick_ || !onTick_) return;
  inTick_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inTick_};
  onTick_();
}

}  // namespace mw
