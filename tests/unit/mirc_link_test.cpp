// mIRC behind the host link, on the simulated desktop with the stand-in
// mIRC: which pokes are taken, where the replies go, and how long they may
// wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "desks/peers/protocol.h"
#include "desks/sim/sim_mirc.h"
#include "host/chat_clients.h"
#include "host/chat_link.h"
#include "host/chat_output.h"
#include "host/dde_words.h"
#include "host/mirc_link.h"
#include "sim_fixture.h"

namespace mw {
namespace {

using M = scenario::MircAction;

class MircLinkTest : public testing::SimFixture {
 protected:
  void SetUp() override {
    StartAll();
    run_.Execute(M{M::Open, "", false});
    run_.Execute(M{M::Join, "#melowisp", false});
    Mirc().Logic().LoadAliases({{"ex", peers::mirc::kExAlias}});
    RunFor(0.05);
    Events();
  }
  sim::SimMirc& Mirc() { return *run_.Mirc(); }
  sim::Hwnd Channel() { return Mirc().WindowNamed("#melowisp"); }
  ChatOrigin FromChannel() {
    return ChatOrigin{ChatClientKind::Mirc, Channel(), sim::kMircProcess, Mirc().MainWindow(), 0};
  }
  sim::SimDesktop::DdeOutcome Poke(sim::Hwnd partner, std::string_view text, std::string_view item = "word",
                                   bool isText = true, std::string_view topic = "command") {
    return Desk().PokeDde(partner, "Melowisp", topic, item, isText, text, nullptr);
  }
  // The lines mIRC showed or sent since the last call.
  std::vector<std::string> MircEvents() {
    std::vector<std::string> shown;
    for (std::string& event : Events())
      if (event.starts_with("mirc ")) shown.push_back(std::move(event));
    return shown;
  }
};

// A poke is taken only as mIRC's alias makes it: to the item "word", as
// text, HANDLE blank WORD within the limits, HANDLE a window of a running
// mIRC and the poke from that mIRC's own process. Anything else is refused
// and leaves the mailbox as it was.
TEST_F(MircLinkTest, OnlyAPokeOfTheRunningMircsOwnWindowIsTaken) {
  using O = sim::SimDesktop::DdeOutcome;
  const std::string channel = std::to_string(Channel());
  const std::string chatClient = std::to_string(Desk().FindWindow(peers::kChatClientClass));
  const sim::Hwnd stranger = Desk().CreateSimWindow("stranger:class", "", 0, sim::kStrangerProcess, nullptr);
  const sim::Hwnd mircMain = Mirc().MainWindow(), chatMain = Desk().FindWindow(peers::kChatClientClass);
  struct Case {
    const char* what;
    sim::Hwnd partner;
    std::string text, item = "word";
    bool isText = true;
    std::string topic = "command";
    O outcome = O::Refused;
  } cases[] = {
      {"another item", mircMain, channel + " play", "words"},
      {"data that is no text", mircMain, channel + " play", "word", false},
      {"no blank", mircMain, channel + "play"},
      {"no handle", mircMain, "play"},
      {"a word of 512 bytes", mircMain, channel + " " + std::string(512, 'x')},
      {"a handle that is no window", mircMain, "1 play"},
      {"a window of another program", mircMain, chatClient + " play"},
      {"a program that runs no mIRC, naming its own window", chatMain, chatClient + " play"},
      {"another program, naming mIRC's window", stranger, channel + " play"},
      {"another topic", mircMain, channel + " play", "word", true, "commands", O::NoServer},
  };
  for (const Case& c : cases) {
    Form().Edit1 = "kept";
    EXPECT_EQ(Poke(c.partner, c.text, c.item, c.isText, c.topic), c.outcome) << c.what;
    EXPECT_EQ(Form().Edit1, "kept") << c.what;
  }
  // What mIRC pokes is taken, the item's name in any case, a word of 511
  // bytes too; the mailbox learns where it came from.
  EXPECT_EQ(Poke(mircMain, channel + " play", "WORD"), O::Taken);
  EXPECT_EQ(Form().Edit1, "play");
  EXPECT_EQ(Form().Edit1From.client, ChatClientKind::Mirc);
  EXPECT_EQ(Form().Edit1From.window, Channel());
  EXPECT_EQ(Form().Edit1From.main, mircMain);
  EXPECT_EQ(Poke(mircMain, channel + " " + std::string(511, 'x')), O::Taken);
  EXPECT_EQ(Form().Edit1, std::string(511, 'x'));
}

// All of a word's replies share one budget of 200 ms: a hung mIRC holds the
// program that long for them together, not that long for each.
TEST_F(MircLinkTest, AHungMircHoldsAllOfAWordsRepliesTogetherForTheLimitAtMost) {
  Mirc().SetHung(true);
  const double before = Now();
  {
    const ReplyScope replies(FromChannel());
    PostToChat("/emit one<n>two<n>three<n>four");
    PostToChat(":~~> five");
  }
  EXPECT_NEAR(Now() - before, kHostTimeoutMs / 1000.0, 1e-9);
  // The next word's replies have a budget of their own.
  Mirc().SetHung(false);
  {
    const ReplyScope replies(FromChannel());
    PostToChat("/emit six");
  }
  EXPECT_EQ(MircEvents(), std::vector<std::string>{"mirc echo #melowisp six"});
}

// The registration's questions and lines share one budget too: with a hung
// mIRC, 200 ms in all, and nothing is defined.
TEST_F(MircLinkTest, ARegistrationWithAHungMircGivesUpWithinTheLimit) {
  Mirc().Logic().LoadAliases({});
  Mirc().SetHung(true);
  const double before = Now();
  RegisterEverywhere(Form().Label1);
  EXPECT_NEAR(Now() - before, kHostTimeoutMs / 1000.0 + 0.1, 1e-9);  // YahELite's line, then mIRC's
  Mirc().SetHung(false);
  EXPECT_TRUE(Mirc().Logic().AliasesFile().empty());
}

// The replies to a poked word wait for the poke's conversation to end (the
// partner takes no message before that), handling events; a conversation
// that never ends holds them the limit at most, and they go out after it.
TEST_F(MircLinkTest, RepliesWaitForThePokesConversationToEndWithinTheLimit) {
  platform::DdePoke poke;
  poke.conversation = 0xC0;  // a conversation that nobody ends
  poke.item = "word";
  poke.text = true;
  poke.data = std::to_string(Channel()) + " ver";
  poke.partner = Mirc().MainWindow();
  ASSERT_TRUE(ReceivePoke(poke));
  bool repliedEarly = false;
  Desk().At(Desk().Now() + 150000, [&] { repliedEarly = !MircEvents().empty(); });
  const double before = Now();
  Form().Timer1.Tick();
  EXPECT_NEAR(Now() - before, kHostTimeoutMs / 1000.0, 1e-9);
  EXPECT_FALSE(repliedEarly);
  EXPECT_FALSE(MircEvents().empty());
  PokeConversationEnded(poke.conversation);
  EXPECT_FALSE(PokeConversationOpen(Form().Edit1From.poke));
}

// A window that has closed gets nothing, and nothing waits for it.
TEST_F(MircLinkTest, AWindowThatHasClosedGetsNothingAndNothingWaits) {
  const ChatOrigin origin = FromChannel();
  Desk().DestroyWindow(Channel());
  const double before = Now();
  {
    const ReplyScope replies(origin);
    PostToChat("/emit gone");
  }
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(MircEvents().empty());
}

// The block's name: "mIRC" and an index whose name no other program holds.
// With every name held, nothing is sent, and nothing waits.
TEST_F(MircLinkTest, ABlockNameInUseIsPassedOver) {
  std::vector<platform::SharedBlock> held;
  auto hold = [&](int index) {
    platform::SharedBlock block;
    ASSERT_EQ(Desk().CreateSharedBlock("mIRC" + std::to_string(index), 64, &block), platform::SharedBlockMade::Made);
    std::memcpy(block.data, "/\0!\0e\0c\0h\0o\0 \0-\0a\0 \0j\0u\0n\0k\0", 28);  // another program's text
    held.push_back(block);
  };
  for (int index = kMircFirstIndex; index < kMircLastIndex; ++index) hold(index);
  {
    const ReplyScope replies(FromChannel());
    PostToChat("/emit through the last free name");
  }
  EXPECT_EQ(MircEvents(), std::vector<std::string>{"mirc echo #melowisp through the last free name"});
  hold(kMircLastIndex);
  const double before = Now();
  {
    const ReplyScope replies(FromChannel());
    PostToChat("/emit no name free");
  }
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(MircEvents().empty());
  for (const platform::SharedBlock& block : held) Desk().CloseSharedBlock(block);
}

// With several mIRCs running, each word is answered in its own; each one's
// version is asked once, and learnt anew for a mIRC started again.
TEST_F(MircLinkTest, EachMircAnswersItsOwnWordsWithItsOwnVersionAskedOnce) {
  std::vector<std::string> second;
  sim::SimMirc other(
      Desk(), [&](std::string_view kind, std::string_view text) { second.push_back(std::string(kind) + " " + std::string(text)); },
      {{"ex", peers::mirc::kExAlias}}, sim::kMircProcess + 10);
  other.Logic().SetVersion("7.81");
  other.Apply(M{M::Type, "/ex ver", false});
  RunFor(0.1);
  EXPECT_TRUE(MircEvents().empty());
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[1], "mirc echo status ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.81 **");

  run_.Execute(M{M::Type, "/ex ver", false});
  RunFor(0.1);
  run_.Execute(M{M::Version, "7.99", false});
  run_.Execute(M{M::Type, "/ex ver", false});
  RunFor(0.1);
  const std::vector<std::string> shown = MircEvents();
  EXPECT_EQ(std::count(shown.begin(), shown.end(),
                       "mirc echo #melowisp ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.78 **"),
            2);

  run_.Execute(M{M::Close, "", false});
  run_.Execute(M{M::Open, "", false});
  run_.Execute(M{M::Version, "7.99", false});
  run_.Execute(M{M::Type, "/ex ver", false});
  RunFor(0.1);
  const std::vector<std::string> again = MircEvents();
  EXPECT_NE(std::find(again.begin(), again.end(), "mirc echo status ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.99 **"),
            again.end());
}

}  // namespace
}  // namespace mw
