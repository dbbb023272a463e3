// The faces of every look on both canvases: up, hover, down, disabled and
// focused, in the ClassicGrey scheme (fixed colours on both desktops) and
// without a caption, so that only rectangles, straight lines, pixels and
// focus frames are compared exactly. Faces with an ellipse or diagonals
// follow each canvas's rasterisation.
#include <memory>
#include <string>

#include "button/facet_button.h"
#include "button/looks.h"
#include "desks/canvas_check/check_parts.h"

namespace mw::canvascheck {

int CheckFaces() {
  std::vector<DrawCase> cases;
  const char* const looks[] = {"up", "hover", "down", "disabled", "focused"};
  for (const button::ButtonLook& row : button::Looks()) {
    const std::int32_t type = row.type;
    for (int look = 0; look < 5; ++look) {
      const bool exact = !row.rasterisedCurves;
      cases.push_back({"face-" + std::to_string(type) + "-" + looks[look], exact, 75, 23,
                       [type, look](platform::Canvas& c) {
                         button::FacetButton b(c);
                         b.InitProperties();
                         b.SetCaption("");
                         b.SetColorScheme(button::ClassicGrey);
                         b.SetButtonType(type);
                         b.Resize(75, 23);
                         b.Show();
                         if (look == 3) b.SetEnabled(false);
                         b.State().isOver = look == 1;
                         b.State().hasFocus = look == 4;
                         b.RedrawButton(look == 2 ? button::kStateDown : button::kStateUp, true);
                       }});
    }
  }
  return RunCases(cases);
}

}  // namespace mw::canvascheck
