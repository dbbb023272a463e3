// The faces of every look on both canvases: up, hover, down, disabled and
// focused, in the ClassicGrey scheme (fixed colours on both desktops) and
// without a caption, so that only rectangles, straight lines, pixels and
// focus frames are compared exactly. Faces with an ellipse or diagonals
// follow each canvas's rasterisation.
#include <memory>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/looks.h"
#include "desks/canvas_check/check_parts.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "platform/win32/gdi/gdi_api.h"
#include "platform/win32/gdi/system_contrast.h"

namespace mw::canvascheck {

namespace {

const char* const kLooks[] = {"up", "hover", "down", "disabled", "focused"};

// A button of that type and colour scheme without a caption, 75 x 23, in
// one of kLooks.
void DrawFace(platform::Canvas& c, std::int32_t type, std::int32_t colorScheme, int look) {
  button::FacetButton b(c);
  b.InitProperties();
  b.SetCaption("");
  b.SetColorScheme(colorScheme);
  b.SetButtonType(type);
  b.Resize(75, 23);
  b.Show();
  if (look == 3) b.SetEnabled(false);
  b.State().isOver = look == 1;
  b.State().hasFocus = look == 4;
  b.RedrawButton(look == 2 ? button::kStateDown : button::kStateUp, true);
}

}  // namespace

int CheckFaces() {
  std::vector<DrawCase> cases;
  for (const button::ButtonLook& row : button::Looks()) {
    const std::int32_t type = row.type;
    for (int look = 0; look < 5; ++look) {
      const bool exact = !row.rasterisedCurves;
      cases.push_back({"face-" + std::to_string(type) + "-" + kLooks[look], exact, 75, 23,
                       [type, look](platform::Canvas& c) { DrawFace(c, type, button::ClassicGrey, look); }});
    }
  }
  return RunCases(cases);
}

namespace {
bool On() { return true; }
}  // namespace

// The same under the high-contrast setting, in the black scheme on both
// desktops (the system's colours set to it here, and the setting stood in
// for, since Wine reports it off): one flat face in every colour scheme;
// only the oval follows each canvas's rasterisation.
int CheckContrastFaces() {
  using platform::SystemScheme;
  std::vector<int> indexes;
  std::vector<COLORREF> scheme, saved;
  for (int index = 0; index <= COLOR_MENUBAR; ++index) {
    const auto colour = platform::HighContrastColor(SystemScheme::HighContrastBlack, index);
    if (colour && index != 25) {  // 25: no colour of the system's
      indexes.push_back(index);
      scheme.push_back(*colour);
      saved.push_back(GetSysColor(index));
    }
  }
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), scheme.data());
  platform::SetSimSystemScheme(SystemScheme::HighContrastBlack);
  platform::SetHighContrastSource(On);

  std::vector<DrawCase> cases;
  for (const button::ButtonLook& row : button::Looks())
    for (std::int32_t colorScheme : {button::SystemColors, button::CustomColors}) {
      for (int look = 0; look < 5; ++look) {
        const bool exact = row.shape != button::WindowShape::Ellipse;
        cases.push_back({"contrast-face-" + std::to_string(row.type) + "-scheme-" + std::to_string(colorScheme) + "-" +
                             kLooks[look],
                         exact, 75, 23, [type = row.type, colorScheme, look](platform::Canvas& c) {
                           DrawFace(c, type, colorScheme, look);
                         }});
      }
    }
  const int failures = RunCases(cases);

  platform::SetHighContrastSource(nullptr);
  platform::SetSimSystemScheme(SystemScheme::Classic);
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), saved.data());
  return failures;
}

}  // namespace mw::canvascheck
