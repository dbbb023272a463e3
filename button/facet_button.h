// facetButton: the program's own owner-drawn push button. It paints its whole
// face itself onto a persistent surface image (the canvas) through
// RedrawButton; property setters ask for repaints as they go.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "button/button_site.h"
#include "button/picture.h"
#include "button/property_bag.h"
#include "button/types.h"
#include "platform/canvas.h"

namespace mw::button {

using platform::Rect;
using platform::Rgb;

// The button's own settings (booleans as flags; stored as -1 and 0).
struct ButtonSettings {
  std::int32_t buttonType = 0, colorScheme = 0, picturePosition = 0, specialEffect = 0;
  OleColor backColor = 0, backOver = 0, foreColor = 0, foreOver = 0, maskColor = 0;
  bool useMaskColor = false, useGreyscale = false, handPointer = false, softBevel = false;
  bool showFocusRect = false, enabled = false, checkBoxBehaviour = false, value = false;
  PictureRef pictureNormal, pictureOver;
  std::string caption;
};

// Properties of the drawing surface (the button's own window).
struct SurfaceSettings {
  platform::FontSpec font;
  std::int16_t mousePointer = kPointerDefault;
  PictureRef mouseIcon = EmptyPicture();  // always an object, maybe empty
};

// Colours derived from the settings by ApplyColorScheme.
struct DerivedColors {
  Rgb faceColor = 0, lightColor = 0, highlightColor = 0, shadowColor = 0, darkShadowColor = 0;
  Rgb textColor = 0, textOverColor = 0, maskColorValue = 0, brightFaceColor = 0;
  Rgb hoverFrameColor = 0, hoverFillColor = 0;
};

// The system colours a button draws with while the desktop's high-contrast
// setting is on, whatever its type and colour scheme: the pairs the system
// keeps readable in every scheme.
struct ContrastColors {
  Rgb face = 0, text = 0;                  // button face, button text
  Rgb highlight = 0, highlightText = 0;    // hovered, pressed or checked
  Rgb grayText = 0;                        // a disabled caption
};

// State shared by painting and the window-event handlers.
struct PaintState {
  int buttonWidth = 0, buttonHeight = 0;
  std::uint8_t lastState = kStateUp;
  std::string lastCaption;
  bool redrawEnabled = true, isOver = false, hasFocus = false, captureBusy = false;
  bool highContrast = false;  // the desktop's high-contrast setting, as last read
  Rect captionRect, captionDownRect, focusRect;
  int captionWidth = 0, captionHeight = 0;
  std::uint8_t captionStyle = CaptionNormal;
  int pictureWidth = 0, pictureHeight = 0, pictureX = 0, pictureY = 0;
  char32_t accessKey = 0;  // a character, folded (button/access_key.h); 0: none
  platform::Region buttonRegion;
  std::optional<platform::PixelRows> background;  // captured parent pixels (Transparent)
};

// What the mouse and keyboard handlers remember between events.
struct InputState {
  std::uint8_t lastMouseButton = 0;  // of the last press: 1 left, 2 right, 4 middle
  std::uint8_t lastKeyCode = 0;      // of the last key that went down with the focus
  bool overTimer = false;            // OverTimer enabled
};

// Whether a picture key is stored when the button holds no picture object.
enum class PictureStored { Always, WhenThere };

// Empty when a setter accepted the value; otherwise why it was refused.
using Refusal = std::optional<std::string>;

// Loads a picture named in stored settings; null with `error` when it cannot.
using PictureLoader = std::function<PictureRef(const std::string& source, std::string& error)>;

struct LoadReport {
  std::vector<std::string> skipped;  // what could not be read, and why
};

class FacetButton {
 public:
  explicit FacetButton(platform::Canvas& surface, ButtonSite* site = nullptr);

  // --- creating and storing
  void InitProperties();  // a button newly placed in a window designer
  LoadReport ReadProperties(const PropertyBag& bag, const PictureLoader& loader = {});
  void WriteProperties(PropertyBag& bag) const;
  // Every stored key in its order, as the program names it ("BTYPE"), the
  // pictures' keys too, which are written only while there is a picture.
  std::vector<std::string_view> StoredKeyNames() const;

  // --- properties
  std::int32_t ButtonType() const { return s_.buttonType; }
  void SetButtonType(std::int32_t value);
  std::int32_t ColorScheme() const { return s_.colorScheme; }
  void SetColorScheme(std::int32_t value);
  std::int32_t PicturePosition() const { return s_.picturePosition; }
  void SetPicturePosition(std::int32_t value);
  std::int32_t SpecialEffect() const { return s_.specialEffect; }
  void SetSpecialEffect(std::int32_t value);
  OleColor BackColor() const { return s_.backColor; }
  void SetBackColor(OleColor value);
  OleColor BackOver() const { return s_.backOver; }
  void SetBackOver(OleColor value);
  OleColor ForeColor() const { return s_.foreColor; }
  void SetForeColor(OleColor value);
  OleColor ForeOver() const { return s_.foreOver; }
  void SetForeOver(OleColor value);
  OleColor MaskColor() const { return s_.maskColor; }
  void SetMaskColor(OleColor value);
  std::string Caption() const { return s_.caption; }
  void SetCaption(std::string value);
  bool Enabled() const { return s_.enabled; }
  void SetEnabled(bool value);
  const platform::FontSpec& Font() const { return surface_.font; }
  void SetFont(const platform::FontSpec& font);
  bool FontBold() const { return surface_.font.Bold(); }
  void SetFontBold(bool value);
  bool FontItalic() const { return surface_.font.italic; }
  void SetFontItalic(bool value);
  bool FontUnderline() const { return surface_.font.underline; }
  void SetFontUnderline(bool value);
  std::int16_t FontSize() const;
  void SetFontSize(std::int16_t points);
  std::string FontName() const { return surface_.font.name; }
  void SetFontName(std::string name);
  bool ShowFocusRect() const { return s_.showFocusRect; }
  void SetShowFocusRect(bool value);
  std::int16_t MousePointer() const { return surface_.mousePointer; }
  Refusal SetMousePointer(std::int64_t value);  // outside the 16-bit range: refused
  PictureRef MouseIcon() const { return surface_.mouseIcon; }
  void SetMouseIcon(PictureRef icon);
  bool HandPointer() const { return s_.handPointer; }
  void SetHandPointer(bool value);
  bool SoftBevel() const { return s_.softBevel; }
  void SetSoftBevel(bool value);
  PictureRef PictureNormal() const { return s_.pictureNormal; }
  void SetPictureNormal(PictureRef picture);
  PictureRef PictureOver() const { return s_.pictureOver; }
  void SetPictureOver(PictureRef picture);
  bool UseMaskColor() const { return s_.useMaskColor; }
  void SetUseMaskColor(bool value);
  bool UseGreyscale() const { return s_.useGreyscale; }
  void SetUseGreyscale(bool value);
  bool CheckBoxBehaviour() const { return s_.checkBoxBehaviour; }
  void SetCheckBoxBehaviour(bool value);
  bool Value() const { return s_.value; }
  void SetValue(bool value);
  std::uintptr_t hWnd() const { return site_->WindowHandle(); }
  static std::string Version() { return "2.0.6"; }

  // --- methods
  void DisableRefresh();
  void Refresh();

  // --- events of the button's own window
  void Resize(int width, int height);  // the client size changed
  void Show();
  void Hide();
  void OnCreated();
  void OnDestroyed();
  void OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y);
  void OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y);
  void OnClick();     // a press and release on the button
  void OnDblClick();  // the second press of a double click
  void OnKeyDown(std::int16_t keyCode, std::int16_t shift);
  void OnKeyPress(std::int16_t keyAscii);
  void OnKeyUp(std::int16_t keyCode, std::int16_t shift);
  void OnAccessKey();  // the access key pressed with Alt
  // The window system took the mouse capture away in the middle of a press:
  // the button comes up, without an event.
  void OnCaptureLost();
  // Whether a character typed with Alt is this button's access key.
  bool IsAccessKeyOf(char32_t typed) const;
  // The scale of the button's window changed and it was sized anew: its font
  // is made again for the canvas's new scale, then the resize steps run.
  void OnScaleChanged(int width, int height);
  void OnGotFocus();
  void OnLostFocus();
  void OnAmbientChanged();  // the container changed an ambient property
  void OnOverTimer();       // a tick of OverTimer
  bool IsMouseOverButton() const { return site_->PointerOverWindow(); }

  // --- colours
  void ApplyColorScheme();
  // Reads the desktop's high-contrast setting and, while it is on, the
  // colours of its pairs; true when it is on now or was on before (the
  // face follows the system's colours then, whatever the colour scheme).
  bool ReadHighContrast();
  const ContrastColors& ContrastPairs() const { return hc_; }
  Rgb ShiftColor(Rgb colour, int amount, bool proportionalBlue = false) const;

  // --- painting engine
  void RedrawButton(std::uint8_t state, bool force);
  void DrawRectangle(int x, int y, int width, int height, Rgb colour, bool frameOnly);
  void DrawOval(int x, int y, int width, int height, Rgb outline, Rgb fill);
  void DrawLine(int x1, int y1, int x2, int y2, Rgb colour);
  void PutPixel(int x, int y, Rgb colour);
  void DrawBevel(Rgb c1, Rgb c2, Rgb c3, Rgb c4, int offset, bool outerOnly);
  // Vertical gradient from `base` over `span` shades, top-down or bottom-up.
  void DrawGradient(Rgb base, int span, bool proportionalBlue, bool bottomUp);
  void DrawFocusFrame();
  void LayoutCaption();
  void DrawCaption(std::uint8_t style);
  void DrawCaptionEffect(const Rect& rect);
  void SetAccessKey();
  // Pieces the faces share: the caption in its up or hover style, the four
  // pixels one in from the corners, the caption text in one colour.
  void DrawCaptionUp() { DrawCaption(st_.isOver ? CaptionHover : CaptionNormal); }
  void DrawCornerPixels(Rgb colour);
  void DrawText(const Rect& rect, Rgb colour);
  // The container shows this button as its default button.
  bool MarkedDefault() const { return site_->DisplayAsDefault(); }

  // --- pictures
  void MeasurePicture();
  void LayoutPicture();
  void DrawPictures(int pictureState);
  void DrawPictureEffect(int offset, const PictureRef& picture);
  void DrawPictureBits(int x, int y, int width, int height, const PictureRef& picture, Rgb maskColour,
                       std::int64_t solidColour, bool skipLight, bool greyscale, bool blend);

  // --- shape
  void MakeButtonRegion();
  void CaptureBackground();

  // --- state, for the painting of faces and the event handlers
  const ButtonSettings& Settings() const { return s_; }
  const DerivedColors& Colors() const { return c_; }
  DerivedColors& Colors() { return c_; }
  PaintState& State() { return st_; }
  const PaintState& State() const { return st_; }
  const InputState& Input() const { return in_; }
  platform::Canvas& Surface() { return canvas_; }

 private:
  // Every stored key in its order, with its type, its default and the
  // property that holds it (persistence.cpp): reading, writing and the list
  // of known keys all walk it. Self is FacetButton, or const for writing.
  template <class Self, class Keys>
  static void StoredKeys(Self& button, Keys& keys);

  void Report(std::string_view key) { site_->PropertyChanged(key); }
  void Repaint() { RedrawButton(st_.lastState, true); }
  void RepaintUp() { RedrawButton(kStateUp, true); }
  void ApplyFont(const platform::FontSpec& font);
  void ChangeFont(const platform::FontSpec& font);
  void ApplyPointer();
  template <class T>
  void SetColorSource(T ButtonSettings::*field, T value, std::string_view key);

  // The face of the type's look (looks.h), after the face colour fill.
  void DrawFace(FaceLook look);
  // Under high contrast, in place of the face and the pictures: one flat
  // face in the system's pairs, in the type's window shape (high_contrast.cpp).
  void DrawContrastFace(std::uint8_t state);
  void DrawContrastPicture(bool lit, bool down);
  void ClickSteps(bool forceRepaint);
  void SetOverTimer(bool enabled);
  bool HasPicture() const { return s_.pictureNormal && !s_.pictureNormal->Empty(); }

  platform::Canvas& canvas_;
  ButtonSite defaultSite_;
  ButtonSite* site_;
  ButtonSettings s_;
  SurfaceSettings surface_;
  DerivedColors c_;
  ContrastColors hc_;
  PaintState st_;
  InputState in_;
};

}  // namespace mw::button
