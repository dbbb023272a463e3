#include "desks/sim/sim_run.h"

#include <algorithm>
#include <iostream>

#include "desks/scenario/copy_data.h"
#include "desks/scenario/mirc_directives.h"
#include "platform/sim/sim_facet_button.h"
#include "desks/sim/sim_screenshot.h"
#include "platform/messages.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "desks/peers/protocol.h"

namespace mw::sim {

SimRun::SimRun(scenario::Transcript& transcript)
    : transcript_(transcript),
      peers_(
          [this](const std::string& title, bool unicode) {
            // Each factory gives its peer a reporter that forwards to Report, so everything the
            // peers report lands in the transcript.
            return std::make_unique<SimChatClient>(
                desk_, title, unicode, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          },
          [this](int statics) {
            return std::make_unique<SimVoiceWindow>(
                desk_, statics, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          },
          [this] {
            return std::make_unique<SimDecoy>(
                desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          }),
      runner_(*this, peers_) {
  // The platform layer works on this desktop for the run's life; the destructor sets it back to
  // null as its last step.
  platform::SetDesk(&desk_);
  // Transcript timestamps come from the desktop's virtual clock.
  transcript_.SetClock([this] { return desk_.MonotonicSeconds(); });
  desk_.onMessageBox = [this](std::string_view title, std::string_view text) {
    Report("box", std::string(title) + " | " + std::string(text));
  };
  desk_.onEventDone = [this] { OnEventDone(); };
  desk_.drawWindow = [this](Hwnd window) { return DrawWindow(desk_, window); };
  InstallFacetButtons(desk_);
  desk_.onProgramWindow = [this](Hwnd, std::string_view windowClass, std::string_view change) {
    // Any program window whose class is not the main window's is reported as Form2.
    const char* name = windowClass == platform::kMainWindowClass ? "Form1 " : "Form2 ";
    Report("window", name + std::string(change));
  };
  desk_.onTray = [this](std::uint32_t message, std::string_view tip, bool ok) {
    const std::string outcome = ok ? " ok" : " refused";
    // For example, a successful modify with tip X reports "tray modify" "X ok", an add reports
    // "tray" "add X ok", and any other message is reported as a delete.
    if (message == platform::kNimModify) return Report("tray modify", std::string(tip) + outcome);
    const std::string request = message == platform::kNimAdd ? "add " + std::string(tip) : "delete";
    Report("tray", request + outcome);
  };
  desk_.onClipboard = [this](std::string_view text) { Report("clipboard", text); };
  desk_.onFrozen = [this](Hwnd hwnd) {
    const SimWindow* w = desk_.Window(hwnd);
    // A window that no longer exists is reported with an empty class.
    Report("frozen", w ? w->windowClass : "");
  };
}

SimRun::~SimRun() {
  // Cleared first, so tearing the program down below raises no exit report.
  desk_.onEventDone = nullptr;
  // The scheme is reset here because the system's colours carry over to the next run.
  platform::SetSimSystemScheme(platform::SystemScheme::Classic);  // the system's colours are the next run's too
  // Unlike CloseMirc, this reset of mIRC does not keep its aliases; the desk is detached only
  // after every object using it is gone.
  peers_.CloseAll();
  player_.reset();
  session_.reset();
  mirc_.reset();
  buttons_.reset();
  program_.reset();
  platform::SetDesk(nullptr);
}

void SimRun::OnEventDone() {
  // Exit is reported once per started program, at the first event after it is no longer loaded;
  // StartProgram clears the flag.
  if (program_ && !program_->Loaded() && !exitReported_) {
    exitReported_ = true;
    Report("exit", "");
  }
}

bool SimRun::RunScript(const std::vector<scenario::Step>& steps) {
  runner_.Load(steps);
  // The first Resume is queued as an event rather than called, so the walk begins inside the
  // desktop's event loop.
  desk_.At(desk_.Now(), [this] { Resume(); });
  for (;;) {
    // After the script ends, the loop keeps running while the program still runs, so the events of
    // its closing are still processed.
    if (ended_ && !RunningProgram()) break;
    const std::optional<Micros> next = desk_.NextEventTime();
    // With no pending event nothing more can happen, even if the script never ended.
    if (!next) break;
    desk_.RunUntil(*next);
  }
  // A last check, so an exit not yet reported is reported before returning.
  OnEventDone();
  return error_.empty();
}

void SimRun::Resume() {
  // A true result from Walk ends the run.
  if (runner_.Walk()) Finish();
}

void SimRun::Finish() {
  ended_ = true;
  if (RunningProgram()) program_->Close();
}

bool SimRun::Execute(const scenario::Action& action) {
  // After the end every action is refused, and the error is left as it was.
  if (ended_) return false;
  error_.clear();
  if (runner_.Execute(action)) return true;
  // A false result with no error is taken as a quit and ends the run; after a Fail the run goes
  // on.
  if (error_.empty()) Finish();  // quit
  return false;
}

// The steps of a script are events on the program's timeline: a wait ends
// with an event, and so does the input a step queued (a wait of no time),
// which comes after that input.
bool SimRun::Wait(double seconds) {
  // Rounded to the nearest microsecond, for example 0.25 s becomes 250000 and 0.0000001 s becomes
  // 0.
  desk_.At(desk_.Now() + static_cast<Micros>(seconds * 1e6 + 0.5), [this] { Resume(); });
  // False, so the step does not complete now; the Resume queued above carries the script on.
  return false;
}

bool SimRun::Fail(const std::string& what) {
  error_ = what;
  return false;
}

void SimRun::StartProgram() {
  // The old program is destroyed before the new one is built, so two never exist at once.
  program_.reset();
  exitReported_ = false;
  program_ = std::make_unique<Program>();
}

std::vector<std::string> SimRun::ProgramState() {
  Program* program = RunningProgram();
  if (!program) return {};
  // The visibility is read from the desktop's record of the form's window.
  return StateLines(program->form(), desk_.IsWindowVisible(program->form().hwnd));
}

Hwnd SimRun::ProgramWindow(bool settings) {
  return desk_.FindWindow(settings ? platform::kSettingsWindowClass : platform::kMainWindowClass);
}

Hwnd SimRun::Control(Hwnd window, int id) { return desk_.Control(window, id); }

void SimRun::SetText(Hwnd control, const std::string& text) {
  // The string's buffer only has to outlive SendMessage, which delivers before returning.
  desk_.SendMessage(control, wm::SetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

void SimRun::SetSystemColors(scenario::SysColors::Scheme scheme) {
  using enum scenario::SysColors::Scheme;
  // The classic scheme is the desktop's usual one.
  desk_.SetSystemScheme(scheme == Contrast        ? platform::SystemScheme::HighContrastBlack
                        : scheme == ContrastWhite ? platform::SystemScheme::HighContrastWhite
                                                  : platform::SystemScheme::Classic);
}

bool SimRun::Screenshot(Hwnd window, const std::string& file, std::string& error) {
  return SaveWindowPicture(desk_, window, file, error);
}

void SimRun::OpenPlayer() {
  player_ = std::make_unique<SimPlayer>(
      desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
}

// What it shows was done after whatever the program posted to the player
// before it, as the test desk has it: the player takes that first.
void SimRun::OpenMirc() {
  mirc_ = std::make_unique<SimMirc>(
      desk_,
      [this](std::string_view kind, std::string_view text) {
        // Only while a player is open.
        if (player_) desk_.DeliverPosted(player_->Window());
        Report(kind, text);
      },
      mircAliases_);
}

void SimRun::CloseMirc() {
  // The aliases file is kept, so a reopened mIRC starts with the aliases the last one had.
  if (mirc_) mircAliases_ = mirc_->Logic().AliasesFile();
  mirc_.reset();
}

// A window of another process pokes, as the forging program would.
void SimRun::ForgeDdePoke(const std::string& text) {
  // The stranger window is made on first use and shared with ForgeCopyData.
  if (!desk_.Window(stranger_))
    stranger_ = desk_.CreateSimWindow("stranger:class", "Stranger", 0, kStrangerProcess, nullptr);
  // With no mIRC open, ForgedPokeText gets null for both the logic and the windows.
  const std::string poked = scenario::ForgedPokeText(text, mirc_ ? &mirc_->Logic() : nullptr, mirc_.get());
  // No completion callback is given, so nothing waits for the poke to end.
  desk_.PokeDde(stranger_, peers::mirc::kMelowispService, peers::mirc::kMelowispTopic, peers::mirc::kMelowispItem, true,
                poked, nullptr);
}

void SimRun::ToSession(const scenario::SessionAction& action) {
  // The session is made on the first session action and kept for later ones.
  if (!session_)
    session_ = std::make_unique<SimSession>(
        desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
  session_->Apply(action);
}

void SimRun::UseButton(const scenario::ButtonAction& action) {
  if (!buttons_)
    buttons_ = std::make_unique<SimButtonStage>(
        desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
  buttons_->Apply(action);
}

void SimRun::PressKeys(Hwnd window, const scenario::KeysAction& keys) {
  if (!window) {
    // Keys aimed at no window go to the button stage; with no button placed the action fails.
    if (!buttons_ || !buttons_->Window()) return (void)Fail("keys button: no button placed (button TYPE WxH first)");
    window = buttons_->Window();
  }
  SimDesktop::KeyStroke stroke;
  stroke.shift = keys.shift;
  stroke.control = keys.control;
  stroke.alt = keys.alt;
  stroke.key = keys.key;
  stroke.character = keys.character;
  desk_.PressKeys(window, stroke);
}

// Over the control's centre, or away from every window.
void SimRun::MovePointer(Hwnd control) {
  const SimWindow* c = desk_.Window(control);
  // For example, an 80x24 control gets the pointer at 40,12; a handle with no window sends it to
  // window 0 at 0,0.
  desk_.MovePointer(c ? control : 0, c ? c->width / 2 : 0, c ? c->height / 2 : 0);
}

scenario::DeskActions::FocusPlace SimRun::FocusNow() {
  const Hwnd focus = desk_.FocusedWindow();
  Hwnd top = focus;
  // Climbs parents until a window without one, or a handle the desktop no longer knows.
  while (const SimWindow* w = desk_.Window(top)) {
    if (!w->parent) break;
    top = w->parent;
  }
  FocusPlace place;
  // No focus gives the default place.
  if (!focus) return place;
  if (top == ProgramWindow(false) || top == ProgramWindow(true)) {
    place.where = FocusPlace::Program;
    place.window = top;
    // Control is 0 when the top window itself holds the focus.
    place.control = focus == top ? 0 : focus;
  } else if (buttons_ && top == buttons_->Window()) {
    place.where = FocusPlace::Button;
    place.control = focus == buttons_->Button() ? 0 : focus;
  }
  return place;
}

std::optional<button::AccessibleReading> SimRun::ReadAccessible(Hwnd control, std::string& error) {
  // A nonzero control is looked up among the program's buttons; 0 means the placed stage button.
  const button::FacetButton* button = control ? SimFacetButton(control) : buttons_ ? buttons_->FacetButton() : nullptr;
  if (button) return button::ReadAccessible(*button);
  error = control ? "not one of the program's buttons" : "no button placed (button TYPE WxH first)";
  return std::nullopt;
}

// The system's proxy for an edit box, on the desktop's own records: the
// windows before the field among its window's children, nearest first.
std::optional<scenario::DeskActions::FieldReading> SimRun::ReadField(Hwnd control, std::string& error) {
  const SimWindow* field = desk_.Window(control);
  const SimWindow* parent = field ? desk_.Window(field->parent) : nullptr;
  // Requires a live window of class Edit with a live parent.
  if (!parent || field->windowClass != "Edit") {
    error = "not one of the program's edit boxes";
    return std::nullopt;
  }
  FieldReading r;
  r.unavailable = !field->enabled;
  r.focusable = field->enabled;
  r.focused = desk_.FocusedWindow() == control;
  const std::vector<Hwnd> siblings = parent->children;
  // Walks from the field toward the first child, so the nearest earlier sibling comes first:
  // children A, B, field, C give B then A. A field missing from its parent's list gives none.
  for (auto it = std::find(siblings.rbegin(), siblings.rend(), control); it != siblings.rend(); ++it) {
    if (*it == control) continue;
    const SimWindow* w = desk_.Window(*it);
    if (!w) continue;
    // Each sibling is asked for its dialog code; the static bit marks it as a label.
    const auto code = static_cast<std::uint32_t>(desk_.SendMessage(*it, wm::GetDlgCode, 0, 0));
    r.before.push_back({w->visible, (code & wm::DlgcStatic) != 0, w->tabStop, w->text});
  }
  return r;
}

std::optional<scenario::DeskActions::Geometry> SimRun::WindowGeometry(Hwnd window) {
  const SimWindow* w = desk_.Window(window);
  if (!w) return std::nullopt;
  Geometry g{w->width, w->height, w->dpi, {}};
  // Children that no longer exist are skipped.
  for (Hwnd child : w->children)
    if (const SimWindow* c = desk_.Window(child))
      g.controls.push_back({c->id, c->x, c->y, c->width, c->height});
  return g;
}

void SimRun::ReportResources() { std::cerr << "melowisp-sim: resources are measured on the real desktop only\n"; }

void SimRun::Deliver(const platform::CopyDataRecord& record, Hwnd sender) {
  // Dropped while no program is running.
  if (Program* program = RunningProgram())
    desk_.SendMessage(program->form().hwnd, wm::CopyData, sender, reinterpret_cast<LParam>(&record));
}

void SimRun::SendCopyData(const platform::CopyDataRecord& record) {
  // The chat client's main window is the sender when one is open, otherwise 0.
  Deliver(record, peers_.host() ? peers_.host()->MainWindow() : 0);
}

// A window of another process sends it: a stranger's, unless it names the
// chat client's.
// The flood's asking program is a window of another process: `slow` stands
// for the window that takes its messages only every 1.9 s as a hung one,
// which takes them never. The simulated desktop has no picture query: the
// flood asks for the state alone.
void SimRun::FloodQueries(const scenario::QueryFlood& flood) {
  Hwnd asker = 0;
  if (flood.asker == scenario::QueryFlood::Slow) {
    asker = desk_.CreateSimWindow("flood:class", "Flood", 0, kStrangerProcess, nullptr);
    // Made hung so it never takes the program's answers.
    desk_.SetHung(asker, true);
  } else if (flood.asker == scenario::QueryFlood::Other && peers_.host()) {
    asker = peers_.host()->MainWindow();
  }
  const Hwnd main = ProgramWindow(false);
  const std::uint32_t query = RegisterMessage(kStateQueryName);
  // The interval is truncated to whole microseconds.
  const auto interval = static_cast<Micros>(scenario::kFloodIntervalSeconds * 1e6);
  const auto until = desk_.Now() + static_cast<Micros>(flood.seconds * 1e6);
  std::uint32_t tag = 0;
  // Posts are queued from now up to, but not including, the end; for example a 1 s flood with a
  // 0.25 s interval queues four posts tagged 1 to 4.
  for (Micros at = desk_.Now(); at < until; at += interval) {
    ++tag;
    // The main window is the one found when the flood was queued; the asker goes in WParam and the
    // tag in LParam.
    desk_.At(at, [this, main, query, asker, tag] { desk_.PostMessage(main, query, asker, tag); });
  }
}

void SimRun::ForgeCopyData(const scenario::CopyData& data) {
  Hwnd sender = peers_.host() ? peers_.host()->MainWindow() : 0;
  // A record claiming the host keeps the chat client's window, or 0 when none is open.
  if (!data.claimsHost) {
    if (!desk_.Window(stranger_))
      stranger_ = desk_.CreateSimWindow("stranger:class", "Stranger", 0, kStrangerProcess, nullptr);
    sender = stranger_;
  }
  Deliver(scenario::CopyDataRecordOf(data, RegisterMessage(peers::kExtMessageName)), sender);
}

}  // namespace mw::sim
