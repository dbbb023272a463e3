// The stand-in media session: what a music app without a player window
// reports to the window system, and what it does with the requests that
// reach it through the window system. Shared by the simulated desktop and
// the Win32 test desk (where a test-only library hands it to the program).
//
// Songs queue up as they are given; while playing, a track that ends gives
// way to the next one, and the last one stops at its end. A song given
// after the queue has played out plays at once. Every request that reaches
// the session is reported ("session command"), also one it refuses or never
// answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desks/standins/chat_client.h"

namespace mw::standins {

class MediaSession {
 public:
  // Its controls, as `session controls` names them.
  enum Control : unsigned {
    kPlay = 1,
    kPause = 2,
    kStop = 4,
    kNext = 8,
    kPrev = 16,
    kSeek = 32,
    kShuffle = 64,
    kAll = 127,
  };
  enum class Request { Play, Toggle, Stop, Next, Prev, Seek, Shuffle };

  // clock: seconds, monotonic.
  MediaSession(Reporter report, std::function<double()> clock);

  // --- what the scenario does to it
  void Open(std::string app);
  void Close();
  void AddSong(std::string artist, std::string title, std::int64_t seconds, std::int32_t track);
  void Play();
  void Pause();
  void Stop();
  void SetPosition(std::int64_t ms);
  // The timeline is reported afresh only this often (0: at every reading).
  void SetUpdates(double seconds);
  void SetControls(unsigned controls) { controls_ = controls; }
  // Its asynchronous calls never complete (on) or complete again (off).
  void SetHang(bool on);

  // --- what it reports
  bool IsOpen() const { return open_; }
  bool Hung() const { return hang_; }
  // When the hang began, on the clock.
  double HungSince() const { return hungSince_; }
  struct Properties {
    std::string app, artist, title;
    std::int32_t track = 0;
  };
  Properties Media();
  struct Timeline {
    std::int64_t startMs = 0, endMs = 0;
    std::int64_t positionMs = 0;
    double updatedAt = 0;  // on the clock
  };
  Timeline TimelineNow();
  int Status();  // peers::session::Status
  unsigned Controls() const { return controls_; }
  bool Shuffle() const { return shuffle_; }

  // A request through the window system: reported, then carried out. False
  // when it is not carried out: the control is off, or the session hangs
  // (the caller then never completes it).
  bool Take(Request request, std::int64_t value);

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
  unsigned controls_ = kAll;
  bool shuffle_ = false;
  bool hang_ = false;
  double hungSince_ = 0;
};

}  // namespace mw::standins
