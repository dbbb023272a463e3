// What the button asks of the window that contains it, and where its events
// go (ButtonEvents). Every method has a
// harmless default, so a button can live without a container (in tests, or
// before it is placed): no designer, no change notices, the desktop's own
// colours and font.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "button/button_events.h"
#include "button/picture.h"
#include "button/types.h"
#include "platform/canvas.h"

namespace mw::button {

class ButtonSite : public ButtonEvents {
 public:

  // A stored setting changed (the key it is stored under).
  virtual void PropertyChanged(std::string_view /*key*/) {}
  // False while the button is shown in a window designer.
  virtual bool UserMode() const { return true; }
  // The container marks the button as its default button.
  virtual bool DisplayAsDefault() const { return false; }
  // The name and font the container gives a newly placed button.
  virtual std::string AmbientName() const { return "facetButton1"; }
  virtual platform::FontSpec AmbientFont() const { return {}; }
  // The colours of the parent window's drawing surface (OLE colours).
  virtual OleColor ContainerBackColor() const { return 0x80000000u | kColorBtnFace; }
  virtual OleColor ContainerForeColor() const { return 0x80000000u | kColorBtnText; }
  virtual int ScreenDpi() const { return 96; }
  // The handle of the button's own window (0 without one).
  virtual std::uintptr_t WindowHandle() const { return 0; }

  // The button's window: enabled state, mouse pointer, shape, height.
  virtual void EnableWindow(bool /*enable*/) {}
  virtual void SetPointer(std::int16_t /*pointer*/, const PictureRef& /*icon*/) {}
  virtual void SetShape(const platform::Region& /*shape*/) {}
  virtual void SetButtonHeight(int /*height*/) {}
  // Lets all pending events run.
  virtual void PumpEvents() {}
  // OverTimer, the button's hover timer (every 3 ms while the mouse is over
  // it): the container calls FacetButton::OnOverTimer at each tick.
  virtual void SetOverTimer(bool /*enabled*/) {}
  // Whether the window under the mouse pointer is the button's own (its
  // shape bounds it; a window on top of it or a child of it is not).
  virtual bool PointerOverWindow() const { return false; }
  // The release of the mouse comes back to the button's window.
  virtual void CaptureMouse() {}
  // Moves the keyboard focus to the next (or previous) control in the
  // tab order of the button's window.
  virtual void MoveFocus(bool /*forward*/) {}
  // The button's surface changed: the changed part of its window must reach
  // the screen, as the window system shows it at the window's next paint.
  virtual void SurfaceChanged() {}
  // Puts the button's surface on the screen now.
  virtual void RefreshSurface() {}
  // The parent's client pixels under the button (width x height), as the
  // parent looks without the button; nullopt when they cannot be had.
  virtual std::optional<platform::PixelRows> ParentPixels(int /*width*/, int /*height*/) { return std::nullopt; }
};

}  // namespace mw::button
