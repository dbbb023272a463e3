#include <gtest/gtest.h>

#include <stdexcept>

#include "desks/sim/sim_player.h"
#include "platform/messages.h"
#include "sim_fixture.h"
#include "winamp/now_playing.h"
#include "winamp/winamp.h"
#include "desks/peers/protocol.h"

namespace mw {
namespace {

TEST(Caption, TitleAndTrackNumber) {
  struct Case {
    const char* caption;
    const char* title;
    int track;
  } cases[] = {
      {"12. Artist - Song - Winamp", "Artist - Song", 12},
      {"12. Artist - Song - Winamp extra", "Artist - Song", 12},
      {"Artist - Song - Winamp", "Artist - Song", 0},
      {"Mr. Big - Song - Winamp", "Big - Song", 0},
      {"Winamp", "Winamp", 0},
      {"", "", 0},
      {"3.  Spaced Out   - Winamp", "Spaced Out", 3},
      {"  7 . x - Winamp", "x", 7},
      {" 7. x - Winamp [Paused]", "x", 7},
      {"32767. Last - Winamp", "Last", 32767},
      {"32768. Too far - Winamp", "Too far", 0},
      {"-4. Negative - Winamp", "Negative", -4},
      {"1.5. Odd - Winamp", "Odd", 0},
      {"12. Song - winamp", "Song - winamp", 12},
      {"12. A - Winamp - Winamp", "A", 12},
      {"No number here. Really - Winamp", "Really", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SongTitleFromCaption(c.caption), c.title) << c.caption;
    EXPECT_EQ(TrackNumberFromCaption(c.caption), c.track) << c.caption;
  }
}

TEST(Times, MinutesAndSecondsAsTheStatisticsShowThem) {
  struct Case {
    std::int32_t positionMs, lengthS;
    const char* text;
  } cases[] = {
      {83600, 245, "1:24 / 4:05"}, {59500, 245, "1:00 / 4:05"},  {58500, 245, "0:58 / 4:05"},
      {0, -1, "0:00 / 0:-01"},     {0, 0, "0:00 / 0:00"},        {600000, 3600, "10:00 / 60:00"},
      {-1500, 59, "0:-02 / 0:59"}, {40000000, 40000, "666:40 / 666:40"},
  };
  for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.positionMs, c.lengthS), c.text) << c.positionMs;
}

TEST(Percent, WholeNumberHalvesToEven) {
  struct Case {
    std::int32_t positionMs, lengthS, percent;
  } cases[] = {
      {239000, 240, 100}, {238700, 240, 99}, {199000, 200, 100},  // 99.5
      {201000, 200, 100},                                           // 100.5
      {201200, 200, 101}, {1000, 200, 0},    {0, 0, 0},             // no length: 0
      {5000, -10, -50},   {40000000, 40000, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentPlayed(c.positionMs, c.lengthS), c.percent) << c.positionMs;
}

// The next reading of the percentage comes before it can have reached 100 by
// playing: within half the time left to 99.5 %, never later than 512 ms and
// never sooner than 2 ms; after 512 ms when the position has not moved.
TEST(WinampTest, PercentReadingWaitsHalfTheTimeLeftToHundred) {
  struct Case {
    std::int32_t positionMs, lengthS;
    unsigned ms;
    std::int32_t previousMs = -1;
  };
  const Case cases[] = {
      {0, 240, 512},           // far from the end
      {0, 0, 512},             // no track
      {0, -5, 512},            // a nonsense length
      {237800, 240, 256},      // 1 s to 99.5 %: half of it is 500 ms, the power of two below is 256
      {238000, 240, 256},      // 0.8 s left: 400 ms, 256
      {238790, 240, 4},        // 10 ms left: 5 ms, 4
      {238797, 240, 2},        // 3 ms left
      {238800, 240, 2},        // at 99.5 %: reads 100 now
      {240000, 240, 2},        // at the end
      {500000, 240, 2},        // past the end
      {9000, 10, 256},         // a 10 s track, 950 ms left
      {240000, 240, 512, 240000},  // paused at the end
      {238900, 240, 2, 238890},    // playing in the last half percent
      {0, 240, 512, 0},            // stopped
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextPercentReadingMs(c.positionMs, c.lengthS, c.previousMs), c.ms)
        << c.positionMs << " of " << c.lengthS << " s after " << c.previousMs;
}

// The simulated desktop's stand-in player wakes at its track's end, and then
// its track has ended on the desktop's clock, also where the end falls on no
// whole microsecond: here a seek at 1.042 s to 140,446 ms of a 185-second
// song puts it at 45.596000000000004 s. An event that found the track not
// yet ended would come again at the same time, for ever.
TEST(SimulatedPlayer, FindsItsTrackEndedWhenItWakesForIt) {
  sim::SimDesktop desk;
  sim::Micros last = -1;
  int again = 0;
  desk.onEventDone = [&] {
    again = desk.Now() == last ? again + 1 : 0;
    last = desk.Now();
    if (again > 1000) throw std::runtime_error("an event comes again and again at the same time");
  };
  sim::SimPlayer player(desk, [](std::string_view, std::string_view) {});
  using P = scenario::PlayerAction;
  player.Apply(P{P::Add, "Song", 185, false});
  player.Apply(P{P::Play, {}, 0, false});
  desk.RunUntil(1042000);
  player.Apply(P{P::Position, {}, 140446, false});
  EXPECT_NO_THROW(desk.RunUntil(50000000));
  EXPECT_EQ(desk.Window(desk.FindWindow(peers::kPlayerClass))->text, "1. Song - Winamp [Stopped]");
}

// A player window that records what reaches it.
class PlayerLinkTest : public testing::SimFixture {
 protected:
  struct Seen {
    std::uint32_t msg;
    platform::WParam w;
    platform::LParam l;
  };
  void OpenRecordingPlayer(std::string caption, std::function<platform::LResult(platform::WParam, platform::LParam)> answer) {
    player_ = Desk().CreateSimWindow(peers::kPlayerClass, std::move(caption), 0, 9,
                                     [this, answer](sim::Hwnd, std::uint32_t msg, platform::WParam w,
                                                    platform::LParam l) -> std::optional<platform::LResult> {
                                       if (msg != wm::User && msg != wm::Command) return std::nullopt;
                                       seen_.push_back({msg, w, l});
                                       return answer ? answer(w, l) : 0;
                                     });
  }
  sim::Hwnd player_ = 0;
  std::vector<Seen> seen_;
};

TEST_F(PlayerLinkTest, QueriesCarryTheirIdInLParamAndTheirArgumentInWParam) {
  OpenRecordingPlayer("1. A - Winamp", [](platform::WParam w, platform::LParam l) {
    return static_cast<platform::LResult>(l * 10 + static_cast<platform::LParam>(w));
  });
  EXPECT_EQ(QueryWinamp(105, 1), 1051);
  EXPECT_EQ(GetWinampVersion(), "0");
  EXPECT_EQ(GetPlaylistLength(), 1240);
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].msg, wm::User);
  EXPECT_EQ(seen_[0].w, 1u);
  EXPECT_EQ(seen_[0].l, 105);
  EXPECT_EQ(seen_[2].l, 124);
  seen_.clear();
  GetPercentPlayed();  // the length is asked first, then the position
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0].w, 1u);
  EXPECT_EQ(seen_[1].w, 0u);
  seen_.clear();
  GetElapsedText();  // the position first, then the length
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0].w, 0u);
  EXPECT_EQ(seen_[1].w, 1u);
}

TEST_F(PlayerLinkTest, EveryTransportOperationPostsItsIdItsCountOfTimes) {
  OpenRecordingPlayer("1. A - Winamp", nullptr);
  struct Case {
    void (*operation)();
    int id, posts;
  } cases[] = {
      {PreviousTrack, 40044, 1}, {PlayTrack, 40045, 1},     {PauseTrack, 40046, 1},  {StopTrack, 40047, 1},
      {NextTrack, 40048, 1},     {CloseWinamp, 40001, 1},   {ToggleShuffle, 40023, 1}, {OpenAddFileDialog, 40029, 1},
      {OpenFileInfo, 40188, 1},  {VolumeUp, 40058, 5},      {VolumeDown, 40059, 5},  {FastForward, 40148, 6},
      {Rewind, 40144, 6},        {JumpToPlaylistStart, 40154, 1}, {JumpToPlaylistEnd, 40158, 1},
  };
  for (const Case& c : cases) {
    seen_.clear();
    const double before = Now();
    c.operation();
    EXPECT_EQ(Now(), before) << "posting does not wait";
    RunFor(0.01);
    ASSERT_EQ(seen_.size(), static_cast<std::size_t>(c.posts)) << c.id;
    for (const Seen& s : seen_) {
      EXPECT_EQ(s.msg, wm::Command);
      EXPECT_EQ(s.w, static_cast<platform::WParam>(c.id));
      EXPECT_EQ(s.l, 0);
    }
  }
}

TEST_F(PlayerLinkTest, WithoutAPlayerCommandsReturnAtOnceAndEverythingReadsEmpty) {
  EXPECT_FALSE(IsWinampRunning());
  const double before = Now();
  FastForward();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(QueryWinamp(0, 0), 0);
  EXPECT_EQ(GetSongTitle(), "");
  EXPECT_EQ(GetTrackNumber(), 0);
  EXPECT_EQ(GetPercentPlayed(), 0);
  EXPECT_EQ(GetElapsedText(), "0:00 / 0:00");
  EXPECT_EQ(GetPlaylistLength(), 0);
}

TEST_F(PlayerLinkTest, OnlyTheFirst1023CharactersOfTheCaptionAreSeen) {
  OpenRecordingPlayer("1. " + std::string(1100, 'x') + " - Winamp", nullptr);
  EXPECT_EQ(GetSongTitle(), std::string(1020, 'x'));
}

TEST_F(PlayerLinkTest, AHungPlayerAnswersZeroWithinTheBound) {
  OpenRecordingPlayer("1. A - Winamp", [](platform::WParam, platform::LParam) { return 7; });
  Desk().SetHung(player_, true);
  const double before = Now();
  EXPECT_EQ(QueryWinamp(0, 0), 0);
  EXPECT_NEAR(Now() - before, kQueryTimeoutMs / 1000.0, 1e-6);
  EXPECT_EQ(GetSongTitle(), "A") << "the caption is read without asking the player";
}

// A refused post holds the command, handling events, until ten seconds after
// the second it started in, or until midnight; in the first ten seconds
// after midnight it does not wait at all.
TEST_F(PlayerLinkTest, RefusedPostWaitsAboutTenSecondsOrUntilMidnight) {
  OpenRecordingPlayer("1. A - Winamp", nullptr);
  Desk().Window(player_)->refusePosts = true;
  struct Case {
    int clock;          // seconds since midnight at the call
    double offset;      // and the fraction of a second
    double expected;    // seconds the call takes
  } cases[] = {
      {12 * 3600, 0.0, 10.0}, {12 * 3600, 0.3, 9.7},  {12 * 3600, 0.7, 10.3},
      {86395, 0.0, 5.0},      {86399, 0.9, 0.1},      {3, 0.0, 0.0},  {9, 0.6, 0.0},
  };
  for (const Case& c : cases) {
    Desk().SetWallClock(c.clock);
    RunFor(c.offset);
    bool handled = false;  // events keep running during the wait
    Desk().At(Desk().Now() + 50000, [&] { handled = true; });
    const double before = Now();
    PlayTrack();
    EXPECT_NEAR(Now() - before, c.expected, 1e-6) << c.clock << " + " << c.offset;
    EXPECT_EQ(handled, c.expected > 0.05) << c.clock << " + " << c.offset;
    EXPECT_TRUE(seen_.empty());
    RunFor(0.1);
  }
}

}  // namespace
}  // namespace mw
