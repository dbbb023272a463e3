#include <gtest/gtest.h>

#include "host/chat_output.h"
#include "host/host_windows.h"
#include "platform/messages.h"
#include "sim_fixture.h"
#include "desks/peers/protocol.h"
#include "platform/lifetime.h"

namespace mw {
namespace {

class PostToChatTest : public testing::SimFixture {
 protected:
  void SetUp() override {
    StartAll();
    RunFor(0.05);
    Events();
  }
  sim::Hwnd Host() { return Desk().FindWindow(peers::kChatClientClass); }
  sim::Hwnd Input() { return Desk().FindChild(Desk().FindChild(Host(), 0, peers::kComboBoxClass), 0, peers::kEditClass); }
  // Seconds PostToChat took.
  double Post(const std::string& line) {
    const double before = Now();
    PostToChat(line);
    return Now() - before;
  }
};

TEST_F(PostToChatTest, EmptyLineOrNoChatClientTypesNothingAndDoesNotWait) {
  EXPECT_EQ(Post(""), 0.0);
  run_.Execute(scenario::HostClose{});
  EXPECT_EQ(Post("hello"), 0.0);
  run_.Execute(scenario::HostOpen{""});  // no title counts as absent
  EXPECT_EQ(Post("hello"), 0.0);
  EXPECT_TRUE(Events(true).empty());
}

TEST_F(PostToChatTest, LineTakenAtTheFirstEnterCostsOneWait) {
  EXPECT_NEAR(Post("hello"), 0.1, 1e-9);
  EXPECT_EQ(Events(true), (std::vector<std::string>{"enter ", "chat hello"}));
}

TEST_F(PostToChatTest, EnterIsPressedAgainEveryTenthOfASecond) {
  run_.Execute(scenario::HostEnters{3});
  EXPECT_NEAR(Post("hello"), 0.3, 1e-9);
  EXPECT_EQ(Events(true), (std::vector<std::string>{"enter ", "enter ", "enter ", "chat hello"}));
}

TEST_F(PostToChatTest, HalfTypedTextIsReplaced) {
  Desk().Window(Input())->text = "half a sent";
  Post("reply");
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat reply"}));
}

TEST_F(PostToChatTest, WithoutAnInputBoxOneEnterAndOneWait) {
  run_.Execute(scenario::HostNoInput{});
  EXPECT_NEAR(Post("hello"), 0.1, 1e-9);
  EXPECT_EQ(Events(true), (std::vector<std::string>{"enter "}));
}

TEST_F(PostToChatTest, GivesUpOnAChatClientThatNeverTakesTheLine) {
  run_.Execute(scenario::HostEnters{1000});
  const double took = Post("hello");
  EXPECT_GE(took, kConfirmLimitSeconds);
  EXPECT_LT(took, kConfirmLimitSeconds + 0.2);
}

TEST_F(PostToChatTest, StopsWhenTheChatClientClosesDuringTheWait) {
  run_.Execute(scenario::HostEnters{1000});
  Desk().At(Desk().Now() + 250000, [&] { run_.Execute(scenario::HostClose{}); });
  EXPECT_NEAR(Post("hello"), 0.3, 1e-9);
}

// A window of another program that carries the chat client's title and is
// found first: activating by title brings it forward, and no Enter is sent.
TEST_F(PostToChatTest, NoKeyStrokeReachesAnotherProgram) {
  run_.Execute(scenario::HostClose{});
  int keysToDecoy = 0;
  Desk().CreateSimWindow("decoy:class", "YahELite", 0, sim::kStrangerProcess,
                         [&](sim::Hwnd, std::uint32_t msg, platform::WParam, platform::LParam)
                             -> std::optional<platform::LResult> {
                           keysToDecoy += msg == wm::KeyDown;
                           return std::nullopt;
                         });
  run_.Execute(scenario::HostOpen{"YahELite"});
  const double took = Post("hello");
  EXPECT_EQ(keysToDecoy, 0);
  EXPECT_TRUE(Events(true).empty());
  EXPECT_LT(took, kConfirmLimitSeconds + 0.2);
}

TEST_F(PostToChatTest, TextTypedByTheUserDuringTheWaitIsEnteredToo) {
  run_.Execute(scenario::HostEnters{2});
  Desk().At(Desk().Now() + 50000, [&] { Desk().Window(Input())->text = "typed meanwhile"; });
  Post("reply");
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat typed meanwhile"}));
}

// The window system hands the foreground over a moment after the request, and
// another program takes it back between rounds: each round's Enter must still
// go out, once the chat client is really in front.
TEST_F(PostToChatTest, EnterWaitsForALateActivation) {
  Desk().activationDelay = 20000;
  const sim::Hwnd other = Desk().CreateSimWindow("other:class", "Other", 0, sim::kStrangerProcess, nullptr);
  Desk().SetForeground(other);
  for (int round = 0; round < 60; ++round)
    Desk().At(Desk().Now() + 50000 + round * 100000, [&, other] { Desk().SetForeground(other); });
  run_.Execute(scenario::HostEnters{3});
  const double took = Post("hello");
  EXPECT_EQ(Events(true), (std::vector<std::string>{"enter ", "enter ", "enter ", "chat hello"}));
  EXPECT_LT(took, 0.5);
}

// A chat client that stops answering holds the program 200 ms a message at
// most, and the line is given up.
TEST_F(PostToChatTest, AHungChatClientHoldsNothingUp) {
  run_.Execute(scenario::HostHang{true});
  const double took = Post("hello");
  EXPECT_NEAR(took, kHostTimeoutMs / 1000.0, 1e-9);  // the title was not read: nothing more was tried
  EXPECT_TRUE(Events(true).empty());
  run_.Execute(scenario::HostHang{false});
  Post("again");
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat again"}));
}

TEST(Delay, WaitsItsTimeHandlingEventsAndNeverSpins) {
  sim::SimDesktop desk;
  platform::SetDesk(&desk);
  platform::BeginLifetime();  // not after an earlier test's shutdown
  int ticks = 0;
  static int* counter = nullptr;
  counter = &ticks;
  const sim::Hwnd window = desk.CreateMainWindow("t", 1440, 1440, [](platform::Hwnd, std::uint32_t msg, platform::WParam,
                                                          platform::LParam) -> platform::LResult {
    if (msg == wm::Timer) ++*counter;
    return 0;
  });
  desk.SetTimer(window, 1, 10);
  Delay(0);
  EXPECT_EQ(desk.Now(), 0);
  EXPECT_EQ(ticks, 0);
  Delay(4);
  EXPECT_EQ(desk.Now(), 4000000);
  EXPECT_EQ(ticks, 399);  // the tick due at the deadline itself is left to the caller
  Delay(0.1);  // 4.0 + 0.1 is not exactly 4.1 in binary: the wait still ends
  EXPECT_NEAR(desk.MonotonicSeconds(), 4.1, 1e-5);
  platform::SetDesk(nullptr);
}

}  // namespace
}  // namespace mw
