// Property setters, creation and the two public methods. Each setter stores
// its value, asks for what the new value needs (colours, layout, repaint) and
// ends by reporting the stored key to the container.
#include <cmath>
#include <limits>

#include "button/facet_button.h"
#include "button/hand_cursor.h"
#include "button/looks.h"

namespace mw::button {

FacetButton::FacetButton(platform::Canvas& surface, ButtonSite* site)
    : canvas_(surface), site_(site ? site : &defaultSite_) {
  canvas_.SetFont(surface_.font);
}

void FacetButton::InitProperties() {
  // Only these three flags start true; every other setting keeps its default.
  s_.enabled = s_.showFocusRect = s_.useMaskColor = true;
  s_.caption = site_->AmbientName();
  ApplyFont(site_->AmbientFont());
  s_.buttonType = kDefaultButtonType;
  s_.colorScheme = SystemColors;
  // The colour scheme is derived before c_.faceColor and c_.textColor are copied into the
  // settings, because those values come from the derivation. Initialising sends no reports.
  ApplyColorScheme();
  s_.backColor = s_.backOver = c_.faceColor;
  s_.maskColor = 0xC0C0C0;
  s_.foreColor = s_.foreOver = c_.textColor;
  LayoutCaption();
}

// The settings the derived colours come from: store, derive, repaint, report.
template <class T>
void FacetButton::SetColorSource(T ButtonSettings::*field, T value, std::string_view key) {
  // The derived colours in c_ are recomputed from the new setting before the repaint uses them.
  s_.*field = value;
  ApplyColorScheme();
  Repaint();
  Report(key);
}

// While the button is being designed, the hover colours follow the plain ones.
void FacetButton::SetBackColor(OleColor value) {
  // The hover colour is written before SetColorSource, so a single ApplyColorScheme sees both
  // colours. Only "BCOL" is reported.
  if (!site_->UserMode()) s_.backOver = value;
  SetColorSource(&ButtonSettings::backColor, value, "BCOL");
}

void FacetButton::SetBackOver(OleColor value) { SetColorSource(&ButtonSettings::backOver, value, "BCOLO"); }

void FacetButton::SetForeColor(OleColor value) {
  if (!site_->UserMode()) s_.foreOver = value;
  SetColorSource(&ButtonSettings::foreColor, value, "FCOL");
}

void FacetButton::SetForeOver(OleColor value) { SetColorSource(&ButtonSettings::foreOver, value, "FCOLO"); }

void FacetButton::SetMaskColor(OleColor value) { SetColorSource(&ButtonSettings::maskColor, value, "MCOL"); }

void FacetButton::SetButtonType(std::int32_t value) {
  s_.buttonType = value;
  const ButtonLook& look = LookOf(value);
  // Looks that are bold in design mode switch the font to weight 700 without reporting "FONT".
  // Otherwise, see-through looks take a new copy of the background, but only while redrawing is
  // allowed.
  if (look.boldInDesign && !site_->UserMode()) {
    platform::FontSpec bold = surface_.font;
    bold.weight = 700;
    ApplyFont(bold);
  } else if (look.seeThrough && st_.redrawEnabled) {
    CaptureBackground();
  }
  // Resizing to the current size lays the button out again, rebuilds its window shape and redraws
  // it for the new look.
  Resize(st_.buttonWidth, st_.buttonHeight);
  Report("BTYPE");
}

void FacetButton::SetCaption(std::string value) {
  s_.caption = std::move(value);
  // The access key is taken from the new caption before the caption is laid out.
  SetAccessKey();
  LayoutCaption();
  RepaintUp();
  Report("TX");
}

void FacetButton::SetEnabled(bool value) {
  s_.enabled = value;
  RepaintUp();
  // The window is enabled or disabled after the face is repainted.
  site_->EnableWindow(value);
  Report("ENAB");
}

void FacetButton::ApplyFont(const platform::FontSpec& font) {
  surface_.font = font;
  canvas_.SetFont(font);
}

// Every change of the font lays the caption out again and repaints; only the
// whole font is a stored key of its own.
void FacetButton::ChangeFont(const platform::FontSpec& font) {
  ApplyFont(font);
  LayoutCaption();
  RepaintUp();
}

void FacetButton::SetFont(const platform::FontSpec& font) {
  // Only the whole font is reported. The bold, italic, underline, size and name setters below
  // change one field and report nothing.
  ChangeFont(font);
  Report("FONT");
}

void FacetButton::SetFontBold(bool value) {
  platform::FontSpec f = surface_.font;
  f.weight = value ? 700 : 400;
  ChangeFont(f);
}

void FacetButton::SetFontItalic(bool value) {
  platform::FontSpec f = surface_.font;
  f.italic = value;
  ChangeFont(f);
}

void FacetButton::SetFontUnderline(bool value) {
  platform::FontSpec f = surface_.font;
  f.underline = value;
  ChangeFont(f);
}

std::int16_t FacetButton::FontSize() const {
  // The stored size is fractional and is rounded to nearest-even by default: 10.5 gives 10.
  return static_cast<std::int16_t>(std::nearbyint(surface_.font.size));
}

void FacetButton::SetFontSize(std::int16_t points) {
  platform::FontSpec f = surface_.font;
  f.size = points;
  ChangeFont(f);
}

void FacetButton::SetFontName(std::string name) {
  platform::FontSpec f = surface_.font;
  f.name = std::move(name);
  ChangeFont(f);
}

void FacetButton::SetColorScheme(std::int32_t value) {
  s_.colorScheme = value;
  ApplyColorScheme();
  RepaintUp();
  Report("COLTYPE");
}

void FacetButton::SetShowFocusRect(bool value) {
  s_.showFocusRect = value;
  Repaint();
  Report("FOCUSR");
}

void FacetButton::ApplyPointer() { site_->SetPointer(surface_.mousePointer, surface_.mouseIcon); }

Refusal FacetButton::SetMousePointer(std::int64_t value) {
  // Values outside the 16-bit range are refused with a message, and the pointer, the report and
  // the stored setting are left unchanged.
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return "MousePointer " + std::to_string(value) + " is outside -32768..32767; the pointer stays " +
           std::to_string(surface_.mousePointer);
  }
  surface_.mousePointer = static_cast<std::int16_t>(value);
  ApplyPointer();
  Report("MPTR");
  return std::nullopt;
}

void FacetButton::SetMouseIcon(PictureRef icon) {
  // A null icon is replaced by the shared empty picture, so mouseIcon never holds null from here.
  surface_.mouseIcon = icon ? std::move(icon) : EmptyPicture();
  ApplyPointer();
  Report("MICON");
}

void FacetButton::SetHandPointer(bool value) {
  s_.handPointer = value;
  // The hand is drawn by the program itself, so this never fails.
  surface_.mouseIcon = value ? HandCursor() : EmptyPicture();
  // Turning the hand off restores the arrow pointer and the empty icon, whatever pointer was set
  // before.
  surface_.mousePointer = value ? kPointerCustom : kPointerArrow;
  ApplyPointer();
  Report("HAND");
}

// It goes through SetColorSource so the derived colours are recomputed for the new bevel.
void FacetButton::SetSoftBevel(bool value) { SetColorSource(&ButtonSettings::softBevel, value, "SOFT"); }

void FacetButton::SetPictureNormal(PictureRef picture) {
  s_.pictureNormal = std::move(picture);
  // The pixel sides in st_ are updated before the caption is laid out again.
  MeasurePicture();
  LayoutCaption();
  Repaint();
  Report("PICN");
}

void FacetButton::SetPictureOver(PictureRef picture) {
  s_.pictureOver = std::move(picture);
  // The over picture is drawn only while the pointer is over the button, so other states need no
  // repaint.
  if (st_.isOver) Repaint();
  Report("PICO");
}

void FacetButton::SetPicturePosition(std::int32_t value) {
  s_.picturePosition = value;
  // Here the report is sent before the layout and the repaint, unlike the other setters.
  Report("PICPOS");
  LayoutCaption();
  Repaint();
}

void FacetButton::SetUseMaskColor(bool value) {
  s_.useMaskColor = value;
  if (HasPicture()) Repaint();
  Report("UMCOL");
}

void FacetButton::SetUseGreyscale(bool value) {
  s_.useGreyscale = value;
  if (HasPicture()) Repaint();
  Report("NGREY");
}

void FacetButton::SetSpecialEffect(std::int32_t value) {
  s_.specialEffect = value;
  Repaint();
  Report("FX");
}

void FacetButton::SetCheckBoxBehaviour(bool value) {
  s_.checkBoxBehaviour = value;
  Repaint();
  Report("CHECK");
}

void FacetButton::SetValue(bool value) {
  s_.value = value;
  // The value only shows in check-box mode, where RedrawButton draws a true value as pressed.
  if (s_.checkBoxBehaviour) RepaintUp();
  Report("VALUE");
}

// Painting stays off until Refresh or Show turns it back on.
void FacetButton::DisableRefresh() { st_.redrawEnabled = false; }

void FacetButton::Refresh() {
  // The background capture, colours and layout are all brought up to date before painting is
  // turned back on, so the first repaint uses fresh state.
  if (LookOf(s_.buttonType).seeThrough) CaptureBackground();
  ApplyColorScheme();
  LayoutCaption();
  st_.redrawEnabled = true;
  Repaint();
}

}  // namespace mw::button
