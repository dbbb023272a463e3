// The nine events a button raises to the window that contains it. Arguments
// are passed by reference: the button acts on the values as the container's
// handler leaves them (a KeyDown handler that sets keyCode to 0 stops the
// space bar from pressing the button). Every handler does nothing by default.
#pragma once

#include <cstdint>

namespace mw::button {

// Mouse buttons (a bit each) and modifier keys as the events carry them.
constexpr std::int16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
constexpr std::int16_t kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

class ButtonEvents {
 public:
  virtual ~ButtonEvents() = default;

  virtual void Click() {}
  virtual void MouseDown(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/) {}
  virtual void MouseMove(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/) {}
  virtual void MouseUp(std::int16_t& /*button*/, std::int16_t& /*shift*/, float& /*x*/, float& /*y*/) {}
  virtual void KeyPress(std::int16_t& /*keyAscii*/) {}
  virtual void KeyDown(std::int16_t& /*keyCode*/, std::int16_t& /*shift*/) {}
  virtual void KeyUp(std::int16_t& /*keyCode*/, std::int16_t& /*shift*/) {}
  virtual void MouseOver() {}
  virtual void MouseOut() {}
};

}  // namespace mw::button
