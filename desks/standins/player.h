// The stand-in player's behaviour, shared by the simulated desktop and the
// Win32 test desk. It shows "N. TITLE - Winamp" for the current entry of its
// playlist (with " [Paused]" or " [Stopped]" after it, as the player does),
// answers the WM_USER queries, acts on the WM_COMMAND ids of its public
// interface, and while playing moves with the clock to the next entry at the
// end of a track.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desks/standins/chat_client.h"

namespace mw::standins {

class Player {
 public:
  // clock: seconds, monotonic.
  Player(Reporter report, std::function<double()> clock);

  // --- what the player's window does
  std::string Caption() const;
  // WM_USER: id in lParam, data in wParam; reported with --verbose.
  std::int64_t Query(std::int64_t id, std::int64_t data);
  // WM_COMMAND; true when the command closes the player.
  bool Command(std::int64_t id);
  // Catches up with the clock: a track that has ended gives way to the next.
  void Update();
  // When the current track ends, while it plays.
  std::optional<double> NextChange() const;

  // --- what the scenario does to it
  void Add(std::string title, std::int64_t seconds);
  void SetCaption(std::string text) { fixedCaption_ = std::move(text); }
  void SetVersion(std::int64_t version) { version_ = version; }
  void SetPosition(std::int64_t ms);
  void SetLength(std::int64_t seconds) { reportedLength_ = seconds; }
  void Play();
  void Pause();
  void Stop();

 private:
  enum class State { Stopped, Playing, Paused };
  struct Entry {
    std::string title;
    std::int64_t seconds;
  };
  double PositionMs() const;
  double LengthMs() const;
  void Seek(double ms);
  void Go(std::size_t entry);

  Reporter report_;
  std::function<double()> clock_;
  std::vector<Entry> playlist_;
  std::size_t current_ = 0;
  State state_ = State::Stopped;
  double positionMs_ = 0;  // at anchor_ while playing, else the position
  double anchor_ = 0;
  std::optional<std::string> fixedCaption_;
  std::optional<std::int64_t> reportedLength_;
  std::int64_t version_ = 0x5094;
  int volume_ = 200;
  bool shuffle_ = false;
  bool dialogOpen_ = false;
};

}  // namespace mw::standins
