// The translation of the program's lines for mIRC on arbitrary bytes: byte 0
// picks mIRC's version (none, a usual one, or one holding markup and a line
// break), the rest is the line. Checked after each input:
//   - every command goes with one slash and "!" before its name, and reaches
//     the server only as /me, /away or /say (with the flood check); chat
//     goes as plain text and never starts with "/";
//   - no line starts with "//", and none holds CR, LF or NUL;
//   - no echo is empty, and no chat line is blank;
//   - the registration line gives nothing else;
//   - a line of well-formed UTF-8 gives well-formed UTF-8;
//   - the markup of the line grows it by a bounded factor.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "host/mirc_lines.h"
#include "platform/text.h"

namespace {

bool WellFormed(std::string_view s) {
  return mw::platform::text::Utf16ToUtf8(mw::platform::text::Utf8ToUtf16(s)) == s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mw::fuzz::FuzzBytes in(data, size);
  static constexpr std::string_view kVersions[] = {"", "7.78", "<fade #ff0000>7\r8%VER%"};
  const std::string_view version = kVersions[in.Byte() % 3];
  const std::string_view line = in.Rest();

  const mw::MircLines out = mw::TranslateForMirc(line, version);
  FUZZ_CHECK(!out.registration || out.lines.empty(), "the registration gave lines too");
  constexpr unsigned kCommand = mw::kMircTyped | mw::kMircUnicode;
  constexpr unsigned kServer = kCommand | mw::kMircFloodCheck;
  constexpr unsigned kChat = mw::kMircPlainText | mw::kMircFloodCheck | mw::kMircUnicode;
  const bool wellFormed = WellFormed(line) && WellFormed(version);
  for (const mw::MircLine& one : out.lines) {
    const std::string& text = one.text;
    FUZZ_CHECK(!text.starts_with("//"), "a line that mIRC would evaluate");
    FUZZ_CHECK(text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "CR, LF or NUL in a line");
    if (one.method == kChat) {
      FUZZ_CHECK(!text.starts_with('/'), "plain text that starts with a slash");
      FUZZ_CHECK(text.find_first_not_of(' ') != std::string::npos, "a blank chat line");
    } else if (one.method == kCommand) {
      FUZZ_CHECK(text.starts_with("/!echo -a ") && text.size() > 10, "a command for mIRC alone that is no echo");
      FUZZ_CHECK(text.find_first_not_of(' ', 10) != std::string::npos, "an empty echo");
    } else {
      FUZZ_CHECK(one.method == kServer, "a method other than the four the program uses");
      FUZZ_CHECK(text.starts_with("/!me ") || text.starts_with("/!say ") || text == "/!away" ||
                     text.starts_with("/!away "),
                 "a line to the server that is no action, message or away status");
    }
    if (wellFormed) FUZZ_CHECK(WellFormed(text), "malformed UTF-8 from a well-formed line");
  }
  const std::string markup = mw::MircMarkup(line);
  FUZZ_CHECK(markup.size() <= 8 * line.size(), "markup that grows the text eightfold");
  return 0;
}
