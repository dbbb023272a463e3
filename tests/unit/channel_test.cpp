#include <gtest/gtest.h>

#include "host/yhlt.h"
#include "platform/messages.h"
#include "sim_fixture.h"
#include "desks/peers/protocol.h"

namespace mw {
namespace {

using testing::SimFixture;

class ChannelTest : public SimFixture {
 protected:
  void SetUp() override {
    StartAll();
    host_ = Desk().FindWindow(peers::kChatClientClass);
  }
  // WM_COPYDATA to the main window as the chat client (or another sender) sends it.
  platform::LResult Send(std::uintptr_t tag, std::uint32_t count, const void* data, sim::Hwnd sender) {
    platform::CopyDataRecord record{tag, count, data};
    return Desk().SendMessage(Form().hwnd, wm::CopyData, sender, reinterpret_cast<platform::LParam>(&record));
  }
  void SendBytes(const std::string& bytes) {
    Send(ExtMessageId, static_cast<std::uint32_t>(bytes.size()), bytes.data(), host_);
  }
  sim::Hwnd host_ = 0;
};

TEST_F(ChannelTest, RegistrationLineNamesTheWindowClass) {
  EXPECT_EQ(Form().Label1, "/extend MelowispForm1 Melowisp");
  EXPECT_EQ(Form().Edit1, "Dialog");
  EXPECT_NE(ExtMessageId, 0u);
}

struct Delivery {
  const char* name;
  std::string bytes;
  std::string mailbox;  // what the mailbox holds afterwards (it held "before")
};

class ChannelPayload : public ChannelTest, public ::testing::WithParamInterface<Delivery> {};

TEST_P(ChannelPayload, MailboxHoldsThePayloadUpToItsFirstZeroByte) {
  Form().Edit1 = "before";
  SendBytes(GetParam().bytes);
  EXPECT_EQ(Form().Edit1, GetParam().mailbox);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, ChannelPayload,
    ::testing::Values(Delivery{"word", "play", "play"}, Delivery{"terminated", std::string("play\0", 5), "play"},
                      Delivery{"trailing_blank", "play ", "play "}, Delivery{"empty", "", ""},
                      Delivery{"zero_inside", std::string("ab\0cd", 5), "ab"},
                      Delivery{"leading_zero", std::string("\0ab", 3), ""},
                      // the chat client's code page, kept as UTF-8: é à ü € ÿ
                      Delivery{"upper_half", "\xe9\xe0\xfc\x80\xff", "\xc3\xa9\xc3\xa0\xc3\xbc\xe2\x82\xac\xc3\xbf"},
                      Delivery{"longest", std::string(511, 'x'), std::string(511, 'x')},
                      Delivery{"too_long", std::string(512, 'x'), "before"},
                      Delivery{"far_too_long", std::string(4096, 'x'), "before"}),
    [](const auto& p) { return p.param.name; });

TEST_F(ChannelTest, RefusesWrongTagNullDataAndStrangers) {
  Form().Edit1 = "before";
  const std::string word = "play";
  Send(ExtMessageId + 1, 4, word.data(), host_);
  EXPECT_EQ(Form().Edit1, "before") << "another tag";
  Send(ExtMessageId, 4, nullptr, host_);
  EXPECT_EQ(Form().Edit1, "before") << "a count without data";
  // (Between two real programs the window system copies the message and
  // makes up the pointer itself, so only the simulated desktop delivers
  // these as sent.)
  const sim::Hwnd stranger = Desk().CreateSimWindow("x", "x", 0, sim::kStrangerProcess, nullptr);
  Send(ExtMessageId, 4, word.data(), stranger);
  EXPECT_EQ(Form().Edit1, "before") << "a window of another program";
  Send(ExtMessageId, 4, word.data(), 0);
  EXPECT_EQ(Form().Edit1, "before") << "no sender";
  // Any window of the chat client's own process may send.
  const sim::Hwnd combo = Desk().FindChild(host_, 0, peers::kComboBoxClass);
  Send(ExtMessageId, 4, word.data(), combo);
  EXPECT_EQ(Form().Edit1, "play");
  // No bytes and no data: an empty word.
  Send(ExtMessageId, 0, nullptr, host_);
  EXPECT_EQ(Form().Edit1, "");
}

TEST_F(ChannelTest, RefusesEverythingWithoutARunningChatClient) {
  run_.Execute(scenario::HostClose{});
  Form().Edit1 = "before";
  SendBytes("play");
  EXPECT_EQ(Form().Edit1, "before");
}

TEST_F(ChannelTest, RefusesEverythingWhileUnregistered) {
  const std::uint32_t id = ExtMessageId;
  ExtMessageId = 0;
  Form().Edit1 = "before";
  Send(0, 4, "play", host_);
  Send(id, 4, "play", host_);
  ExtMessageId = id;
  EXPECT_EQ(Form().Edit1, "before");
}

// Every message, taken or not, reaches the window's own procedure, whose
// result goes back to the sender.
platform::LResult Answer42(platform::Hwnd, std::uint32_t, platform::WParam, platform::LParam) { return 42; }

TEST_F(ChannelTest, EveryMessageIsPassedOnAndItsResultReturned) {
  sim::SimDesktop& desk = Desk();
  const sim::Hwnd window = desk.CreateMainWindow("Other", 1440, 1440, Answer42);
  const platform::PrevProc prev = desk.ReplaceWindowProc(window, ExtensionWndProc);
  const platform::PrevProc saved = PrevWndProc;
  PrevWndProc = prev;
  platform::CopyDataRecord taken{ExtMessageId, 4, "stop"}, refused{ExtMessageId + 5, 4, "stop"};
  EXPECT_EQ(desk.SendMessage(window, wm::CopyData, host_, reinterpret_cast<platform::LParam>(&taken)), 42);
  EXPECT_EQ(desk.SendMessage(window, wm::CopyData, host_, reinterpret_cast<platform::LParam>(&refused)), 42);
  EXPECT_EQ(desk.SendMessage(window, wm::User, 0, 0), 42);
  PrevWndProc = saved;
  EXPECT_EQ(Form().Edit1, "stop");
}

TEST_F(ChannelTest, ClassNameIsReadIntoSixtyFourCharacters) {
  const std::string longClass(80, 'k');
  Form1 other;
  other.hwnd = Desk().CreateSimWindow(longClass, "Melowisp", 0, sim::kProgramProcess, nullptr);
  Desk().Window(other.hwnd)->procs.emplace(Answer42);
  const platform::PrevProc saved = PrevWndProc;
  SetupExtension(other);
  EXPECT_EQ(other.Label1, "/extend " + std::string(63, 'k') + " Melowisp");
  PrevWndProc = saved;
}

}  // namespace
}  // namespace mw
