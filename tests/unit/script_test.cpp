#include <gtest/gtest.h>

#include <sstream>

#include "scenario/script.h"

namespace mw::scenario {
namespace {

TEST(Script, ReadsDirectivesWithTheirArguments) {
  std::istringstream in("# comment\n\nhost open Chat  Room\nuser  two blanks \ncopydata ext 7072\nforge 7 \n"
                        "copydata null 3\nwait 0.25\nclock 23:59:55\nstate Edit1\nhost enters 3\nstart\nquit\r\n");
  std::string error;
  auto steps = ParseScript(in, &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 11u);
  EXPECT_EQ(std::get<HostOpen>((*steps)[0].action).title, "Chat  Room");
  EXPECT_EQ((*steps)[0].line, 3);
  EXPECT_EQ(std::get<User>((*steps)[1].action).text, " two blanks ");
  EXPECT_EQ(std::get<CopyData>((*steps)[2].action).bytes, "pr");
  const auto& forged = std::get<CopyData>((*steps)[3].action);
  EXPECT_TRUE(forged.forged);
  EXPECT_FALSE(forged.extTag);
  EXPECT_EQ(forged.tag, 7u);
  EXPECT_EQ(forged.bytes, "");
  EXPECT_TRUE(std::get<CopyData>((*steps)[4].action).nullData);
  EXPECT_EQ(std::get<Wait>((*steps)[5].action).seconds, 0.25);
  EXPECT_EQ(std::get<Clock>((*steps)[6].action).secondsSinceMidnight, 86395);
  EXPECT_EQ(std::get<State>((*steps)[7].action).field, "Edit1");
  EXPECT_EQ(std::get<HostEnters>((*steps)[8].action).n, 3);
}

TEST(Script, RefusesBadLinesNamingTheLine) {
  for (const char* bad : {"dance", "wait", "wait -1", "wait soon", "wait 1e999", "host", "host enters 0",
                          "host enters many", "copydata ext 7", "copydata ext zz", "copydata nope 00",
                          "copydata null", "clock 24:00:00", "clock 1:2:3", "start now", "quit later"}) {
    std::istringstream in(std::string("start\n") + bad + "\n");
    std::string error;
    EXPECT_FALSE(ParseScript(in, &error)) << bad;
    EXPECT_TRUE(error.starts_with("2: ")) << bad << ": " << error;
  }
}

}  // namespace
}  // namespace mw::scenario
