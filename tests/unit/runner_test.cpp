// The scenario runner's own decisions, on a desk that only writes down what
// it is asked to do.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/runner.h"
#include "platform/messages.h"
#include "windows/layout.h"

namespace mw::scenario {
namespace {

constexpr platform::Hwnd kMain = 1, kSettings = 2;
constexpr std::uint32_t kExtMessage = 0xC123;

// A control's handle: its window's, times 1000, plus its identifier.
platform::Hwnd ControlOf(platform::Hwnd window, int id) { return window * 1000 + static_cast<platform::Hwnd>(id); }

class LoggingDesk final : public DeskActions {
 public:
  std::vector<std::string> log;
  bool running = false;
  bool settingsShown = true, mainShown = true;
  bool windows = true, controls = true, pictures = true;
  bool pausesLater = false;  // Wait and HandOver: the desk resumes the walk itself
  bool failsGoOn = true;
  bool playerOpen = false;
  int steps = 0;  // begun and not ended
  std::vector<std::string> state = {"Edit1 ", "Label1 /extend MelowispForm1 Melowisp", "Visible yes"};
  platform::CopyDataRecord record{};
  std::string recordBytes;

  bool ProgramRunning() override { return running; }
  void StartProgram() override {
    running = true;
    log.push_back("start");
  }
  std::vector<std::string> ProgramState() override { return state; }
  platform::Hwnd ProgramWindow(bool settings) override { return !windows ? 0 : settings ? kSettings : kMain; }
  platform::Hwnd Control(platform::Hwnd window, int id) override { return controls ? ControlOf(window, id) : 0; }
  bool IsVisible(platform::Hwnd window) override { return window == kMain ? mainShown : settingsShown; }
  void Post(platform::Hwnd window, std::uint32_t msg, platform::WParam w) override {
    log.push_back("post " + std::to_string(window) + " " + std::to_string(msg) + " " + std::to_string(w));
  }
  void SetText(platform::Hwnd control, const std::string& text) override {
    log.push_back("text " + std::to_string(control) + " " + text);
  }
  bool Screenshot(platform::Hwnd window, const std::string& file, std::string& error) override {
    log.push_back("picture " + std::to_string(window) + " " + file);
    if (!pictures) error = "disk full";
    return pictures;
  }
  std::uint32_t RegisterMessage(const char*) override { return kExtMessage; }
  void SendCopyData(const platform::CopyDataRecord& r) override {
    record = r;
    if (r.lpData) recordBytes.assign(static_cast<const char*>(r.lpData), r.cbData);
    log.push_back(std::string("copydata") + (r.lpData ? "" : " null"));
  }
  void ForgeCopyData(const CopyData& data) override {
    log.push_back(std::string("forge") + (data.claimsHost ? " host" : ""));
  }
  bool PlayerOpen() override { return playerOpen; }
  void OpenPlayer() override {
    playerOpen = true;
    log.push_back("player open");
  }
  void ClosePlayer() override {
    playerOpen = false;
    log.push_back("player close");
  }
  void ToPlayer(const PlayerAction& a) override { log.push_back("player " + std::to_string(a.kind)); }
  void ToSession(const SessionAction& a) override { log.push_back("session " + std::to_string(a.kind)); }
  bool mircOpen = false;
  bool MircOpen() override { return mircOpen; }
  void OpenMirc() override {
    mircOpen = true;
    log.push_back("mirc open");
  }
  void CloseMirc() override {
    mircOpen = false;
    log.push_back("mirc close");
  }
  void HangMirc(bool on) override { log.push_back(std::string("mirc hang ") + (on ? "on" : "off")); }
  void ToMirc(const MircAction& a) override { log.push_back("mirc " + std::to_string(a.kind) + " " + a.text); }
  void ForgeDdePoke(const std::string& text) override { log.push_back("forge dde " + text); }
  void UseButton(const ButtonAction&) override { log.push_back("button"); }
  void PressKeys(platform::Hwnd window, const KeysAction& k) override {
    log.push_back("keys " + std::to_string(window) + " " + k.spec);
  }
  void MovePointer(platform::Hwnd control) override { log.push_back("pointer over " + std::to_string(control)); }
  void PressPointer(bool down) override { log.push_back(down ? "pointer down" : "pointer up"); }
  FocusPlace focus;
  FocusPlace FocusNow() override { return focus; }
  std::optional<button::AccessibleReading> reading;
  std::optional<button::AccessibleReading> ReadAccessible(platform::Hwnd control, std::string& error) override {
    log.push_back("read " + std::to_string(control));
    if (!reading) error = "not readable";
    return reading;
  }
  void ChangeDpi(platform::Hwnd window, int dpi) override {
    log.push_back("dpi " + std::to_string(window) + " " + std::to_string(dpi));
  }
  std::optional<FieldReading> field;
  std::optional<FieldReading> ReadField(platform::Hwnd control, std::string& error) override {
    log.push_back("read field " + std::to_string(control));
    if (!field) error = "no proxy";
    return field;
  }
  void SetSystemColors(SysColors::Scheme scheme) override {
    log.push_back(scheme == SysColors::Contrast        ? "contrast"
                  : scheme == SysColors::ContrastWhite ? "contrast-white"
                  : scheme == SysColors::Classic       ? "classic"
                                                       : "normal");
  }
  void RestartTray() override { log.push_back("tray restart"); }
  void HangTray(bool on) override { log.push_back(on ? "tray hang on" : "tray hang off"); }
  void FloodQueries(const QueryFlood& flood) override {
    log.push_back("flood " + std::to_string(flood.seconds));
  }
  void RescaleTray() override { log.push_back("tray rescale"); }
  void HoldClipboard(double seconds) override { log.push_back("clipboard hold " + std::to_string(seconds)); }
  void SetDoubleClickTime(int ms) override { log.push_back("doubleclick " + std::to_string(ms)); }
  std::optional<Geometry> WindowGeometry(platform::Hwnd window) override {
    if (window != kMain) return std::nullopt;
    return Geometry{386, 162, 144, {{kCopyId, 144, 162, 128, 56}, {kAutoId, 36, 162, 92, 56}}};
  }
  void SetWallClock(int seconds) override { log.push_back("clock " + std::to_string(seconds)); }
  void ReportResources() override { log.push_back("resources"); }
  void Report(std::string_view kind, std::string_view text) override {
    log.push_back(std::string(kind) + ": " + std::string(text));
  }
  bool Wait(double seconds) override {
    std::ostringstream out;
    out << "wait " << seconds;
    log.push_back(out.str());
    return !pausesLater;
  }
  bool HandOver() override {
    log.push_back("hand over");
    return !pausesLater;
  }
  void StepBegins(const Action&) override { ++steps; }
  void StepEnds() override { --steps; }
  void Refused(const std::string& what) override { log.push_back("refused " + what); }
  bool Fail(const std::string& what) override {
    log.push_back("failed " + what);
    return failsGoOn;
  }
};

class LoggingPeers final : public PeerDirectives {
 public:
  explicit LoggingPeers(std::vector<std::string>& log) : log_(log) {}
  bool host = true;

  bool HasHost() const override { return host; }
  void OpenHost(const std::string& title) override { log_.push_back("host open " + title); }
  void CloseHost() override { log_.push_back("host close"); }
  void NoInput() override { log_.push_back("host noinput"); }
  void Enters(int n) override { log_.push_back("host enters " + std::to_string(n)); }
  void UserEnters(const std::string& text) override { log_.push_back("types " + text); }
  void Hang(bool on) override { log_.push_back(std::string("host hang ") + (on ? "on" : "off")); }
  void UnicodeNext() override { log_.push_back("host unicode"); }
  void Vox(const VoxAction& a) override { log_.push_back("vox " + std::to_string(a.kind)); }
  void UseDecoy(const DecoyAction& a) override { log_.push_back("decoy " + std::to_string(a.kind)); }

 private:
  std::vector<std::string>& log_;
};

std::vector<Step> Script(const std::string& text) {
  std::istringstream in(text);
  std::string error;
  auto steps = ParseScript(in, &error);
  EXPECT_TRUE(steps) << error;
  return steps ? *steps : std::vector<Step>{};
}

std::string Message(std::uint32_t msg, platform::WParam w = 0) { return std::to_string(msg) + " " + std::to_string(w); }

// Walks a whole script on the desk, which takes every pause at once; true
// when the walk is over.
bool WalkOn(LoggingDesk& desk, const std::string& script) {
  LoggingPeers peers(desk.log);
  Runner runner(desk, peers);
  const std::vector<Step> steps = Script(script);
  runner.Load(steps);
  return runner.Walk();
}

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() : peers_(desk_.log), runner_(desk_, peers_) {}

  // Walks the whole script, the desk taking every pause at once.
  std::vector<std::string> Walk(const std::string& text) {
    steps_ = Script(text);
    runner_.Load(steps_);
    EXPECT_TRUE(runner_.Walk());
    EXPECT_EQ(desk_.steps, 0);
    return desk_.log;
  }

  LoggingDesk desk_;
  LoggingPeers peers_;
  Runner runner_;
  std::vector<Step> steps_;
};

// The directives that mean the same on every desk go where they belong,
// each once, whether the program runs or not.
TEST_F(RunnerTest, EachDirectiveReachesItsPeerOrTheDesk) {
  const struct {
    const char* directive;
    const char* does;
  } cases[] = {
      {"host open Chat Two", "host open Chat Two"},
      {"host close", "host close"},
      {"host noinput", "host noinput"},
      {"host enters 3", "host enters 3"},
      {"host hang on", "host hang on"},
      {"host hang off", "host hang off"},
      {"host unicode", "host unicode"},
      {"user /ex play", "types /ex play"},
      {"vox open 4", "vox 0"},
      {"decoy grab", "decoy 2"},
      {"button Oval 20x10", "button"},
      {"clock 00:01:05", "clock 65"},
      {"resources", "resources"},
      {"start", "start"},
  };
  for (const auto& c : cases) {
    LoggingDesk desk;
    EXPECT_TRUE(WalkOn(desk, std::string(c.directive) + "\n")) << c.directive;
    EXPECT_EQ(desk.log, std::vector<std::string>{c.does}) << c.directive;
  }
}

// The system's own settings need no program: a restart of the notification
// area and a change of the display's scale are handed over to whatever runs,
// as input is; the double-click time is simply set, and another program
// holds the clipboard.
TEST_F(RunnerTest, TheNotificationAreaAndTheDoubleClickTimeNeedNoProgram) {
  for (const bool running : {false, true}) {
    LoggingDesk desk;
    desk.running = running;
    EXPECT_TRUE(WalkOn(desk, "tray restart\ndoubleclick 900\ntray rescale\nclipboard hold 0.25\n"));
    EXPECT_EQ(desk.log, (std::vector<std::string>{"tray restart", "hand over", "doubleclick 900", "tray rescale",
                                                  "hand over", "clipboard hold 0.250000"}));
  }
}

// The search of the system's proxy for an edit box's name: the nearest
// visible static control or group box before it in the z-order, unless a
// visible tab stop comes first.
TEST(FieldName, TheNearestLabelBeforeTheFieldUnlessATabStopComesFirst) {
  using W = DeskActions::WindowBefore;
  const W frame{true, true, false, "Song / Title"}, hiddenFrame{false, true, false, "Hidden"};
  const W edit{true, false, true, "text"}, hiddenEdit{false, false, true, "text"};
  const W plain{true, false, false, "a window of its own"}, group{true, false, true, "first of a group"};
  const struct {
    const char* name;
    std::vector<W> before;
    const char* wanted;
  } cases[] = {
      {"its frame just before it", {frame, edit}, "Song / Title"},
      {"nothing before it", {}, ""},
      {"another field's tab stop first", {edit, frame}, ""},
      {"the first control of a group first", {group, frame}, ""},
      {"a hidden frame passed over", {hiddenFrame, frame}, "Song / Title"},
      {"a hidden tab stop passed over", {hiddenEdit, frame}, "Song / Title"},
      {"a window neither label nor stop passed over", {plain, frame}, "Song / Title"},
      {"the marking & left out", {{true, true, false, "&Stat"}}, "Stat"},
      {"&& read as &", {{true, true, false, "R&&B"}}, "R&B"},
      {"a label that is a tab stop is still a label", {{true, true, true, "Initial  Message"}}, "Initial  Message"},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldName(c.before), c.wanted) << c.name;
}

// A settings field is read through the desk's proxy for an edit box: its
// role, the name and shortcut its label gives, its states.
TEST_F(RunnerTest, AFieldIsReadAsTheSystemsProxyForAnEditBoxReadsIt) {
  using W = DeskActions::WindowBefore;
  const std::string field = "read field " + std::to_string(ControlOf(kSettings, kSongFieldId));
  const struct {
    const char* name;
    std::optional<DeskActions::FieldReading> reading;
    std::vector<std::string> does;
  } cases[] = {
      {"named by its frame, with the focus",
       DeskActions::FieldReading{false, true, true, {W{true, true, false, "Song / Title"}}},
       {field, "accessible: editable text \"Song / Title\" \"\" focusable focused"}},
      {"its label's access key its shortcut", DeskActions::FieldReading{false, true, false, {W{true, true, false, "&Song"}}},
       {field, "accessible: editable text \"Song\" \"Alt+S\" focusable"}},
      {"no name, disabled", DeskActions::FieldReading{true, false, false, {W{true, false, true, "x"}}},
       {field, "accessible: editable text \"\" \"\" unavailable"}},
      {"no proxy", std::nullopt, {field, "failed line 1: accessible Song: no proxy"}},
  };
  for (const auto& c : cases) {
    LoggingDesk desk;
    desk.running = true;
    desk.field = c.reading;
    EXPECT_TRUE(WalkOn(desk, "accessible Song\n")) << c.name;
    EXPECT_EQ(desk.log, c.does) << c.name;
  }
  LoggingDesk closed;
  closed.running = true;
  closed.controls = false;
  EXPECT_TRUE(WalkOn(closed, "accessible Stat\n"));
  EXPECT_EQ(closed.log, std::vector<std::string>{"accessible: none"}) << "the settings window is not open";
}

// The system colours change before start too, so that the program starts in
// the scheme; each change is handed over to the program before the next step.
TEST_F(RunnerTest, TheSystemColoursChangeBeforeStartAndWhileRunning) {
  EXPECT_EQ(Walk("syscolors contrast-white\nstart\nsyscolors contrast\nsyscolors normal\n"),
            (std::vector<std::string>{"contrast-white", "hand over", "start", "contrast", "hand over", "normal",
                                      "hand over"}));
}

// How the user's hand reaches the program's windows: a button takes a click,
// a field the left mouse button down and up, a window its close box; each is
// handed over to the program before the next step. A hidden window takes
// nothing, and a field's text is set at once.
TEST_F(RunnerTest, TheUserUsesTheProgramsWindowsThroughTheirControls) {
  const std::string post = "post ";
  const struct {
    const char* directive;
    bool settingsShown;
    std::vector<std::string> does;
  } cases[] = {
      {"click Auto", true,
       {post + std::to_string(ControlOf(kMain, kAutoId)) + " " + Message(wm::ButtonClick), "hand over"}},
      {"click Title", true,
       {post + std::to_string(ControlOf(kMain, kText2Id)) + " " + Message(wm::LButtonDown, 1),
        post + std::to_string(ControlOf(kMain, kText2Id)) + " " + Message(wm::LButtonUp), "hand over"}},
      {"click SetPost", true,
       {post + std::to_string(ControlOf(kSettings, kSetPostId)) + " " + Message(wm::ButtonClick), "hand over"}},
      {"click SetPost", false, {}},
      {"settings Stat played %s", true, {"text " + std::to_string(ControlOf(kSettings, kStatFieldId)) + " played %s"}},
      {"settings Song x", false, {}},
      {"close Form1", true, {post + std::to_string(kMain) + " " + Message(wm::Close), "hand over"}},
      {"close Form2", false, {post + std::to_string(kSettings) + " " + Message(wm::Close), "hand over"}},
      {"screenshot two.png Form2", true, {"picture " + std::to_string(kSettings) + " two.png"}},
      {"screenshot one.png Form1", true, {"picture " + std::to_string(kMain) + " one.png"}},
      {"pointer Form1 Copy", true, {"pointer over " + std::to_string(ControlOf(kMain, kCopyId)), "hand over"}},
      {"pointer Form2 Frame1", true,
       {"pointer over " + std::to_string(ControlOf(kSettings, kStatFrameId)), "hand over"}},
      {"pointer Form2 Cancel", false, {"failed line 1: pointer: the program shows no window Form2"}},
      {"pointer Form2 away", false, {"pointer over 0", "hand over"}},
      {"pointer down", true, {"pointer down", "hand over"}},
      {"pointer up", false, {"pointer up", "hand over"}},
  };
  for (const auto& c : cases) {
    LoggingDesk desk;
    desk.running = true;
    desk.settingsShown = c.settingsShown;
    EXPECT_TRUE(WalkOn(desk, std::string(c.directive) + "\n")) << c.directive;
    EXPECT_EQ(desk.log, c.does) << c.directive;
  }
}

// What talks to the program needs it running, and start needs it not yet
// running: the script ends at such a step, which the desk is told by line.
TEST_F(RunnerTest, AStepThatCannotActEndsTheScriptNamingItsLine) {
  const struct {
    const char* script;
    std::vector<std::string> does;
  } cases[] = {
      {"start\nstart\nstate\n", {"start", "refused line 2: start: Melowisp is running already"}},
      {"host open\nclick Auto\nstart\n",
       {"host open YahELite", "refused line 2: click: Melowisp is not running (start it first)"}},
      {"# nothing yet\nregister\n", {"refused line 2: register: Melowisp is not running (start it first)"}},
      {"copydata ext 00\n", {"refused line 1: copydata: Melowisp is not running (start it first)"}},
      {"forge ext 00\n", {"refused line 1: forge: Melowisp is not running (start it first)"}},
      {"screenshot x.png\n", {"refused line 1: screenshot: Melowisp is not running (start it first)"}},
      {"flood slow 1\n", {"refused line 1: flood: Melowisp is not running (start it first)"}},
  };
  for (const auto& c : cases) {
    LoggingDesk desk;
    EXPECT_TRUE(WalkOn(desk, c.script)) << c.script;
    EXPECT_EQ(desk.log, c.does) << c.script;
  }
}

// Outside a script a refusal carries no line, and the session goes on.
TEST_F(RunnerTest, OneDirectiveOutsideAScriptIsRefusedWithoutALine) {
  EXPECT_FALSE(runner_.Execute(Register{}));
  EXPECT_TRUE(runner_.Execute(Start{}));
  EXPECT_FALSE(runner_.Execute(Start{}));
  EXPECT_FALSE(runner_.Execute(Quit{}));
  EXPECT_EQ(desk_.log, (std::vector<std::string>{"refused register: Melowisp is not running (start it first)",
                                                 "start", "refused start: Melowisp is running already"}));
}

// Outside a script time passes as the caller lets it: the desk takes no
// pause.
TEST_F(RunnerTest, OneDirectiveOutsideAScriptTakesNoPause) {
  desk_.running = true;
  EXPECT_TRUE(runner_.Execute(Wait{2}));
  EXPECT_TRUE(runner_.Execute(WindowAction{WindowAction::Click, "Auto", ""}));
  EXPECT_EQ(desk_.log, (std::vector<std::string>{"post " + std::to_string(ControlOf(kMain, kAutoId)) + " " +
                                                 Message(wm::ButtonClick)}));
}

// A desk that takes a pause in hand resumes the walk after it: each step is
// carried out once, in order.
TEST_F(RunnerTest, AWalkPausedByTheDeskGoesOnWhereItStopped) {
  desk_.pausesLater = true;
  steps_ = Script("start\nwait 1.5\nclick Copy\nstate Visible\nquit\nstate\n");
  runner_.Load(steps_);
  int walks = 1;
  while (!runner_.Walk()) ++walks;
  EXPECT_EQ(walks, 3);
  EXPECT_EQ(desk_.steps, 0);
  EXPECT_EQ(desk_.log,
            (std::vector<std::string>{"start", "wait 1.5",
                                      "post " + std::to_string(ControlOf(kMain, kCopyId)) + " " +
                                          Message(wm::ButtonClick),
                                      "hand over", "state: Visible yes"}));
}

// What WM_COPYDATA carries: the bytes, tagged with the extension's message
// unless the directive names its own tag; a count without data for null.
TEST_F(RunnerTest, CopyDataCarriesTheDirectivesTagAndBytes) {
  const struct {
    const char* directive;
    std::uintptr_t tag;
    std::uint32_t count;
    bool data;
    std::string bytes;
  } cases[] = {
      {"copydata ext 6869", kExtMessage, 2, true, "hi"},
      {"copydata 7 00ff", 7, 2, true, std::string("\0\xff", 2)},
      {"copydata ext", kExtMessage, 0, true, ""},
      {"copydata null 5", kExtMessage, 5, false, ""},
  };
  for (const auto& c : cases) {
    LoggingDesk desk;
    desk.running = true;
    WalkOn(desk, std::string(c.directive) + "\n");
    ASSERT_EQ(desk.log.size(), 1u) << c.directive;
    EXPECT_EQ(desk.record.dwData, c.tag) << c.directive;
    EXPECT_EQ(desk.record.cbData, c.count) << c.directive;
    EXPECT_EQ(desk.record.lpData != nullptr, c.data) << c.directive;
    EXPECT_EQ(desk.recordBytes, c.bytes) << c.directive;
  }
}

TEST_F(RunnerTest, AForgedMessageIsTheDesksToSendFromAnotherProgram) {
  desk_.running = true;
  EXPECT_EQ(Walk("forge ext 00\nforge host ext 00\nforge dde 12 play\n"),
            (std::vector<std::string>{"forge", "forge host", "forge dde 12 play"}));
}

// One mIRC at a time, as one player: the other directives, hanging it
// included, reach an open one only.
TEST_F(RunnerTest, MircDirectivesReachAnOpenMircOnly) {
  using M = MircAction;
  EXPECT_EQ(Walk("mirc type hi\nmirc hang on\nmirc open\nmirc open\nmirc join #a\nmirc type /ex play\n"
                 "mirc hang on\nmirc close\nmirc lock on\n"),
            (std::vector<std::string>{"mirc open", "mirc " + std::to_string(M::Join) + " #a",
                                      "mirc " + std::to_string(M::Type) + " /ex play", "mirc hang on",
                                      "mirc close"}));
}

// Registering: the user types the line the program shows into the chat
// client, when there is one.
TEST_F(RunnerTest, RegisterTypesTheProgramsRegistrationLine) {
  desk_.running = true;
  EXPECT_EQ(Walk("register\n"), (std::vector<std::string>{"types /extend MelowispForm1 Melowisp"}));
  desk_.log.clear();
  peers_.host = false;
  EXPECT_EQ(Walk("register\n"), std::vector<std::string>{});
}

TEST_F(RunnerTest, StateReportsTheProgramsLinesOrThatItIsNotRunning) {
  EXPECT_EQ(Walk("state\n"), (std::vector<std::string>{"state: Melowisp not running"}));
  desk_.log.clear();
  desk_.running = true;
  EXPECT_EQ(Walk("state Label1\nstate\n"),
            (std::vector<std::string>{"state: Label1 /extend MelowispForm1 Melowisp", "state: Edit1 ",
                                      "state: Label1 /extend MelowispForm1 Melowisp", "state: Visible yes"}));
}

// One player at a time: a new one only once the last has closed, and the
// other directives for an open one only.
TEST_F(RunnerTest, PlayerDirectivesReachAnOpenPlayerOnly) {
  EXPECT_EQ(Walk("player play\nplayer open\nplayer open\nplayer play\nplayer close\nplayer stop\n"),
            (std::vector<std::string>{"player open", "player " + std::to_string(PlayerAction::Play), "player close"}));
}

// What the desk could not do is a failure, reported with its line; the
// script goes on after it only where the desk says so.
TEST_F(RunnerTest, AFailureEndsTheScriptOnlyWhereTheDeskStops) {
  const struct {
    const char* directive;
    bool windows, controls, pictures;
    std::vector<std::string> does;
  } cases[] = {
      {"click Help", true, false, true, {"failed line 2: the program's window has no control Help"}},
      {"screenshot a.png Form1", true, true, false,
       {"picture 1 a.png", "failed line 2: screenshot: cannot write a.png: disk full"}},
      {"screenshot b.png Form2", false, true, true,
       {"failed line 2: screenshot: cannot write b.png: the window is not there"}},
  };
  for (const auto& c : cases) {
    for (const bool goesOn : {true, false}) {
      LoggingDesk desk;
      desk.running = true;
      desk.windows = c.windows;
      desk.controls = c.controls;
      desk.pictures = c.pictures;
      desk.failsGoOn = goesOn;
      EXPECT_TRUE(WalkOn(desk, "user before\n" + std::string(c.directive) + "\nuser after\n"));
      std::vector<std::string> does = {"types before"};
      does.insert(does.end(), c.does.begin(), c.does.end());
      if (goesOn) does.push_back("types after");
      EXPECT_EQ(desk.log, does) << c.directive << (goesOn ? ", going on" : ", stopping");
    }
  }
}

}  // namespace
}  // namespace mw::scenario
