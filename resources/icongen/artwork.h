// The program's icon motif: a music note with a wisp for a flag, inside a
// chat speech bubble. Drawn from shapes at any size, anti-aliased.
#pragma once

#include "image.h"

namespace icongen {

// The motif as a size x size picture with alpha. Outlines and the note's
// stem are placed on whole pixels so that small sizes stay crisp.
Image DrawArtwork(int size);

}  // namespace icongen
