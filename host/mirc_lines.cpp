#include "host/mirc_lines.h"

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace mw {

namespace {

// A YahELite line longer than this is cut (at a character's end) before it is
// read: mIRC takes no line of even a sixth of it, and the gradient's sums
// stay well inside 64 bits.
constexpr std::size_t kLongestLine = 65536;

constexpr char kBold = '\x02', kColour = '\x03', kReset = '\x0F', kItalic = '\x1D', kUnderline = '\x1F';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllBlanks(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", blanks around it allowed.
std::optional<unsigned> ParseColour(std::string_view s) {
  s = platform::text::TrimBlanks(s);
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const int v = HexValue(s[i]);
    if (v < 0) return std::nullopt;
    rgb = rgb * 16 + static_cast<unsigned>(v);
  }
  return rgb;
}

// The colours of "<fade #c1,#c2,...>" between "<fade " and ">"; none when
// any of them is not a colour.
std::vector<unsigned> ParseFadeColours(std::string_view list) {
  std::vector<unsigned> colours;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::optional<unsigned> colour = ParseColour(list.substr(0, comma));
    if (!colour) return {};
    colours.push_back(*colour);
    if (comma == std::string_view::npos) return colours;
    list.remove_prefix(comma + 1);
  }
}

// The markup read as a row of pieces: characters of text (a tag that is none
// of YahELite's is text too), control characters, and the fade's bounds.
struct Piece {
  enum Kind { Character, Code, FadeOpen, FadeClose, Break } kind;
  std::string_view text;          // Character: its bytes; Code: the control character ("" for a font tag)
  std::vector<unsigned> colours;  // FadeOpen
};

std::vector<Piece> ReadMarkup(std::string_view s) {
  struct Simple {
    std::string_view tag;
    Piece::Kind kind;
    std::string_view code;
  };
  static constexpr Simple kSimple[] = {
      {"</fade>", Piece::FadeClose, ""}, {"<b>", Piece::Code, "\x02"},  {"</b>", Piece::Code, "\x02"},
      {"<i>", Piece::Code, "\x1D"},      {"</i>", Piece::Code, "\x1D"}, {"<u>", Piece::Code, "\x1F"},
      {"</u>", Piece::Code, "\x1F"},     {"</font>", Piece::Code, ""},  {"<n>", Piece::Break, ""},
  };
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::string_view rest = s.substr(i);
    if (rest[0] == '<') {
      bool matched = false;
      for (const Simple& simple : kSimple) {
        if (!rest.starts_with(simple.tag)) continue;
        pieces.push_back({simple.kind, simple.code, {}});
        i += simple.tag.size();
        matched = true;
        break;
      }
      if (matched) continue;
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos && rest.starts_with("<fade ")) {
        std::vector<unsigned> colours = ParseFadeColours(rest.substr(6, end - 6));
        if (!colours.empty()) {
          pieces.push_back({Piece::FadeOpen, {}, std::move(colours)});
          i += end + 1;
          continue;
        }
      }
      if (end != std::string_view::npos && rest.starts_with("<font") && (rest[5] == ' ' || rest[5] == '>')) {
        pieces.push_back({Piece::Code, "", {}});
        i += end + 1;
        continue;
      }
    }
    const std::size_t start = i;
    platform::text::NextCodePoint(s, i);
    pieces.push_back({Piece::Character, s.substr(start, i - start), {}});
  }
  return pieces;
}

// The straight RGB mix at character i of n along the colours, as the nearest
// of mIRC's colours (least squared distance, the lower number on a tie).
// Worked in whole numbers scaled by n - 1, so that both desktops and every
// compiler find the same colour.
int GradientColour(const std::vector<unsigned>& colours, std::size_t i, std::size_t n) {
  const auto channel = [](unsigned rgb, int shift) { return static_cast<std::int64_t>((rgb >> shift) & 0xFF); };
  const std::int64_t scale = n > 1 ? static_cast<std::int64_t>(n - 1) : 1;
  const std::size_t k = colours.size();
  std::size_t j = 0;
  std::int64_t along = 0;  // how far from colour j to colour j + 1, in 1/scale
  if (n > 1 && k > 1) {
    const std::uint64_t at = static_cast<std::uint64_t>(i) * (k - 1);
    j = static_cast<std::size_t>(at / (n - 1));
    along = static_cast<std::int64_t>(at % (n - 1));
  }
  const unsigned from = colours[j], to = colours[j + 1 < k ? j + 1 : j];
  int best = 0;
  std::int64_t bestDistance = -1;
  for (int c = 0; c < 16; ++c) {
    std::int64_t distance = 0;
    for (int shift : {16, 8, 0}) {
      const std::int64_t mix = channel(from, shift) * (scale - along) + channel(to, shift) * along;
      const std::int64_t d = mix - channel(kMircColours[c], shift) * scale;
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

// Writes the translated text. A colour code is read by mIRC with the digits
// and the comma that follow it: a digit after a bare one, or a comma after
// one with its number, is parted from it by a bold on and off again.
class MarkupWriter {
 public:
  void Colour(int colour) {
    out_ += kColour;
    out_ += static_cast<char>('0' + colour / 10);
    out_ += static_cast<char>('0' + colour % 10);
    after_ = After::Number;
  }
  void ColourOff() {
    out_ += kColour;
    after_ = After::Bare;
  }
  void Code(std::string_view code) {
    out_ += code;
    if (!code.empty()) after_ = After::Nothing;
  }
  void Text(std::string_view character) {
    if ((after_ == After::Bare && IsDigit(character[0])) || (after_ == After::Number && character[0] == ','))
      out_ += "\x02\x02";
    out_ += character;
    after_ = After::Nothing;
  }
  std::string Take() { return std::move(out_); }

 private:
  enum class After { Nothing, Bare, Number };
  std::string out_;
  After after_ = After::Nothing;
};

struct Fade {
  const std::vector<unsigned>* colours = nullptr;  // null: no fade
  std::size_t characters = 0, next = 0;
  int last = -1;
};

std::size_t CharactersUntilFadeEnds(const std::vector<Piece>& pieces, std::size_t from) {
  std::size_t n = 0;
  for (std::size_t i = from; i < pieces.size(); ++i) {
    const Piece::Kind kind = pieces[i].kind;
    if (kind == Piece::FadeOpen || kind == Piece::FadeClose || kind == Piece::Break) break;
    if (kind == Piece::Character) ++n;
  }
  return n;
}

std::string Replaced(std::string_view s, std::string_view what, std::string_view with) {
  std::string out;
  for (;;) {
    const std::size_t at = s.find(what);
    out.append(s.substr(0, at));
    if (at == std::string_view::npos) return out;
    out.append(with);
    s.remove_prefix(at + what.size());
  }
}

// "%VER%" as YahELite fills it in, for mIRC: "YahELite %VER%" names mIRC.
std::string FillVersion(std::string_view line, std::string_view version) {
  const std::string client = version.empty() ? std::string("mIRC") : "mIRC " + std::string(version);
  return Replaced(Replaced(line, "YahELite %VER%", client), "%VER%", version);
}

// CR, LF and NUL would end the line early in mIRC: blanks.
std::string Flattened(std::string_view line) {
  std::string out(line);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

constexpr unsigned kCommand = kMircTyped | kMircUnicode;
constexpr unsigned kToServer = kMircTyped | kMircFloodCheck | kMircUnicode;
constexpr unsigned kChatText = kMircPlainText | kMircFloodCheck | kMircUnicode;

// An echo for the user alone, in the active window. /echo reads a number at
// the start of its text as a colour: a text that starts with a digit is
// led by a reset, which shows nothing.
MircLine Echo(std::string_view text) {
  std::string line = "/!echo -a ";
  if (!text.empty() && IsDigit(text[0])) line += kReset;
  line += text;
  return {std::move(line), kCommand};
}

// "/emit": each piece between two "<n>" an echo of its own; the empty ones
// at either end dropped, a run of them between two lines one blank line.
void Emit(std::string_view text, std::vector<MircLine>& lines) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t at = text.find("<n>");
    pieces.push_back(MircMarkup(text.substr(0, at)));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 3);
  }
  bool blankBefore = false;
  for (const std::string& piece : pieces) {
    if (AllBlanks(piece)) {
      blankBefore = !lines.empty();
      continue;
    }
    if (blankBefore) lines.push_back(Echo(std::string(1, kReset)));
    blankBefore = false;
    lines.push_back(Echo(piece));
  }
}

// A chat line: plain text, unless it would start with "/", which mIRC's
// /say sends as it is.
void Chat(std::string_view text, std::vector<MircLine>& lines) {
  std::string chat = MircMarkup(text);
  if (AllBlanks(chat)) return;
  if (chat[0] == '/') return lines.push_back({"/!say " + chat, kToServer});
  lines.push_back({std::move(chat), kChatText});
}

// The line's command word: the line is the word alone or the word, a blank,
// and the rest.
bool Command(std::string_view line, std::string_view word, std::string_view* rest) {
  if (line == word) {
    *rest = {};
    return true;
  }
  if (line.size() > word.size() && line.starts_with(word) && line[word.size()] == ' ') {
    *rest = line.substr(word.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

bool NeedsMircVersion(std::string_view line) { return line.find("%VER%") != std::string_view::npos; }

std::string MircMarkup(std::string_view text) {
  const std::vector<Piece> pieces = ReadMarkup(text);
  MarkupWriter out;
  Fade fade;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    switch (piece.kind) {
      case Piece::FadeOpen:
        fade = {};
        if (const std::size_t n = CharactersUntilFadeEnds(pieces, i + 1); n > 0) fade = {&piece.colours, n, 0, -1};
        break;
      case Piece::FadeClose:
        if (fade.colours) out.ColourOff();
        fade = {};
        break;
      case Piece::Break:
        fade = {};
        out.Text("<");
        out.Text("n");
        out.Text(">");
        break;
      case Piece::Code:
        out.Code(piece.text);
        break;
      case Piece::Character:
        if (fade.colours) {
          const int colour = GradientColour(*fade.colours, fade.next++, fade.characters);
          if (colour != fade.last) out.Colour(colour);
          fade.last = colour;
        }
        out.Text(piece.text);
        break;
    }
  }
  return out.Take();
}

MircLines TranslateForMirc(std::string_view line, std::string_view version) {
  const std::string text = Flattened(FillVersion(platform::text::CutToBytes(line, kLongestLine), version));
  MircLines out;
  std::string_view rest;
  if (Command(text, "/extend", &rest)) {
    out.registration = true;
  } else if (Command(text, "/emit", &rest)) {
    Emit(rest, out.lines);
  } else if (Command(text, "/away", &rest)) {
    const std::string away = MircMarkup(rest);
    out.lines.push_back({AllBlanks(away) ? std::string("/!away") : "/!away " + away, kToServer});
  } else if (Command(text, "/msay", &rest)) {
    out.lines.push_back(Echo(kMircNoMarquee));
  } else if (text.starts_with(':')) {
    const std::string action = MircMarkup(std::string_view(text).substr(1));
    if (!AllBlanks(action)) out.lines.push_back({"/!me " + action, kToServer});
  } else {
    Chat(text, out.lines);
  }
  return out;
}

}  // namespace mw
