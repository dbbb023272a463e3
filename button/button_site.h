// What the button asks of the window that contains it. Every method has a
// harmless default, so a button can live without a container (in tests, or
// before it is placed): no designer, no change notices, the desktop's own
// colours and font.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "button/picture.h"
#include "button/types.h"
#include "platform/canvas.h"

namespace mw::button {

class ButtonSite {
 public:
  virtual ~ButtonSite() = default;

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
  // The parent's client pixels under the button (width x height), as the
  // parent looks without the button; nullopt when they cannot be had.
  virtual std::optional<platform::PixelRows> ParentPixels(int /*width*/, int /*height*/) { return std::nullopt; }
};

}  // namespace mw::button
