#include "platform/win32/bounded_calls.h"

#include <deque>

#include "platform/desktop.h"
#include "platform/win32/worker_thread.h"

namespace mw::win32 {

struct BoundedCalls::Worker {
  // A call, and whether and how it has run, shared by the window thread and
  // the worker.
  struct Job {
    std::function<bool()> call;
    HANDLE done = nullptr;  // set once it has run
    bool result = false;
    ~Job() {
      if (done) CloseHandle(done);
    }
  };

  Section mutex;
  std::deque<std::shared_ptr<Job>> waiting;
  std::shared_ptr<Job> running;
  // A call was handed over while an earlier one was still being made, and
  // the worker has not been idle since: it is held up by another program.
  bool behind = false;
  bool stop = false;  // the end: the calls handed over are made, then the worker ends
  HANDLE wake = nullptr;  // a call, or the end

  ~Worker() {
    if (wake) CloseHandle(wake);
  }

  void Run() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        const Section::Held lock(mutex);
        if (!waiting.empty()) {
          job = waiting.front();
          waiting.pop_front();
        } else {
          behind = false;
          if (stop) return;
        }
        running = job;
      }
      if (!job) {
        WaitForSingleObject(wake, INFINITE);
        continue;
      }
      job->result = job->call();
      {
        const Section::Held lock(mutex);
        running.reset();
      }
      SetEvent(job->done);
    }
  }
};

namespace {

// Waits for the event until the deadline, handling the messages other
// threads send to this one meanwhile, as a thread inside SendMessageTimeout
// does (posted messages wait).
bool AwaitDone(HANDLE done, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    const DWORD woke = MsgWaitForMultipleObjectsEx(1, &done, left, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_OBJECT_0) return true;
    if (woke != WAIT_OBJECT_0 + 1) return false;  // the time is up, or the wait failed
    MSG m;
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace

// The worker starts with the program, so that no call waits for a thread
// to be made.
BoundedCalls::BoundedCalls() : worker_(std::make_shared<Worker>()) {
  worker_->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (worker_->wake) thread_ = StartWorkerThread(worker_);
}

// At the program's end a worker that is not held up by another program is
// given kPeerTimeoutMs more to make the calls it was handed (the
// notification area's last request, on a machine too busy to make it in
// the window thread's wait); one that is held up is not waited for.
BoundedCalls::~BoundedCalls() {
  bool behind = false;
  {
    const Section::Held lock(worker_->mutex);
    worker_->stop = true;
    behind = worker_->behind;
  }
  if (worker_->wake) SetEvent(worker_->wake);
  if (thread_) {
    if (!behind) WaitForSingleObject(thread_, platform::kPeerTimeoutMs);
    CloseHandle(thread_);
  }
}

// Without its events, or its thread, the call is made here, as it was
// before there was a worker.
BoundedCalls::Outcome BoundedCalls::Try(std::function<bool()> call) {
  auto job = std::make_shared<Worker::Job>();
  job->done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!thread_ || !job->done) return call() ? Outcome::Done : Outcome::Failed;
  job->call = std::move(call);
  bool behind = false;
  {
    const Section::Held lock(worker_->mutex);
    behind = worker_->running || !worker_->waiting.empty();
    if (behind) worker_->behind = true;
    if (worker_->waiting.size() >= platform::kMaxWaitingPeerCalls) worker_->waiting.pop_front();
    worker_->waiting.push_back(job);
  }
  SetEvent(worker_->wake);
  if (behind || !AwaitDone(job->done, platform::kPeerTimeoutMs)) return Outcome::Pending;
  return job->result ? Outcome::Done : Outcome::Failed;
}

}  // namespace mw::win32
