// The derived colours of each colour scheme.
#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {

// Passes the button's softBevel setting along, so every shift the button makes is halved when it
// is on.
Rgb FacetButton::ShiftColor(Rgb colour, int amount, bool proportionalBlue) const {
  return button::ShiftColor(colour, amount, proportionalBlue, s_.softBevel);
}

void FacetButton::ApplyColorScheme() {
  // System colour index i is resolved as the OLE colour 0x80000000 | i through the canvas's system
  // colours, giving 0 where the canvas has none.
  auto sys = [this](int index) { return TranslateColor(0x80000000u | static_cast<OleColor>(index), canvas_); };
  // Every derived tint below is a shift of c_.faceColor, so each case sets the face colour before
  // using this.
  auto shifted = [this](int amount) { return ShiftColor(c_.faceColor, amount); };
  switch (s_.colorScheme) {
    case CustomColors:
      c_.faceColor = TranslateColor(s_.backColor, canvas_);
      c_.textColor = TranslateColor(s_.foreColor, canvas_);
      c_.textOverColor = TranslateColor(s_.foreOver, canvas_);
      c_.shadowColor = shifted(-64);
      c_.lightColor = shifted(31);
      c_.highlightColor = shifted(47);
      c_.darkShadowColor = shifted(-192);
      c_.hoverFrameColor = shifted(-128);
      // With custom colours, the hover fill is just the face colour.
      c_.hoverFillColor = c_.faceColor;
      break;
    case ClassicGrey:
      c_.faceColor = 0xC0C0C0;
      c_.textColor = c_.textOverColor = 0;
      c_.shadowColor = 0x808080;
      c_.lightColor = 0xDFDFDF;
      c_.highlightColor = 0xFFFFFF;
      c_.darkShadowColor = 0;
      c_.hoverFrameColor = 0x800000;
      c_.hoverFillColor = 0xD1ADAD;
      break;
    case ContainerColors:
      c_.faceColor = TranslateColor(site_->ContainerBackColor(), canvas_);
      c_.textColor = c_.textOverColor = TranslateColor(site_->ContainerForeColor(), canvas_);
      c_.shadowColor = shifted(-64);
      c_.lightColor = shifted(31);
      c_.highlightColor = shifted(47);
      c_.darkShadowColor = shifted(-192);
      c_.hoverFrameColor = sys(kColorHighlight);
      // The hover fill is the highlight lightened toward white: with 176, a channel c becomes 176
      // + 79*c/255, so 0 gives 176 and 255 stays 255.
      c_.hoverFillColor = LightenColor(c_.hoverFrameColor, 176);
      break;
    default:  // SystemColors, and every value without a scheme of its own
      c_.faceColor = sys(kColorBtnFace);
      c_.textColor = c_.textOverColor = sys(kColorBtnText);
      c_.shadowColor = sys(kColorBtnShadow);
      c_.lightColor = sys(kColor3DLight);
      c_.highlightColor = sys(kColorBtnHighlight);
      c_.darkShadowColor = sys(kColor3DDkShadow);
      c_.hoverFrameColor = sys(kColorHighlight);
      c_.hoverFillColor = LightenColor(c_.hoverFrameColor, 176);
      break;
  }
  // These steps run after the switch for every scheme; the bright face is the face shifted up by
  // 48, with proportional blue for the types whose look asks for it.
  c_.maskColorValue = TranslateColor(s_.maskColor, canvas_);
  c_.brightFaceColor = ShiftColor(c_.faceColor, 48, LookOf(s_.buttonType).brightFaceProportionalBlue);
  // ReadHighContrast comes last, after every colour has been set.
  ReadHighContrast();
}

}  // namespace mw::button
