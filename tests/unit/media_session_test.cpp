// The second player link: what the player's queries and commands become on a
// media session's snapshot, which player is asked, and the stand-in session
// the desks stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desks/peers/protocol.h"
#include "desks/scenario/script.h"
#include "desks/standins/media_session.h"
#include "sim_fixture.h"
#include "winamp/media_session.h"
#include "winamp/now_playing.h"
#include "winamp/winamp.h"

namespace mw {
namespace {

using platform::MediaRequest;
using platform::MediaSession;
using platform::MediaStatus;

// Every control bit of a media session, so a session made by Playing offers each command until a
// test clears some bits.
constexpr unsigned kEveryControl = platform::kMediaPlay | platform::kMediaPause | platform::kMediaStop |
                                   platform::kMediaNext | platform::kMediaPrevious | platform::kMediaSeek |
                                   platform::kMediaShuffle | platform::kMediaToggle;

// Builds a present, playing session whose position was last reported at reportedAt seconds; a
// lengthMs of 0 is the "no length" case in the tests below.
MediaSession Playing(std::int64_t positionMs, double reportedAt, std::int64_t lengthMs) {
  MediaSession s;
  s.present = true;
  s.status = MediaStatus::Playing;
  s.positionMs = positionMs;
  s.positionReportedAt = reportedAt;
  s.lengthMs = lengthMs;
  s.controls = kEveryControl;
  return s;
}

// SessionPositionMs adds the time since the report only while playing and keeps the result between
// 0 and the length. For example, 10000 ms reported at 5.0 s reads 12500 at 7.5 s, and 199000 ms at
// 9.0 s would be 203000 but stops at 200000.
TEST(SessionPosition, MovesOnWhilePlayingWithinTheTrack) {
  const struct {
    MediaStatus status;
    std::int64_t positionMs, lengthMs;
    double reportedAt, now;
    std::int64_t expected;
  } cases[] = {
      {MediaStatus::Playing, 10000, 200000, 5.0, 5.0, 10000},
      {MediaStatus::Playing, 10000, 200000, 5.0, 7.5, 12500},    // 2.5 s since the report
      {MediaStatus::Playing, 199000, 200000, 5.0, 9.0, 200000},  // never past the length
      {MediaStatus::Playing, 10000, 0, 5.0, 105.0, 110000},      // no length: nothing to stop at
      {MediaStatus::Playing, 10000, 200000, 9.0, 5.0, 10000},    // a report from the future adds nothing
      {MediaStatus::Playing, -500, 200000, 5.0, 5.0, 0},         // never before the start
      {MediaStatus::Paused, 10000, 200000, 5.0, 60.0, 10000},
      {MediaStatus::Stopped, 0, 200000, 5.0, 60.0, 0},
      {MediaStatus::Changing, 3000, 200000, 5.0, 60.0, 3000},
  };
  for (const auto& c : cases) {
    MediaSession s = Playing(c.positionMs, c.reportedAt, c.lengthMs);
    s.status = c.status;
    EXPECT_EQ(SessionPositionMs(s, c.now), c.expected) << c.positionMs << " at " << c.now;
  }
}

// The queries are asked at 11.0 s, a second after the report at 10.0 s. kTime with data 0 gives
// 61500 + 1000 = 62500 ms, data 1 gives the 200900 ms length cut to 200 whole seconds, and data 2,
// the version and an unhandled id give 0.
TEST(SessionQuery, AnswersThePlayersQueries) {
  const MediaSession s = Playing(61500, 10.0, 200900);
  const struct {
    std::int32_t id, data, expected;
  } cases[] = {
      {peers::player::kTime, 0, 62500},     // position in ms, a second after the report
      {peers::player::kTime, 1, 200},       // length in whole seconds
      {peers::player::kTime, 2, 0},
      {peers::player::kPlaylistLength, 0, 1},
      {peers::player::kVersion, 0, 0},
      {211, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SessionQuery(s, 11.0, c.id, c.data), c.expected) << c.id << " " << c.data;
  // With no length, the length query answers 0 seconds.
  MediaSession unknown = Playing(5000, 10.0, 0);
  EXPECT_EQ(SessionQuery(unknown, 10.0, peers::player::kTime, 1), 0);
  // A session without a length never reaches 100 %.
  EXPECT_EQ(PercentPlayed(SessionQuery(unknown, 1e6, peers::player::kTime, 0),
                          SessionQuery(unknown, 1e6, peers::player::kTime, 1)),
            0);
}

// SessionTitle puts " - " between artist and title when there is an artist, even before an empty
// title, and gives the title alone when there is none; the text is kept as it is, separators
// inside the title included.
TEST(SessionTitle, IsArtistAndTitleOrTheTitleAlone) {
  MediaSession s;
  const struct {
    const char *artist, *title, *expected;
  } cases[] = {
      {"Artist A", "Song B", "Artist A - Song B"},
      {"", "Song B", "Song B"},
      {"Artist A", "", "Artist A - "},
      {"", "", ""},
      {"李健", "风吹麦浪 - Winamp. 1. x", "李健 - 风吹麦浪 - Winamp. 1. x"},  // taken as it stands
  };
  for (const auto& c : cases) {
    s.artist = c.artist;
    s.title = c.title;
    EXPECT_EQ(SessionTitle(s), c.expected);
  }
  // SessionTrackNumber passes 1 to 32767 through and gives 0 for zero, for negatives and for
  // 32768.
  for (const auto& [number, expected] : {std::pair{7, 7}, std::pair{0, 0}, std::pair{-3, 0}, std::pair{32767, 32767},
                                         std::pair{32768, 0}}) {
    s.trackNumber = number;
    EXPECT_EQ(SessionTrackNumber(s), expected) << number;
  }
}

// Each command becomes one request or none. Six posts of fast-forward or rewind move 30000 ms,
// kept between 0 and the 200000 ms length: 10000 becomes 40000, and 20000 becomes 0. Shuffle's
// value is the opposite of the session's current shuffle, and the volume, close, file and playlist
// commands make no request.
TEST(SessionCommandFor, MapsEachCommandToItsRequest) {
  namespace c = peers::player;
  struct Case {
    std::int32_t id;
    int posts;
    std::int64_t positionMs;
    bool shuffle;
    std::optional<MediaRequest> request;
    std::int64_t value;
  } cases[] = {
      {c::kPlay, 1, 0, false, MediaRequest::Play, 0},
      {c::kPause, 1, 0, false, MediaRequest::TogglePlayPause, 0},
      {c::kStop, 1, 0, false, MediaRequest::Stop, 0},
      {c::kNext, 1, 0, false, MediaRequest::Next, 0},
      {c::kPrevious, 1, 0, false, MediaRequest::Previous, 0},
      {c::kShuffle, 1, 0, false, MediaRequest::Shuffle, 1},
      {c::kShuffle, 1, 0, true, MediaRequest::Shuffle, 0},
      {c::kFastForward, 6, 10000, false, MediaRequest::Seek, 40000},
      {c::kFastForward, 6, 190000, false, MediaRequest::Seek, 200000},  // clamped to the track
      {c::kRewind, 6, 50000, false, MediaRequest::Seek, 20000},
      {c::kRewind, 6, 20000, false, MediaRequest::Seek, 0},
      {c::kVolumeUp, 5, 0, false, std::nullopt, 0},
      {c::kVolumeDown, 5, 0, false, std::nullopt, 0},
      {c::kClose, 1, 0, false, std::nullopt, 0},
      {c::kAddFile, 1, 0, false, std::nullopt, 0},
      {c::kFileInfo, 1, 0, false, std::nullopt, 0},
      {c::kPlaylistStart, 1, 0, false, std::nullopt, 0},
      {c::kPlaylistEnd, 1, 0, false, std::nullopt, 0},
  };
  for (const Case& k : cases) {
    // The report time equals now, 3.0 s, so positionMs is the position at the moment of the
    // command.
    MediaSession s = Playing(k.positionMs, 3.0, 200000);
    s.shuffle = k.shuffle;
    const auto command = SessionCommandFor(k.id, k.posts, s, 3.0);
    ASSERT_EQ(command.has_value(), k.request.has_value()) << k.id;
    if (!command) continue;
    EXPECT_EQ(command->request, *k.request) << k.id;
    EXPECT_EQ(command->value, k.value) << k.id;
  }
}

// Clearing the bits a command needs turns its request into none; pause needs both pause and toggle
// cleared, since while playing either serves.
TEST(SessionCommandFor, RequestsNoControlTheSessionHasTurnedOff) {
  namespace c = peers::player;
  const struct {
    std::int32_t id;
    int posts;
    unsigned controls;  // turned off together
  } cases[] = {
      {c::kPlay, 1, platform::kMediaPlay},
      {c::kPause, 1, platform::kMediaPause | platform::kMediaToggle},  // playing: either pauses
      {c::kStop, 1, platform::kMediaStop},
      {c::kNext, 1, platform::kMediaNext},
      {c::kPrevious, 1, platform::kMediaPrevious},
      {c::kShuffle, 1, platform::kMediaShuffle},
      {c::kFastForward, 6, platform::kMediaSeek},
      {c::kRewind, 6, platform::kMediaSeek},
  };
  for (const auto& k : cases) {
    MediaSession s = Playing(10000, 3.0, 200000);
    EXPECT_TRUE(SessionCommandFor(k.id, k.posts, s, 3.0)) << k.id;
    s.controls &= ~k.controls;
    EXPECT_FALSE(SessionCommandFor(k.id, k.posts, s, 3.0)) << k.id;
  }
}

// The player's pause is a toggle; an app that has turned its own toggle off
// gets the pause or the play the status calls for, if it offers that.
TEST(SessionCommandFor, PausesWithoutTheToggleByWhatTheAppIsDoing) {
  // Every control but the toggle.
  const unsigned noToggle = kEveryControl & ~platform::kMediaToggle;
  // With the toggle offered, pause is always TogglePlayPause. Without it, a playing session gets
  // Pause and a paused, stopped or changing one gets Play, and there is no request if that control
  // is off too; a paused session offering only pause gets none.
  const struct {
    MediaStatus status;
    unsigned controls;
    std::optional<MediaRequest> request;
  } cases[] = {
      {MediaStatus::Playing, kEveryControl, MediaRequest::TogglePlayPause},
      {MediaStatus::Paused, kEveryControl, MediaRequest::TogglePlayPause},
      {MediaStatus::Playing, platform::kMediaToggle, MediaRequest::TogglePlayPause},
      {MediaStatus::Playing, noToggle, MediaRequest::Pause},
      {MediaStatus::Paused, noToggle, MediaRequest::Play},
      {MediaStatus::Stopped, noToggle, MediaRequest::Play},
      {MediaStatus::Changing, noToggle, MediaRequest::Play},
      {MediaStatus::Playing, noToggle & ~platform::kMediaPause, std::nullopt},
      {MediaStatus::Paused, noToggle & ~platform::kMediaPlay, std::nullopt},
      {MediaStatus::Paused, platform::kMediaPause, std::nullopt},
  };
  for (const auto& k : cases) {
    MediaSession s = Playing(10000, 3.0, 200000);
    s.status = k.status;
    s.controls = k.controls;
    const auto command = SessionCommandFor(peers::player::kPause, 1, s, 3.0);
    ASSERT_EQ(command.has_value(), k.request.has_value()) << static_cast<int>(k.status) << " " << k.controls;
    if (!command) continue;
    EXPECT_EQ(command->request, *k.request) << static_cast<int>(k.status) << " " << k.controls;
  }
}

// Which player each operation asks, on the simulated desktop.
class WhichPlayer : public testing::SimFixture {
 protected:
  // Runs a player action on the simulated desktop, with 0 and false for its last two fields.
  void Player(scenario::PlayerAction::Kind kind, std::string text = {}) {
    run_.Execute(scenario::PlayerAction{kind, std::move(text), 0, false});
  }
};

TEST_F(WhichPlayer, TheWindowFirstThenTheSessionThenNone) {
  MediaSession session = Playing(30000, 0.0, 200000);
  session.artist = "Session Artist";
  session.title = "Session Song";
  session.trackNumber = 4;
  std::vector<std::pair<MediaRequest, std::int64_t>> requests;
  // The lambda returns the local session by value on each call, so later changes such as present =
  // false are seen; the second member is no hang time, unlike the hung test below.
  Desk().mediaSessions = [&] { return sim::SimDesktop::MediaSource{session, std::nullopt}; };
  // Records every request that reaches the session, with its value.
  Desk().onMediaRequest = [&](MediaRequest r, std::int64_t v) { requests.emplace_back(r, v); };

  Player(scenario::PlayerAction::Open);
  // While the player's window is there it answers: the title comes from its caption, and the
  // commands below make no session request.
  Player(scenario::PlayerAction::Caption, "1. Window Song - Winamp");
  EXPECT_EQ(GetSongTitle(), "Window Song");
  EXPECT_EQ(GetPlaylistLength(), 0);
  PlayTrack();
  FastForward();
  Desk().RunUntil(Desk().Now() + 1000);
  EXPECT_TRUE(requests.empty());

  // With the window closed the session answers: artist and title joined, its track number, and a
  // playlist of one.
  Player(scenario::PlayerAction::Close);
  EXPECT_EQ(GetSongTitle(), "Session Artist - Session Song");
  EXPECT_EQ(GetTrackNumber(), 4);
  EXPECT_EQ(GetPlaylistLength(), 1);
  PlayTrack();
  FastForward();
  VolumeUp();
  // Requests arrive only once the desk runs; VolumeUp has no session request, so exactly two
  // arrive.
  EXPECT_TRUE(requests.empty()) << "a request reaches the session after the handler that made it";
  Desk().RunUntil(Desk().Now() + 1000);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].first, MediaRequest::Play);
  EXPECT_EQ(requests[1].first, MediaRequest::Seek);

  // A session that is not present gives an empty title and a playlist of 0, and PlayTrack makes no
  // request.
  session.present = false;
  EXPECT_EQ(GetSongTitle(), "");
  EXPECT_EQ(GetPlaylistLength(), 0);
  PlayTrack();
  Desk().RunUntil(Desk().Now() + 1000);
  EXPECT_EQ(requests.size(), 2u);
}

// On the simulated desktop, the session manager comes up as late as it is
// made to, each activation given up at its limit and tried again, the first
// time soon, then seldom, as on Windows; no session is seen before it is up.
// Times in seconds from the link's first use.
TEST(SimSessionManager, SeesNoSessionUntilTheManagerIsUp) {
  // takes is how long each activation lasts, and each attempt is given up at 5 s, so takes 5 is up
  // at 5 while takes 6 never comes up unaided. The first retry starts at 6 s and the next at 21 s.
  const struct {
    double takes;
    double changeAt;  // the activation then takes no time (< 0: never)
    double upAt;      // < 0: not within the minute looked at
  } cases[] = {
      {0, -1, 0},
      {2, -1, 2},
      {5, -1, 5},
      {6, -1, -1},       // every attempt outlasts the limit
      {6, 1, 6},         // given up at 5, tried again at 6, at once then
      {6, 5.5, 6},
      {6, 7, 21},        // the second attempt (6 to 11) keeps what it was given; the third begins at 21
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << "takes " << k.takes << ", changed at " << k.changeAt);
    sim::SimDesktop desk;
    MediaSession session = Playing(0, 0.0, 200000);
    desk.mediaSessions = [&] { return sim::SimDesktop::MediaSource{session, std::nullopt}; };
    // Seconds to the desk's microseconds.
    desk.SetMediaActivation(static_cast<sim::Micros>(k.takes * 1e6));
    const sim::Micros begin = desk.Now();
    std::optional<double> seen;
    // Steps in tenths of a second up to 60 s and stops at the first tenth with a session present,
    // keeping that time in seconds.
    for (int tenth = 0; tenth <= 600 && !seen; ++tenth) {
      desk.RunUntil(begin + tenth * 100000);
      // The change applies after the run to that tenth, and an attempt already running keeps its
      // duration. With changeAt 1, the attempt begun at 0 still fails at 5, and the retry at 6
      // succeeds at once.
      if (k.changeAt >= 0 && tenth == static_cast<int>(k.changeAt * 10)) desk.SetMediaActivation(0);
      if (desk.CurrentMediaSession().present) seen = tenth / 10.0;
    }
    // A negative upAt expects no session within the minute.
    if (k.upAt < 0) {
      EXPECT_FALSE(seen);
    } else {
      EXPECT_EQ(seen, k.upAt);
    }
  }
}

// A session hung since hungAt still gives its title until kMediaCallTimeoutMs has fully passed:
// one microsecond before, the title is "Song"; at the limit it is empty, and the player is still
// reported there.
TEST_F(WhichPlayer, AHungSessionKeepsItsTitleUntilTheCallsTimeLimit) {
  MediaSession session = Playing(0, 0.0, 200000);
  session.title = "Song";
  const sim::Micros hungAt = Desk().Now();
  Desk().mediaSessions = [&] { return sim::SimDesktop::MediaSource{session, hungAt}; };
  EXPECT_EQ(GetSongTitle(), "Song");
  Desk().RunUntil(hungAt + platform::kMediaCallTimeoutMs * 1000 - 1);
  EXPECT_EQ(GetSongTitle(), "Song");
  Desk().RunUntil(hungAt + platform::kMediaCallTimeoutMs * 1000);
  EXPECT_EQ(GetSongTitle(), "");
  EXPECT_TRUE(IsPlayerThere());
}

// The stand-in session: its queue of songs, its timeline and its requests.
class StandInSession : public ::testing::Test {
 protected:
  // now and reports are declared before session, so both are built before it; now is the session's
  // clock in seconds.
  double now = 0;
  std::vector<std::string> reports;
  // Each report arrives as a kind and a text and is kept as "kind text".
  standins::MediaSession session{[this](std::string_view kind, std::string_view text) {
                                   reports.push_back(std::string(kind) + " " + std::string(text));
                                 },
                                 [this] { return now; }};
};

// Songs are given as artist, title, seconds and track, so One runs 0 to 20 s and Two 20 to 30 s.
// At 21 s Two is 1000 ms in, and at 40 s the queue has played out and stopped at 0.
TEST_F(StandInSession, PlaysItsQueueAndStopsAtItsEnd) {
  session.Open("App");
  session.AddSong("A", "One", 20, 1);
  session.AddSong("B", "Two", 10, 2);
  session.Play();
  now = 19.9;
  EXPECT_EQ(session.Media().title, "One");
  now = 21;
  EXPECT_EQ(session.Media().title, "Two");
  EXPECT_EQ(session.TimelineNow().positionMs, 1000);
  now = 40;
  EXPECT_EQ(session.Status(), peers::session::kStopped);
  EXPECT_EQ(session.TimelineNow().positionMs, 0);
  session.AddSong("C", "Three", 30, 3);  // after the queue played out: it plays at once
  EXPECT_EQ(session.Media().title, "Three");
  EXPECT_EQ(session.Status(), peers::session::kPlaying);
}

// With updates every 5 s, the timeline read at 7 s is the one made at 5 s, giving 5000 ms; with
// updates 0 it is made when read.
TEST_F(StandInSession, ReportsItsTimelineOnlyAsOftenAsItUpdatesIt) {
  session.Open("App");
  session.AddSong("A", "One", 200, 1);
  session.SetUpdates(5);
  session.Play();
  now = 7;
  auto t = session.TimelineNow();
  EXPECT_EQ(t.positionMs, 5000);
  EXPECT_EQ(t.updatedAt, 5.0);
  EXPECT_EQ(t.endMs, 200000);
  session.SetUpdates(0);
  t = session.TimelineNow();
  EXPECT_EQ(t.positionMs, 7000);
  EXPECT_EQ(t.updatedAt, 7.0);
}

// Take answers Yes when the controls allow a request, No when they do not, and Never while the
// session hangs. Each request is reported as a command, followed by a refusal when refused; a hung
// session reports the command without acting on it.
TEST_F(StandInSession, TakesRequestsItsControlsAllowAndReportsEveryOne) {
  session.Open("App");
  session.AddSong("A", "One", 200, 1);
  session.AddSong("B", "Two", 200, 2);
  using R = standins::MediaSession::Request;
  using A = standins::MediaSession::Answer;
  EXPECT_EQ(session.Take(R::Play, 0), A::Yes);
  now = 10;
  // A seek sets the position directly, here to 40000 ms at 10 s.
  EXPECT_EQ(session.Take(R::Seek, 40000), A::Yes);
  EXPECT_EQ(session.TimelineNow().positionMs, 40000);
  EXPECT_EQ(session.Take(R::Toggle, 0), A::Yes);
  EXPECT_EQ(session.Status(), peers::session::kPaused);
  EXPECT_EQ(session.Take(R::Next, 0), A::Yes);
  EXPECT_EQ(session.Media().title, "Two");
  EXPECT_EQ(session.Take(R::Shuffle, 1), A::Yes);
  EXPECT_TRUE(session.Shuffle());
  // Only play and pause stay allowed, so next and toggle are refused while play and pause are
  // taken.
  session.SetControls(standins::MediaSession::kPlay | standins::MediaSession::kPause);
  EXPECT_EQ(session.Take(R::Next, 0), A::No);
  EXPECT_EQ(session.Media().title, "Two");
  EXPECT_EQ(session.Take(R::Toggle, 0), A::No);  // pause is not the toggle
  EXPECT_EQ(session.Take(R::Play, 0), A::Yes);
  EXPECT_EQ(session.Take(R::Pause, 0), A::Yes);
  EXPECT_EQ(session.Status(), peers::session::kPaused);
  session.SetControls(standins::MediaSession::kAll);
  // With every control back, only the hang refuses the stop, and the status stays paused.
  session.SetHang(true);
  EXPECT_EQ(session.Take(R::Stop, 0), A::Never);
  EXPECT_EQ(session.Status(), peers::session::kPaused);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "session command play", "session command seek 40000", "session command toggle",
                         "session command next", "session command shuffle on", "session command next",
                         "session refused next", "session command toggle", "session refused toggle",
                         "session command play", "session command pause", "session command stop"}));
}

// An app whose timeline starts at 60 s: its songs run from there on its own
// clock, which its position and its seeks speak.
TEST_F(StandInSession, SpeaksItsOwnClockFromWhereItsTimelineStarts) {
  // A start of 60000 ms makes the 200 s song span 60000 to 260000 ms. SetPosition moves without a
  // report, Take's seek is reported, and a position before the start reads as the start.
  session.Open("App");
  session.SetStart(60000);
  session.AddSong("A", "One", 200, 1);
  auto t = session.TimelineNow();
  EXPECT_EQ(t.startMs, 60000);
  EXPECT_EQ(t.endMs, 260000);
  EXPECT_EQ(t.positionMs, 60000);
  session.SetPosition(70000);
  EXPECT_EQ(session.TimelineNow().positionMs, 70000);
  EXPECT_EQ(session.Take(standins::MediaSession::Request::Seek, 100000), standins::MediaSession::Answer::Yes);
  EXPECT_EQ(session.TimelineNow().positionMs, 100000);
  session.SetPosition(1000);  // before its start: at the song's start
  EXPECT_EQ(session.TimelineNow().positionMs, 60000);
  EXPECT_EQ(reports, (std::vector<std::string>{"session command seek 100000"}));
}

// A song with no length plays on and never gives way; an app may stop
// reporting a timeline at all while it plays.
TEST_F(StandInSession, PlaysASongWithoutALengthAndMayReportNoTimeline) {
  // Play starts at 0 s, so at 5000 s the song with no length is still playing at 5000000 ms with
  // an end of 0, and Two never comes.
  session.Open("App");
  session.AddSong("Radio", "Live", 0, 0);
  session.AddSong("B", "Two", 20, 2);
  session.Play();
  now = 5000;
  EXPECT_EQ(session.Media().title, "Live");
  auto t = session.TimelineNow();
  EXPECT_TRUE(t.reported);
  EXPECT_EQ(t.endMs, 0);
  EXPECT_EQ(t.positionMs, 5000000);
  // Without a timeline, position and end read 0 and reported is false while the status stays
  // playing; once the timeline is back, the position has kept running.
  session.SetTimeline(false);
  t = session.TimelineNow();
  EXPECT_FALSE(t.reported);
  EXPECT_EQ(t.positionMs, 0);
  EXPECT_EQ(t.endMs, 0);
  EXPECT_EQ(session.Status(), peers::session::kPlaying);
  session.SetTimeline(true);
  EXPECT_EQ(session.TimelineNow().positionMs, 5000000);
}

// The window system's sessions: the most recent current, one opened again
// brought forward as it is, the one before current again once it goes.
TEST(StandInSessions, KeepOneSessionForEachAppTheMostRecentCurrent) {
  double now = 0;
  // The first callback ignores reports; the second is the clock.
  standins::MediaSessions sessions([](std::string_view, std::string_view) {}, [&] { return now; });
  EXPECT_EQ(sessions.Current(), nullptr);
  sessions.Open("A");
  sessions.Current()->AddSong("Artist", "Song A", 200, 1);
  sessions.Open("B");
  EXPECT_EQ(sessions.Current()->App(), "B");
  // Setting A to hang leaves B, the current one, untouched.
  sessions.Find("A")->SetHang(true);
  EXPECT_FALSE(sessions.Current()->Hung());
  // Opening A again makes it current, with its songs and its hang as they were.
  sessions.Open("A");
  EXPECT_EQ(sessions.Current()->Media().title, "Song A");
  EXPECT_TRUE(sessions.Current()->Hung());
  // Closing A drops it, so Find gives nullptr, and B, opened before it, is current again.
  sessions.CloseCurrent();
  EXPECT_EQ(sessions.Current()->App(), "B");
  EXPECT_EQ(sessions.Find("A"), nullptr);
  // Twenty opens leave kMost sessions, the newest current and the one before it current after a
  // close.
  for (int i = 0; i < 20; ++i) sessions.Open("App" + std::to_string(i));
  EXPECT_EQ(sessions.All().size(), standins::MediaSessions::kMost);
  EXPECT_EQ(sessions.Current()->App(), "App19");
  sessions.CloseCurrent();
  EXPECT_EQ(sessions.Current()->App(), "App18");
}

// ParseLine returns an action, or fails and sets error. Each good line checks every field, and
// fields a directive does not use read as empty or 0.
TEST(SessionDirectives, ReadTheirArgumentsAndRefuseBadOnes) {
  using scenario::SessionAction;
  std::string error;
  const struct {
    const char* line;
    SessionAction::Kind kind;
    const char *artist, *text;
    std::int64_t number;
    std::int32_t track;
  } good[] = {
      {"session open  Music.App ", SessionAction::Open, "", "Music.App", 0, 0},
      {"session song Artist A | Song B | 200 | 7", SessionAction::Song, "Artist A", "Song B", 200, 7},
      {"session song  | Only A Title |20", SessionAction::Song, "", "Only A Title", 20, 0},
      {"session song Radio | Live | 0", SessionAction::Song, "Radio", "Live", 0, 0},  // no length
      {"session start 60000", SessionAction::Start, "", "", 60000, 0},
      {"session hang on Music.App", SessionAction::Hang, "", "Music.App", 0, 0},
      {"session hang off", SessionAction::Hang, "", "", 0, 0},
      {"session position 0", SessionAction::Position, "", "", 0, 0},
      {"session close", SessionAction::Close, "", "", 0, 0},
  };
  // Song fields split at "|" and are trimmed of spaces; the track may be left out and reads 0, and
  // open and hang take the app id trimmed.
  for (const auto& g : good) {
    const auto action = scenario::ParseLine(g.line, &error);
    ASSERT_TRUE(action) << g.line << ": " << error;
    const auto& a = std::get<SessionAction>(*action);
    EXPECT_EQ(a.kind, g.kind) << g.line;
    EXPECT_EQ(a.artist, g.artist) << g.line;
    EXPECT_EQ(a.text, g.text) << g.line;
    EXPECT_EQ(a.number, g.number) << g.line;
    EXPECT_EQ(a.track, g.track) << g.line;
  }
  // Control words, separated by one or more spaces, become an OR of the session's control bits;
  // none gives 0.
  auto controls = scenario::ParseLine("session controls play  pause shuffle", &error);
  ASSERT_TRUE(controls) << error;
  EXPECT_EQ(std::get<SessionAction>(*controls).controls,
            standins::MediaSession::kPlay | standins::MediaSession::kPause | standins::MediaSession::kShuffle);
  auto none = scenario::ParseLine("session controls", &error);
  ASSERT_TRUE(none) << error;
  EXPECT_EQ(std::get<SessionAction>(*none).controls, 0u);
  // Updates and activation take seconds, fractions allowed.
  auto updates = scenario::ParseLine("session updates 2.5", &error);
  ASSERT_TRUE(updates) << error;
  EXPECT_EQ(std::get<SessionAction>(*updates).seconds, 2.5);
  auto activation = scenario::ParseLine("session activation 2", &error);
  ASSERT_TRUE(activation) << error;
  EXPECT_EQ(std::get<SessionAction>(*activation).seconds, 2.0);
  auto toggle = scenario::ParseLine("session controls toggle", &error);
  ASSERT_TRUE(toggle) << error;
  EXPECT_EQ(std::get<SessionAction>(*toggle).controls, standins::MediaSession::kToggle);
  // "none" gives on false and "back" gives on true.
  for (const auto& [line, reported] :
       {std::pair{"session timeline none", false}, std::pair{"session timeline back", true}}) {
    auto timeline = scenario::ParseLine(line, &error);
    ASSERT_TRUE(timeline) << line << ": " << error;
    EXPECT_EQ(std::get<SessionAction>(*timeline).kind, SessionAction::Timeline);
    EXPECT_EQ(std::get<SessionAction>(*timeline).on, reported) << line;
  }
  // "hang on" parses without an app id.
  auto hangOn = scenario::ParseLine("session hang on", &error);
  ASSERT_TRUE(hangOn) << error;
  EXPECT_TRUE(std::get<SessionAction>(*hangOn).on);

  // Each bad line must fail, with an error containing the given words. Song seconds stop at
  // 2147483, whose 2147483000 ms is the largest whole-second count not above 2147483647; start and
  // position take milliseconds up to 2147483647, and an unknown directive word gives the "session
  // takes open" message.
  const struct {
    const char *line, *says;
  } bad[] = {
      {"session", "session takes open"},
      {"session open", "the app's id"},
      {"session open  ", "the app's id"},
      {"session song A | B", "ARTIST | TITLE | SECONDS"},
      {"session song A | B | -1", "0 to 2147483"},
      {"session song A | B | 2147484", "0 to 2147483"},
      {"session song A | B | 20 | x", "ARTIST | TITLE | SECONDS"},
      {"session song A | B | 20 | 7 | 8", "ARTIST | TITLE | SECONDS"},
      {"session position -1", "0 to 2147483647"},
      {"session updates soon", "0 to 86400"},
      {"session controls play volume", "play, pause, stop, next, prev, seek, shuffle"},
      {"session hang maybe", "on or off"},
      {"session hang maybe Music.App", "on or off"},
      {"session start -1", "0 to 2147483647"},
      {"session start 2147483648", "0 to 2147483647"},
      {"session timeline off", "none or back"},
      {"session activation -1", "0 to 86400"},
      {"session activation 86401", "0 to 86400"},
      {"session play now", "session takes open"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(scenario::ParseLine(b.line, &error)) << b.line;
    EXPECT_NE(error.find(b.says), std::string::npos) << b.line << ": " << error;
  }
}

}  // namespace
}  // namespace mw
