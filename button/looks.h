// The table of button looks: one row for each ButtonType, holding the
// procedure that paints its face and every rule in which the types differ
// (focus frame, window shape, the colours the effect copies are shaded from,
// what pictures do when hovered, pressed and disabled, what choosing the type
// does). Everything outside the face procedures reads the row instead of
// asking which type it is. A value without a row gets kNoLook: no face, only
// the face colour and the picture, and the plainest rule everywhere else.
#pragma once

#include <cstdint>
#include <span>

#include "button/types.h"

namespace mw::button {

class FacetButton;

// Paints one face of a type after the face colour fill and before the
// picture: its caption, edges and focus mark.
using FaceProcedure = void (*)(FacetButton& button, FaceLook look);

// The window shape. Corners are cut pixel by pixel; the shape follows every
// resize.
enum class WindowShape : std::uint8_t {
  Rectangle,
  CornersCut,      // the four corner pixels
  TwoCornersCut,   // the top-right and the bottom-left corner pixel
  CornersRounded,  // three pixels at each corner
  Ellipse,         // the ellipse inscribed in the client area
};

// What the picture does while the mouse is over the button and when pressed.
enum class PictureHover : std::uint8_t {
  // PictureOver, when there is one, stands in for the picture while hovered
  // and while pressed.
  OverPicture,
  // Blended two thirds into the face until hovered, then raised one pixel
  // over a shadow silhouette of itself; PictureOver is never shown.
  Lift,
};

// How the picture of a disabled button is drawn.
enum class DisabledPicture : std::uint8_t {
  Engraved,     // a highlight silhouette one pixel down and right, a shadow silhouette over it in place
  Shadow,       // a shadow silhouette in place
  FaintShadow,  // a silhouette in place, in the shadow colour lightened by 13
  GreyMoved,    // the picture in greys, one pixel down and right
};

struct ButtonLook {
  std::int32_t type = 0;
  const char* name = "";             // the value's name, as scenarios and tools write it
  FaceProcedure drawFace = nullptr;  // null only in kNoLook

  // The focus frame: the client rectangle shrunk by focusInset on every
  // side, then moved focusShift pixels down and right. Whether a face shows
  // it at all is the face procedure's business.
  int focusInset = 4;
  int focusShift = 0;
  WindowShape shape = WindowShape::Rectangle;

  // brightFaceColor (the face colour lightened by 48) moves its blue in
  // proportion to itself, as every shade of a face built on it does.
  bool brightFaceProportionalBlue = false;
  // The caption's effect copies are shaded from brightFaceColor, which the
  // face paints under the caption, instead of from faceColor.
  bool captionEffectsOnBrightFace = false;
  // While hovered in the up state, outside CustomColors, the caption's
  // effect copies are shaded from hoverFillColor, which the face is filled
  // with then.
  bool captionEffectsOnHoverFill = false;
  // The picture's effect copies are shaded from brightFaceColor.
  bool pictureEffectsOnBrightFace = false;
  // The pressed caption (CaptionDown) is drawn in lightColor, to stand out on
  // a dark pressed face, instead of textOverColor.
  bool pressedCaptionLight = false;

  PictureHover pictureHover = PictureHover::OverPicture;
  int pressedPictureShift = 1;  // pixels a pressed picture moves down and right
  DisabledPicture disabledPicture = DisabledPicture::Engraved;

  // Choosing the type in design mode makes the surface font bold.
  bool boldInDesign = false;
  // The face shows the parent's pixels: they are captured when the type is
  // chosen while painting is on, whenever the button is shown, and on
  // Refresh.
  bool seeThrough = false;
  // The face has an ellipse or diagonal lines, which every canvas rasterises
  // its own way; all other faces come out the same pixel for pixel on every
  // canvas.
  bool rasterisedCurves = false;
  // The face shows the caption; one that shows the picture alone does not,
  // under high contrast either.
  bool showsCaption = true;
};

// The rules of a value without a row.
inline constexpr ButtonLook kNoLook{};

// The look a newly placed button gets, and that stored settings without a
// type read as.
inline constexpr std::int32_t kDefaultButtonType = Standard3D;

// The row of `type`, or kNoLook.
const ButtonLook& LookOf(std::int32_t type);

// Every row, in order of value: 1..kLastButtonType.
std::span<const ButtonLook> Looks();

// The face procedures the rows point at.
// faces_classic.cpp
void DrawFramedRaisedFace(FacetButton& button, FaceLook look);
void DrawStandard3DFace(FacetButton& button, FaceLook look);
void DrawSoft3DFace(FacetButton& button, FaceLook look);
void DrawThinRaisedFace(FacetButton& button, FaceLook look);
void DrawHoverThinFace(FacetButton& button, FaceLook look);
void DrawHoverHighlightFace(FacetButton& button, FaceLook look);
void DrawPictureOnlyFace(FacetButton& button, FaceLook look);
void DrawTransparentFace(FacetButton& button, FaceLook look);
void DrawHoverRaisedFace(FacetButton& button, FaceLook look);
void DrawOvalFace(FacetButton& button, FaceLook look);
// faces_shaded.cpp
void DrawRoundedGradientFace(FacetButton& button, FaceLook look);
void DrawRoundedFramedFace(FacetButton& button, FaceLook look);
void DrawEtchedFace(FacetButton& button, FaceLook look);
void DrawGradientFramedFace(FacetButton& button, FaceLook look);

}  // namespace mw::button
