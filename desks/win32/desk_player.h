// The stand-in player as a real window of class "Winamp v1.x", on a thread
// of its own so that it can hang (stop answering) while the rest of the desk
// goes on.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/win32/windows_api.h"
#include "desks/scenario/script.h"
#include "desks/standins/player.h"

namespace mw::desk {

class DeskPlayer {
 public:
  DeskPlayer(standins::Reporter report, std::function<double()> clock);
  ~DeskPlayer();

  bool IsOpen() const { return open_; }
  // False for what the real window system cannot be made to do (refuse posts).
  bool Apply(const scenario::PlayerAction& action);
  // Returns once the player has handled what was posted to it so far (at
  // most a tenth of a second; at once while it hangs): what another stand-in
  // reports after this came after those commands.
  void CatchUp();

 private:
  void Run();
  void ShowCaption();
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);

  std::mutex mutex_;
  standins::Player logic_;
  std::thread thread_;
  HWND window_ = nullptr;
  HANDLE ready_ = nullptr;
  HANDLE unhang_ = nullptr;  // set while the player answers
  std::atomic<bool> open_{false};
  std::string shown_;  // the caption on screen (player thread)
};

}  // namespace mw::desk
