#include "desks/scenario/runner.h"

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

#include "desks/peers/protocol.h"
#include "desks/scenario/copy_data.h"
#include "platform/messages.h"
#include "windows/layout.h"

namespace mw::scenario {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// An Action without its case in Runner::Carry: the build stops at the
// static_assert there, which names the action, rather than in std::visit.
template <class Action>
struct HasNoCaseInTheRunner {
  static constexpr bool value = false;
};

// WM_LBUTTONDOWN's wParam: the left button is down.
constexpr platform::WParam kLeftButtonDown = 0x0001;

}  // namespace

void Runner::Load(const std::vector<Step>& steps) {
  steps_ = &steps;
  next_ = 0;
}

bool Runner::Walk() {
  while (steps_ && next_ < steps_->size()) {
    step_ = &(*steps_)[next_++];
    desk_.StepBegins(step_->action);
    const Then then = Carry(step_->action);
    desk_.StepEnds();
    step_ = nullptr;
    if (then == Then::Later) return false;
    if (then == Then::Stop) break;
  }
  steps_ = nullptr;
  return true;
}

bool Runner::Execute(const Action& action) { return Carry(action) != Then::Stop; }

std::string Runner::Where() const { return step_ ? "line " + std::to_string(step_->line) + ": " : std::string(); }

Runner::Then Runner::Fail(const std::string& what) { return desk_.Fail(Where() + what) ? Then::Next : Then::Stop; }

Runner::Then Runner::LetTimePass(double seconds) {
  if (!step_ || desk_.Wait(seconds)) return Then::Next;
  return Then::Later;
}

Runner::Then Runner::HandOver() {
  if (!step_ || desk_.HandOver()) return Then::Next;
  return Then::Later;
}

Runner::Then Runner::Carry(const Action& action) {
  if (std::optional<std::string> why = CannotAct(action, desk_.ProgramRunning())) {
    desk_.Refused(Where() + *why);
    return Then::Stop;
  }
  Then then = Then::Next;
  const auto cases = Overloaded{
          [&](const Start&) { desk_.StartProgram(); },
          [&](const HostOpen& a) { peers_.OpenHost(a.title); },
          [&](const HostClose&) { peers_.CloseHost(); },
          [&](const HostNoInput&) { peers_.NoInput(); },
          [&](const HostEnters& a) { peers_.Enters(a.n); },
          [&](const HostHang& a) { peers_.Hang(a.on); },
          [&](const HostUnicode&) { peers_.UnicodeNext(); },
          [&](const Register&) { EnterRegistration(); },
          [&](const User& a) { peers_.UserEnters(a.text); },
          [&](const CopyData& a) {
            if (a.forged) return desk_.ForgeCopyData(a);
            desk_.SendCopyData(CopyDataRecordOf(a, desk_.RegisterMessage(peers::kExtMessageName)));
          },
          [&](const ForgeDde& a) { desk_.ForgeDdePoke(a.text); },
          [&](const PlayerAction& a) { UsePlayer(a); },
          [&](const MircAction& a) { UseMirc(a); },
          [&](const SessionAction& a) { desk_.ToSession(a); },
          [&](const VoxAction& a) { peers_.Vox(a); },
          [&](const DecoyAction& a) { peers_.UseDecoy(a); },
          [&](const WindowAction& a) { then = UseWindow(a); },
          [&](const ButtonAction& a) { desk_.UseButton(a); },
          [&](const Wait& a) { then = LetTimePass(a.seconds); },
          [&](const Clock& a) { desk_.SetWallClock(a.secondsSinceMidnight); },
          [&](const State& a) { ReportState(a); },
          [&](const Quit&) { then = Then::Stop; },
          [&](const Resources&) { desk_.ReportResources(); },
          [&](const KeysAction& a) { then = PressKeys(a); },
          [&](const PointerAction& a) { then = UsePointer(a); },
          [&](const Focused&) { ReportFocus(); },
          [&](const AccessibleQuery& a) { ReportAccessible(a); },
          [&](const DpiChange& a) {
            const platform::Hwnd window = desk_.ProgramWindow(a.window == "Form2");
            if (!window) return;
            desk_.ChangeDpi(window, a.dpi);
            scaled_ = true;
          },
          [&](const SysColors& a) {
            desk_.SetSystemColors(a.scheme);
            then = HandOver();
          },
          [&](const TrayRestart&) {
            desk_.RestartTray();
            then = HandOver();
          },
          [&](const TrayHang& a) { desk_.HangTray(a.on); },
          [&](const TrayRescale&) {
            desk_.RescaleTray();
            then = HandOver();
          },
          [&](const ClipboardHold& a) { desk_.HoldClipboard(a.seconds); },
          [&](const DoubleClickTime& a) { desk_.SetDoubleClickTime(a.ms); },
          [&](const QueryFlood& a) { desk_.FloodQueries(a); },
          [&](const auto& a) {
            static_assert(HasNoCaseInTheRunner<std::remove_cvref_t<decltype(a)>>::value,
                          "this Action has no case in Runner::Carry (desks/scenario/runner.cpp): add one "
                          "(desks/scenario/README.md, \"Adding a directive\", step 3)");
          },
  };
  // Through a lambda of its own, so that a compiler's report names it and not
  // the whole set of cases.
  std::visit([&](const auto& a) { cases(a); }, action);
  return then;
}

// The state lines, then, once a window's scale has changed (or when a window
// is named), each window's size and its controls' places.
void Runner::ReportState(const State& state) {
  if (!desk_.ProgramRunning()) return desk_.Report("state", "Melowisp not running");
  std::vector<std::string> lines = desk_.ProgramState();
  if (scaled_ || state.field == "Form1" || state.field == "Form2")
    for (bool settings : {false, true})
      for (std::string& line : GeometryLines(settings)) lines.push_back(std::move(line));
  for (const std::string& line : SelectStateLines(lines, state.field)) desk_.Report("state", line);
}

// "Form1 client WxH dpi N", then "Form1 NAME X,Y WxH" for each control in
// tab order.
std::vector<std::string> Runner::GeometryLines(bool settings) {
  const platform::Hwnd window = desk_.ProgramWindow(settings);
  if (!window) return {};
  const std::optional<DeskActions::Geometry> g = desk_.WindowGeometry(window);
  if (!g) return {};
  const std::string prefix = settings ? "Form2 " : "Form1 ";
  // Joined piece by piece (GCC 12 at -O3 sees a false overlap in long chains of +).
  auto join = [](std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
  };
  auto n = [](int v) { return std::to_string(v); };
  std::vector<std::string> lines = {
      join({prefix, "client ", n(g->width), "x", n(g->height), " dpi ", n(g->dpi)})};
  const FormKind form = settings ? FormKind::Settings : FormKind::Main;
  for (const ControlPlace& c : ControlsOf(form))
    for (const DeskActions::ControlBox& box : g->controls)
      if (box.id == c.id)
        lines.push_back(join({prefix, c.name, " ", n(box.x), ",", n(box.y), " ", n(box.width), "x", n(box.height)}));
  return lines;
}

// The window is the program's, named as `click` and `settings` name its
// controls, or the standalone button's.
Runner::Then Runner::PressKeys(const KeysAction& action) {
  platform::Hwnd window = 0;
  if (action.window != "button") {
    window = desk_.ProgramWindow(action.window == "Form2");
    if (!window) return Fail("keys: the program has no window " + action.window);
  }
  desk_.PressKeys(window, action);
  return HandOver();
}

// Over a control of a window that is shown: a hidden window's controls are
// under no pointer.
Runner::Then Runner::UsePointer(const PointerAction& action) {
  if (action.kind != PointerAction::Move) {
    desk_.PressPointer(action.kind == PointerAction::Down);
    return HandOver();
  }
  platform::Hwnd control = 0;
  if (!action.control.empty()) {
    const FormKind form = action.window == "Form2" ? FormKind::Settings : FormKind::Main;
    const platform::Hwnd window = desk_.ProgramWindow(form == FormKind::Settings);
    if (!window || !desk_.IsVisible(window)) return Fail("pointer: the program shows no window " + action.window);
    for (const ControlPlace& c : ControlsOf(form))
      if (c.name == action.control) control = desk_.Control(window, c.id);
    if (!control) return Fail("pointer: the program's window has no control " + action.control);
  }
  desk_.MovePointer(control);
  return HandOver();
}

void Runner::ReportFocus() {
  const DeskActions::FocusPlace place = desk_.FocusNow();
  if (place.where == DeskActions::FocusPlace::Button) return desk_.Report("focused", place.control ? "button other" : "button");
  if (place.where == DeskActions::FocusPlace::None) return desk_.Report("focused", "none");
  const bool settings = place.window == desk_.ProgramWindow(true);
  std::string text = settings ? "Form2" : "Form1";
  if (place.control) {
    std::string_view name;
    const FormKind form = settings ? FormKind::Settings : FormKind::Main;
    for (const ControlPlace& c : ControlsOf(form))
      if (desk_.Control(place.window, c.id) == place.control) name = c.name;
    text += ' ';
    text.append(name.empty() ? std::string_view("?") : name);
  }
  desk_.Report("focused", text);
}

namespace {

// The role, the name and the shortcut in double quotes, then the states
// that hold: unavailable, focusable, focused, pressed, checked.
std::string AccessibleLine(std::string_view role, std::string_view name, std::string_view shortcut,
                           const button::AccessibleReading& states) {
  std::string text(role);
  for (std::string_view piece : {std::string_view(" \""), name, std::string_view("\" \""), shortcut,
                                 std::string_view("\"")})
    text.append(piece);
  const std::pair<bool, const char*> held[] = {{states.unavailable, "unavailable"}, {states.focusable, "focusable"},
                                               {states.focused, "focused"},         {states.pressed, "pressed"},
                                               {states.checked, "checked"}};
  for (const auto& [holds, state] : held)
    if (holds) text += std::string(" ") + state;
  return text;
}

// The label the proxy's search finds, if any.
const DeskActions::WindowBefore* FieldLabel(const std::vector<DeskActions::WindowBefore>& before) {
  for (const DeskActions::WindowBefore& w : before) {
    if (!w.visible) continue;
    if (w.label) return &w;
    if (w.stop) return nullptr;
  }
  return nullptr;
}

}  // namespace

std::string DescribeAccessible(const button::AccessibleReading& r) {
  return AccessibleLine(r.checkButton ? "check button" : "push button", r.name, r.shortcut, r);
}

std::string FieldName(const std::vector<DeskActions::WindowBefore>& before) {
  const DeskActions::WindowBefore* label = FieldLabel(before);
  return label ? button::AccessibleName(label->text) : std::string();
}

// An edit box's keyboard shortcut is its label's access key.
std::string DescribeField(const DeskActions::FieldReading& r) {
  const DeskActions::WindowBefore* label = FieldLabel(r.before);
  button::AccessibleReading states;
  states.unavailable = r.unavailable;
  states.focusable = r.focusable;
  states.focused = r.focused;
  return AccessibleLine("editable text", FieldName(r.before),
                        label ? button::AccessibleShortcut(label->text) : std::string(), states);
}

void Runner::ReportAccessible(const AccessibleQuery& query) {
  platform::Hwnd control = 0;
  if (query.target != "button") {
    ControlRef ref{};
    if (!FindControlByName(query.target, &ref)) return;
    const platform::Hwnd window = desk_.ProgramWindow(ref.settingsWindow);
    control = window ? desk_.Control(window, ref.id) : 0;
    if (!control) return desk_.Report("accessible", "none");
    if (!ref.button) {
      std::string error;
      const std::optional<DeskActions::FieldReading> field = desk_.ReadField(control, error);
      if (!field) {
        Fail("accessible " + query.target + ": " + error);
        return;
      }
      return desk_.Report("accessible", DescribeField(*field));
    }
  }
  std::string error;
  const std::optional<button::AccessibleReading> reading = desk_.ReadAccessible(control, error);
  if (!reading) {
    Fail("accessible " + query.target + ": " + error);
    return;
  }
  desk_.Report("accessible", DescribeAccessible(*reading));
}

// The user types the program's registration line into the chat client, as
// the program shows it.
void Runner::EnterRegistration() {
  if (!peers_.HasHost()) return;
  constexpr std::string_view kLabel = "Label1 ";
  for (const std::string& line : desk_.ProgramState())
    if (line.starts_with(kLabel)) peers_.UserEnters(line.substr(kLabel.size()));
}

// A new player only once the last one has closed; the others' directives
// reach an open player only.
void Runner::UsePlayer(const PlayerAction& action) {
  if (action.kind == PlayerAction::Open) {
    if (!desk_.PlayerOpen()) desk_.OpenPlayer();
  } else if (action.kind == PlayerAction::Close) {
    desk_.ClosePlayer();
  } else if (desk_.PlayerOpen()) {
    desk_.ToPlayer(action);
  }
}

// A new mIRC only once the last one has closed; the others' directives reach
// an open mIRC only.
void Runner::UseMirc(const MircAction& action) {
  if (action.kind == MircAction::Open) {
    if (!desk_.MircOpen()) desk_.OpenMirc();
  } else if (action.kind == MircAction::Close) {
    desk_.CloseMirc();
  } else if (!desk_.MircOpen()) {
    return;
  } else if (action.kind == MircAction::Hang) {
    desk_.HangMirc(action.on);
  } else {
    desk_.ToMirc(action);
  }
}

// What the user does with the program's windows, through their controls: a
// control can be used only while its window is shown (a hidden window takes
// no click). A click or the close box is queued like any input, and the
// program handles it before the next step.
Runner::Then Runner::UseWindow(const WindowAction& action) {
  using W = WindowAction;
  const bool wholeWindow = action.kind == W::Close || action.kind == W::Screenshot;
  ControlRef ref{wholeWindow && action.target == "Form2", 0, false};
  if (!wholeWindow && !FindControlByName(action.target, &ref)) return Then::Next;
  const platform::Hwnd window = desk_.ProgramWindow(ref.settingsWindow);
  if (action.kind == W::Screenshot) {
    std::string error = "the window is not there";
    if (window && desk_.Screenshot(window, action.text, error)) return Then::Next;
    return Fail("screenshot: cannot write " + action.text + ": " + error);
  }
  if (!window) return Then::Next;
  if (action.kind == W::Close) {
    desk_.Post(window, wm::Close, 0);
    return HandOver();
  }
  if (!desk_.IsVisible(window)) return Then::Next;
  const platform::Hwnd control = desk_.Control(window, ref.id);
  if (!control) return Fail("the program's window has no control " + action.target);
  if (action.kind == W::Settings) {
    desk_.SetText(control, action.text);
    return Then::Next;
  }
  // A button takes a click as a button; a field, the left mouse button going
  // down and up on it.
  if (ref.button) {
    desk_.Post(control, wm::ButtonClick, 0);
  } else {
    desk_.Post(control, wm::LButtonDown, kLeftButtonDown);
    desk_.Post(control, wm::LButtonUp, 0);
  }
  return HandOver();
}

}  // namespace mw::scenario
