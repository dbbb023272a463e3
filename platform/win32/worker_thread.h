// What the program's thread shares with a worker of its own: the lock, and
// the worker's thread. The lock is a critical section, which cannot fail,
// where std::mutex would bring the library's system_error machinery into
// the program for a throw that never happens here.
#pragma once

#include <process.h>

#include <memory>

#include "platform/win32/windows_api.h"

namespace mw::win32 {

class Section {
 public:
  Section() { InitializeCriticalSection(&section_); }
  ~Section() { DeleteCriticalSection(&section_); }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  class Held {
   public:
    explicit Held(Section& s) : s_(s) { EnterCriticalSection(&s_.section_); }
    ~Held() { LeaveCriticalSection(&s_.section_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    Section& s_;
  };

 private:
  CRITICAL_SECTION section_;
};

template <class Worker>
unsigned __stdcall RunSharedWorker(void* arg) {
  auto* owned = static_cast<std::shared_ptr<Worker>*>(arg);
  const std::shared_ptr<Worker> worker = *owned;
  delete owned;
  worker->Run();
  return 0;
}

// A thread that runs worker->Run(), holding the worker for as long as it
// runs, so that a worker the program leaves behind (held up in a call into
// another program) never touches what has gone; nullptr when the system
// started none.
template <class Worker>
HANDLE StartWorkerThread(const std::shared_ptr<Worker>& worker) {
  auto* arg = new std::shared_ptr<Worker>(worker);
  const auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunSharedWorker<Worker>, arg, 0, nullptr));
  if (!thread) delete arg;
  return thread;
}

}  // namespace mw::win32
