// The parser of the text mIRC pokes (HANDLE, one blank, WORD) on arbitrary
// bytes. Checked after each input:
//   - what it takes is the input itself: HANDLE's decimal digits (no other
//     character), one blank, and the word, unchanged;
//   - the window is not 0, and the word is at most 511 bytes;
//   - anything longer than the longest handle and word is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "host/dde_words.h"
#include "host/yhlt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<mw::DdeWord> parsed = mw::ParseDdeWord(text);
  if (!parsed) return 0;
  FUZZ_CHECK(parsed->window != 0, "a window of 0 taken");
  FUZZ_CHECK(parsed->word.size() <= mw::kMaxPayload, "a word of more than 511 bytes taken");
  FUZZ_CHECK(text.size() <= 20 + 1 + mw::kMaxPayload, "a text longer than a handle and a word taken");
  const std::size_t blank = text.size() - parsed->word.size() - 1;
  FUZZ_CHECK(text.substr(blank + 1) == parsed->word, "the word is not the text after the handle and one blank");
  FUZZ_CHECK(text[blank] == ' ', "no blank after the handle");
  FUZZ_CHECK(blank > 0, "an empty handle taken");
  for (const char c : text.substr(0, blank)) FUZZ_CHECK(c >= '0' && c <= '9', "a handle of other than digits");
  std::string_view digits = text.substr(0, blank);
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  FUZZ_CHECK(std::to_string(parsed->window) == digits, "the window is not the number the handle's digits write");
  return 0;
}
