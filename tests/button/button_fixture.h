// A button on a software canvas, with a container that records what the
// button tells it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace mw::button::testing {

// Records everything the button tells its container, and answers its questions from public fields
// that a test sets.
class RecordingSite : public ButtonSite {
 public:
  void PropertyChanged(std::string_view key) override { reports.emplace_back(key); }
  bool UserMode() const override { return userMode; }
  bool DisplayAsDefault() const override { return displayAsDefault; }
  void EnableWindow(bool enable) override { windowEnabled = enable; }
  void SetPointer(std::int16_t p, const PictureRef& icon) override {
    pointer = p;
    pointerIcon = icon;
  }
  void SetShape(const platform::Region& region) override { shape = region; }
  void SetButtonHeight(int h) override { heights.push_back(h); }
  // Without a parent image there are no parent pixels. With one, copies its top-left w by h pixels
  // row by row.
  std::optional<platform::PixelRows> ParentPixels(int w, int h) override {
    if (!parent) return std::nullopt;
    platform::PixelRows rows(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rows.Put(x, y, parent->At(x, y));
    return rows;
  }

  // Events, each as "NAME ARGS"; handlers may change the arguments.
  void Click() override {
    events.push_back("Click");
    if (onClick) onClick();
  }
  // The handler runs before recording, so any change it makes to the button number shows in the
  // recorded event.
  void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    if (onMouseDown) onMouseDown(b);
    events.push_back(Mouse("MouseDown", b, s, x, y));
  }
  void MouseMove(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    events.push_back(Mouse("MouseMove", b, s, x, y));
  }
  void MouseUp(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    events.push_back(Mouse("MouseUp", b, s, x, y));
  }
  void KeyPress(std::int16_t& k) override { events.push_back("KeyPress " + std::to_string(k)); }
  // The handler may change the key code before the event is recorded.
  void KeyDown(std::int16_t& k, std::int16_t& s) override {
    if (onKeyDown) onKeyDown(k);
    events.push_back("KeyDown " + std::to_string(k) + " " + std::to_string(s));
  }
  void KeyUp(std::int16_t& k, std::int16_t& s) override {
    events.push_back("KeyUp " + std::to_string(k) + " " + std::to_string(s));
  }
  void MouseOver() override { events.push_back("MouseOver"); }
  void MouseOut() override { events.push_back("MouseOut"); }
  // MouseDown with button 1, shift 0 at 10,5 records "MouseDown 1 0 10 5".
  static std::string Mouse(const char* name, std::int16_t b, std::int16_t s, float x, float y) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %d %d %g %g", name, b, s, static_cast<double>(x), static_cast<double>(y));
    return text;
  }

  // Window services for the mouse and keyboard.
  void SetOverTimer(bool enabled) override { overTimer = enabled; }
  bool PointerOverWindow() const override { return pointerOver; }
  // Counts the calls, so a test can check how many times capture was asked for.
  void CaptureMouse() override { ++captures; }
  void MoveFocus(bool forward) override { events.push_back(forward ? "focus forward" : "focus backward"); }
  void RefreshSurface() override {
    if (onRefreshSurface) onRefreshSurface();
  }

  std::vector<std::string> events;
  std::function<void()> onClick, onRefreshSurface;
  std::function<void(std::int16_t&)> onMouseDown, onKeyDown;
  bool overTimer = false, pointerOver = false;
  int captures = 0;

  std::vector<std::string> reports;
  bool userMode = true;
  bool displayAsDefault = false;
  bool windowEnabled = true;
  std::int16_t pointer = -1;
  PictureRef pointerIcon;
  platform::Region shape;
  std::vector<int> heights;
  const platform::Image* parent = nullptr;
};

// A shown, newly created button of the given size.
struct ButtonOnCanvas {
  // Canvas and site are declared before button, so they exist when the button is given them.
  // Reports are cleared last, so a test sees only reports made after setup.
  explicit ButtonOnCanvas(int w = 75, int h = 23) : button(canvas, &site) {
    button.InitProperties();
    button.Resize(w, h);
    button.Show();
    site.reports.clear();
  }
  platform::Rgb Pixel(int x, int y) const { return canvas.GetPixel(x, y); }

  platform::SoftCanvas canvas;
  RecordingSite site;
  FacetButton button;
};

// A picture from rows of letters, one letter a pixel, through a colour key.
inline PictureRef PictureFromRows(const std::vector<std::string>& rows,
                                  const std::vector<std::pair<char, platform::Rgb>>& key) {
  // The width comes from the first row. Each pixel takes the colour of its letter in the key. A
  // letter missing from the key leaves the image's initial pixel.
  platform::Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (const auto& [letter, colour] : key)
        if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == letter) image.Set(x, y, colour);
  return MakePicture(std::move(image), "test picture");
}

}  // namespace mw::button::testing
