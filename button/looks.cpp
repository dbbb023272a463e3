// The table of button looks: one row for each ButtonType, in order of value.
// A row names only where the type differs from the plainest rules (the
// defaults of ButtonLook).
#include "button/looks.h"

namespace mw::button {
namespace {

using enum WindowShape;
using enum PictureHover;
using enum DisabledPicture;

// Designated initialisers must name fields in ButtonLook's declaration order: focusInset comes
// before shape, and shape comes before the colour flags. A row that lists them out of order does
// not compile.
constexpr ButtonLook kLooks[] = {
    {.type = FramedRaised, .name = "FramedRaised", .drawFace = DrawFramedRaisedFace, .shape = CornersCut},
    {.type = Standard3D, .name = "Standard3D", .drawFace = DrawStandard3DFace},
    {.type = RoundedGradient,
     .name = "RoundedGradient",
     .drawFace = DrawRoundedGradientFace,
     .shape = CornersRounded,
     .brightFaceProportionalBlue = true,
     .captionEffectsOnBrightFace = true,
     .pictureEffectsOnBrightFace = true,
     .disabledPicture = GreyMoved},
    {.type = RoundedFramed,
     .name = "RoundedFramed",
     .drawFace = DrawRoundedFramedFace,
     .shape = CornersRounded,
     .captionEffectsOnBrightFace = true,
     .pressedCaptionLight = true,
     .rasterisedCurves = true},
    {.type = Etched,
     .name = "Etched",
     .drawFace = DrawEtchedFace,
     .shape = TwoCornersCut,
     .pressedPictureShift = 0,
     .disabledPicture = Shadow,
     .boldInDesign = true},
    {.type = Soft3D, .name = "Soft3D", .drawFace = DrawSoft3DFace, .disabledPicture = Shadow},
    {.type = ThinRaised, .name = "ThinRaised", .drawFace = DrawThinRaisedFace, .focusInset = 3},
    {.type = HoverThin, .name = "HoverThin", .drawFace = DrawHoverThinFace, .focusInset = 3},
    {.type = HoverHighlight,
     .name = "HoverHighlight",
     .drawFace = DrawHoverHighlightFace,
     .focusInset = 3,
     .captionEffectsOnHoverFill = true,
     .pictureHover = Lift,
     .pressedPictureShift = 0,
     .disabledPicture = FaintShadow},
    {.type = PictureOnly,
     .name = "PictureOnly",
     .drawFace = DrawPictureOnlyFace,
     .focusInset = 3,
     .showsCaption = false},
    {.type = Transparent, .name = "Transparent", .drawFace = DrawTransparentFace, .focusInset = 3, .seeThrough = true},
    {.type = HoverRaised, .name = "HoverRaised", .drawFace = DrawHoverRaisedFace, .focusInset = 3},
    {.type = Oval,
     .name = "Oval",
     .drawFace = DrawOvalFace,
     .focusInset = 3,
     .shape = Ellipse,
     .rasterisedCurves = true},
    {.type = GradientFramed,
     .name = "GradientFramed",
     .drawFace = DrawGradientFramedFace,
     .focusInset = 5,
     .focusShift = 1,
     .shape = CornersCut,
     .captionEffectsOnBrightFace = true},
};

// LookOf indexes the table by value, so it must run 1..kLastButtonType
// without gaps.
constexpr bool RowsFollowTheValues() {
  // Counts up from 1 alongside the rows. For a table whose types run 1, 2, 4, the third row fails
  // the check.
  std::int32_t expected = 1;
  for (const ButtonLook& look : kLooks) {
    if (look.type != expected) return false;
    ++expected;
  }
  // With N rows in order, expected ends at N + 1. This catches a table that stops short of
  // kLastButtonType or runs past it.
  return expected == kLastButtonType + 1;
}
// A row added out of place, or a ButtonType left without a row, stops the build instead of giving
// the wrong look at run time.
static_assert(RowsFollowTheValues(), "one row for each ButtonType, in order of value");

}  // namespace

const ButtonLook& LookOf(std::int32_t type) {
  // buttonType is read from stored settings without a range check, so any value can arrive here.
  // For example, 0 or -3 gets kNoLook, and 1 gets kLooks[0].
  if (type < 1 || type > kLastButtonType) return kNoLook;
  return kLooks[type - 1];
}

// The span views the static table, so it stays valid for the whole program.
std::span<const ButtonLook> Looks() { return kLooks; }

}  // namespace mw::button
