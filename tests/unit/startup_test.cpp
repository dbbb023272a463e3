#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mw
