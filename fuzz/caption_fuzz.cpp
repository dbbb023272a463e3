// Caption parsing on arbitrary bytes: the song title and the playlist number
// the program reads from the player's caption. The input is the caption.
//   - the title is a piece of the caption, so never longer than it;
//   - the number is 0 unless the caption holds the number mark ". ".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "winamp/now_playing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view caption(reinterpret_cast<const char*>(data), size);

  const std::string title = mw::SongTitleFromCaption(caption);
  FUZZ_CHECK(title.size() <= caption.size(), "the title is longer than the caption");
  FUZZ_CHECK(caption.find(title) != std::string_view::npos, "the title is not a piece of the caption");

  const std::int16_t number = mw::TrackNumberFromCaption(caption);
  if (caption.find(". ") == std::string_view::npos)
    FUZZ_CHECK(number == 0, "a number was read from a caption without \". \"");
  return 0;
}
