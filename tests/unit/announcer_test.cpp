/*
 * Tests of the song lines, run on the simulated desktop. The fixture opens the player, starts the
 * program, sets the caption "12. Artist - Song - Winamp" and runs for 50 ms, so each test begins
 * with the title "Artist - Song" of track 12 and an empty event log. The tests compose each line
 * from the form's texts and change the caption while a command runs. They also drive the two
 * timers by hand, reading the simulated clock to tell whether anything waited.
 */
#include <gtest/gtest.h>

#include "announcer/auto_timers.h"
#include "announcer/song_lines.h"
#include "commands/words.h"
#include "sim_fixture.h"
#include "winamp/winamp.h"

namespace mw {
namespace {

class SongLinesTest : public testing::SimFixture {
 protected:
  // The player is opened before StartAll, and the 50 ms run lets the title be read. The Events()
  // call empties the log, so each test sees only the events it causes itself.
  void SetUp() override {
    run_.Execute(scenario::PlayerAction{scenario::PlayerAction::Open, {}, 0, false});
    StartAll();
    SetCaption("12. Artist - Song - Winamp");
    RunFor(0.05);
    Events();
  }
  void SetCaption(const std::string& caption) {
    run_.Execute(scenario::PlayerAction{scenario::PlayerAction::Caption, caption, 0, false});
  }
};

TEST_F(SongLinesTest, WorkedExamplesWithTheDefaultTexts) {
  const std::string fade = "<fade #fc0000,#c80034,#880070,#0400f4>";
  EXPECT_EQ(ComposePostLine(Form()), ":~~> \\:D/ Jamming to Artist - Song");
  EXPECT_EQ(ComposePost2Line(Form()), ":~~> " + fade + " \\:D/ Jamming to Track 12 - " + fade + "Artist - Song");
  EXPECT_EQ(ComposePost3Line(Form()), "~~> " + fade + " \\:D/ Jamming to " + fade + "Artist - Song</fade>");
  EXPECT_EQ(ComposeMarqueeLine(), "/msay Current Winamp Song : Artist - Song");
  EXPECT_EQ(ComposeStatusLine(), "/away Artist - Song");
  EXPECT_EQ(ComposeAutoPostLine(Form()), "~~> \\:D/ Jamming to Artist - Song");
}

TEST_F(SongLinesTest, BoxTextsAreUsedAsTheyAre) {
  // The trailing space is kept as it is, so the line gets two spaces before the title.
  Form().Text1 = "\\:D/ Jamming to ";  // as the settings window's untouched text leaves it
  EXPECT_EQ(ComposePostLine(Form()), ":~~> \\:D/ Jamming to  Artist - Song");
  Form().Text1 = Form().Text4 = Form().Text5 = "";
  EXPECT_EQ(ComposePost2Line(Form()), ":~~>   Track 12 - Artist - Song");
  EXPECT_EQ(ComposePost3Line(Form()), "~~>   Artist - Song</fade>");
}

TEST_F(SongLinesTest, BothReadsTheTitleTwice) {
  // Desk time counts microseconds, so the caption changes 50 ms into Both. The second line shows
  // the new title only if Both reads the title again.
  Desk().At(Desk().Now() + 50000, [&] { SetCaption("13. Next - Song - Winamp"); });
  words::Both(Form());
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "chat /away Artist - Song");
  EXPECT_TRUE(events[1].ends_with("Next - Song</fade>")) << events[1];
}

TEST_F(SongLinesTest, TitleBoxFollowsThePlayerAndTheClickTypesTheRegistrationLine) {
  RunFor(0.2);
  EXPECT_EQ(Form().Text2, "Artist - Song");
  Text2_Click(Form());
  EXPECT_EQ(Events(), (std::vector<std::string>{"extend MelowispForm1 Melowisp"}));
}

TEST_F(SongLinesTest, OnlyTheExactText100Fires) {
  for (const char* text : {"99", "101", "100 ", "1000", "", "0100"}) {
    Form().Text3 = text;
    const double before = Now();
    Timer4_Timer(Form());
    Timer5_Timer(Form());
    EXPECT_EQ(Now(), before) << text;
  }
  EXPECT_TRUE(Events().empty());
  Form().Text3 = "100";
  const double before = Now();
  Timer5_Timer(Form());
  // The extra 0.1 s is the one Enter wait of posting a line that the chat client takes at once.
  EXPECT_NEAR(Now() - before, kAutoDelaySeconds + 0.1, 1e-6);
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat /away Artist - Song"}));
}

}  // namespace
}  // namespace mw
