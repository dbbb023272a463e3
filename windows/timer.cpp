#include "windows/timer.h"

namespace mw {

void Timer::Attach(platform::Hwnd owner) {
  owner_ = owner;
  if (enabled_ && owner_) platform::Desk().SetTimer(owner_, id_, interval_);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!owner_) return;
  if (enabled_)
    platform::Desk().SetTimer(owner_, id_, interval_);
  else
    platform::Desk().KillTimer(owner_, id_);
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
