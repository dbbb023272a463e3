// The faces of the button types: what RedrawButton draws for each type after
// the face colour fill and before the picture. A type outside 1..14 has no
// face: only the face colour and the picture show.
#include "button/facet_button.h"

namespace mw::button {

void FacetButton::DrawFace(std::uint8_t /*state*/) {
  // The faces of the fourteen types are not drawn yet: every type shows the
  // face colour and its picture only.
}

}  // namespace mw::button
