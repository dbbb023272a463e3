#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/messages.h"
#include "platform/sim/canvas/soft_canvas.h"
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
  std::string text =
      w->ansi ? platform::text::FromCodePage1252(platform::text::ToCodePage1252(utf8)) : std::string(utf8);
  if (text == w->text) return;
  w->text = std::move(text);
  Invalidate(hwnd);  // a caption or a control's text is drawn anew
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

void SimDesktop::DeliverPosted(Hwnd hwnd) {
  std::vector<std::pair<Micros, std::uint64_t>> due;
  for (const auto& [key, target] : posted_)
    if (target == hwnd && key.first <= now_) due.push_back(key);
  for (const auto& key : due) {
    posted_.erase(key);
    auto node = events_.extract(key);
    if (node) node.mapped()();
  }
}

void SimDesktop::RunFirstEvent() {
  posted_.erase(events_.begin()->first);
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
  posted_[{now_, sequence_}] = hwnd;  // the key At gives the event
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

void SimDesktop::HandOverAnswer(Hwnd asker, std::uint32_t tag, std::string_view answer) {
  const SimWindow* win = Window(asker);
  if (!win || win->process == kProgramProcess) return;
  answers_[asker] = HandedAnswer{tag, std::string(answer)};
  PostMessage(asker, RegisterWindowMessage(platform::kQueryAnsweredName), tag,
              static_cast<LParam>(answer.size()));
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
  Invalidate(hwnd);
  SendMessage(hwnd, wm::Enable, enable ? 1 : 0, 0);  // only a change is told
}

ProcessId SimDesktop::WindowProcess(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  return w ? w->process : 0;
}

Hwnd SimDesktop::NextWindow(Hwnd after, std::string_view className) {
  for (auto it = windows_.upper_bound(after); it != windows_.end(); ++it)
    if (it->second.parent == 0 && SameClass(it->second.windowClass, className)) return it->first;
  return 0;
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

Hwnd SimDesktop::Root(Hwnd hwnd) {
  for (SimWindow* w = Window(hwnd); w; w = Window(hwnd)) {
    if (w->parent == 0) return hwnd;
    hwnd = w->parent;
  }
  return 0;
}

// The window system tells the windows that lose and gain the foreground
// without waiting for them: a window that does not answer is not told.
void SimDesktop::Activate(Hwnd hwnd) {
  auto tell = [this](Hwnd target, std::uint32_t msg, WParam w, LParam l) {
    if (SimWindow* t = Window(target); t && !t->hung) Dispatch(target, msg, w, l);
  };
  if (hwnd != foreground_) {
    // The window that loses the front still has the focus while it is told.
    const Hwnd old = foreground_;
    if (Window(old)) {
      tell(old, wm::Activate, wm::WaInactive, static_cast<LParam>(hwnd));
      if (SimWindow* o = Window(old); o && o->focus) {
        const Hwnd lost = o->focus;
        o->focus = 0;
        tell(lost, wm::KillFocus, 0, 0);
      }
    }
    foreground_ = hwnd;
    if (Window(hwnd)) tell(hwnd, wm::Activate, wm::WaActive, static_cast<LParam>(old));
  }
  if (Window(holder_) && holder_ != hwnd)
    At(now_, [this] {
      if (Window(holder_)) Activate(holder_);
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

// The program's windows: their client area at the desktop's 96 dots per
// inch; the simulated desktop draws no frame around them.
Hwnd SimDesktop::CreateProgramWindow(const char* windowClass, std::string_view caption, int widthTwips,
                                     int heightTwips, platform::WndProc proc) {
  const Hwnd hwnd = CreateSimWindow(windowClass, std::string(caption), 0, kProgramProcess, nullptr);
  SimWindow* w = Window(hwnd);
  w->procs.emplace(proc);
  w->routesDialogKeys = true;
  w->width = platform::TwipsToPixels(widthTwips, w->dpi);
  w->height = platform::TwipsToPixels(heightTwips, w->dpi);
  return hwnd;
}

Hwnd SimDesktop::CreateMainWindow(std::string_view caption, int widthTwips, int heightTwips,
                                  platform::WndProc proc) {
  return CreateProgramWindow(platform::kMainWindowClass, caption, widthTwips, heightTwips, proc);
}

Hwnd SimDesktop::CreateSettingsWindow(std::string_view caption, int widthTwips, int heightTwips,
                                      platform::WndProc proc) {
  return CreateProgramWindow(platform::kSettingsWindowClass, caption, widthTwips, heightTwips, proc);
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
  w->mouseTransparent = spec.kind == K::Frame || spec.kind == K::Field;  // they take no clicks
  w->tabStop = spec.kind == K::Edit || spec.kind == K::Button;
  w->dpi = WindowDpi(window);
  return hwnd;
}

Hwnd SimDesktop::Control(Hwnd window, int id) {
  if (const SimWindow* parent = Window(window))
    for (Hwnd child : parent->children)
      if (const SimWindow* c = Window(child); c && c->id == id) return child;
  return 0;
}

int SimDesktop::WindowDpi(Hwnd window) {
  const SimWindow* w = Window(Root(window));
  return w ? w->dpi : 96;
}

void SimDesktop::PlaceControl(Hwnd control, int x, int y, int width, int height, int dpi) {
  SimWindow* w = Window(control);
  if (!w) return;
  w->x = x;
  w->y = y;
  w->width = width;
  w->height = height;
  w->dpi = dpi;
  Invalidate(control);  // moved and sized: the window system repaints it
  if (w->placed) {
    const auto placed = w->placed;
    placed(width, height, dpi);
  }
}

void SimDesktop::MoveWindow(Hwnd window, const platform::WindowRect& outer) {
  SimWindow* w = Window(window);
  if (!w) return;
  w->x = outer.left;
  w->y = outer.top;
  w->width = std::max(outer.right - outer.left, 0);
  w->height = std::max(outer.bottom - outer.top, 0);
  Invalidate(window);  // its frame and controls, drawn at the new size
}

void SimDesktop::ChangeDpi(Hwnd window, int dpi) {
  SimWindow* w = Window(window);
  if (!w || dpi <= 0) return;
  const int old = w->dpi;
  w->dpi = dpi;
  Invalidate(window);  // the frame at the new scale
  // The rectangle the system suggests keeps the window's place and scales
  // its size (the simulated desktop's windows have no frame).
  auto scaled = [&](int length) { return static_cast<int>((static_cast<long long>(length) * dpi + old / 2) / old); };
  platform::WindowRect suggested{w->x, w->y, w->x + scaled(w->width), w->y + scaled(w->height)};
  if (!w->hung) Dispatch(window, wm::DpiChanged, static_cast<WParam>(dpi) | (static_cast<WParam>(dpi) << 16),
                         reinterpret_cast<LParam>(&suggested));
}

// Every window is told, then every window is drawn again in the new
// colours, as the system repaints all windows after a change of its colours.
void SimDesktop::SetSystemScheme(platform::SystemScheme scheme) {
  platform::SetSimSystemScheme(scheme);
  std::vector<Hwnd> tops;
  for (const auto& [hwnd, w] : windows_)
    if (w.parent == 0) tops.push_back(hwnd);
  for (Hwnd top : tops)
    if (SimWindow* w = Window(top); w && !w->hung) Dispatch(top, wm::SysColorChange, 0, 0);
  for (Hwnd top : tops) InvalidateAll(top);
}

// --- the screen

bool SimDesktop::Showing(Hwnd hwnd) {
  for (const SimWindow* w = Window(hwnd); w; w = Window(w->parent)) {
    if (!w->visible) return false;
    if (w->parent == 0) return true;
  }
  return false;
}

// Only the program's windows and the windows that paint themselves are
// drawn; the stand-ins show nothing.
void SimDesktop::Invalidate(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  if (!w || (w->process != kProgramProcess && !w->paintsItself)) return;
  if (!w->paintsItself && w->parent) return Invalidate(Root(hwnd));
  w->invalid = true;
  if (w->paintQueued) return;
  w->paintQueued = true;
  At(now_, [this, hwnd] {
    if (SimWindow* queued = Window(hwnd)) queued->paintQueued = false;
    Paint(hwnd);
  });
}

void SimDesktop::InvalidateAll(Hwnd hwnd) {
  const SimWindow* w = Window(hwnd);
  if (!w) return;
  Invalidate(hwnd);
  const std::vector<Hwnd> children = w->children;
  for (Hwnd child : children) InvalidateAll(child);
}

// A hidden window keeps what waits for its paint; it paints once shown.
void SimDesktop::Paint(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  if (!w || !w->invalid || w->hung || !Showing(hwnd)) return;
  w->invalid = false;
  Dispatch(hwnd, wm::Paint, 0, 0);
}

void SimDesktop::UpdateWindow(Hwnd hwnd) { Paint(hwnd); }

void SimDesktop::FinishPaints() {
  // A paint may invalidate another window; the rounds end when none waits.
  for (int round = 0; round < 8; ++round) {
    std::vector<Hwnd> waiting;
    for (const auto& [hwnd, w] : windows_)
      if (w.invalid) waiting.push_back(hwnd);
    bool painted = false;
    for (Hwnd hwnd : waiting) {
      const SimWindow* w = Window(hwnd);
      if (!w || !w->invalid || w->hung || !Showing(hwnd)) continue;
      Paint(hwnd);
      painted = true;
    }
    if (!painted) return;
  }
}

void SimDesktop::PutOnScreen(Hwnd hwnd, const platform::Image& pixels) {
  if (SimWindow* w = Window(hwnd)) w->screen = pixels;
}

// --- the mouse

void SimDesktop::MovePointer(Hwnd window, int x, int y) {
  pointerAway_ = true;
  if (const SimWindow* w = Window(window)) {
    pointerAway_ = false;
    pointerX_ = x;
    pointerY_ = y;
    for (const SimWindow* p = w; p; p = Window(p->parent)) {
      pointerX_ += p->x;
      pointerY_ += p->y;
    }
  }
  QueueMouse(wm::MouseMove);
}

void SimDesktop::PressPointer(bool down) {
  leftDown_ = down;
  QueueMouse(down ? wm::LButtonDown : wm::LButtonUp);
}

Hwnd SimDesktop::WindowUnderPointer() {
  if (pointerAway_) return 0;
  // Whether the window, its parent's client area at (left, top) on the
  // screen, holds the pointer.
  auto holds = [this](Hwnd hwnd, int left, int top) {
    const SimWindow* w = Window(hwnd);
    const int x = pointerX_ - left - w->x, y = pointerY_ - top - w->y;
    return x >= 0 && y >= 0 && x < w->width && y < w->height && (!w->shape || w->shape(x, y));
  };
  // The topmost windows first, then the one in front, then the rest.
  std::vector<Hwnd> tops;
  for (const auto& [hwnd, w] : windows_)
    if (w.parent == 0 && w.visible && w.width > 0) tops.push_back(hwnd);
  std::stable_sort(tops.begin(), tops.end(), [this](Hwnd a, Hwnd b) {
    auto rank = [this](Hwnd h) { return Window(h)->topmost ? 0 : h == foreground_ ? 1 : 2; };
    return rank(a) < rank(b);
  });
  for (Hwnd top : tops) {
    if (!holds(top, 0, 0)) continue;
    const SimWindow* t = Window(top);
    for (Hwnd child : t->children) {
      const SimWindow* c = Window(child);
      if (c && c->visible && !c->mouseTransparent && holds(child, t->x, t->y)) return child;
    }
    return top;
  }
  return 0;
}

void SimDesktop::SetCapture(Hwnd hwnd) {
  if (!Window(hwnd) || capture_ == hwnd) return;
  const Hwnd old = capture_;
  capture_ = hwnd;
  if (SimWindow* o = Window(old); o && !o->hung) Dispatch(old, wm::CaptureChanged, 0, static_cast<LParam>(hwnd));
}

void SimDesktop::ReleaseCapture() {
  const Hwnd old = capture_;
  if (!old) return;
  capture_ = 0;
  if (SimWindow* o = Window(old); o && !o->hung) Dispatch(old, wm::CaptureChanged, 0, 0);
}

double SimDesktop::MessageSeconds() const {
  return static_cast<double>(inputTime_ ? *inputTime_ : now_) / 1e6;
}

// The target is found when the message is handled, as the system finds it
// when it hands the input over; the point is the target's client pixels.
void SimDesktop::QueueMouse(std::uint32_t msg) {
  const Micros made = now_;
  const bool left = leftDown_;
  At(now_, [this, msg, made, left] {
    Hwnd target = capture_ ? capture_ : WindowUnderPointer();
    SimWindow* t = Window(target);
    if (!t || t->hung || !t->enabled) return;
    if (msg == wm::LButtonDown && Root(target) != foreground_) Activate(Root(target));
    t = Window(target);
    if (!t) return;
    int x = pointerX_, y = pointerY_;
    for (const SimWindow* p = t; p; p = Window(p->parent)) {
      x -= p->x;
      y -= p->y;
    }
    if (pointerAway_) x = y = -32768;  // far from every window
    const auto packed = static_cast<LParam>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) |
                                            static_cast<std::uint16_t>(x));
    inputTime_ = made;
    Dispatch(target, msg, left ? wm::MkLButton : 0, packed);
    inputTime_.reset();
  });
}

// --- the keyboard focus

Hwnd SimDesktop::FocusedWindow() {
  SimWindow* top = Window(foreground_);
  if (!top) return 0;
  return top->focus ? top->focus : foreground_;
}

Hwnd SimDesktop::Focus() {
  const Hwnd focus = FocusedWindow();
  const SimWindow* w = Window(focus);
  return w && w->process == kProgramProcess ? focus : 0;
}

// Keys go to the focus of the active window only: a window that is not in
// front is brought there first, as the window system does.
void SimDesktop::SetFocus(Hwnd hwnd) {
  SimWindow* w = Window(hwnd);
  if (!w || !w->visible || !w->enabled) return;
  const Hwnd top = Root(hwnd);
  if (top != foreground_) Activate(top);
  if (top != foreground_) return;
  MakeFocus(top, hwnd == top ? 0 : hwnd);
}

void SimDesktop::MakeFocus(Hwnd top, Hwnd focus) {
  SimWindow* t = Window(top);
  if (!t || t->focus == focus) return;
  const Hwnd lost = t->focus;
  t->focus = focus;
  if (SimWindow* l = Window(lost); l && !l->hung) Dispatch(lost, wm::KillFocus, focus, 0);
  if (SimWindow* f = Window(focus); f && !f->hung) Dispatch(focus, wm::SetFocus, lost, 0);
}

Hwnd SimDesktop::NextTabStop(Hwnd window, Hwnd from, bool backward) {
  const SimWindow* parent = Window(window);
  if (!parent) return 0;
  std::vector<Hwnd> stops;
  for (Hwnd child : parent->children)
    if (const SimWindow* c = Window(child); c && c->tabStop && c->visible && c->enabled) stops.push_back(child);
  if (stops.empty()) return 0;
  const auto at = std::find(stops.begin(), stops.end(), from);
  if (at == stops.end()) return backward ? stops.back() : stops.front();
  const std::size_t i = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
  return stops[backward ? (i + n - 1) % n : (i + 1) % n];
}

// --- the keyboard

void SimDesktop::PressKeys(Hwnd window, const KeyStroke& k) {
  if (!Window(window)) return;
  Activate(window);
  struct Message {
    std::uint32_t msg;
    WParam w;
    std::int16_t shift;
    char32_t typed;  // the character a key-down types, once it is dispatched
  };
  std::vector<Message> messages;
  std::int16_t shift = 0;
  if (k.shift) messages.push_back({wm::KeyDown, wm::VkShift, shift |= 1, 0});
  if (k.control) messages.push_back({wm::KeyDown, wm::VkControl, shift |= 2, 0});
  if (k.alt) messages.push_back({wm::SysKeyDown, wm::VkMenu, shift |= 4, 0});
  // With Alt alone held, keys are system keys and type system characters.
  const bool system = k.alt && !k.control;
  if (k.key) {
    messages.push_back({system ? wm::SysKeyDown : wm::KeyDown, k.key, shift, k.character});
    messages.push_back({system ? wm::SysKeyUp : wm::KeyUp, k.key, shift, 0});
  } else if (k.character) {
    // A character without a key of its own comes as its UTF-16 units alone.
    const std::u16string units = platform::text::Utf8ToUtf16([&] {
      std::string utf8;
      platform::text::AppendUtf8(utf8, k.character);
      return utf8;
    }());
    for (char16_t unit : units) messages.push_back({system ? wm::SysChar : wm::Char, unit, shift, 0});
  }
  // Alt let go after another key is an ordinary key-up.
  if (k.alt) messages.push_back({wm::KeyUp, wm::VkMenu, shift &= ~4, 0});
  if (k.control) messages.push_back({wm::KeyUp, wm::VkControl, shift &= ~2, 0});
  if (k.shift) messages.push_back({wm::KeyUp, wm::VkShift, shift &= ~1, 0});
  for (const Message& m : messages)
    At(now_, [this, window, m] {
      shiftState_ = m.shift;
      const std::uint32_t charMsg = m.msg == wm::SysKeyDown ? wm::SysChar : wm::Char;
      DeliverKey(window, m.msg, m.w, m.shift);
      if (m.typed) {
        const std::u16string units = platform::text::Utf8ToUtf16([&] {
          std::string utf8;
          platform::text::AppendUtf8(utf8, m.typed);
          return utf8;
        }());
        for (char16_t unit : units) DeliverKey(window, charMsg, unit, m.shift);
      }
    });
}

// The character takes the place of the selection, and the caret stands after
// it; control characters type nothing. A character outside the Basic
// Multilingual Plane comes in two halves.
void SimDesktop::TypeInto(Hwnd edit, char16_t unit) {
  SimWindow* e = Window(edit);
  if (!e) return;
  if (unit >= 0xD800 && unit < 0xDC00) {
    e->typedHalf = unit;
    return;
  }
  char32_t typed = unit;
  if (unit >= 0xDC00 && unit < 0xE000) {
    if (!e->typedHalf) return;
    typed = 0x10000 + ((static_cast<char32_t>(e->typedHalf) - 0xD800) << 10) + (unit - 0xDC00u);
  }
  e->typedHalf = 0;
  if (typed < 0x20 || typed == 0x7F) return;
  std::string character;
  platform::text::AppendUtf8(character, typed);
  const std::size_t start = std::min({e->selectionStart, e->selectionEnd, e->text.size()});
  const std::size_t end = std::min(std::max(e->selectionStart, e->selectionEnd), e->text.size());
  const std::string text = e->text.substr(0, start) + character + e->text.substr(end);
  SetWindowText(edit, text);
  e = Window(edit);
  e->selectionStart = e->selectionEnd = std::min(start + character.size(), e->text.size());
}

std::uint32_t SimDesktop::DialogCode(Hwnd control) {
  const SimWindow* c = Window(control);
  if (!c || c->hung) return 0;
  return static_cast<std::uint32_t>(Dispatch(control, wm::GetDlgCode, 0, 0));
}

// The window system hands each key message to the focus of the window in
// front; a program whose loop routes the dialog keys first offers a
// character typed with Alt to the facetButtons of that window, then lets the
// system's dialog keys take Tab, Enter and Esc unless the focus wants them.
void SimDesktop::DeliverKey(Hwnd top, std::uint32_t msg, WParam w, std::int16_t shift) {
  SimWindow* t = Window(top);
  if (!t || top != foreground_) return;
  const Hwnd target = t->focus ? t->focus : top;
  if (t->routesDialogKeys) {
    if (msg == wm::SysChar) {
      const auto unit = static_cast<char16_t>(w);
      if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;  // the rest of the character comes next
        return;
      }
      char32_t typed = unit;
      if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_)
        typed = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
      highSurrogate_ = 0;
      const std::vector<Hwnd> children = t->children;
      for (Hwnd child : children) {
        SimWindow* c = Window(child);
        if (!c || !c->visible || !c->enabled || !c->accessKey) continue;
        const auto accessKey = c->accessKey;
        if (accessKey(typed)) return;
      }
    }
    if (msg == wm::KeyDown && (w == wm::VkTab || w == wm::VkReturn || w == wm::VkEscape)) {
      const std::uint32_t code = DialogCode(target);
      if (w == wm::VkTab && !(code & (wm::DlgcWantTab | wm::DlgcWantAllKeys))) {
        const Hwnd next = NextTabStop(top, t->focus, (shift & 1) != 0);
        if (!next) return;
        // An edit box reached by Tab has its whole text selected.
        if (SimWindow* n = Window(next); n && (DialogCode(next) & wm::DlgcHasSetSel)) {
          n->selectionStart = 0;
          n->selectionEnd = n->text.size();
        }
        SetFocus(next);
        return;
      }
      if (w != wm::VkTab && !(code & wm::DlgcWantAllKeys)) {
        SendMessage(top, wm::Command, static_cast<WParam>(w == wm::VkReturn ? wm::IdOk : wm::IdCancel), 0);
        return;
      }
    }
  }
  if (SimWindow* c = Window(target); c && !c->hung) Dispatch(target, msg, w, 0);
}

// As the Windows desktop asks it (platform::kMaxWaitingPeerCalls): the
// program waits for a request kPeerTimeoutMs when it is the only one, and
// not at all behind another; the oldest waiting request gives way to a new
// one beyond the limit.
bool SimDesktop::NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) {
  if (!trayHung_) return TrayRequest(message, record);
  if (trayWaiting_.empty())
    now_ += static_cast<Micros>(platform::kPeerTimeoutMs) * 1000;
  else if (trayWaiting_.size() > platform::kMaxWaitingPeerCalls)
    trayWaiting_.erase(trayWaiting_.begin() + 1);
  trayWaiting_.emplace_back(message, record);
  return false;
}

void SimDesktop::SetTrayHung(bool hung) {
  trayHung_ = hung;
  if (hung) return;
  std::vector<std::pair<std::uint32_t, platform::TrayIconRecord>> waiting;
  waiting.swap(trayWaiting_);
  for (const auto& [message, record] : waiting)
    if (Window(record.hWnd)) TrayRequest(message, record);
}

bool SimDesktop::TrayRequest(std::uint32_t message, const platform::TrayIconRecord& record) {
  const auto key = std::make_pair(record.hWnd, record.uID);
  const std::string tip(record.szTip, ::strnlen(record.szTip, sizeof record.szTip));
  bool ok = false;
  if (message == platform::kNimAdd) {
    // The window system takes one icon per window and identifier.
    ok = record.cbSize != 0 && Window(record.hWnd) && !tray_.count(key);
    if (ok) tray_[key] = tip;
  } else if (message == platform::kNimModify) {
    ok = record.cbSize != 0 && tray_.count(key);
    if (ok) tray_[key] = tip;
  } else if (message == platform::kNimDelete) {
    ok = tray_.erase(key) == 1;
  }
  if (onTray) onTray(message, tip, ok);
  return ok;
}

// A hung notification area cannot start again: its icons stay.
void SimDesktop::RestartTray(bool iconsGone) {
  if (iconsGone && !trayHung_) tray_.clear();
  const std::uint32_t created = RegisterWindowMessage("TaskbarCreated");
  std::vector<Hwnd> tops;
  for (const auto& [hwnd, w] : windows_)
    if (w.parent == 0) tops.push_back(hwnd);
  for (Hwnd top : tops) PostMessage(top, created, 0, 0);
}

// Opened with a window, which then owns it, unless another program holds it.
bool SimDesktop::SetClipboardText(Hwnd owner, std::string_view text) {
  if (!Window(owner) || now_ < clipboardHeldUntil_) return false;
  clipboard_ = std::string(text);
  if (onClipboard) onClipboard(clipboard_);
  return true;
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
  if (capture_ == hwnd) capture_ = 0;
  if (SimWindow* top = Window(Root(hwnd)); top && top->focus == hwnd) top->focus = 0;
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
      if (SimWindow* edit = Window(hwnd)) edit->selectionStart = edit->selectionEnd = 0;  // the caret at the start
      return 1;
    case wm::Char:
      if (win->windowClass == "Edit") TypeInto(hwnd, static_cast<char16_t>(w));
      return 0;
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
    case wm::Paint:  // a top-level window the window system draws, its controls with it
      if (win->parent == 0 && drawWindow)
        if (std::optional<platform::Image> drawn = drawWindow(hwnd))
          if (SimWindow* painted = Window(hwnd)) painted->screen = std::move(*drawn);
      return 0;
    case wm::GetDlgCode:  // what the system's own controls want
      if (win->windowClass == "Edit") return wm::DlgcWantChars | wm::DlgcWantArrows | wm::DlgcHasSetSel;
      if (win->windowClass == "Static" || win->windowClass == "Button") return wm::DlgcStatic;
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

// A window that is shown is told first, then activated; one that is hidden
// while in front leaves the front empty.
void SimDesktop::ShowWindow(Hwnd hwnd, bool show) {
  SimWindow* w = Window(hwnd);
  if (!w) return;
  if (w->visible != show) {
    if (!w->hung) Dispatch(hwnd, wm::ShowWindow, show ? 1 : 0, 0);
    w = Window(hwnd);
    if (!w) return;
    w->visible = show;
    if (show) InvalidateAll(hwnd);  // shown: the window system has it drawn again
    if (w->process == kProgramProcess && w->parent == 0 && onProgramWindow)
      onProgramWindow(hwnd, w->windowClass, show ? "shown" : "hidden");
  }
  if (show)
    Activate(hwnd);
  else if (foreground_ == hwnd)
    Activate(0);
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

// --- DDE: the program's server, and a program's poke to it

bool SimDesktop::StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                                platform::DdeEndHandler onEnd) {
  ddeServer_ = DdeServer{std::string(service), std::string(topic), onPoke, onEnd, false, ++ddeGeneration_};
  return true;
}

SimDesktop::DdeOutcome SimDesktop::PokeDde(Hwnd client, std::string_view service, std::string_view topic,
                                           std::string_view item, bool text, std::string_view data,
                                           std::function<void()> ended) {
  // The window system compares the names without regard to case.
  if (!ddeServer_ || ddeServer_->stopped || !SameClass(ddeServer_->service, service) ||
      !SameClass(ddeServer_->topic, topic)) {
    if (ended) ended();
    return DdeOutcome::NoServer;
  }
  const std::uintptr_t conversation = ++lastConversation_;
  platform::DdePoke poke;
  poke.conversation = conversation;
  poke.item = std::string(item);
  poke.text = text;
  poke.data = std::string(data.substr(0, data.find('\0')));
  poke.partner = client;
  const bool taken = ddeServer_->onPoke && ddeServer_->onPoke(poke);
  At(now_, [this, conversation, generation = ddeServer_->generation, ended = std::move(ended)] {
    // A server started anew meanwhile (a new program) knew nothing of it.
    if (ddeServer_ && ddeServer_->generation == generation && ddeServer_->onEnd) ddeServer_->onEnd(conversation);
    if (ended) ended();
  });
  return taken ? DdeOutcome::Taken : DdeOutcome::Refused;
}

// --- shared blocks

platform::SharedBlockMade SimDesktop::CreateSharedBlock(std::string_view name, std::size_t size,
                                                        platform::SharedBlock* block) {
  if (blocks_.find(name) != blocks_.end()) return platform::SharedBlockMade::NameInUse;
  std::vector<char>& bytes = blocks_.emplace(std::string(name), std::vector<char>(size, '\0')).first->second;
  block->handle = ++lastBlockHandle_;
  block->data = bytes.data();
  block->size = size;
  blockHandles_.emplace(block->handle, std::string(name));
  return platform::SharedBlockMade::Made;
}

// The block goes with its last handle: the program's, here.
void SimDesktop::CloseSharedBlock(const platform::SharedBlock& block) {
  const auto named = blockHandles_.find(block.handle);
  if (named == blockHandles_.end()) return;
  blocks_.erase(named->second);
  blockHandles_.erase(named);
}

std::vector<char>* SimDesktop::SharedBlockNamed(std::string_view name) {
  const auto found = blocks_.find(name);
  return found == blocks_.end() ? nullptr : &found->second;
}

}  // namespace mw::sim
