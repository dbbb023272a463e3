/*
 * Colour arithmetic on packed RGB values: shifting and lightening channels, a weighted grey level,
 * and resolution of OLE colours against the canvas's system colours.
 */
#include "button/colors.h"

#include <algorithm>
#include <cmath>

namespace mw::button {
namespace {

int Clamp(int value, int amount) {
  // Clamps only in the direction of the shift, since a positive amount can only pass 255 and a
  // negative one can only drop below 0.
  if (amount > 0) return std::min(value, 255);
  if (amount < 0) return std::max(value, 0);
  return value;
}

}  // namespace

Rgb ShiftColor(Rgb colour, int amount, bool proportionalBlue, bool softBevel) {
  // Integer division rounds toward zero, so -40 becomes -20 and 31 becomes 15.
  if (softBevel) amount /= 2;
  const int b = platform::BlueOf(colour);
  const int red = Clamp(platform::RedOf(colour) + amount, amount);
  const int green = Clamp(platform::GreenOf(colour) + amount, amount);
  // Proportional blue moves by b*amount/192: blue 192 with amount 48 becomes 240, and blue 0 never
  // moves.
  const int blue = Clamp(proportionalBlue ? b + (b * amount) / 192 : b + amount, amount);
  return platform::MakeRgb(red, green, blue);
}

Rgb LightenColor(Rgb colour, int amount) {
  // Each channel ends up at least amount; 255 stays 255.
  auto channel = [amount](int c) { return std::min(amount + ((255 - amount) * c) / 255, 255); };
  return platform::MakeRgb(channel(platform::RedOf(colour)), channel(platform::GreenOf(colour)),
                           channel(platform::BlueOf(colour)));
}

int Grey(int red, int green, int blue) {
  const double r = std::nearbyint(red * 0.3);
  return static_cast<int>(std::nearbyint(r + green * 0.59 + blue * 0.11));
}

Rgb TranslateColor(OleColor colour, const platform::Canvas& desktop) {
  switch (colour >> 24) {
    case 0x00:  // RGB
    case 0x02:  // palette-relative RGB: with no palette, the RGB itself
      return colour & 0xFFFFFFu;
    case 0x80: {  // system colour
      // A system reference with any bit set in its middle two bytes gives 0, and an index the
      // canvas does not know also gives 0 through value_or.
      if ((colour & 0x00FFFF00u) != 0) return 0;
      return desktop.SystemColor(static_cast<int>(colour & 0xFFu)).value_or(0);
    }
    default:  // palette index without a palette, or no colour at all
      return 0;
  }
}

}  // namespace mw::button
