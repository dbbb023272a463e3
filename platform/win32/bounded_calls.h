// Calls into the system that wait on another program and have no limit of
// their own, made on a worker thread so that the window thread waits for
// them a bounded time only:
// - Shell_NotifyIcon: the notification area's answer (under Wine it waits
//   for as long as the notification area takes);
// - EnableWindow on another program's window: that window's WM_ENABLE;
// - EmptyClipboard: the clipboard's last owner's WM_DESTROYCLIPBOARD.
// Each kind has a worker of its own, which runs its calls in the order they
// were handed over. The window thread waits for a call kPeerTimeoutMs at
// most, taking the messages sent to it meanwhile as SendMessageTimeout
// does, and not at all while a call handed over before it is still waiting
// on its program: the new call waits in the worker's queue instead (the
// oldest waiting call gives way beyond platform::kMaxWaitingPeerCalls). So
// a stream of calls costs the window thread at most kPeerTimeoutMs each,
// its other messages handled between them, and nothing once the other
// program is behind.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/win32/windows_api.h"

namespace mw::win32 {

class BoundedCalls {
 public:
  BoundedCalls();
  // A worker held up by another program is left behind, and the process
  // ends it; its state is its own, so nothing it touches goes away. One
  // that is not is given kPeerTimeoutMs to make what it was handed.
  ~BoundedCalls();
  BoundedCalls(const BoundedCalls&) = delete;
  BoundedCalls& operator=(const BoundedCalls&) = delete;

  // Hands the call to the worker and waits as above: Done or Failed when it
  // ran in that time and returned true or false; Pending when it waits in
  // the worker's queue or is still running, and is made once its turn comes.
  enum class Outcome { Done, Failed, Pending };
  Outcome Try(std::function<bool()> call);
  // As Try: true for Done alone.
  bool Run(std::function<bool()> call) { return Try(std::move(call)) == Outcome::Done; }

  struct Worker;

 private:
  std::shared_ptr<Worker> worker_;
  HANDLE thread_ = nullptr;
};

}  // namespace mw::win32
