// Value names of the button's enumerations and caption styles. The fields
// that hold them are plain 32-bit integers: any value can be stored, and
// values without a name paint as described where they are used.
#pragma once

#include <cstdint>

namespace mw::button {

using OleColor = std::uint32_t;  // RGB value, or 0x80000000 | system colour index

enum ButtonTypeValue : std::int32_t {
  FramedRaised = 1,
  Standard3D = 2,
  RoundedGradient = 3,
  RoundedFramed = 4,
  Etched = 5,
  Soft3D = 6,
  ThinRaised = 7,
  HoverThin = 8,
  HoverHighlight = 9,
  PictureOnly = 10,
  Transparent = 11,
  HoverRaised = 12,
  Oval = 13,
  GradientFramed = 14,
};
// The highest value with a name: every value 1..kLastButtonType has a row in
// the table of looks (looks.h), and no other value has one.
constexpr std::int32_t kLastButtonType = GradientFramed;

enum ColorSchemeValue : std::int32_t { SystemColors = 1, CustomColors = 2, ClassicGrey = 3, ContainerColors = 4 };

enum PicturePositionValue : std::int32_t {
  PictureLeft = 0,
  PictureRight = 1,
  PictureTop = 2,
  PictureBottom = 3,
  PictureBehind = 4,
};

enum SpecialEffectValue : std::int32_t { EffectNone = 0, EffectRaised = 1, EffectSunken = 2, EffectShadow = 3 };

enum CaptionStyle : std::uint8_t {
  CaptionNormal = 0,
  CaptionHover = 1,
  CaptionDown = 2,
  CaptionEmbossed = 3,
  CaptionGreyed = 4,
  CaptionTinted = 5,
  CaptionEngraved = 6,
  CaptionDownShaded = 7,
};

// Face states: only these two are painted; hover is the up state with isOver.
constexpr std::uint8_t kStateUp = 0;
constexpr std::uint8_t kStateDown = 2;

// The faces every type paints (hover is the up face with isOver).
enum class FaceLook : std::uint8_t { Up, Down, Disabled };

// Picture states of DrawPictures.
constexpr int kPictureUp = 0, kPictureDown = 1, kPictureDisabled = 2;

// Mouse pointer numbers of the drawing surface.
constexpr std::int16_t kPointerDefault = 0, kPointerArrow = 1, kPointerCustom = 99;

// System colour indexes.
constexpr int kColorHighlight = 13, kColorHighlightText = 14, kColorBtnFace = 15, kColorBtnShadow = 16,
              kColorGrayText = 17, kColorBtnText = 18, kColorBtnHighlight = 20, kColor3DDkShadow = 21,
              kColor3DLight = 22;

}  // namespace mw::button
