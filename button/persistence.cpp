// Reading and writing a button's stored settings. Reading takes the keys in a
// fixed order, each with its default when absent; a value of the wrong type
// or out of range is skipped (the default stays) and reported.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <limits>

#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {

constexpr std::array<std::string_view, 23> kKeys = {
    "BTYPE", "TX",    "ENAB",  "FONT",  "COLTYPE", "FOCUSR", "BCOL",  "BCOLO", "FCOL", "FCOLO", "MCOL",  "MPTR",
    "MICON", "PICN",  "PICH",  "UMCOL", "SOFT",    "PICPOS", "NGREY", "FX",    "HAND", "CHECK", "VALUE"};

// Joins pieces of a message (appending keeps GCC's overlap checks quiet).
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

std::optional<std::int64_t> AsInteger(const BagValue& v) {
  if (auto p = std::get_if<std::int32_t>(&v)) return *p;
  if (auto p = std::get_if<std::int16_t>(&v)) return *p;
  if (auto p = std::get_if<bool>(&v)) return *p ? -1 : 0;
  return std::nullopt;
}

class BagReader {
 public:
  BagReader(const PropertyBag& bag, const PictureLoader& loader, LoadReport& report)
      : bag_(bag), loader_(loader), report_(report) {}

  std::int32_t Int32(std::string_view key, std::int32_t def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    if (auto n = AsInteger(*v)) return static_cast<std::int32_t>(*n);
    return Skip(key, "not an integer", def);
  }
  OleColor Color(std::string_view key, OleColor def) {
    return static_cast<OleColor>(Int32(key, static_cast<std::int32_t>(def)));
  }
  std::int16_t Int16(std::string_view key, std::int16_t def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    const auto n = AsInteger(*v);
    if (!n) return Skip(key, "not an integer", def);
    if (*n < std::numeric_limits<std::int16_t>::min() || *n > std::numeric_limits<std::int16_t>::max())
      return Skip(key, "outside -32768..32767", def);
    return static_cast<std::int16_t>(*n);
  }
  bool Flag(std::string_view key, bool def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    if (auto n = AsInteger(*v)) return *n != 0;
    return Skip(key, "not a Boolean", def);
  }
  std::string Text(std::string_view key, std::string def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    if (auto p = std::get_if<std::string>(v)) return *p;
    return Skip(key, "not a text", std::move(def));
  }
  platform::FontSpec Font(std::string_view key, platform::FontSpec def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    if (auto p = std::get_if<platform::FontSpec>(v)) return *p;
    return Skip(key, "not a font", std::move(def));
  }
  // Null when absent or unreadable; an empty picture for "pic empty".
  PictureRef Pic(std::string_view key) {
    const BagValue* v = bag_.Find(key);
    if (!v) return nullptr;
    const auto* p = std::get_if<BagPicture>(v);
    if (!p) return Skip(key, "not a picture", PictureRef{});
    if (p->picture) return p->picture;
    if (p->source.empty()) return EmptyPicture();
    if (!loader_) return Skip(key, Concat({"no way to load \"", p->source, "\""}), PictureRef{});
    std::string error;
    PictureRef loaded = loader_(p->source, error);
    if (!loaded) return Skip(key, error.empty() ? Concat({"cannot load \"", p->source, "\""}) : error, PictureRef{});
    return loaded;
  }

 private:
  template <typename T>
  T Skip(std::string_view key, const std::string& why, T def) {
    report_.skipped.push_back(Concat({"\"", key, "\" skipped: ", why}));
    return def;
  }
  const PropertyBag& bag_;
  const PictureLoader& loader_;
  LoadReport& report_;
};

}  // namespace

LoadReport FacetButton::ReadProperties(const PropertyBag& bag, const PictureLoader& loader) {
  LoadReport report;
  for (const BagEntry& e : bag.Entries()) {
    const bool known = SameKey(e.key, "_extentx") || SameKey(e.key, "_extenty") ||
                       std::any_of(kKeys.begin(), kKeys.end(), [&](std::string_view k) { return SameKey(k, e.key); });
    if (!known) report.skipped.push_back(Concat({"\"", e.key, "\" skipped: not a setting of the button"}));
  }
  BagReader in(bag, loader, report);
  s_.buttonType = in.Int32("BTYPE", kDefaultButtonType);
  s_.caption = in.Text("TX", "");
  s_.enabled = in.Flag("ENAB", true);
  ApplyFont(in.Font("FONT", surface_.font));
  s_.colorScheme = in.Int32("COLTYPE", SystemColors);
  s_.showFocusRect = in.Flag("FOCUSR", true);
  s_.backColor = in.Color("BCOL", TranslateColor(0x80000000u | kColorBtnFace, canvas_));
  s_.backOver = in.Color("BCOLO", s_.backColor);
  s_.foreColor = in.Color("FCOL", TranslateColor(0x80000000u | kColorBtnText, canvas_));
  s_.foreOver = in.Color("FCOLO", s_.foreColor);
  s_.maskColor = in.Color("MCOL", 0xC0C0C0);
  surface_.mousePointer = in.Int16("MPTR", kPointerDefault);
  if (PictureRef icon = in.Pic("MICON")) surface_.mouseIcon = icon;
  ApplyPointer();
  s_.pictureNormal = in.Pic("PICN");
  s_.pictureOver = in.Pic("PICH");
  s_.useMaskColor = in.Flag("UMCOL", true);
  s_.softBevel = in.Flag("SOFT", false);
  s_.picturePosition = in.Int32("PICPOS", PictureLeft);
  s_.useGreyscale = in.Flag("NGREY", false);
  s_.specialEffect = in.Int32("FX", EffectNone);
  SetHandPointer(in.Flag("HAND", false));
  s_.checkBoxBehaviour = in.Flag("CHECK", false);
  s_.value = in.Flag("VALUE", false);

  site_->EnableWindow(s_.enabled);
  MeasurePicture();
  LayoutCaption();
  SetAccessKey();
  return report;
}

void FacetButton::WriteProperties(PropertyBag& bag) const {
  auto color = [](OleColor c) { return BagValue{static_cast<std::int32_t>(c)}; };
  bag.Write("BTYPE", s_.buttonType);
  bag.Write("TX", s_.caption);
  bag.Write("ENAB", s_.enabled);
  bag.Write("FONT", surface_.font);
  bag.Write("COLTYPE", s_.colorScheme);
  bag.Write("FOCUSR", s_.showFocusRect);
  bag.Write("BCOL", color(s_.backColor));
  bag.Write("BCOLO", color(s_.backOver));
  bag.Write("FCOL", color(s_.foreColor));
  bag.Write("FCOLO", color(s_.foreOver));
  bag.Write("MCOL", color(s_.maskColor));
  bag.Write("MPTR", surface_.mousePointer);
  bag.Write("MICON", BagPicture{{}, surface_.mouseIcon});
  if (s_.pictureNormal) bag.Write("PICN", BagPicture{{}, s_.pictureNormal});
  if (s_.pictureOver) bag.Write("PICH", BagPicture{{}, s_.pictureOver});
  bag.Write("UMCOL", s_.useMaskColor);
  bag.Write("SOFT", s_.softBevel);
  bag.Write("PICPOS", s_.picturePosition);
  bag.Write("NGREY", s_.useGreyscale);
  bag.Write("FX", s_.specialEffect);
  bag.Write("HAND", s_.handPointer);
  bag.Write("CHECK", s_.checkBoxBehaviour);
  bag.Write("VALUE", s_.value);
}

}  // namespace mw::button
