#include "platform/win32/media_sessions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "platform/win32/media_session_api.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/worker_thread.h"

namespace mw::win32 {

namespace {

using namespace media;

// How often the snapshot is taken afresh.
constexpr DWORD kRefreshMs = 250;
// How often an operation that has not ended yet is asked again.
constexpr DWORD kPollMs = 5;
// Requests that have not gone out yet; the oldest give way beyond this.
constexpr std::size_t kMaxQueued = 16;
// A snapshot that has not been taken afresh for this long comes from a
// worker held up by a session: what it knows of the media is stale.
constexpr double kStaleSeconds = (platform::kMediaCallTimeoutMs + 2 * kRefreshMs) / 1000.0;

double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

// a - b, or 0 when that is negative, whatever another program reported.
std::int64_t Difference(std::int64_t a, std::int64_t b) {
  std::int64_t d = 0;
  if (__builtin_sub_overflow(a, b, &d)) return a > b ? std::numeric_limits<std::int64_t>::max() : 0;
  return std::max<std::int64_t>(d, 0);
}

std::int64_t SystemTime100ns() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

// A COM pointer that releases what it holds.
template <class T>
class Ref {
 public:
  Ref() = default;
  ~Ref() { Reset(); }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = other.p_;
      other.p_ = nullptr;
    }
    return *this;
  }
  T** Out() {
    Reset();
    return &p_;
  }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

// An asynchronous operation in progress, given up at its deadline.
struct Pending {
  Ref<IAsyncOperation> operation;
  Ref<IAsyncInfo> info;
  double deadline = 0;
};

bool Begin(HRESULT started, Ref<IAsyncOperation>& operation, Pending& pending,
           unsigned limitMs = platform::kMediaCallTimeoutMs) {
  if (FAILED(started) || !operation) return false;
  pending.operation = std::move(operation);
  if (FAILED(pending.operation->QueryInterface(kAsyncInfoIid, reinterpret_cast<void**>(pending.info.Out()))) ||
      !pending.info) {
    pending = Pending{};
    return false;
  }
  pending.deadline = Seconds() + limitMs / 1000.0;
  return true;
}

enum class Outcome { Running, Done, Failed };

// Done with the operation, whether or not it has ended: one still running
// is cancelled before it is closed.
void Finish(Pending& pending) {
  if (pending.info) {
    std::int32_t status = kError;
    if (SUCCEEDED(pending.info->get_Status(&status)) && status == kStarted) pending.info->Cancel();
    pending.info->Close();
  }
  pending = Pending{};
}

Outcome Poll(Pending& pending) {
  std::int32_t status = kError;
  if (FAILED(pending.info->get_Status(&status))) status = kError;
  if (status == kCompleted) return Outcome::Done;
  if (status == kStarted && Seconds() < pending.deadline) return Outcome::Running;
  Finish(pending);  // it failed, or never answered
  return Outcome::Failed;
}

}  // namespace

struct MediaSessions::Worker {
  // --- shared with the program's thread, under mutex
  Section mutex;
  platform::MediaSession snapshot;
  double takenAt = 0;
  std::deque<std::pair<platform::MediaRequest, std::int64_t>> queue;
  bool firstLookDone = false;
  std::atomic<bool> stop{false};
  HANDLE wake = nullptr;      // a request, or the end
  HANDLE firstLook = nullptr;  // set once the first look has ended

  // --- the worker's own
  HMODULE combase = nullptr;
  RoUninitializeFn uninitialize = nullptr;  // set once initialized
  RoGetActivationFactoryFn getFactory = nullptr;
  WindowsCreateStringFn createString = nullptr;
  WindowsGetStringRawBufferFn rawBuffer = nullptr;
  WindowsDeleteStringFn deleteString = nullptr;
  Ref<IManagerStatics> statics;
  Ref<IManager> manager;
  Pending managerRequest;
  int failedActivations = 0;  // in a row
  Pending properties;
  std::string propertiesApp;  // the app whose media properties were asked for
  std::vector<Pending> requests;
  double nextRefresh = 0;
  double nextTry = 0;
  platform::MediaSession seen;  // the snapshot being kept

  ~Worker() {
    if (wake) CloseHandle(wake);
    if (firstLook) CloseHandle(firstLook);
  }

  bool LoadRuntime();
  void Run();
  bool Activate();
  void Refresh();
  void ReadProperties();
  void SendRequests();
  void Publish();
  std::string Text(HSTRING string);
  void FirstLookEnded();
};

// From the system's own folder only: where Windows has no combase.dll, a
// file of that name beside the program is not loaded in its place.
bool MediaSessions::Worker::LoadRuntime() {
  combase = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!combase) return false;
  auto find = [this](const char* name) { return reinterpret_cast<void*>(GetProcAddress(combase, name)); };
  auto initialize = reinterpret_cast<RoInitializeFn>(find("RoInitialize"));
  auto uninitializeFn = reinterpret_cast<RoUninitializeFn>(find("RoUninitialize"));
  getFactory = reinterpret_cast<RoGetActivationFactoryFn>(find("RoGetActivationFactory"));
  createString = reinterpret_cast<WindowsCreateStringFn>(find("WindowsCreateString"));
  rawBuffer = reinterpret_cast<WindowsGetStringRawBufferFn>(find("WindowsGetStringRawBuffer"));
  deleteString = reinterpret_cast<WindowsDeleteStringFn>(find("WindowsDeleteString"));
  if (!initialize || !uninitializeFn || !getFactory || !createString || !rawBuffer || !deleteString) return false;
  const HRESULT hr = initialize(kRoInitMultithreaded);
  if (SUCCEEDED(hr)) uninitialize = uninitializeFn;  // S_FALSE too: each success is undone once
  return SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE;
}

std::string MediaSessions::Worker::Text(HSTRING string) {
  if (!string) return {};
  UINT32 length = 0;
  const wchar_t* units = rawBuffer(string, &length);
  std::string text = units ? Utf8(std::wstring_view(units, length)) : std::string();
  deleteString(string);
  return text;
}

void MediaSessions::Worker::FirstLookEnded() {
  const Section::Held lock(mutex);
  if (firstLookDone) return;
  firstLookDone = true;
  SetEvent(firstLook);
}

// The session manager: its class's factory, then the manager itself, which
// comes asynchronously, within a longer limit than other calls (a cold start
// of the system's media service). Where the system has neither, the link
// stays off until the next try.
bool MediaSessions::Worker::Activate() {
  if (manager) return true;
  if (!statics) {
    HSTRING name = nullptr;
    if (FAILED(createString(kManagerClass, static_cast<UINT32>(wcslen(kManagerClass)), &name))) return false;
    const HRESULT hr = getFactory(name, kManagerStaticsIid, reinterpret_cast<void**>(statics.Out()));
    deleteString(name);
    if (FAILED(hr) || !statics) return false;
  }
  if (!managerRequest.operation) {
    Ref<IAsyncOperation> operation;
    if (!Begin(statics->RequestAsync(operation.Out()), operation, managerRequest,
               platform::kMediaActivationTimeoutMs))
      return false;
  }
  switch (Poll(managerRequest)) {
    case Outcome::Running: return true;  // not yet: no session to see meanwhile
    case Outcome::Failed: return false;
    case Outcome::Done: break;
  }
  const HRESULT hr = managerRequest.operation->GetResults(manager.Out());
  Finish(managerRequest);
  return SUCCEEDED(hr) && manager;
}

// An answer is taken only for the app it was asked of: the current app may
// have changed since.
void MediaSessions::Worker::ReadProperties() {
  if (!properties.operation) return;
  const Outcome outcome = Poll(properties);
  if (outcome == Outcome::Running) return;
  if (propertiesApp != seen.app) return Finish(properties);
  if (outcome == Outcome::Failed) {
    platform::ForgetMediaProperties(seen);
    Publish();
    return;
  }
  Ref<IMediaProperties> media;
  const HRESULT hr = properties.operation->GetResults(media.Out());
  Finish(properties);
  if (FAILED(hr) || !media) {
    platform::ForgetMediaProperties(seen);
  } else {
    HSTRING title = nullptr, artist = nullptr;
    std::int32_t track = 0;
    if (FAILED(media->get_Title(&title))) title = nullptr;
    if (FAILED(media->get_Artist(&artist))) artist = nullptr;
    if (FAILED(media->get_TrackNumber(&track))) track = 0;
    seen.title = Text(title);
    seen.artist = Text(artist);
    seen.trackNumber = track;
  }
  Publish();
}

// What the current session reports without waiting for its program, and a
// fresh call for its media properties, which may come later.
void MediaSessions::Worker::Refresh() {
  Ref<ISession> session;
  const HRESULT found = manager->GetCurrentSession(session.Out());
  if (FAILED(found) || !session) {
    seen = platform::MediaSession{};
    Finish(properties);
    Publish();
    // A manager that fails (its server went away, say) is asked for anew.
    if (FAILED(found)) {
      manager.Reset();
      statics.Reset();
    }
    return;
  }
  platform::MediaSession next;
  next.present = true;
  HSTRING app = nullptr;
  if (SUCCEEDED(session->get_SourceAppUserModelId(&app))) next.app = Text(app);
  if (next.app == seen.app) {  // the same program: keep what it said of its media
    next.title = seen.title;
    next.artist = seen.artist;
    next.trackNumber = seen.trackNumber;
  }
  // Another program: its media is asked for at once, the answer the one
  // before may still give never waited for.
  if (properties.operation && propertiesApp != next.app) Finish(properties);
  // An app that reports no timeline (a live stream, some browsers) is at 0
  // now, with no length.
  next.positionReportedAt = Seconds();
  Ref<ITimelineProperties> timeline;
  if (SUCCEEDED(session->GetTimelineProperties(timeline.Out())) && timeline) {
    std::int64_t start = 0, end = 0, position = 0, updated = 0;
    timeline->get_StartTime(&start);
    timeline->get_EndTime(&end);
    timeline->get_Position(&position);
    timeline->get_LastUpdatedTime(&updated);
    next.lengthMs = Difference(end, start) / 10000;
    next.positionMs = Difference(position, start) / 10000;
    // The report's age on the system clock, placed on the program's clock;
    // a report without a time, or from the future, counts as made now.
    const double now = Seconds();
    const std::int64_t age = Difference(SystemTime100ns(), updated);
    next.positionReportedAt = updated > 0 && age > 0 ? now - static_cast<double>(age) / 1e7 : now;
  }
  Ref<IPlaybackInfo> playback;
  if (SUCCEEDED(session->GetPlaybackInfo(playback.Out())) && playback) {
    std::int32_t status = 0;
    if (SUCCEEDED(playback->get_PlaybackStatus(&status)) && status >= 0 && status <= 5)
      next.status = static_cast<platform::MediaStatus>(status);
    Ref<IReferenceBoolean> shuffle;
    boolean on = 0;
    if (SUCCEEDED(playback->get_IsShuffleActive(shuffle.Out())) && shuffle && SUCCEEDED(shuffle->get_Value(&on)))
      next.shuffle = on != 0;
    Ref<IPlaybackControls> controls;
    if (SUCCEEDED(playback->get_Controls(controls.Out())) && controls) {
      auto enabled = [&](HRESULT (STDMETHODCALLTYPE IPlaybackControls::*get)(boolean*)) {
        boolean value = 0;
        return SUCCEEDED((controls.Get()->*get)(&value)) && value != 0;
      };
      using C = IPlaybackControls;
      if (enabled(&C::get_IsPlayEnabled)) next.controls |= platform::kMediaPlay;
      if (enabled(&C::get_IsPauseEnabled)) next.controls |= platform::kMediaPause;
      if (enabled(&C::get_IsPlayPauseToggleEnabled)) next.controls |= platform::kMediaToggle;
      if (enabled(&C::get_IsStopEnabled)) next.controls |= platform::kMediaStop;
      if (enabled(&C::get_IsNextEnabled)) next.controls |= platform::kMediaNext;
      if (enabled(&C::get_IsPreviousEnabled)) next.controls |= platform::kMediaPrevious;
      if (enabled(&C::get_IsPlaybackPositionEnabled)) next.controls |= platform::kMediaSeek;
      if (enabled(&C::get_IsShuffleEnabled)) next.controls |= platform::kMediaShuffle;
    }
  }
  seen = std::move(next);
  if (!properties.operation) {
    Ref<IAsyncOperation> operation;
    if (Begin(session->TryGetMediaPropertiesAsync(operation.Out()), operation, properties)) propertiesApp = seen.app;
  }
  Publish();
}

namespace {
// Where the session's timeline starts (its StartTime), in 100 ns units: a
// seek is to a position on the app's own clock.
std::int64_t TimelineStart(ISession& session) {
  Ref<ITimelineProperties> timeline;
  std::int64_t start = 0;
  if (FAILED(session.GetTimelineProperties(timeline.Out())) || !timeline || FAILED(timeline->get_StartTime(&start)))
    return 0;
  return start;
}

// A position in ms from the track's start, on a timeline that starts at
// `start`, within what a TimeSpan holds.
std::int64_t SeekTarget(std::int64_t start, std::int64_t ms) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  const std::int64_t units = ms > most / 10000 ? most : std::max<std::int64_t>(ms, 0) * 10000;
  return start > 0 && units > most - start ? most : start + units;
}
}  // namespace

// Each request goes out at once; its answer is only waited for, within the
// time limit, so that a session that never answers holds up nothing else.
void MediaSessions::Worker::SendRequests() {
  std::deque<std::pair<platform::MediaRequest, std::int64_t>> taken;
  {
    const Section::Held lock(mutex);
    taken.swap(queue);
  }
  if (!taken.empty() && manager) {
    Ref<ISession> session;
    if (SUCCEEDED(manager->GetCurrentSession(session.Out())) && session) {
      for (const auto& [request, value] : taken) {
        using R = platform::MediaRequest;
        Ref<IAsyncOperation> operation;
        HRESULT hr = E_FAIL;
        switch (request) {
          case R::Play: hr = session->TryPlayAsync(operation.Out()); break;
          case R::Pause: hr = session->TryPauseAsync(operation.Out()); break;
          case R::TogglePlayPause: hr = session->TryTogglePlayPauseAsync(operation.Out()); break;
          case R::Stop: hr = session->TryStopAsync(operation.Out()); break;
          case R::Next: hr = session->TrySkipNextAsync(operation.Out()); break;
          case R::Previous: hr = session->TrySkipPreviousAsync(operation.Out()); break;
          case R::Seek:
            hr = session->TryChangePlaybackPositionAsync(SeekTarget(TimelineStart(*session.Get()), value),
                                                         operation.Out());
            break;
          case R::Shuffle: hr = session->TryChangeShuffleActiveAsync(value ? 1 : 0, operation.Out()); break;
        }
        Pending pending;
        if (Begin(hr, operation, pending)) requests.push_back(std::move(pending));
      }
    }
  }
  // The answer is read, and a refusal left at that: the app said no, and
  // asking again would not change its mind.
  for (Pending& pending : requests) {
    if (Poll(pending) != Outcome::Done) continue;
    boolean accepted = 0;
    pending.operation->GetResults(&accepted);
    Finish(pending);
  }
  std::erase_if(requests, [](const Pending& p) { return !p.operation; });
}

void MediaSessions::Worker::Publish() {
  const Section::Held lock(mutex);
  snapshot = seen;
  takenAt = Seconds();
}

void MediaSessions::Worker::Run() {
  if (!LoadRuntime()) {  // no Windows Runtime at all: off for good
    FirstLookEnded();
    return;
  }
  while (!stop) {
    const double now = Seconds();
    if (!manager && now >= nextTry) {
      const bool on = Activate();
      if (!on) {
        // A first failure (a service still starting, say) is tried again
        // soon; then seldom.
        Finish(managerRequest);
        statics.Reset();
        const unsigned retryMs = failedActivations++ == 0 ? platform::kMediaFirstRetryMs : platform::kMediaRetryMs;
        nextTry = now + retryMs / 1000.0;
        FirstLookEnded();
      } else if (manager) {
        failedActivations = 0;
      }
    }
    if (manager) {
      if (now >= nextRefresh) {
        nextRefresh = now + kRefreshMs / 1000.0;
        Refresh();
        FirstLookEnded();
      }
      ReadProperties();
      SendRequests();
    }
    auto until = [](double at) { return static_cast<DWORD>(std::max(0.0, (at - Seconds()) * 1000.0)) + 1; };
    DWORD wait = manager ? until(nextRefresh) : managerRequest.operation ? kPollMs : until(nextTry);
    if (properties.operation || !requests.empty()) wait = std::min(wait, kPollMs);
    WaitForSingleObject(wake, wait);
  }
  for (Pending& pending : requests) Finish(pending);
  requests.clear();
  Finish(properties);
  Finish(managerRequest);
  manager.Reset();
  statics.Reset();
  if (uninitialize) uninitialize();  // nothing of the Windows Runtime is held any more
}

MediaSessions::MediaSessions() : worker_(std::make_shared<Worker>()) {
  worker_->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  worker_->firstLook = CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

// Without its two events the worker could not wait for anything (a wait on
// no handle returns at once, and it would spin): the link stays off.
void MediaSessions::Start() {
  if (started_) return;
  started_ = true;
  if (!worker_->wake || !worker_->firstLook) {
    worker_->firstLookDone = true;
    return;
  }
  thread_ = StartWorkerThread(worker_);
  if (!thread_) {
    worker_->firstLookDone = true;
    SetEvent(worker_->firstLook);
  }
}

// A worker held up inside a call to a session is left behind: the process
// ends it. It owns its part of the state, so nothing it touches goes away.
MediaSessions::~MediaSessions() {
  worker_->stop = true;
  if (worker_->wake) SetEvent(worker_->wake);
  if (thread_) {
    WaitForSingleObject(thread_, platform::kMediaCallTimeoutMs);
    CloseHandle(thread_);
  }
}

platform::MediaSession MediaSessions::Current() {
  Start();
  const Section::Held lock(worker_->mutex);
  platform::MediaSession session = worker_->snapshot;
  if (session.present && Seconds() - worker_->takenAt > kStaleSeconds) platform::ForgetMediaProperties(session);
  return session;
}

void MediaSessions::AwaitFirstLook(double seconds) {
  Start();
  if (worker_->firstLook)
    WaitForSingleObject(worker_->firstLook, static_cast<DWORD>(std::max(0.0, seconds) * 1000.0));
}

void MediaSessions::Request(platform::MediaRequest request, std::int64_t value) {
  Start();
  if (!thread_) return;  // the link is off
  {
    const Section::Held lock(worker_->mutex);
    if (worker_->queue.size() >= kMaxQueued) worker_->queue.pop_front();
    worker_->queue.emplace_back(request, value);
  }
  SetEvent(worker_->wake);
}

}  // namespace mw::win32
