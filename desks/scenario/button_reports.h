// What the standalone button reports on both desktops' stages, written once:
// each event it raises as "event NAME ARGS", each change of the look it
// shows as "face up|hover|down|disabled", and each move of the keyboard focus
// away from it by the arrow keys as "focus next control|previous control".
//
// EventReports<Events> is Events (button::ButtonEvents or a class derived
// from it, such as the button's site) with the nine events reported.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "button/button_events.h"
#include "button/facet_button.h"
#include "desks/standins/chat_client.h"

namespace mw::scenario {

// "1 0 12 7": a mouse event's button, modifiers and point.
std::string MouseEventArgs(std::int16_t button, std::int16_t shift, float x, float y);

// The look the button shows now.
std::string FaceOf(const button::FacetButton& button);

template <class Events>
class EventReports : public Events {
 public:
  explicit EventReports(standins::Reporter report) : report_(std::move(report)) {}

  void Click() override { report_("event", "Click"); }
  void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    report_("event", "MouseDown " + MouseEventArgs(b, s, x, y));
  }
  void MouseMove(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    report_("event", "MouseMove " + MouseEventArgs(b, s, x, y));
  }
  void MouseUp(std::int16_t& b, std::int16_t& s, float& x, float& y) override {
    report_("event", "MouseUp " + MouseEventArgs(b, s, x, y));
  }
  void KeyPress(std::int16_t& k) override { report_("event", "KeyPress " + std::to_string(k)); }
  void KeyDown(std::int16_t& k, std::int16_t& s) override {
    report_("event", "KeyDown " + std::to_string(k) + " " + std::to_string(s));
  }
  void KeyUp(std::int16_t& k, std::int16_t& s) override {
    report_("event", "KeyUp " + std::to_string(k) + " " + std::to_string(s));
  }
  void MouseOver() override { report_("event", "MouseOver"); }
  void MouseOut() override { report_("event", "MouseOut"); }

  // Reports the button's face when it is not the one last reported.
  void ReportFace(const button::FacetButton& button) {
    const std::string face = FaceOf(button);
    if (face == shownFace_) return;
    shownFace_ = face;
    report_("face", face);
  }
  void ReportFocusMove(bool forward) { report_("focus", forward ? "next control" : "previous control"); }

 private:
  standins::Reporter report_;
  std::string shownFace_;
};

}  // namespace mw::scenario
