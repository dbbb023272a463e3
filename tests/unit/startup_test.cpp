#include <gtest/gtest.h>

#include "commands/program.h"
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

// Any program may ask for the state, naming any window for the answer: one
// that never answers holds the program 200 ms at most.
TEST_F(StartupTest, TheStateQueryAnswersAnyAskerWithinItsBound) {
  run_.Execute(scenario::PlayerAction{scenario::PlayerAction::Open, {}, 0, false});
  run_.Execute(scenario::Start{});
  Events();
  std::string answer;
  const sim::Hwnd asker = Desk().CreateSimWindow(
      "asker:class", "Asker", 0, sim::kStrangerProcess,
      [&](sim::Hwnd, std::uint32_t msg, platform::WParam, platform::LParam l) -> std::optional<platform::LResult> {
        if (msg != wm::CopyData) return std::nullopt;
        const auto* record = reinterpret_cast<const platform::CopyDataRecord*>(l);
        answer.assign(static_cast<const char*>(record->lpData), record->cbData);
        return 1;
      });
  const std::uint32_t query = Desk().RegisterWindowMessage(kStateQueryName);
  for (const bool hung : {false, true}) {
    SCOPED_TRACE(hung ? "the asker hangs" : "the asker answers");
    answer.clear();
    Desk().SetHung(asker, hung);
    const double before = Now();
    Desk().SendMessage(Form().hwnd, query, asker, 0);
    EXPECT_LE(Now() - before, platform::kPeerTimeoutMs / 1000.0 + 1e-9);
    EXPECT_EQ(answer.find("Label1 /extend MelowispForm1 Melowisp") != std::string::npos, !hung) << answer;
    EXPECT_TRUE(Events().empty());  // nothing frozen
    EXPECT_TRUE(Form().Timer1.Enabled());
  }
}

}  // namespace
}  // namespace mw
