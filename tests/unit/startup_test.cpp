#include <gtest/gtest.h>

#include "commands/program.h"
#include "windows/devil.h"
#include "platform/messages.h"
#include "sim_fixture.h"

namespace mw {
namespace {

using StartupTest = testing::SimFixture;

TEST_F(StartupTest, WithoutThePlayerTheNoticeComesBeforeTheWindowShows) {
  run_.Execute(scenario::Start{});
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "box NOTICE!! | Melowisp has detected that winamp is not open or not present on your "
                          "system\\r    \\rPlease Open or Download Winamp to use this YahELite Extension",
                          "window Form1 shown"}));
  sim::SimWindow* main = Desk().Window(Form().hwnd);
  EXPECT_TRUE(main->topmost);
  EXPECT_TRUE(main->visible);
  EXPECT_EQ(Form().Label1, "/extend MelowispForm1 Melowisp");
  EXPECT_TRUE(Form().Timer1.Enabled());
  EXPECT_TRUE(Form().Timer2.Enabled());
  EXPECT_FALSE(Form().Timer3.Enabled() || Form().Timer4.Enabled() || Form().Timer5.Enabled());
}

TEST_F(StartupTest, WithThePlayerNoNotice) {
  run_.Execute(scenario::PlayerAction{scenario::PlayerAction::Open, {}, 0, false});
  run_.Execute(scenario::Start{});
  EXPECT_EQ(Events(), (std::vector<std::string>{"window Form1 shown"}));
  EXPECT_TRUE(Desk().Window(Form().hwnd)->visible);
}

// Any program may ask for the state, naming any window for the answer: the
// answer is handed over where the asker reads it in its own time, and its
// window is told with a posted message, so that an asker that never answers
// holds the program up no time at all. A query naming no window, or one of
// the program's own, gets no answer.
TEST_F(StartupTest, TheStateQueryNeverWaitsOnTheAsker) {
  run_.Execute(scenario::PlayerAction{scenario::PlayerAction::Open, {}, 0, false});
  run_.Execute(scenario::Start{});
  Events();
  const std::uint32_t answered = Desk().RegisterWindowMessage(platform::kQueryAnsweredName);
  std::vector<platform::WParam> notices;
  const sim::Hwnd asker = Desk().CreateSimWindow(
      "asker:class", "Asker", 0, sim::kStrangerProcess,
      [&](sim::Hwnd, std::uint32_t msg, platform::WParam w, platform::LParam) -> std::optional<platform::LResult> {
        if (msg == answered) notices.push_back(w);
        return std::nullopt;
      });
  const std::uint32_t query = Desk().RegisterWindowMessage(kStateQueryName);
  for (const bool hung : {false, true}) {
    SCOPED_TRACE(hung ? "the asker hangs" : "the asker answers");
    notices.clear();
    Desk().SetHung(asker, hung);
    const std::uint32_t tag = hung ? 7 : 8;
    const double before = Now();
    Desk().SendMessage(Form().hwnd, query, asker, tag);
    EXPECT_EQ(Now(), before);
    const auto answer = Desk().AnswerFor(asker);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->tag, tag);
    EXPECT_NE(answer->text.find("Label1 /extend MelowispForm1 Melowisp"), std::string::npos) << answer->text;
    RunFor(0.01);
    EXPECT_EQ(notices, hung ? std::vector<platform::WParam>{} : std::vector<platform::WParam>{tag});
    EXPECT_TRUE(Events().empty());  // nothing frozen
  }
  for (const sim::Hwnd none : {sim::Hwnd{0}, Form().hwnd}) {
    Desk().SendMessage(Form().hwnd, query, none, 9);
    EXPECT_FALSE(Desk().AnswerFor(none));
  }
}

// Only the shell's broadcast that the notification area started again is
// taken from programs at a lower integrity level: no query is.
TEST_F(StartupTest, OnlyTheTaskbarsRestartComesFromBelow) {
  run_.Execute(scenario::Start{});
  EXPECT_EQ(Desk().AllowedMessages(Form().hwnd),
            std::vector<std::uint32_t>{Desk().RegisterWindowMessage(kTaskbarCreatedName)});
}

}  // namespace
}  // namespace mw
