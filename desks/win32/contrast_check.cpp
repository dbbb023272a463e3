// melowisp-contrast-check.exe: the program's Windows code under the system's
// high-contrast setting, checked under Wine or Windows. Wine reports the
// setting off whatever is done (SPI_GETHIGHCONTRAST answers without the
// flag, and SPI_SETHIGHCONTRAST is refused), so the check stands in for the
// system's answer and sets the black scheme's colours itself. The Windows
// desktop makes a main window with the Copy button (its stored settings) and
// the title field, as the program does:
// - what the system reports is printed, not checked;
// - with the setting off, the button's face is shaded and the field's text is
//   in the active caption's colour;
// - told of the change (WM_SYSCOLORCHANGE), the button's window shows one
//   flat face in the scheme's button face and text, as the software canvas
//   draws it pixel for pixel outside the caption (the system's font may be
//   smoothed), and the field's text is in the button text's colour;
// - told again with the setting off, both are as they were.
// Prints one line a check and ends with the number that failed.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/property_bag.h"
#include "desks/win32/check_run.h"
#include "platform/sim/canvas/soft_canvas.h"
#include "platform/win32/facet_button_window.h"
#include "platform/win32/gdi/system_contrast.h"
#include "platform/win32/gdi/window_pixels.h"
#include "platform/win32/win32_desktop.h"
#include "windows/layout.h"
#include "windows/stored_buttons.h"

namespace {

using mw::desk::Check;
using mw::platform::Hwnd;
using mw::platform::PixelRows;
using mw::platform::Rgb;

bool contrastOn = false;

std::string Hex(Rgb colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
  return text;
}

bool StandIn() { return contrastOn; }

mw::platform::LResult MainProc(Hwnd hwnd, std::uint32_t msg, mw::platform::WParam w, mw::platform::LParam l) {
  return mw::platform::Desk().DefWindowProc(hwnd, msg, w, l);
}

// What the windows were told is done and painted.
void Pump() { mw::desk::Pump(100); }

// The system is told of a change of its colours: every top-level window,
// and the program's window passes it on to its controls.
void TellOfTheChange(HWND main, HWND button) {
  SendMessageW(main, WM_SYSCOLORCHANGE, 0, 0);
  SendMessageW(button, WM_SYSCOLORCHANGE, 0, 0);
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
}

// The colour the main window gives the title field's text.
Rgb FieldTextColour(HWND main, HWND field) {
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
  const Rgb colour = GetTextColor(dc) & 0xFFFFFFu;
  DeleteDC(dc);
  return colour;
}

bool Inside(const mw::platform::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The colours of the button's window within its shape, outside its caption
// (whose font the system may smooth) or within it.
std::set<Rgb> ColoursOf(const PixelRows& face, const mw::button::FacetButton& shown, bool caption) {
  std::set<Rgb> colours;
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x)
      if (shown.State().buttonRegion.Contains(x, y) && Inside(shown.State().captionRect, x, y) == caption)
        colours.insert(face.Get(x, y));
  return colours;
}

// The same button on the software canvas, in the simulated desktop's black
// scheme: the pixels outside both canvases' captions that differ.
int DifferencesFromTheSoftwareCanvas(const PixelRows& face, const mw::button::FacetButton& shown) {
  mw::platform::SetSimSystemScheme(mw::platform::SystemScheme::HighContrastBlack);
  mw::platform::SoftCanvas canvas;
  mw::button::FacetButton soft(canvas);
  std::vector<std::string> problems;
  soft.ReadProperties(mw::button::ParseBag(std::string(mw::StoredButtonSettings("main-copy")), problems));
  soft.Resize(face.width, face.height);
  soft.Show();
  mw::platform::SetSimSystemScheme(mw::platform::SystemScheme::Classic);
  int differ = 0;
  for (int y = 0; y < face.height; ++y)
    for (int x = 0; x < face.width; ++x) {
      if (!shown.State().buttonRegion.Contains(x, y)) continue;
      if (Inside(shown.State().captionRect, x, y) || Inside(soft.State().captionRect, x, y)) continue;
      differ += face.Get(x, y) != canvas.GetPixel(x, y);
    }
  return differ;
}

}  // namespace

int main() {
  using namespace mw;
  {
    HIGHCONTRASTW hc{};
    hc.cbSize = sizeof hc;
    const BOOL asked = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0);
    std::printf("the system reports high contrast: %s\n",
                !asked ? "nothing (the call failed)" : (hc.dwFlags & HCF_HIGHCONTRASTON) ? "on" : "off");
  }

  // The black scheme's colours, put back at the end.
  std::vector<int> indexes;
  std::vector<COLORREF> scheme, saved;
  for (int index = 0; index <= COLOR_MENUBAR; ++index) {
    const auto colour = platform::HighContrastColor(platform::SystemScheme::HighContrastBlack, index);
    if (colour && index != 25) {  // 25: no colour of the system's
      indexes.push_back(index);
      scheme.push_back(*colour);
      saved.push_back(GetSysColor(index));
    }
  }
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), scheme.data());
  platform::SetHighContrastSource(StandIn);

  win32::Win32Desktop desktop;
  platform::SetDesk(&desktop);
  const Hwnd main = desktop.CreateMainWindow("Melowisp", 3855, 1620, MainProc);
  const Hwnd copy = desktop.CreateControl(
      main, {platform::ControlKind::Button, kCopyId, 64, 72, 57, 25, "Copy", false,
             std::string(StoredButtonSettings("main-copy"))});
  const Hwnd title = desktop.CreateControl(
      main, {platform::ControlKind::ClickableField, kText2Id, 16, 32, 225, 13, "Artist - Song", true, ""});
  desktop.ShowWindow(main, true);
  HWND mainWindow = reinterpret_cast<HWND>(main), button = reinterpret_cast<HWND>(copy),
       field = reinterpret_cast<HWND>(title);
  const button::FacetButton* shown = win32::FacetButtonOf(button);
  if (!main || !shown || !field) {
    std::printf("FAIL the windows could not be made\n");
    return 1;
  }
  SetFocus(mainWindow);
  Pump();
  RECT client;
  GetClientRect(button, &client);
  auto face = [&] { return platform::CopyWindowPixels(button, 0, 0, client.right, client.bottom); };
  const Rgb buttonFace = GetSysColor(COLOR_BTNFACE) & 0xFFFFFFu, buttonText = GetSysColor(COLOR_BTNTEXT) & 0xFFFFFFu;
  const Rgb activeCaption = GetSysColor(COLOR_ACTIVECAPTION) & 0xFFFFFFu;

  const PixelRows usual = face();
  const std::set<Rgb> shaded = ColoursOf(usual, *shown, false);
  Check(shaded.size() > 3, "setting off: the face is shaded (" + std::to_string(shaded.size()) + " colours)");
  Check(FieldTextColour(mainWindow, field) == activeCaption,
        "setting off: the title field in the active caption's colour (" + Hex(FieldTextColour(mainWindow, field)) +
            ")");

  contrastOn = true;
  TellOfTheChange(mainWindow, button);
  const PixelRows flat = face();
  const std::set<Rgb> colours = ColoursOf(flat, *shown, false);
  Check(colours == std::set<Rgb>{buttonFace, buttonText},
        "setting on: the face and frame in the button face and text alone (" + std::to_string(colours.size()) +
            " colours)");
  Check(ColoursOf(flat, *shown, true).contains(buttonText), "setting on: the caption in the button text's colour");
  const int differ = DifferencesFromTheSoftwareCanvas(flat, *shown);
  Check(differ == 0, "setting on: the face as the software canvas draws it outside the caption (" +
                         std::to_string(differ) + " pixels differ)");
  Check(FieldTextColour(mainWindow, field) == buttonText,
        "setting on: the title field in the button text's colour (" + Hex(FieldTextColour(mainWindow, field)) + ")");

  contrastOn = false;
  TellOfTheChange(mainWindow, button);
  Check(face().bytes == usual.bytes, "setting off again: the face as it was");
  Check(FieldTextColour(mainWindow, field) == activeCaption, "setting off again: the title field as it was");

  desktop.DestroyWindow(main);
  platform::SetDesk(nullptr);
  platform::SetHighContrastSource(nullptr);
  SetSysColors(static_cast<int>(indexes.size()), indexes.data(), saved.data());
  std::printf("%d check(s) failed\n", mw::desk::Failures());
  return mw::desk::Failures() == 0 ? 0 : 1;
}
