// The text form of stored settings, one value a line:
//   KEY TYPE VALUE
// TYPE is i32, i16, bool (true/false), str ("..." with \\ \" \n \r \t \xHH),
// font ("NAME" SIZE WEIGHT CHARSET ITALIC UNDERLINE STRIKEOUT) or pic
// ("SOURCE", or empty). Blank lines and lines starting with "#" are ignored.
#include "button/property_bag.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

namespace mw::button {
namespace {

// Only ASCII letters are changed; all other bytes stay as they are.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Reads the words of one line, one at a time.
class Reader {
 public:
  // The reader keeps a view of the line, so the line's text must outlive the reader.
  explicit Reader(std::string_view line) : s_(line) {}

  bool AtEnd() {
    SkipBlanks();
    return i_ >= s_.size();
  }

  // Words are separated only by spaces and tabs; at the end of the line this gives nullopt.
  std::optional<std::string_view> Word() {
    SkipBlanks();
    const std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '\t') ++i_;
    if (i_ == start) return std::nullopt;
    return s_.substr(start, i_ - start);
  }

  // A double-quoted text; nullopt with `error` when it is not one.
  std::optional<std::string> Quoted(std::string& error) {
    SkipBlanks();
    // Leading blanks are skipped first. The caller gets the error text through `error`, and the
    // reader is left where reading stopped.
    if (i_ >= s_.size() || s_[i_] != '"') {
      error = "a text in double quotes was expected";
      return std::nullopt;
    }
    std::string out;
    for (++i_; i_ < s_.size(); ++i_) {
      const char c = s_[i_];
      if (c == '"') {
        // The closing quote is consumed, so the next read starts after it.
        ++i_;
        return out;
      }
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      // A backslash as the last character ends the loop and is reported as an unclosed text.
      if (++i_ >= s_.size()) break;
      switch (s_[i_]) {
        case '\\': out.push_back('\\'); break;
        case '"': out.push_back('"'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'x': {
          unsigned value = 0;
          // Exactly two hex digits are required. In `\x4"` the quote stops from_chars before the
          // third position, so the escape is refused.
          if (i_ + 2 >= s_.size() ||
              std::from_chars(s_.data() + i_ + 1, s_.data() + i_ + 3, value, 16).ptr != s_.data() + i_ + 3) {
            error = "bad \\x escape";
            return std::nullopt;
          }
          out.push_back(static_cast<char>(value));
          // The loop's own increment then steps past the second digit.
          i_ += 2;
          break;
        }
        default: error = "unknown escape"; return std::nullopt;
      }
    }
    error = "the text is not closed";
    return std::nullopt;
  }

 private:
  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  std::string_view s_;
  std::size_t i_ = 0;
};

// A whole word that is a number; never "nan" or "inf", nor a number too
// large for T.
template <typename T>
std::optional<T> Number(std::optional<std::string_view> word) {
  if (!word) return std::nullopt;
  T value{};
  const char* end = word->data() + word->size();
  const auto [ptr, ec] = std::from_chars(word->data(), end, value);
  // The whole word must be a number in T's range. "12abc" and an i16 of "40000" are both refused,
  // and from_chars takes no leading '+'.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::optional<bool> Flag(std::optional<std::string_view> word) {
  // Only lowercase "true" and "false" are accepted; a missing word compares unequal to both.
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::optional<BagValue> ParseValue(std::string_view type, Reader& in, std::string& error) {
  if (type == "i32" || type == "i16") {
    const auto word = in.Word();
    if (type == "i16") {
      if (auto v = Number<std::int16_t>(word)) return BagValue{*v};
      error = "not a 16-bit integer";
    } else {
      if (auto v = Number<std::int32_t>(word)) return BagValue{*v};
      error = "not a 32-bit integer";
    }
    return std::nullopt;
  }
  if (type == "bool") {
    if (auto v = Flag(in.Word())) return BagValue{*v};
    error = "not true or false";
    return std::nullopt;
  }
  if (type == "str") {
    if (auto text = in.Quoted(error)) return BagValue{std::move(*text)};
    return std::nullopt;
  }
  if (type == "font") {
    platform::FontSpec font;
    auto name = in.Quoted(error);
    if (!name) return std::nullopt;
    font.name = std::move(*name);
    // All six words are read first and checked together, so any single bad field gives the same
    // error.
    const auto size = Number<double>(in.Word());
    const auto weight = Number<int>(in.Word());
    const auto charset = Number<int>(in.Word());
    const auto italic = Flag(in.Word()), underline = Flag(in.Word()), strikeout = Flag(in.Word());
    // Each field is bounded: size above 0 up to 1000, weight 0 to 1000, and charset 0 to 255.
    if (!size || !weight || !charset || !italic || !underline || !strikeout || *size <= 0 || *size > 1000 ||
        *weight < 0 || *weight > 1000 || *charset < 0 || *charset > 255) {
      error = "a font needs \"NAME\" SIZE WEIGHT CHARSET ITALIC UNDERLINE STRIKEOUT";
      return std::nullopt;
    }
    font.size = *size;
    font.weight = *weight;
    font.charset = *charset;
    font.italic = *italic;
    font.underline = *underline;
    font.strikeout = *strikeout;
    return BagValue{std::move(font)};
  }
  if (type == "pic") {
    // The check runs on a copy, so the word is consumed only when it is "empty"; otherwise a
    // quoted source is read from the same place.
    Reader probe = in;
    if (probe.Word() == "empty") {
      in = probe;
      return BagValue{BagPicture{}};
    }
    auto source = in.Quoted(error);
    if (!source) return std::nullopt;
    // An empty picture must be written as `pic empty`; a quoted empty source is refused.
    if (source->empty()) {
      error = "a picture source is empty (write: pic empty)";
      return std::nullopt;
    }
    // Only the source name is kept; the picture itself stays null until it is loaded.
    return BagValue{BagPicture{std::move(*source), nullptr}};
  }
  error = "unknown type \"" + std::string(type) + "\"";
  return std::nullopt;
}

// Produces text that Quoted reads back to the same bytes.
std::string QuoteText(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Control bytes and bytes from 0x7F up are written as two uppercase hex digits, so byte
        // 0xE9 becomes \xE9.
        if (u < 0x20 || u >= 0x7F) {
          char hex[5];
          // Five bytes hold the four characters and the terminating NUL.
          std::snprintf(hex, sizeof hex, "\\x%02X", u);
          out += hex;
        } else {
          out.push_back(c);
        }
    }
  }
  return out + "\"";
}

std::string FormatNumber(double v) {
  char buf[32];
  // Six significant digits: 10.5 is written as "10.5", but 12.3456789 comes back as 12.3457 when
  // read again.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

struct Formatter {
  std::string operator()(std::int32_t v) const { return "i32 " + std::to_string(v); }
  std::string operator()(std::int16_t v) const { return "i16 " + std::to_string(v); }
  std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
  std::string operator()(const std::string& v) const { return "str " + QuoteText(v); }
  std::string operator()(const platform::FontSpec& f) const {
    auto flag = [](bool b) { return b ? " true" : " false"; };
    return "font " + QuoteText(f.name) + " " + FormatNumber(f.size) + " " + std::to_string(f.weight) + " " +
           std::to_string(f.charset) + flag(f.italic) + flag(f.underline) + flag(f.strikeout);
  }
  std::string operator()(const BagPicture& p) const {
    // A loaded picture takes priority over the stored source name.
    const std::string& source = p.picture ? p.picture->source : p.source;
    const bool empty = p.picture ? p.picture->Empty() : p.source.empty();
    // An empty picture or an empty source is written as `pic empty`, the only form ParseValue
    // accepts for one.
    return empty ? "pic empty" : "pic " + QuoteText(source);
  }
};

}  // namespace

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// A linear search that returns the first key matching without regard to case, or null when none
// matches.
const BagValue* PropertyBag::Find(std::string_view key) const {
  for (const BagEntry& e : entries_)
    if (SameKey(e.key, key)) return &e.value;
  return nullptr;
}

void PropertyBag::Write(std::string_view key, BagValue value) {
  for (BagEntry& e : entries_) {
    if (SameKey(e.key, key)) {
      // The existing entry keeps its first spelling of the key; only the value is replaced.
      e.value = std::move(value);
      return;
    }
  }
  entries_.push_back({std::string(key), std::move(value)});
}

PropertyBag ParseBag(std::string_view text, std::vector<std::string>& problems) {
  PropertyBag bag;
  int number = 0;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line without a newline is still read, and the loop stops once the text is used up.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++number;
    // A trailing carriage return is dropped, so CRLF text reads the same as LF text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Reader in(line);
    if (in.AtEnd()) continue;
    Reader probe = in;
    // The line is not blank here, so a first word exists. "#x" and "# x" are both comments.
    if (probe.Word()->front() == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const auto key = in.Word();
    const auto type = in.Word();
    if (!type) {
      problems.push_back(where + "\"" + std::string(*key) + "\" has no type and value");
      continue;
    }
    std::string error;
    auto value = ParseValue(*type, in, error);
    // Text left after a valid value rejects the whole line, not just the extra text.
    if (value && !in.AtEnd()) {
      value.reset();
      error = "unexpected text after the value";
    }
    if (!value) {
      problems.push_back(where + "\"" + std::string(*key) + "\" skipped: " + error);
      continue;
    }
    // A repeated key, even in another case, replaces the earlier value but keeps its place and
    // spelling.
    bag.Write(*key, std::move(*value));
  }
  return bag;
}

std::string FormatBag(const PropertyBag& bag) {
  std::string out;
  // Entries are written in bag order, one a line, in the form ParseBag reads.
  for (const BagEntry& e : bag.Entries()) out += e.key + " " + std::visit(Formatter{}, e.value) + "\n";
  return out;
}

}  // namespace mw::button
