// The window system's media sessions on Windows (10, version 1809, and
// later): a worker thread of its own asks the session manager for the
// current session a few times a second and keeps a snapshot of it; requests
// are handed to the same thread. Nothing here waits for another program on
// the caller's thread, and every call into a session has a time limit.
// Where the system has no session manager, the worker finds that out once,
// tries again every so often, and the snapshot stays empty.
//
// The worker starts when the link is first asked: while a player window
// answers everything, the Windows Runtime is never loaded, and the start of
// the program does not share its loader with it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/desktop.h"

namespace mw::win32 {

class MediaSessions {
 public:
  MediaSessions();
  ~MediaSessions();  // stops the worker, waiting a bounded time
  MediaSessions(const MediaSessions&) = delete;
  MediaSessions& operator=(const MediaSessions&) = delete;

  // From the program's thread only (the first call starts the worker).
  // The snapshot; positionReportedAt on the program's monotonic clock.
  platform::MediaSession Current();
  void AwaitFirstLook(double seconds);
  void Request(platform::MediaRequest request, std::int64_t value);

  struct Worker;

 private:
  void Start();

  // Shared with the worker thread, which may outlive this object.
  std::shared_ptr<Worker> worker_;
  void* thread_ = nullptr;
  bool started_ = false;
};

}  // namespace mw::win32
