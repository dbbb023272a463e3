#include <array>

#include "platform/sim/canvas/soft_canvas.h"

namespace mw::platform {

namespace {
SystemScheme scheme = SystemScheme::Classic;

constexpr Rgb kBlack = MakeRgb(0, 0, 0), kWhite = MakeRgb(255, 255, 255), kGrey = MakeRgb(128, 128, 128);

// The black high-contrast scheme: white text on black, grey shadows, green
// unavailable text, purple captions and selections.
constexpr Rgb kPurple = MakeRgb(128, 0, 128), kGreen = MakeRgb(0, 255, 0), kCyan = MakeRgb(0, 255, 255);
constexpr std::array<Rgb, 31> kContrastBlack = {
    kBlack, kBlack, kPurple, MakeRgb(0, 128, 0),
    kBlack, kBlack, kWhite,  kWhite,
    kWhite, kWhite, kWhite,  kWhite,
    kBlack, kPurple, kWhite, kBlack,
    kGrey,  kGreen, kWhite,  kWhite,
    kWhite, kGrey,  kBlack,  kWhite,
    kBlack, kGrey,  kCyan,   kPurple,
    MakeRgb(0, 128, 0), kPurple, kBlack,
};

// The white high-contrast scheme: black text, edges and active caption on
// white, dark purple selections with white text, dark red unavailable text,
// dark blue hot-tracked items.
constexpr Rgb kSelection = MakeRgb(55, 0, 110), kDisabledRed = MakeRgb(96, 0, 0), kHotBlue = MakeRgb(0, 0, 159);
constexpr std::array<Rgb, 31> kContrastWhite = {
    kWhite, kWhite, kBlack,     kWhite,
    kWhite, kWhite, kBlack,     kBlack,
    kBlack, kWhite, kBlack,     kBlack,
    kWhite, kSelection, kWhite, kWhite,
    kGrey,  kDisabledRed, kBlack, kBlack,
    kBlack, kGrey,  kBlack,     kBlack,
    kWhite, kGrey,  kHotBlue,   kBlack,
    kWhite, kSelection, kWhite,
};
}  // namespace

void SetSimSystemScheme(SystemScheme chosen) { scheme = chosen; }
SystemScheme SimSystemScheme() { return scheme; }
bool SimHighContrast() { return scheme != SystemScheme::Classic; }

std::optional<Rgb> HighContrastColor(SystemScheme contrast, int index) {
  if (index < 0 || index >= static_cast<int>(kContrastBlack.size())) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  switch (contrast) {
    case SystemScheme::HighContrastBlack: return kContrastBlack[at];
    case SystemScheme::HighContrastWhite: return kContrastWhite[at];
    case SystemScheme::Classic: break;
  }
  return std::nullopt;
}

std::optional<Rgb> SimSystemColor(int index) {
  if (SimHighContrast()) return HighContrastColor(scheme, index);
  return SchemeColor(SystemScheme::Classic, index);
}

std::optional<Rgb> SchemeColor(SystemScheme chosen, int index) {
  if (chosen != SystemScheme::Classic) return HighContrastColor(chosen, index);
  // Index: 0 scroll bar, 1 desktop, 2 active caption, 3 inactive caption,
  // 4 menu, 5 window, 6 window frame, 7 menu text, 8 window text, 9 caption
  // text, 10 active border, 11 inactive border, 12 application workspace,
  // 13 selection, 14 selected text, 15 button face, 16 button shadow, 17 grey
  // text, 18 button text, 19 inactive caption text, 20 button highlight,
  // 21 3D dark shadow, 22 3D light, 23 tooltip text, 24 tooltip background,
  // 25 (unused), 26 hot track, 27 and 28 caption gradients, 29 menu
  // selection, 30 menu bar.
  static constexpr std::array<Rgb, 31> kClassic = {
      MakeRgb(212, 208, 200), MakeRgb(58, 110, 165),  MakeRgb(10, 36, 106),   MakeRgb(128, 128, 128),
      MakeRgb(212, 208, 200), MakeRgb(255, 255, 255), MakeRgb(0, 0, 0),       MakeRgb(0, 0, 0),
      MakeRgb(0, 0, 0),       MakeRgb(255, 255, 255), MakeRgb(212, 208, 200), MakeRgb(212, 208, 200),
      MakeRgb(128, 128, 128), MakeRgb(10, 36, 106),   MakeRgb(255, 255, 255), MakeRgb(212, 208, 200),
      MakeRgb(128, 128, 128), MakeRgb(128, 128, 128), MakeRgb(0, 0, 0),       MakeRgb(212, 208, 200),
      MakeRgb(255, 255, 255), MakeRgb(64, 64, 64),    MakeRgb(212, 208, 200), MakeRgb(0, 0, 0),
      MakeRgb(255, 255, 225), MakeRgb(181, 181, 181), MakeRgb(0, 0, 128),     MakeRgb(166, 202, 240),
      MakeRgb(192, 192, 192), MakeRgb(49, 106, 197),  MakeRgb(212, 208, 200),
  };
  if (index < 0 || index >= static_cast<int>(kClassic.size())) return std::nullopt;
  return kClassic[static_cast<std::size_t>(index)];
}

}  // namespace mw::platform
