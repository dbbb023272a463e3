#include "desks/standins/player.h"

#include <algorithm>

#include "desks/peers/protocol.h"

namespace mw::standins {

namespace {
// Volume moves by 4 of 255 and is clamped at both ends: one step up from 253 gives 255.
constexpr int kVolumeStep = 4;  // of 255
constexpr double kSeekMs = 5000;
}  // namespace

Player::Player(Reporter report, std::function<double()> clock)
    : report_(std::move(report)), clock_(std::move(clock)) {}

double Player::LengthMs() const {
  // 0 for an empty playlist keeps current_ from indexing an entry that is not there.
  return playlist_.empty() ? 0.0 : static_cast<double>(playlist_[current_].seconds) * 1000.0;
}

double Player::PositionMs() const {
  // While playing, the elapsed time since the anchor is added: 1000 ms stored, anchored at 10 s
  // and read at 12.5 s, gives 3500 ms.
  return state_ == State::Playing ? positionMs_ + (clock_() - anchor_) * 1000.0 : positionMs_;
}

void Player::Seek(double ms) {
  // Re-anchoring at the current time keeps elapsed time from being counted twice; a negative
  // target becomes 0.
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

void Player::Update() {
  while (state_ == State::Playing && !playlist_.empty()) {
    // The loop passes several tracks if need be, and each new anchor is the old end, not now. With
    // tracks of 3 s and 5 s from anchor 0, a reading at 4 s leaves the second track at 1000 ms.
    const double endsAt = anchor_ + (LengthMs() - positionMs_) / 1000.0;
    if (clock_() < endsAt) return;
    if (current_ + 1 >= playlist_.size()) {  // the end of the playlist: stop there
      // At the last entry play stops at position 0, and the current entry is kept.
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
  using Q = peers::player::Query;
  Update();
  std::int64_t answer = 0;
  if (id == Q::kVersion) {
    answer = version_;
  } else if (id == Q::kTime && data == 0) {
    answer = static_cast<std::int64_t>(PositionMs());
  } else if (id == Q::kTime && data == 1) {
    // A length set by the scenario overrides the entry's; lengths are in seconds, while the
    // position is in ms.
    answer = reportedLength_ ? *reportedLength_ : playlist_.empty() ? 0 : playlist_[current_].seconds;
  } else if (id == Q::kPlaylistLength) {
    answer = static_cast<std::int64_t>(playlist_.size());
  }
  report_("player query", std::to_string(id) + " " + std::to_string(data) + " " + std::to_string(answer));
  return answer;
}

bool Player::Command(std::int64_t id) {
  Update();
  report_("player command", std::to_string(id));
  // With an empty playlist last is 0, so Next and PlaylistEnd go to entry 0.
  const std::size_t last = playlist_.empty() ? 0 : playlist_.size() - 1;
  using P = peers::player::Command;
  switch (id) {
    case P::kClose:
      // Close returns before the second Update.
      report_("player closed", "");
      return true;
    case P::kShuffle: shuffle_ = !shuffle_; break;
    case P::kAddFile:
    case P::kFileInfo: dialogOpen_ = true; break;
    case P::kPrevious: Go(current_ > 0 ? current_ - 1 : 0); break;
    case P::kPlay: Play(); break;
    case P::kPause: Pause(); break;
    case P::kStop: Stop(); break;
    case P::kNext: Go(std::min(current_ + 1, last)); break;
    case P::kVolumeUp: volume_ = std::min(255, volume_ + kVolumeStep); break;
    case P::kVolumeDown: volume_ = std::max(0, volume_ - kVolumeStep); break;
    // Rewind and fast forward move 5 s, kept between 0 and the track's length.
    case P::kRewind: Seek(PositionMs() - kSeekMs); break;
    case P::kFastForward:
      Seek(std::min(PositionMs() + kSeekMs, LengthMs()));
      break;
    case P::kPlaylistStart: Go(0); break;
    case P::kPlaylistEnd: Go(last); break;
    default: break;
  }
  // Done again so that a seek to the track's end moves on to the next track at once.
  Update();
  return false;
}

void Player::Add(std::string title, std::int64_t seconds) {
  // Lengths below 1 s become 1 s, so every track takes time to end.
  playlist_.push_back({std::move(title), std::max<std::int64_t>(seconds, 1)});
}

void Player::SetPosition(std::int64_t ms) {
  Update();
  Seek(static_cast<double>(ms));
}

void Player::Play() {
  if (playlist_.empty()) return;
  state_ = State::Playing;
  // Play restarts the current entry from 0, even from a pause.
  Seek(0);
}

void Player::Pause() {
  // Playing and paused toggle, and a resume re-anchors at now; a stopped player stays stopped.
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
