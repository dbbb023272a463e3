// Reading and writing a button's stored settings. Reading takes the keys in a
// fixed order, each with its default when absent; a value of the wrong type
// or out of range is skipped (the default stays) and reported.
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <limits>
#include <utility>
#include <vector>

#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {

// Joins pieces of a message (appending keeps GCC's overlap checks quiet).
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

// Only the three integer-like bag types convert, and a Boolean reads as -1 for true and 0 for
// false. Text, fonts and pictures give nullopt, so the caller reports them.
std::optional<std::int64_t> AsInteger(const BagValue& v) {
  if (auto p = std::get_if<std::int32_t>(&v)) return *p;
  if (auto p = std::get_if<std::int16_t>(&v)) return *p;
  if (auto p = std::get_if<bool>(&v)) return *p ? -1 : 0;
  return std::nullopt;
}

// Reads one typed value per key. Each failure appends one line to the shared report and returns
// the default, so a bad key never ends the load.
class BagReader {
 public:
  BagReader(const PropertyBag& bag, const PictureLoader& loader, LoadReport& report)
      : bag_(bag), loader_(loader), report_(report) {}

  std::int32_t Int32(std::string_view key, std::int32_t def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    // An int32, int16 or Boolean always fits in int32, so no range check is needed here.
    if (auto n = AsInteger(*v)) return static_cast<std::int32_t>(*n);
    return Skip(key, "not an integer", def);
  }
  OleColor Color(std::string_view key, OleColor def) {
    // A colour is stored as a signed 32-bit number and cast back, so a system colour with the top
    // bit set reads back negative in the bag.
    return static_cast<OleColor>(Int32(key, static_cast<std::int32_t>(def)));
  }
  std::int16_t Int16(std::string_view key, std::int16_t def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    const auto n = AsInteger(*v);
    if (!n) return Skip(key, "not an integer", def);
    // For example, an int32 of 40000 is an integer but above 32767, so it is skipped with this
    // reason and the default is kept.
    if (*n < std::numeric_limits<std::int16_t>::min() || *n > std::numeric_limits<std::int16_t>::max())
      return Skip(key, "outside -32768..32767", def);
    return static_cast<std::int16_t>(*n);
  }
  bool Flag(std::string_view key, bool def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    // Any non-zero integer is true, so a stored -1 and a stored 1 both read as true.
    if (auto n = AsInteger(*v)) return *n != 0;
    return Skip(key, "not a Boolean", def);
  }
  std::string Text(std::string_view key, std::string def) {
    const BagValue* v = bag_.Find(key);
    if (!v) return def;
    // Only text is accepted; a number stored under a text key is skipped, not converted.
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
    // A picture already held in the bag is used as it is; otherwise the source names what to load.
    if (p->picture) return p->picture;
    if (p->source.empty()) return EmptyPicture();
    // Without a loader, a named source cannot be turned into a picture, so the key is skipped and
    // the result is null.
    if (!loader_) return Skip(key, Concat({"no way to load \"", p->source, "\""}), PictureRef{});
    std::string error;
    PictureRef loaded = loader_(p->source, error);
    // The loader's own message is used when it gives one; an empty message is replaced by one
    // naming the source.
    if (!loaded) return Skip(key, error.empty() ? Concat({"cannot load \"", p->source, "\""}) : error, PictureRef{});
    return loaded;
  }

 private:
  // Returns the default, so each reader can report and return in one statement. The line reads
  // like: "KEY" skipped: why.
  template <typename T>
  T Skip(std::string_view key, const std::string& why, T def) {
    report_.skipped.push_back(Concat({"\"", key, "\" skipped: ", why}));
    return def;
  }
  const PropertyBag& bag_;
  const PictureLoader& loader_;
  LoadReport& report_;
};

// The three walks over the stored keys.
class KeyNames {
 public:
  // Rvalue-qualified: the names are moved out, so the walker is used up after this call.
  std::vector<std::string_view> Names() && { return std::move(names_); }
  // Each overload accepts and ignores whatever follows the key, so the one StoredKeys walk yields
  // the names in reading order.
  template <class... Rest> void Int32(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Int16(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Color(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Flag(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Text(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Font(std::string_view key, Rest&&...) { names_.push_back(key); }
  template <class... Rest> void Picture(std::string_view key, Rest&&...) { names_.push_back(key); }

 private:
  std::vector<std::string_view> names_;
};

// Loading writes the fields directly: no setter runs but those the table
// names (the font's, the pointer's, the hand's).
class Reading {
 public:
  Reading(FacetButton& button, BagReader& in) : button_(button), in_(in) {}
  void Int32(std::string_view key, std::int32_t& field, std::int32_t def) { field = in_.Int32(key, def); }
  void Int16(std::string_view key, std::int16_t& field, std::int16_t def) { field = in_.Int16(key, def); }
  void Color(std::string_view key, OleColor& field, OleColor def) { field = in_.Color(key, def); }
  // With a setter, the value read goes to the setter and this function does not write the field.
  void Flag(std::string_view key, bool& field, bool def, void (FacetButton::*setter)(bool) = nullptr) {
    const bool value = in_.Flag(key, def);
    if (setter)
      (button_.*setter)(value);
    else
      field = value;
  }
  void Text(std::string_view key, std::string& field, std::string def) { field = in_.Text(key, std::move(def)); }
  // The current surface font is the default, and the result always goes through apply, never
  // straight into the field.
  void Font(std::string_view key, platform::FontSpec& field,
            void (FacetButton::*apply)(const platform::FontSpec&)) {
    (button_.*apply)(in_.Font(key, field));
  }
  // Absent, a picture that is always an object keeps the one it has; the
  // others are left with none.
  void Picture(std::string_view key, PictureRef& field, PictureStored stored,
               void (FacetButton::*after)() = nullptr) {
    // For example, an absent MICON keeps the current pointer icon, while an absent PICN leaves the
    // button with no normal picture.
    if (PictureRef picture = in_.Pic(key); picture || stored != PictureStored::Always) field = std::move(picture);
    // Runs whether or not the key was present, so ApplyPointer always sees the icon as loading
    // left it.
    if (after) (button_.*after)();
  }

 private:
  FacetButton& button_;
  BagReader& in_;
};

// Writes every key whatever its value, except pictures. The defaults and setters that StoredKeys
// passes are accepted and ignored.
class Writing {
 public:
  explicit Writing(PropertyBag& bag) : bag_(bag) {}
  template <class Default> void Int32(std::string_view key, std::int32_t field, Default) { bag_.Write(key, field); }
  template <class Default> void Int16(std::string_view key, std::int16_t field, Default) { bag_.Write(key, field); }
  template <class Default> void Color(std::string_view key, OleColor field, Default) {
    bag_.Write(key, static_cast<std::int32_t>(field));
  }
  template <class... Rest> void Flag(std::string_view key, bool field, Rest&&...) { bag_.Write(key, field); }
  template <class Default> void Text(std::string_view key, const std::string& field, Default) {
    bag_.Write(key, field);
  }
  template <class Apply> void Font(std::string_view key, const platform::FontSpec& field, Apply) {
    bag_.Write(key, field);
  }
  template <class... Rest> void Picture(std::string_view key, const PictureRef& field, PictureStored stored, Rest&&...) {
    // Only PictureStored::Always keys are written when null. The source is left empty and the
    // picture itself goes into the bag.
    if (field || stored == PictureStored::Always) bag_.Write(key, BagPicture{{}, field});
  }

 private:
  PropertyBag& bag_;
};

}  // namespace

// The stored keys in the order they are read and written, each with its
// type, its default when absent (taken at the moment it is read, so "BCOLO"
// defaults to the "BCOL" just read) and the property that holds it.
template <class Self, class Keys>
void FacetButton::StoredKeys(Self& b, Keys& k) {
  // One list serves reading, writing and the known-key check in ReadProperties, so a key added
  // here joins all three.
  k.Int32("BTYPE", b.s_.buttonType, kDefaultButtonType);
  k.Text("TX", b.s_.caption, "");
  k.Flag("ENAB", b.s_.enabled, true);
  k.Font("FONT", b.surface_.font, &FacetButton::ApplyFont);
  k.Int32("COLTYPE", b.s_.colorScheme, SystemColors);
  k.Flag("FOCUSR", b.s_.showFocusRect, true);
  // The defaults are the system button face and text colours, translated now on this canvas, so an
  // absent BCOL reads as a plain colour value.
  k.Color("BCOL", b.s_.backColor, TranslateColor(0x80000000u | kColorBtnFace, b.canvas_));
  // Must stay after BCOL. For example, a stored BCOL of 0x00FF00 with no BCOLO gives backOver
  // 0x00FF00.
  k.Color("BCOLO", b.s_.backOver, b.s_.backColor);
  k.Color("FCOL", b.s_.foreColor, TranslateColor(0x80000000u | kColorBtnText, b.canvas_));
  k.Color("FCOLO", b.s_.foreOver, b.s_.foreColor);
  k.Color("MCOL", b.s_.maskColor, OleColor{0xC0C0C0});
  k.Int16("MPTR", b.surface_.mousePointer, kPointerDefault);
  // Comes after MPTR, so ApplyPointer runs with the pointer value just read and the icon as
  // loaded.
  k.Picture("MICON", b.surface_.mouseIcon, PictureStored::Always, &FacetButton::ApplyPointer);
  k.Picture("PICN", b.s_.pictureNormal, PictureStored::WhenThere);
  k.Picture("PICH", b.s_.pictureOver, PictureStored::WhenThere);
  k.Flag("UMCOL", b.s_.useMaskColor, true);
  k.Flag("SOFT", b.s_.softBevel, false);
  k.Int32("PICPOS", b.s_.picturePosition, PictureLeft);
  k.Flag("NGREY", b.s_.useGreyscale, false);
  k.Int32("FX", b.s_.specialEffect, EffectNone);
  // Goes through SetHandPointer instead of into the field.
  k.Flag("HAND", b.s_.handPointer, false, &FacetButton::SetHandPointer);
  k.Flag("CHECK", b.s_.checkBoxBehaviour, false);
  k.Flag("VALUE", b.s_.value, false);
}

// The names view the string literals in StoredKeys, which live for the whole program, and keep its
// order.
std::vector<std::string_view> FacetButton::StoredKeyNames() const {
  KeyNames names;
  StoredKeys(*this, names);
  return std::move(names).Names();
}

LoadReport FacetButton::ReadProperties(const PropertyBag& bag, const PictureLoader& loader) {
  LoadReport report;
  const std::vector<std::string_view> names = StoredKeyNames();
  // Besides the stored keys, _extentx and _extenty are accepted. Any other key is only reported;
  // it does not change the load.
  for (const BagEntry& e : bag.Entries()) {
    const bool known = SameKey(e.key, "_extentx") || SameKey(e.key, "_extenty") ||
                       std::any_of(names.begin(), names.end(), [&](std::string_view k) { return SameKey(k, e.key); });
    if (!known) report.skipped.push_back(Concat({"\"", e.key, "\" skipped: not a setting of the button"}));
  }
  // Unknown keys are reported before any key is read, so their lines come first in the report.
  BagReader in(bag, loader, report);
  Reading reading(*this, in);
  StoredKeys(*this, reading);

  // The fields were written directly, so the window's enabled state, the picture size, the caption
  // layout and the access key are brought up to date here, with the layout done after the picture
  // is measured.
  site_->EnableWindow(s_.enabled);
  MeasurePicture();
  LayoutCaption();
  SetAccessKey();
  return report;
}

void FacetButton::WriteProperties(PropertyBag& bag) const {
  Writing writing(bag);
  // Writes through the same list, so the saved keys come out in reading order.
  StoredKeys(*this, writing);
}

}  // namespace mw::button
