// The stand-in media sessions: what music apps without a player window
// report to the window system, and what they do with the requests that
// reach them through the window system. Shared by the simulated desktop and
// the Win32 test desk (where a test-only library hands them to the program).
//
// Songs queue up as they are given; while playing, a track that ends gives
// way to the next one, and the last one stops at its end. A song given
// after the queue has played out plays at once. Every request that reaches
// a session is reported ("session command"), also one it refuses or never
// answers; one it answers with a refusal is reported again ("session
// refused").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desks/standins/chat_client.h"

namespace mw::standins {

class MediaSession {
 public:
  // Its controls, as `session controls` names them. Pause and the
  // play/pause toggle are two: an app may offer either without the other.
  enum Control : unsigned {
    kPlay = 1,
    kPause = 2,
    kStop = 4,
    kNext = 8,
    kPrev = 16,
    kSeek = 32,
    kShuffle = 64,
    kToggle = 128,
    kAll = 255,
  };
  enum class Request { Play, Toggle, Stop, Next, Prev, Seek, Shuffle, Pause };
  // How it answers a request: carried out, refused, or never (it hangs).
  enum class Answer { Yes, No, Never };

  // clock: seconds, monotonic.
  MediaSession(Reporter report, std::function<double()> clock);

  // --- what the scenario does to it
  void Open(std::string app);
  void Close();
  // seconds 0: the app reports no length for it (a live stream), and it
  // plays until it is left.
  void AddSong(std::string artist, std::string title, std::int64_t seconds, std::int32_t track);
  void Play();
  void Pause();
  void Stop();
  // On the app's own clock, which starts at SetStart's (see Timeline).
  void SetPosition(std::int64_t ms);
  // The timeline is reported afresh only this often (0: at every reading).
  void SetUpdates(double seconds);
  // Where the app's timeline starts (its StartTime; 0 at first): a song
  // runs from there to there plus its length on the app's own clock.
  void SetStart(std::int64_t ms);
  // Whether it reports a timeline at all.
  void SetTimeline(bool reported);
  void SetControls(unsigned controls) { controls_ = controls; }
  // Its asynchronous calls never complete (on) or complete again (off).
  void SetHang(bool on);

  // --- what it reports
  bool IsOpen() const { return open_; }
  const std::string& App() const { return app_; }
  bool Hung() const { return hang_; }
  // When the hang began, on the clock.
  double HungSince() const { return hungSince_; }
  struct Properties {
    std::string app, artist, title;
    std::int32_t track = 0;
  };
  Properties Media();
  // On the app's own clock: a song from startMs to endMs (0 when it reports
  // no length), the position between them.
  struct Timeline {
    bool reported = true;  // false: it reports none, and the rest is 0
    std::int64_t startMs = 0, endMs = 0;
    std::int64_t positionMs = 0;
    double updatedAt = 0;  // on the clock
  };
  Timeline TimelineNow();
  int Status();  // peers::session::Status
  unsigned Controls() const { return controls_; }
  bool Shuffle() const { return shuffle_; }

  // A request through the window system: reported, then carried out or
  // refused (the control is off, or there is nothing to do it to); a
  // session that hangs never answers it. A seek's value is on the app's
  // own clock.
  Answer Take(Request request, std::int64_t value);

  // Catches up with the clock: a track that has ended gives way to the next.
  void Update();

  // "play", "seek 40000", "shuffle on"...: how the transcript names it.
  static std::string Describe(Request request, std::int64_t value);

 private:
  enum class State { Stopped, Playing, Paused };
  struct Song {
    std::string artist, title;
    std::int64_t seconds;
    std::int32_t track;
  };
  bool Carry(Request request, std::int64_t value);
  double PositionMs() const;
  double LengthMs() const;
  void Seek(double ms);
  void Changed() { changedAt_ = clock_(); }

  Reporter report_;
  std::function<double()> clock_;
  bool open_ = false;
  std::string app_;
  std::vector<Song> songs_;
  std::size_t current_ = 0;
  bool playedOut_ = false;  // the last song stopped at its end
  State state_ = State::Stopped;
  double positionMs_ = 0;  // at anchor_ while playing, else the position
  double anchor_ = 0;
  double changedAt_ = 0;  // the last change of state, song or position
  double updates_ = 0;
  double startMs_ = 0;
  bool timeline_ = true;
  unsigned controls_ = kAll;
  bool shuffle_ = false;
  bool hang_ = false;
  double hungSince_ = 0;
};

// The window system's sessions: one for each app that has opened one, the
// most recent current. An app that opens its session again brings it
// forward as it is; when the current one goes away, the one current before
// it is current again.
class MediaSessions {
 public:
  // At most this many; opening one more drops the one current longest ago.
  static constexpr std::size_t kMost = 8;

  MediaSessions(Reporter report, std::function<double()> clock)
      : report_(std::move(report)), clock_(std::move(clock)) {}

  void Open(const std::string& app);
  void CloseCurrent();
  // The current session, or null.
  MediaSession* Current() { return order_.empty() ? nullptr : order_.back().get(); }
  // The session of that app, or null.
  MediaSession* Find(std::string_view app);
  // Every session, the current one last.
  const std::vector<std::unique_ptr<MediaSession>>& All() const { return order_; }

  // How long the session manager takes to come up when a program asks for
  // it (seconds on the clock; 0: at once).
  double Activation() const { return activation_; }
  void SetActivation(double seconds) { activation_ = seconds; }

 private:
  Reporter report_;
  std::function<double()> clock_;
  std::vector<std::unique_ptr<MediaSession>> order_;
  double activation_ = 0;
};

}  // namespace mw::standins
