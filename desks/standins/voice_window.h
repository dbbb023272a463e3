// The stand-in voice window's behaviour, shared by both desktops: a window of
// class "yahvox:class" whose "static" children record what reaches them. A
// complete click (button down, then up) on child K reports "vox left K" or
// "vox right K"; child K becoming enabled reports "vox enable K".
#pragma once

#include <cstdint>
#include <map>

#include "desks/standins/chat_client.h"

namespace mw::standins {

class VoiceWindow {
 public:
  explicit VoiceWindow(Reporter report) : report_(std::move(report)) {}

  // A mouse message to static child k (from 1).
  void OnMouse(int k, std::uint32_t msg);
  void OnEnabled(int k, bool enabled);

 private:
  Reporter report_;
  std::map<int, std::uint32_t> pressed_;  // the button down on each child
};

}  // namespace mw::standins
