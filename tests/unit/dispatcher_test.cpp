/*
 * Tests the command table and the dispatcher that takes command words out of the form's mailbox,
 * Edit1. The table tests check three things: the words match a second copy of their order, each is
 * lower case and given once, and matching accepts only a word or its capitalised form. The fixture
 * tests deliver words as copy-data messages from the chat client's window, then tick Timer1 by
 * hand or let simulated time run. They judge the result by what is left in Edit1 and by the "chat
 * " lines among the events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dispatcher.h"
#include "host/yhlt.h"
#include "platform/messages.h"
#include "sim_fixture.h"
#include "desks/peers/protocol.h"
#include "tests/support/ordered_copy.h"

namespace mw {
namespace {

// The table's order, kept here a second time so that a change of order is
// never unnoticed: a new word goes into this list at its place in the table.
TEST(CommandTable, HoldsItsWordsInOrder) {
  const char* words[] = {"test",  "play",  "pause",  "stop",     "skip",   "prev",   "ver",   "shuff",
                         "cls",   "sys",   "res",    "tag",      "add",    "volup",  "voldo", "stats",
                         "post3", "away",  "marquee", "fw",      "rw",     "vox",    "vox2",  "mute",
                         "both",  "hide",  "show",   "help",     "spam",   "mute2",  "auto",  "noauto",
                         "autostat", "nostat", "credit", "post", "post2",  "start",  "finish"};
  std::vector<std::string> table;
  for (const CommandEntry& entry : CommandTable) table.emplace_back(entry.word);
  // CompareCopy reports each way the table's words and the list differ, and each kind gets a
  // message saying which of the two to change and where; fault.after names the neighbour to place
  // the word after.
  for (const copies::CopyFault& fault : copies::CompareCopy(table, {std::begin(words), std::end(words)})) {
    const std::string& word = fault.item;
    switch (fault.kind) {
      case copies::CopyFault::Missing:
        ADD_FAILURE() << "\"" << word << "\" is in commands/command_table.inc but not in this list: add it here "
                      << copies::PlaceAfter(fault.after) << ", as in the table";
        break;
      case copies::CopyFault::Extra:
        ADD_FAILURE() << "\"" << word << "\" is in this list but not in the table: add its line MW_COMMAND(\"" << word
                      << "\", Procedure) to commands/command_table.inc "
                      << copies::PlaceAfter(fault.after, "the line of ")
                      << " (commands/README.md, \"Adding a command word\", step 2), or take it out of this list if "
                         "the word is really gone";
        break;
      case copies::CopyFault::Twice:
        ADD_FAILURE() << "\"" << word << "\" is in this list twice: take one out";
        break;
      case copies::CopyFault::Moved:
        ADD_FAILURE() << "commands/command_table.inc has \"" << word << "\" " << copies::PlaceAfter(fault.after)
                      << ", this list elsewhere: the order is behaviour (commands/README.md), so move the word in "
                         "the one that is wrong";
        break;
    }
  }
}

// Insert's second member is false when the word was already in the set, so a repeat fails with its
// own text.
TEST(CommandTable, EveryWordIsLowerCaseAndGivenOnce) {
  std::set<std::string_view> seen;
  for (const CommandEntry& entry : CommandTable) {
    EXPECT_FALSE(entry.word.empty());
    EXPECT_TRUE(std::ranges::none_of(entry.word, [](char c) { return c >= 'A' && c <= 'Z'; })) << entry.word;
    EXPECT_TRUE(seen.insert(entry.word).second) << entry.word << " twice";
  }
}

// Each case gives the index of the first word that is empty, has a capital or repeats an earlier
// one, else the list's size; {"post2", "post", "post2", "Post"} gives 2, the repeat, because it
// comes before "Post" at 3.
TEST(FirstUnsoundWord, FindsEmptyCapitalisedAndRepeatedWords) {
  struct Case {
    std::vector<std::string_view> words;
    std::size_t unsound;  // words.size(): none
  } cases[] = {
      {{}, 0},
      {{"play"}, 1},
      {{"post", "post2", "post3"}, 3},
      {{"vox", "vox2", "mute", "mute2"}, 4},
      {{""}, 0},
      {{"play", ""}, 1},
      {{"Play"}, 0},
      {{"play", "pLay"}, 1},
      {{"play", "PLAY"}, 1},
      {{"play", "noAuto"}, 1},
      {{"play", "stop", "play"}, 2},
      {{"post2", "post", "post2", "Post"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<CommandEntry> table;
    for (std::string_view word : c.words) table.push_back({word, nullptr});
    EXPECT_EQ(FirstUnsoundWord(table), c.unsound) << ::testing::PrintToString(c.words);
  }
}

// A match is the exact word or the word with only its first letter upper case: any other capital,
// surrounding space, prefix or longer text fails, and a non-ASCII first byte is no capital.
TEST(WordMatches, OnlyTheWordAndItsCapitalisedForm) {
  struct Case {
    const char* text;
    const char* word;
    bool match;
  } cases[] = {
      {"play", "play", true},    {"Play", "play", true},     {"PLAY", "play", false},
      {"pLay", "play", false},   {"plaY", "play", false},    {" play", "play", false},
      {"play ", "play", false},  {"pla", "play", false},     {"playx", "play", false},
      {"", "play", false},       {"Noauto", "noauto", true}, {"NoAuto", "noauto", false},
      {"post", "post2", false},  {"post2", "post", false},   {"Post2", "post2", true},
      {"Dialog", "play", false}, {"vox2", "vox", false},     {"\xd0lay", "play", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WordMatches(c.text, c.word), c.match) << c.text << " / " << c.word;
}

class DispatcherTest : public testing::SimFixture {
 protected:
  // Start-up runs 50 ms of simulated time, and its events are read and dropped before the test
  // begins.
  void SetUp() override {
    StartAll();
    RunFor(0.05);
    Events();
  }
  void Deliver(const std::string& word) {
    // The record carries ExtMessageId and the word's bytes without a terminator, its length being
    // word.size().
    platform::CopyDataRecord record{ExtMessageId, static_cast<std::uint32_t>(word.size()), word.data()};
    Desk().SendMessage(Form().hwnd, wm::CopyData, Desk().FindWindow(peers::kChatClientClass),
                       reinterpret_cast<platform::LParam>(&record));
  }
  int Lines(const std::vector<std::string>& events) {
    int n = 0;
    // Only events starting with "chat " are lines sent to the chat; the rest are not counted.
    for (const auto& e : events) n += e.starts_with("chat ");
    return n;
  }
};

TEST_F(DispatcherTest, TakesTheWordOutOfTheMailboxBeforeItsSteps) {
  // Capitalised "Ver" matches; one tick empties the mailbox, and the reply is two chat lines.
  Deliver("Ver");
  Form().Timer1.Tick();
  EXPECT_EQ(Form().Edit1, "");
  EXPECT_EQ(Lines(Events()), 2);
}

TEST_F(DispatcherTest, UnknownTextStaysAndIsComparedAgain) {
  // No text here matches a word, so each stays in Edit1 through half a second of ticks and makes
  // no event.
  for (const char* text : {"Dialog", "VER", "ver ", " ver", "verx", "play it"}) {
    Deliver(text);
    RunFor(0.5);
    EXPECT_EQ(Form().Edit1, text);
    EXPECT_TRUE(Events().empty()) << text;
  }
}

TEST_F(DispatcherTest, WordsWithoutStepsAreStillTaken) {
  // A matched word leaves Edit1 whatever it goes on to do.
  Deliver("noauto");
  RunFor(0.05);
  EXPECT_EQ(Form().Edit1, "");
}

TEST_F(DispatcherTest, TwoCommandsBeforeOneTickRunOnlyTheSecond) {
  Deliver("help");
  // The second delivery replaces the first in Edit1 before any tick, so only "ver" runs, and its
  // version line comes first.
  Deliver("ver");
  RunFor(1);
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].starts_with("chat /emit <n><n>** Melowisp Version"));
}

TEST_F(DispatcherTest, SameWordRunsOncePerDelivery) {
  Deliver("spam");
  Deliver("spam");
  RunFor(0.5);
  // Two deliveries before a tick give one line; each later delivery, followed by its own tick,
  // gives one more.
  EXPECT_EQ(Lines(Events()), 1) << "twice before the tick";
  Deliver("spam");
  RunFor(0.5);
  Deliver("spam");
  RunFor(0.5);
  EXPECT_EQ(Lines(Events()), 2) << "again after it was taken";
}

// A command that arrives while a reply is typed runs once: within the
// running tick when its word comes later in the table, else in the next one.
TEST_F(DispatcherTest, CommandArrivingDuringAReplyRunsExactlyOnce) {
  // "ver" comes before "credit" in the table, so credit, arriving during ver's reply, is taken in
  // the same tick; ver, arriving during credit's reply, waits in Edit1 for the next tick.
  for (const auto& [first, second, sameTick] :
       {std::tuple{"ver", "credit", true}, std::tuple{"credit", "ver", false}}) {
    Deliver(first);
    bool delivered = false;
    // Deliver the second word 50 ms into the first reply.
    Desk().At(Desk().Now() + 50000, [&, word = std::string(second)] {
      Deliver(word);
      delivered = true;
    });
    const double before = Now();
    Form().Timer1.Tick();  // one tick, by hand
    ASSERT_TRUE(delivered);
    EXPECT_EQ(Form().Edit1, sameTick ? "" : second) << first << " then " << second;
    RunFor(1);
    EXPECT_EQ(Form().Edit1, "");
    // Three lines are ver's two and credit's one, so neither word ran twice.
    EXPECT_EQ(Lines(Events()), 3) << first << " then " << second;
    // The tick used simulated time, which is what lets the second word arrive during it.
    EXPECT_GT(Now(), before);
  }
}

}  // namespace
}  // namespace mw
