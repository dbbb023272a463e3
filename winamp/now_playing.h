// What the program learns about the current song: title and playlist number
// from the player's caption, times, percentage and playlist length from its
// queries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mw {

// The caption is read into a buffer of this many characters.
inline constexpr std::size_t kCaptionBuffer = 1024;

std::string GetSongTitle();
std::int16_t GetTrackNumber();
std::string GetWinampVersion();
std::string GetElapsedText();
std::int32_t GetPercentPlayed();
// The position (ms) and length (s) of the current track, in one reading.
struct Playback {
  std::int32_t positionMs = 0;
  std::int32_t lengthS = 0;
};
// The player sees the two queries in this order: the elapsed time asks for
// the position first, the percentage for the length first.
enum class QueryOrder { PositionFirst, LengthFirst };
Playback ReadPlayback(QueryOrder order);
// The playlist length, shown whole even beyond the 16-bit range.
std::int32_t GetPlaylistLength();

// The pure parts, on values already read.
std::string SongTitleFromCaption(std::string_view caption);
std::int16_t TrackNumberFromCaption(std::string_view caption);
// Minutes (at least one digit), ":", the remainder with the value's sign and
// at least two digits: 245 gives 4:05, -1 gives 0:-01.
std::string MinutesSeconds(std::int64_t seconds);
std::string ElapsedText(std::int32_t positionMs, std::int32_t lengthS);
// Whole percentage of the track played, halves to even; 0 for a length of 0.
std::int32_t PercentPlayed(std::int32_t positionMs, std::int32_t lengthS);
// How long the percentage can go unread: it reaches 100 only at 99.5 % of
// the length, and until then only by playing, so the next reading may wait
// half the time still to play up to there: a power of two between 2 and
// 512 ms (powers of two, so that the figure seldom changes). A position that
// has not moved since the previous reading (the player paused or stopped)
// is read again after 512 ms.
unsigned NextPercentReadingMs(std::int32_t positionMs, std::int32_t lengthS, std::int32_t previousPositionMs);

}  // namespace mw
