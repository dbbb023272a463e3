#include "desks/sim/sim_run.h"

#include <iostream>
#include <type_traits>

#include "host/yhlt.h"
#include "platform/sim/sim_facet_button.h"
#include "desks/sim/sim_screenshot.h"
#include "windows/layout.h"
#include "platform/messages.h"
#include "desks/peers/protocol.h"

namespace mw::sim {

namespace {
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

SimRun::SimRun(scenario::Transcript& transcript)
    : transcript_(transcript),
      peers_(
          [this](const std::string& title) {
            return std::make_unique<SimChatClient>(
                desk_, title, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          },
          [this](int statics) {
            return std::make_unique<SimVoiceWindow>(
                desk_, statics, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          },
          [this] {
            return std::make_unique<SimDecoy>(
                desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
          }) {
  platform::SetDesk(&desk_);
  transcript_.SetClock([this] { return desk_.MonotonicSeconds(); });
  desk_.onMessageBox = [this](std::string_view title, std::string_view text) {
    Report("box", std::string(title) + " | " + std::string(text));
  };
  desk_.onEventDone = [this] { OnEventDone(); };
  InstallFacetButtons(desk_);
  desk_.onProgramWindow = [this](Hwnd, std::string_view windowClass, std::string_view change) {
    const char* name = windowClass == platform::kMainWindowClass ? "Form1 " : "Form2 ";
    Report("window", name + std::string(change));
  };
  desk_.onTray = [this](std::uint32_t message, std::string_view tip, bool ok) {
    const std::string request = message == platform::kNimAdd ? "add " + std::string(tip) : "delete";
    Report("tray", request + (ok ? " ok" : " refused"));
  };
  desk_.onClipboard = [this](std::string_view text) { Report("clipboard", text); };
  desk_.onFrozen = [this](Hwnd hwnd) {
    const SimWindow* w = desk_.Window(hwnd);
    Report("frozen", w ? w->windowClass : "");
  };
}

SimRun::~SimRun() {
  desk_.onEventDone = nullptr;
  peers_.CloseAll();
  player_.reset();
  buttons_.reset();
  program_.reset();
  platform::SetDesk(nullptr);
}

void SimRun::OnEventDone() {
  if (program_ && !program_->Loaded() && !exitReported_) {
    exitReported_ = true;
    Report("exit", "");
  }
}

bool SimRun::RunScript(const std::vector<scenario::Step>& steps) {
  steps_ = &steps;
  next_ = 0;
  desk_.At(desk_.Now(), [this] { Continue(); });
  for (;;) {
    if (ended_ && !RunningProgram()) break;
    const std::optional<Micros> next = desk_.NextEventTime();
    if (!next) break;
    desk_.RunUntil(*next);
  }
  OnEventDone();
  return error_.empty();
}

void SimRun::Continue() {
  while (steps_ && next_ < steps_->size()) {
    const scenario::Step& step = (*steps_)[next_++];
    const scenario::Action& action = step.action;
    if (const auto* wait = std::get_if<scenario::Wait>(&action)) {
      desk_.At(desk_.Now() + static_cast<Micros>(wait->seconds * 1e6 + 0.5), [this] { Continue(); });
      return;
    }
    if (!Execute(action)) {
      if (!error_.empty() && !error_.starts_with("line ")) error_ = "line " + std::to_string(step.line) + ": " + error_;
      return;
    }
    if (handOver_) {  // the queued input is handled first, then the next step
      handOver_ = false;
      desk_.At(desk_.Now(), [this] { Continue(); });
      return;
    }
  }
  Finish();
}

void SimRun::Finish() {
  ended_ = true;
  if (RunningProgram()) program_->Close();
}

bool SimRun::Execute(const scenario::Action& action) {
  using namespace scenario;
  if (ended_) return false;
  if (std::optional<std::string> why = CannotAct(action, RunningProgram() != nullptr)) {
    error_ = *why;
    if (steps_) Finish();  // a scenario file ends here; an interactive session goes on
    return false;
  }
  error_.clear();
  handOver_ = false;
  std::visit(
      Overloaded{
          [&](const Start&) {
            if (RunningProgram()) return;
            program_.reset();
            exitReported_ = false;
            program_ = std::make_unique<Program>();
          },
          [&](const HostOpen& a) { peers_.OpenHost(a.title); },
          [&](const HostClose&) { peers_.CloseHost(); },
          [&](const HostNoInput&) { peers_.NoInput(); },
          [&](const HostEnters& a) { peers_.Enters(a.n); },
          [&](const HostHang& a) { peers_.Hang(a.on); },
          [&](const Register&) {
            if (RunningProgram()) peers_.UserEnters(program_->form().Label1);
          },
          [&](const User& a) { peers_.UserEnters(a.text); },
          [&](const CopyData& a) { SendCopyData(a); },
          [&](const PlayerAction& a) { Player(a); },
          [&](const WindowAction& a) { Window(a); },
          [&](const VoxAction& a) { peers_.Vox(a); },
          [&](const DecoyAction& a) { peers_.UseDecoy(a); },
          [&](const ButtonAction& a) {
            if (!buttons_)
              buttons_ = std::make_unique<SimButtonStage>(
                  desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
            buttons_->Apply(a);
          },
          [&](const Wait&) {},  // the clock runs by itself
          [&](const Clock& a) { desk_.SetWallClock(a.secondsSinceMidnight); },
          [&](const State& a) {
            Program* program = RunningProgram();
            if (!program) return Report("state", "Melowisp not running");
            const auto lines = StateLines(program->form(), desk_.IsWindowVisible(program->form().hwnd));
            for (const std::string& line : SelectStateLines(lines, a.field)) Report("state", line);
          },
          [&](const Quit&) { Finish(); },
          [&](const Resources&) {
            std::cerr << "melowisp-sim: resources are measured on the real desktop only\n";
          },
      },
      action);
  return !ended_;
}

void SimRun::Player(const scenario::PlayerAction& action) {
  using P = scenario::PlayerAction;
  if (action.kind == P::Open) {
    if (!player_ || !player_->IsOpen())
      player_ = std::make_unique<SimPlayer>(
          desk_, [this](std::string_view kind, std::string_view text) { Report(kind, text); });
  } else if (action.kind == P::Close) {
    player_.reset();
  } else if (player_ && player_->IsOpen()) {
    player_->Apply(action);
  }
}

// What the user does with the program's windows, through their controls: a
// control can be used only while its window is shown.
void SimRun::Window(const scenario::WindowAction& action) {
  using W = scenario::WindowAction;
  if (!RunningProgram()) return;
  if (action.kind == W::Screenshot) {
    const Hwnd window = desk_.FindWindow(action.target == "Form2" ? platform::kSettingsWindowClass
                                                                  : platform::kMainWindowClass);
    std::string error;
    if (!SaveWindowPicture(desk_, window, action.text, error)) {
      error_ = "screenshot: cannot write " + action.text + ": " + error;
      if (steps_) Finish();
    }
    return;
  }
  const bool settingsWindow = action.kind == W::Close ? action.target == "Form2" : false;
  ControlRef ref{settingsWindow, 0, false};
  if (action.kind != W::Close && !FindControlByName(action.target, &ref)) return;
  const Hwnd window = desk_.FindWindow(ref.settingsWindow ? platform::kSettingsWindowClass : platform::kMainWindowClass);
  if (!window) return;
  // A click or the close box is queued like any input, as on the real
  // desktop: the scenario goes on while the program handles it.
  if (action.kind == W::Close) {
    desk_.PostMessage(window, wm::Close, 0, 0);
    handOver_ = true;
    return;
  }
  if (!desk_.IsWindowVisible(window)) return;
  SimWindow* parent = desk_.Window(window);
  Hwnd control = 0;
  for (Hwnd child : parent->children)
    if (desk_.Window(child)->id == ref.id) control = child;
  if (!control) return;
  if (action.kind == W::Settings) {
    desk_.SendMessage(control, wm::SetText, 0, reinterpret_cast<LParam>(action.text.c_str()));
  } else if (ref.button) {
    desk_.PostMessage(control, wm::ButtonClick, 0, 0);
    handOver_ = true;
  } else {
    desk_.PostMessage(control, wm::LButtonDown, 0, 0);
    desk_.PostMessage(control, wm::LButtonUp, 0, 0);
    handOver_ = true;
  }
}

void SimRun::SendCopyData(const scenario::CopyData& data) {
  Program* program = RunningProgram();
  if (!program) return;
  Hwnd sender = peers_.host() ? peers_.host()->MainWindow() : 0;
  if (data.forged && !data.claimsHost) {
    if (!desk_.Window(stranger_))
      stranger_ = desk_.CreateSimWindow("stranger:class", "Stranger", 0, kStrangerProcess, nullptr);
    sender = stranger_;
  }
  platform::CopyDataRecord record{
      data.extTag ? desk_.RegisterWindowMessage(peers::kExtMessageName) : data.tag,
      data.nullData ? data.count : static_cast<std::uint32_t>(data.bytes.size()),
      data.nullData ? nullptr : data.bytes.data()};
  desk_.SendMessage(program->form().hwnd, wm::CopyData, sender, reinterpret_cast<LParam>(&record));
}

}  // namespace mw::sim
