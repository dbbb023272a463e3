/*
 * Reports what is playing on whichever player FindPlayer finds. The title and playlist number come
 * from the session snapshot, or else from parsing the player window's caption; times and counts
 * come from QueryWinamp. The parsing and formatting functions work on values already read, so each
 * Get function only looks up, reads and formats. Every query looks the player up again, so the two
 * answers of one ReadPlayback may come from different players if the player changes between them.
 */
#include "winamp/now_playing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/desktop.h"
#include "platform/text.h"
#include "winamp/media_session.h"
#include "winamp/winamp.h"

namespace mw {

namespace {

constexpr std::string_view kSuffix = " - Winamp";
constexpr std::string_view kNumberMark = ". ";

}  // namespace

std::string SongTitleFromCaption(std::string_view caption) {
  // Without the suffix, find gives npos and the whole caption stays. Example: "12. Artist - Song -
  // Winamp" becomes "12. Artist - Song", then "Artist - Song".
  std::string_view text = caption.substr(0, caption.find(kSuffix));
  if (const std::size_t mark = text.find(kNumberMark); mark != std::string_view::npos)
    text = platform::text::TrimBlanks(text.substr(mark + kNumberMark.size()));
  return std::string(text);
}

std::int16_t TrackNumberFromCaption(std::string_view caption) {
  const std::size_t mark = caption.find(kNumberMark);
  if (mark == std::string_view::npos) return 0;
  // The number is whatever precedes the first ". ", trimmed: "  7. Song" gives 7.
  std::string_view digits = platform::text::TrimBlanks(caption.substr(0, mark));
  // from_chars accepts no leading '+', so it is dropped here: "+7. Song" gives 7.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int16_t number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Leftover characters, a value outside int16 ("40000. x") or no digits at all give 0.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return number;
}

std::string MinutesSeconds(std::int64_t seconds) {
  // Example: -61 gives minutes -1 and rest -1, so the text is "-1:-01".
  const std::int64_t minutes = seconds / 60;  // toward zero
  const std::int64_t rest = seconds % 60;     // with the sign of seconds
  const std::int64_t size = rest < 0 ? -rest : rest;
  std::string text = std::to_string(minutes) + ":";
  if (rest < 0) text += '-';
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

std::string ElapsedText(std::int32_t positionMs, std::int32_t lengthS) {
  // nearbyint follows the current rounding mode, by default to nearest even: 2500 ms gives 2 s,
  // 3500 ms gives 4 s.
  const auto elapsed = static_cast<std::int64_t>(std::nearbyint(positionMs / 1000.0));
  return MinutesSeconds(elapsed) + " / " + MinutesSeconds(lengthS);
}

std::int32_t PercentPlayed(std::int32_t positionMs, std::int32_t lengthS) {
  if (lengthS == 0) return 0;
  // Example: 90000 ms of a 180 s track gives 0.5 * 100 = 50.
  const double percent = std::nearbyint(positionMs / 1000.0 / lengthS * 100.0);
  constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(percent, lo, hi));
}

// The caption of no window reads empty.
std::string GetSongTitle() {
  const Player player = FindPlayer();
  // A session is used only when no player window exists; with neither, the caption of window 0
  // reads empty and the title is "".
  if (player.session) return SessionTitle(*player.session);
  return SongTitleFromCaption(platform::Desk().WindowCaption(player.window, kCaptionBuffer));
}

std::int16_t GetTrackNumber() {
  const Player player = FindPlayer();
  if (player.session) return SessionTrackNumber(*player.session);
  return TrackNumberFromCaption(platform::Desk().WindowCaption(player.window, kCaptionBuffer));
}

// A session answers the version query with 0.
std::string GetWinampVersion() { return std::to_string(QueryWinamp(kQueryVersion, 0)); }

// Two queries, each to the player found at its time.
Playback ReadPlayback(QueryOrder order) {
  Playback p;
  if (order == QueryOrder::LengthFirst) p.lengthS = QueryWinamp(kQueryPlayback, 1);
  p.positionMs = QueryWinamp(kQueryPlayback, 0);
  if (order == QueryOrder::PositionFirst) p.lengthS = QueryWinamp(kQueryPlayback, 1);
  return p;
}

std::string GetElapsedText() {
  const Playback p = ReadPlayback(QueryOrder::PositionFirst);
  return ElapsedText(p.positionMs, p.lengthS);
}

std::int32_t GetPercentPlayed() {
  const Playback p = ReadPlayback(QueryOrder::LengthFirst);
  return PercentPlayed(p.positionMs, p.lengthS);
}

unsigned NextPercentReadingMs(std::int32_t positionMs, std::int32_t lengthS, std::int32_t previousPositionMs) {
  constexpr unsigned kShortest = 2, kLongest = 512;
  if (lengthS <= 0 || positionMs == previousPositionMs) return kLongest;
  // Example: length 200 s puts 99.5 % at 199000 ms; at 198000 the distance is 1000, so 512 halves
  // once to 256. At 198990 it halves down to 4. Past 99.5 % the distance is negative and the wait
  // falls to 2.
  const double untilHundred = lengthS * 1000.0 * 0.995 - positionMs;
  unsigned ms = kLongest;
  while (ms > kShortest && ms > untilHundred / 2) ms /= 2;
  return ms;
}

// A session answers 1.
std::int32_t GetPlaylistLength() { return QueryWinamp(kQueryPlaylistLength, 0); }

}  // namespace mw
