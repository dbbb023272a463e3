// The colour arithmetic all painting goes through.
#pragma once

#include "button/types.h"
#include "platform/canvas.h"

namespace mw::button {

using platform::Rgb;

// Shifts every channel by amount (halved, toward zero, when softBevel is on);
// with proportionalBlue the blue channel moves by blue * amount / 192 instead.
// Channels are clamped into 0..255.
Rgb ShiftColor(Rgb colour, int amount, bool proportionalBlue, bool softBevel);

// c' = amount + (255 - amount) * c / 255 per channel, at most 255.
Rgb LightenColor(Rgb colour, int amount);

// Grey level of a pixel: round(round(red * 0.3) + green * 0.59 + blue * 0.11),
// halves to the even neighbour.
int Grey(int red, int green, int blue);

// Resolves an OLE colour: an RGB value as it is, a system-colour reference
// through the desktop's system colours; anything it cannot resolve gives 0.
Rgb TranslateColor(OleColor colour, const platform::Canvas& desktop);

}  // namespace mw::button
