#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/messages.h"
#include "platform/text.h"

namespace mw::sim {

namespace {

bool SameClass(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

SimDesktop::SimDesktop() = default;

Hwnd SimDesktop::CreateSimWindow(std::string windowClass, std::string text, Hwnd parent,
                                 ProcessId process, Handler handler) {
  const Hwnd hwnd = nextHwnd_;
  nextHwnd_ += 4;
  SimWindow& w = windows_[hwnd];
  w.windowClass = std::move(windowClass);
  w.text = std::move(text);
  w.parent = parent;
  w.process = process;
  w.handler = std::move(handler);
  if (SimWindow* p = Window(parent)) p->children.push_back(hwnd);
  return hwnd;
}

void SimDesktop::MakeAnsi(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  w->ansi = true;
  SetWindowText(hwnd, w->text);
}

void SimDesktop::SetWindowText(Hwnd hwnd, std::string_view utf8) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  w->text = w->ansi ? platform::text::FromCodePage1252(platform::text::ToCodePage1252(utf8)) : std::string(utf8);
}

SimWindow* SimDesktop::Window(Hwnd hwnd) {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : &it->second;
}

void SimDesktop::At(Micros at, std::function<void()> fn) {
  events_.emplace(std::make_pair(std::max(at, now_), sequence_++), std::move(fn));
}

std::optional<Micros> SimDesktop::NextEventTime() const {
  if (events_.empty()) return std::nullopt;
  return events_.begin()->first.first;
}

void SimDesktop::RunUntil(Micros t) {
  // One event at a time: a handler that waits moves the clock itself, and
  // what falls due after t must wait for a later call.
  for (std::optional<Micros> next = NextEventTime(); next && *next <= t; next = NextEventTime()) {
    now_ = std::max(now_, *next);
    RunFirstEvent();
  }
  now_ = std::max(now_, t);
}

void SimDesktop::SetWallClock(int secondsSinceMidnight) {
  wallAtZero_ = secondsSinceMidnight - MonotonicSeconds();
}

double SimDesktop::SecondsSinceMidnight() {
  const double s = std::fmod(wallAtZero_ + MonotonicSeconds(), 86400.0);
  return s < 0 ? s + 86400.0 : s;
}

void SimDesktop::RunFirstEvent() {
  auto node = events_.extract(events_.begin());
  ++depth_;
  node.mapped()();
  --depth_;
  if (depth_ == 0 && onEventDone) onEventDone();
}

void SimDesktop::PumpEvents(double until) {
  while (!events_.empty() && events_.begin()->first.first <= now_ && MonotonicSeconds() < until) RunFirstEvent();
}

void SimDesktop::WaitForEvents(double deadline) {
  if (!events_.empty() && events_.begin()->first.first <= now_) return;
  const double limit = std::min(deadline * 1e6, 9.0e18);
  Micros target = static_cast<Micros>(std::llround(limit));
  if (const std::optional<Micros> next = NextEventTime()) target = std::min(target, *next);
  now_ = std::max(target, now_ + 1);
}

// --- windows

Hwnd SimDesktop::FindWindow(std::string_view className) {
  for (auto& [hwnd, w] : windows_)
    if (w.parent == 0 && SameClass(w.windowClass, className)) return hwnd;
  return 0;
}

Hwnd SimDesktop::FindChild(Hwnd parent, Hwnd after, std::string_view className) {
  SimWindow* p = Window(parent);
  if (!p) return 0;
  auto it = p->children.begin();
  if (after) {
    it = std::find(p->children.begin(), p->children.end(), after);
    if (it == p->children.end()) return 0;
    ++it;
  }
  for (; it != p->children.end(); ++it)
    if (SimWindow* c = Window(*it); c && SameClass(c->windowClass, className)) return *it;
  return 0;
}

LResult SimDesktop::Dispatch(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  SimWindow* win = Window(hwnd);
  if (!win) return 0;
  if (win->procs) {
    const platform::ProcChain chain = *win->procs;  // the window may go while it runs
    return chain.Dispatch(hwnd, msg, w, l);
  }
  if (win->handler) {
    const Handler handler = win->handler;
    if (std::optional<LResult> r = handler(hwnd, msg, w, l)) return *r;
  }
  return DefWindowProc(hwnd, msg, w, l);
}

LResult SimDesktop::SendMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  SimWindow* win = Window(hwnd);
  if (!win) return 0;
  if (win->hung) {
    // A real desktop would hold the sender until the window answers again.
    if (onFrozen) onFrozen(hwnd);
    return 0;
  }
  return Dispatch(hwnd, msg, w, l);
}

bool SimDesktop::SendMessageTimeout(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l,
                                    unsigned timeoutMs, LResult* result) {
  SimWindow* win = Window(hwnd);
  if (!win) return false;
  if (win->hung) {
    now_ += static_cast<Micros>(timeoutMs) * 1000;  // the caller is held that long
    return false;
  }
  *result = Dispatch(hwnd, msg, w, l);
  return true;
}

bool SimDesktop::PostMessage(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  if (hwnd == 0) return true;  // to no window: lost, but accepted
  SimWindow* win = Window(hwnd);
  if (!win || win->refusePosts) return false;
  std::function<void()> deliver = [this, hwnd, msg, w, l] { Dispatch(hwnd, msg, w, l); };
  At(now_, [this, hwnd, deliver] {
    SimWindow* target = Window(hwnd);
    if (!target) return;
    if (target->hung)
      target->heldPosts.push_back(deliver);
    else
      deliver();
  });
  return true;
}

void SimDesktop::SetHung(Hwnd hwnd, bool hung) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  w->hung = hung;
  if (hung) return;
  std::vector<std::function<void()>> held;
  held.swap(w->heldPosts);
  for (auto& deliver : held) At(now_, deliver);
}

void SimDesktop::EnableWindow(Hwnd hwnd, bool enable) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  if (w->hung) {
    now_ += static_cast<Micros>(platform::kPeerTimeoutMs) * 1000;  // asked whether it answers
    return;
  }
  if (w->enabled == enable) return;
  w->enabled = enable;
  SendMessage(hwnd, wm::Enable, enable ? 1 : 0, 0);  // only a change is told
}

ProcessId SimDesktop::WindowProcess(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  return w ? w->process : 0;
}

std::string SimDesktop::ClassName(Hwnd hwnd, std::size_t bufferSize) {
  SimWindow* w = Window(hwnd);
  if (!w || bufferSize == 0) return {};
  return w->windowClass.substr(0, bufferSize - 1);
}

std::string SimDesktop::WindowCaption(Hwnd hwnd, std::size_t bufferSize) {
  SimWindow* w = Window(hwnd);
  if (!w || bufferSize == 0) return {};
  return std::string(platform::text::CutToUtf16Units(w->text, bufferSize - 1));
}

std::string SimDesktop::FromSystemCodePage(std::string_view bytes) { return platform::text::FromCodePage1252(bytes); }

void SimDesktop::Activate(Hwnd hwnd) {
  foreground_ = hwnd;
  if (Window(holder_) && holder_ != hwnd)
    At(now_, [this] {
      if (Window(holder_)) foreground_ = holder_;
    });
}

bool SimDesktop::ActivateByTitle(std::string_view title) {
  for (auto& [hwnd, w] : windows_) {
    if (w.parent == 0 && SameClass(w.text, title)) {
      if (activationDelay <= 0) {
        Activate(hwnd);
      } else {
        At(now_ + activationDelay, [this, target = hwnd] {
          if (Window(target)) Activate(target);
        });
      }
      return true;
    }
  }
  return false;
}

void SimDesktop::PressEnter(Hwnd target) {
  At(now_, [this, target] {
    if (!Window(target)) return;
    SendMessage(target, wm::KeyDown, wm::VkReturn, 0);
    SendMessage(target, wm::KeyUp, wm::VkReturn, 0);
  });
}

Hwnd SimDesktop::CreateMainWindow(std::string_view caption, platform::WndProc proc) {
  const Hwnd hwnd = CreateSimWindow(platform::kMainWindowClass, std::string(caption), 0,
                                    kProgramProcess, nullptr);
  Window(hwnd)->procs.emplace(proc);
  Window(hwnd)->width = 257;  // client area at 96 dots per inch
  Window(hwnd)->height = 108;
  return hwnd;
}

Hwnd SimDesktop::CreateSettingsWindow(std::string_view caption, platform::WndProc proc) {
  const Hwnd hwnd = CreateSimWindow(platform::kSettingsWindowClass, std::string(caption), 0,
                                    kProgramProcess, nullptr);
  Window(hwnd)->procs.emplace(proc);
  Window(hwnd)->width = 249;
  Window(hwnd)->height = 160;
  return hwnd;
}

Hwnd SimDesktop::CreateControl(Hwnd window, const platform::ControlSpec& spec) {
  using K = platform::ControlKind;
  if (spec.kind == K::Button && !spec.storedSettings.empty() && makeFacetButton) return makeFacetButton(window, spec);
  const char* cls = spec.kind == K::Edit ? "Edit" : (spec.kind == K::Button || spec.kind == K::Frame) ? "Button" : "Static";
  const int id = spec.id;
  // A click is told to the window, as the real controls do.
  Handler handler = [this, window, id, kind = spec.kind](Hwnd self, std::uint32_t msg, WParam,
                                                         LParam) -> std::optional<LResult> {
    const bool clicked = (kind == K::Button && msg == wm::ButtonClick) ||
                         (kind == K::ClickableField && msg == wm::LButtonUp);
    if (clicked) SendMessage(window, wm::Command, static_cast<WParam>(id & 0xFFFF), static_cast<LParam>(self));
    return std::nullopt;
  };
  const Hwnd hwnd = CreateSimWindow(cls, spec.text, window, kProgramProcess, handler);
  SimWindow* w = Window(hwnd);
  w->id = id;
  w->x = spec.x;
  w->y = spec.y;
  w->width = spec.width;
  w->height = spec.height;
  w->visible = true;
  w->captionColour = spec.captionColour;
  return hwnd;
}

bool SimDesktop::NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) {
  const auto key = std::make_pair(record.hWnd, record.uID);
  const std::string tip(record.szTip, ::strnlen(record.szTip, sizeof record.szTip));
  bool ok = false;
  if (message == platform::kNimAdd) {
    // The window system takes one icon per window and identifier.
    ok = record.cbSize != 0 && Window(record.hWnd) && !tray_.count(key);
    if (ok) tray_[key] = tip;
  } else if (message == platform::kNimDelete) {
    ok = tray_.erase(key) == 1;
  }
  if (onTray) onTray(message, tip, ok);
  return ok;
}

void SimDesktop::SetClipboardText(std::string_view text) {
  clipboard_ = std::string(text);
  if (onClipboard) onClipboard(clipboard_);
}

void SimDesktop::DestroyWindow(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  if (w->process == kProgramProcess && w->parent == 0 && onProgramWindow)
    onProgramWindow(hwnd, w->windowClass, "closed");
  w = Window(hwnd);
  if (!w) return;
  const std::vector<Hwnd> children = w->children;
  for (Hwnd child : children) DestroyWindow(child);
  if (SimWindow* p = Window(w->parent)) std::erase(p->children, hwnd);
  for (auto it = timers_.begin(); it != timers_.end();)
    it = it->first.first == hwnd ? timers_.erase(it) : std::next(it);
  if (foreground_ == hwnd) foreground_ = 0;
  std::shared_ptr<void> attachment = std::move(w->attachment);  // let go of it after the record
  windows_.erase(hwnd);
  attachment.reset();
}

platform::PrevProc SimDesktop::ReplaceWindowProc(Hwnd hwnd, platform::WndProc proc) {
  SimWindow* w = Window(hwnd);
  if (!w || !w->procs) return 0;
  return w->procs->Replace(proc);
}

LResult SimDesktop::CallWindowProc(platform::PrevProc prev, Hwnd hwnd, std::uint32_t msg, WParam w,
                                   LParam l) {
  SimWindow* win = Window(hwnd);
  LResult result = 0;
  if (win && win->procs) {
    const platform::ProcChain chain = *win->procs;
    if (chain.Call(prev, hwnd, msg, w, l, &result)) return result;
  }
  return DefWindowProc(hwnd, msg, w, l);
}

LResult SimDesktop::DefWindowProc(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) {
  SimWindow* win = Window(hwnd);
  if (!win) return 0;
  switch (msg) {
    case wm::SetText:
      SetWindowText(hwnd, l ? reinterpret_cast<const char*>(l) : "");
      return 1;
    case wm::GetTextLength:
      return static_cast<LResult>(win->text.size());
    case wm::GetText: {
      if (w == 0 || l == 0) return 0;
      const std::string_view text = platform::text::CutToBytes(win->text, static_cast<std::size_t>(w) - 1);
      char* out = reinterpret_cast<char*>(l);
      std::memcpy(out, text.data(), text.size());
      out[text.size()] = '\0';
      return static_cast<LResult>(text.size());
    }
    case wm::Close:
      DestroyWindow(hwnd);
      return 0;
    default:
      return 0;
  }
}

std::uint32_t SimDesktop::RegisterWindowMessage(std::string_view name) {
  auto it = registered_.find(name);
  if (it != registered_.end()) return it->second;
  const auto id = static_cast<std::uint32_t>(0xC000 + registered_.size());
  registered_.emplace(std::string(name), id);
  return id;
}

void SimDesktop::MakeTopmost(Hwnd hwnd) {
  if (SimWindow* w = Window(hwnd)) w->topmost = true;
}

void SimDesktop::ShowWindow(Hwnd hwnd, bool show) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  if (show) Activate(hwnd);
  if (w->visible == show) return;
  w->visible = show;
  if (w->process == kProgramProcess && w->parent == 0 && onProgramWindow)
    onProgramWindow(hwnd, w->windowClass, show ? "shown" : "hidden");
}

bool SimDesktop::IsWindowVisible(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  return w && w->visible;
}

void SimDesktop::MessageBox(Hwnd, std::string_view text, std::string_view title) {
  if (onMessageBox) onMessageBox(title, text);
}

// --- timers: one WM_TIMER at a time, the next one due an interval after the last

void SimDesktop::SetTimer(Hwnd hwnd, unsigned id, unsigned intervalMs) {
  if (!Window(hwnd)) return;
  const unsigned interval = std::max(intervalMs, kTimerMinimumMs);
  const std::uint64_t generation = ++timerGeneration_;
  timers_[{hwnd, id}] = TimerSlot{interval, generation};
  ScheduleTimer(hwnd, id, generation, interval);
}

void SimDesktop::ScheduleTimer(Hwnd hwnd, unsigned id, std::uint64_t generation, unsigned intervalMs) {
  At(now_ + static_cast<Micros>(intervalMs) * 1000, [this, hwnd, id, generation] {
    auto it = timers_.find({hwnd, id});
    if (it == timers_.end() || it->second.generation != generation) return;
    ScheduleTimer(hwnd, id, generation, it->second.intervalMs);
    SendMessage(hwnd, wm::Timer, id, 0);
  });
}

void SimDesktop::KillTimer(Hwnd hwnd, unsigned id) { timers_.erase({hwnd, id}); }

// The activations the link has made up to now, as the Windows one makes
// them: each one given up after its time limit, the first failure tried
// again sooner than the rest.
bool SimDesktop::MediaManagerUp() {
  MediaManager& m = mediaManager_;
  if (!m.asked) {
    m.asked = true;
    m.attemptAt = now_;
  }
  const Micros limit = Micros{platform::kMediaActivationTimeoutMs} * 1000;
  while (!m.up && now_ >= m.attemptAt) {
    if (!m.attemptTakes) m.attemptTakes = m.takes;
    if (*m.attemptTakes <= limit) {
      if (now_ < m.attemptAt + *m.attemptTakes) break;
      m.up = true;
    } else {
      const Micros failedAt = m.attemptAt + limit;
      if (now_ < failedAt) break;
      const unsigned retryMs = m.failures++ == 0 ? platform::kMediaFirstRetryMs : platform::kMediaRetryMs;
      m.attemptAt = failedAt + Micros{retryMs} * 1000;
      m.attemptTakes.reset();
    }
  }
  return m.up;
}

// An activation that has begun keeps what it was given.
void SimDesktop::SetMediaActivation(Micros takes) {
  if (mediaManager_.asked) MediaManagerUp();
  mediaManager_.takes = takes;
}

// A session whose program stopped answering keeps what it last reported
// until the call for its media properties is given up, then has none.
platform::MediaSession SimDesktop::CurrentMediaSession() {
  if (!MediaManagerUp() || !mediaSessions) return {};
  MediaSource source = mediaSessions();
  if (source.hungSince && now_ - *source.hungSince >= Micros{platform::kMediaCallTimeoutMs} * 1000)
    platform::ForgetMediaProperties(source.session);
  return source.session;
}

void SimDesktop::RequestMediaSession(platform::MediaRequest request, std::int64_t value) {
  if (!MediaManagerUp()) return;
  At(now_, [this, request, value] {
    if (onMediaRequest) onMediaRequest(request, value);
  });
}

}  // namespace mw::sim
