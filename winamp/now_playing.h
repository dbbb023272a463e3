// What the program learns about the current song: title and playlist number
// from the player's caption, times, percentage and playlist length from its
// queries, and the statistics line.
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
// The playlist length, shown whole even beyond the 16-bit range.
std::int32_t GetPlaylistLength();
std::string ComposeStatsLine();

// The pure parts, on values already read.
std::string SongTitleFromCaption(std::string_view caption);
std::int16_t TrackNumberFromCaption(std::string_view caption);
// Minutes (at least one digit), ":", the remainder with the value's sign and
// at least two digits: 245 gives 4:05, -1 gives 0:-01.
std::string MinutesSeconds(std::int64_t seconds);
std::string ElapsedText(std::int32_t positionMs, std::int32_t lengthS);
// Whole percentage of the track played, halves to even; 0 for a length of 0.
std::int32_t PercentPlayed(std::int32_t positionMs, std::int32_t lengthS);

}  // namespace mw
