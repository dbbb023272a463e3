/*
 * Simulates a media player whose playlist, caption and position follow a clock supplied by the
 * caller. While playing, the position is the stored positionMs_ plus the seconds elapsed since
 * anchor_. Seek resets both of these. Update catches up lazily, moving to the next entry or
 * stopping at the end. Query and Command call Update first and report each call through the
 * reporter.
 */
#include "standins/player.h"

#include <algorithm>

namespace mw::standins {

namespace {
constexpr int kVolumeStep = 4;  // of 255
constexpr double kSeekMs = 5000;
}  // namespace

Player::Player(Reporter report, std::function<double()> clock)
    : report_(std::move(report)), clock_(std::move(clock)) {}

double Player::LengthMs() const {
  return playlist_.empty() ? 0.0 : static_cast<double>(playlist_[current_].seconds) * 1000.0;
}

double Player::PositionMs() const {
  // With positionMs_ 2000, anchor_ 10.0 and a clock reading of 13.5, the result is 2000 + 3.5*1000
  // = 5500 ms.
  return state_ == State::Playing ? positionMs_ + (clock_() - anchor_) * 1000.0 : positionMs_;
}

void Player::Seek(double ms) {
  positionMs_ = std::max(0.0, ms);
  anchor_ = clock_();
}

void Player::Go(std::size_t entry) {
  current_ = entry;
  Seek(0);
}

std::string Player::Caption() const {
  if (fixedCaption_) return *fixedCaption_;
  if (playlist_.empty()) return "Winamp";
  std::string caption = std::to_string(current_ + 1) + ". " + playlist_[current_].title + " - Winamp";
  if (state_ == State::Paused) caption += " [Paused]";
  if (state_ == State::Stopped) caption += " [Stopped]";
  return caption;
}

// Loops so that several entries ending since the last call are all passed. Each next entry is
// anchored at the previous entry's end, not at the current time. With entries of 3 s, 3 s and 10
// s, starting at clock 0, a call at 7.5 leaves current_ at 2 with anchor_ 6.
void Player::Update() {
  while (state_ == State::Playing && !playlist_.empty()) {
    const double endsAt = anchor_ + (LengthMs() - positionMs_) / 1000.0;
    if (clock_() < endsAt) return;
    if (current_ + 1 >= playlist_.size()) {  // the end of the playlist: stop there
      state_ = State::Stopped;
      positionMs_ = 0;
      return;
    }
    ++current_;
    positionMs_ = 0;
    anchor_ = endsAt;
  }
}

std::optional<double> Player::NextChange() const {
  if (state_ != State::Playing || playlist_.empty()) return std::nullopt;
  return anchor_ + (LengthMs() - positionMs_) / 1000.0;
}

std::int64_t Player::Query(std::int64_t id, std::int64_t data) {
  Update();
  std::int64_t answer = 0;
  // Unlisted ids answer 0. For id 105 with data 1, a reported length set by the caller wins over
  // the current entry's seconds.
  if (id == 0) {
    answer = version_;
  } else if (id == 105 && data == 0) {
    answer = static_cast<std::int64_t>(PositionMs());
  } else if (id == 105 && data == 1) {
    answer = reportedLength_ ? *reportedLength_ : playlist_.empty() ? 0 : playlist_[current_].seconds;
  } else if (id == 124) {
    answer = static_cast<std::int64_t>(playlist_.size());
  }
  report_("player query", std::to_string(id) + " " + std::to_string(data) + " " + std::to_string(answer));
  return answer;
}

// Only id 40001 returns true, after reporting the close. Update runs again after the command, so a
// seek to the end of an entry moves on at once.
bool Player::Command(std::int64_t id) {
  Update();
  report_("player command", std::to_string(id));
  const std::size_t last = playlist_.empty() ? 0 : playlist_.size() - 1;
  switch (id) {
    case 40001:
      report_("player closed", "");
      return true;
    case 40023: shuffle_ = !shuffle_; break;
    case 40029:
    case 40188: dialogOpen_ = true; break;
    // Previous stays on entry 0 once there, and next stays on the last entry.
    case 40044: Go(current_ > 0 ? current_ - 1 : 0); break;
    case 40045: Play(); break;
    case 40046: Pause(); break;
    case 40047: Stop(); break;
    case 40048: Go(std::min(current_ + 1, last)); break;
    case 40058: volume_ = std::min(255, volume_ + kVolumeStep); break;
    case 40059: volume_ = std::max(0, volume_ - kVolumeStep); break;
    // Seek clamps at 0, so a back-seek 2 s into an entry restarts it.
    case 40144: Seek(PositionMs() - kSeekMs); break;
    case 40148:
      Seek(std::min(PositionMs() + kSeekMs, LengthMs()));
      break;
    case 40154: Go(0); break;
    case 40158: Go(last); break;
    default: break;
  }
  Update();
  return false;
}

void Player::Add(std::string title, std::int64_t seconds) {
  // Seconds are raised to at least 1, so every entry has a length and the Update loop always moves
  // forward.
  playlist_.push_back({std::move(title), std::max<std::int64_t>(seconds, 1)});
}

void Player::SetPosition(std::int64_t ms) {
  Update();
  Seek(static_cast<double>(ms));
}

// Play always restarts the current entry from 0. With an empty playlist it does nothing.
void Player::Play() {
  if (playlist_.empty()) return;
  state_ = State::Playing;
  Seek(0);
}

// Pause toggles between playing and paused. Resuming re-anchors to now, so time spent paused is
// not counted.
void Player::Pause() {
  if (state_ == State::Playing) {
    positionMs_ = PositionMs();
    state_ = State::Paused;
  } else if (state_ == State::Paused) {
    state_ = State::Playing;
    anchor_ = clock_();
  }
}

void Player::Stop() {
  state_ = State::Stopped;
  positionMs_ = 0;
}

}  // namespace mw::standins
