#include "windows/layout.h"

#include "windows/form1.h"
#include "windows/stored_buttons.h"
#include "windows/form2.h"

namespace mw {

using platform::ControlKind;
using platform::Desk;

bool FindControlByName(std::string_view name, ControlRef* ref) {
  struct Named {
    std::string_view name;
    ControlRef ref;
  };
  static constexpr Named kControls[] = {
      {"Auto", {false, kAutoId, true}},       {"Copy", {false, kCopyId, true}},
      {"Edit", {false, kEditId, true}},       {"Help", {false, kHelpId, true}},
      {"Title", {false, kText2Id, false}},    {"SetPost", {true, kSetPostId, true}},
      {"Cancel", {true, kCancelId, true}},    {"Stat", {true, kStatFieldId, false}},
      {"Initial", {true, kInitialFieldId, false}}, {"Song", {true, kSongFieldId, false}},
  };
  for (const Named& n : kControls) {
    if (n.name == name) {
      *ref = n.ref;
      return true;
    }
  }
  return false;
}

int TwipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

namespace {

struct Place {
  ControlKind kind;
  int id;
  int left, top, width, height;  // twips, in the window's client area
  const char* text;
  bool captionColour = false;
  const char* storedButton = nullptr;  // the name of a button's stored settings
};

platform::Hwnd Create(platform::Hwnd window, const Place& p, int dpi) {
  platform::ControlSpec spec{p.kind,
                             p.id,
                             TwipsToPixels(p.left, dpi),
                             TwipsToPixels(p.top, dpi),
                             TwipsToPixels(p.width, dpi),
                             TwipsToPixels(p.height, dpi),
                             p.text,
                             p.captionColour,
                             p.storedButton ? std::string(StoredButtonSettings(p.storedButton)) : std::string()};
  return Desk().CreateControl(window, spec);
}

}  // namespace

// Fields inside a frame stand 120 twips right of the frame's left edge; the
// places below are already in the window's client area.
void BuildForm1Controls(Form1& form) {
  const int dpi = Desk().Dpi();
  const platform::Hwnd w = form.hwnd;
  Create(w, {ControlKind::Frame, kFrame1Id, 120, 0, 3615, 855, "Melowisp Version 1.0.1.0"}, dpi);
  form.label1Field = Create(w, {ControlKind::Field, kLabel1Id, 240, 240, 3375, 195, "/*"}, dpi);
  form.text2Field = Create(w, {ControlKind::ClickableField, kText2Id, 240, 480, 3375, 195, "/", true}, dpi);
  Create(w, {ControlKind::Frame, kFrame2Id, 120, 840, 3615, 735, ""}, dpi);
  // Keyboard order: Copy, Edit, Help, Auto.
  Create(w, {ControlKind::Button, kCopyId, 960, 1080, 855, 375, "Copy", false, "main-copy"}, dpi);
  Create(w, {ControlKind::Button, kEditId, 2040, 1080, 855, 375, "Edit", false, "main-edit"}, dpi);
  Create(w, {ControlKind::Button, kHelpId, 3000, 1080, 615, 375, "Help", false, "main-help"}, dpi);
  Create(w, {ControlKind::Button, kAutoId, 240, 1080, 615, 375, "Auto", false, "main-auto"}, dpi);
}

void BuildForm2Controls(Form2& form) {
  const int dpi = Desk().Dpi();
  const platform::Hwnd w = form.hwnd;
  // In keyboard order.
  Create(w, {ControlKind::Frame, kStatFrameId, 120, 0, 3495, 615, "Stat"}, dpi);
  Create(w, {ControlKind::Frame, kSongFrameId, 120, 1200, 3495, 615, "Song / Title"}, dpi);
  form.text1Field = Create(w, {ControlKind::Edit, kStatFieldId, 240, 240, 3255, 285, "\\:D/ Jamming to "}, dpi);
  form.text2Field = Create(w, {ControlKind::Edit, kSongFieldId, 240, 1440, 3255, 285, kDefaultFade}, dpi);
  Create(w, {ControlKind::Button, kSetPostId, 2160, 1920, 1455, 375, "Set Post", false, "settings-setpost"}, dpi);
  Create(w, {ControlKind::Frame, kInitialFrameId, 120, 600, 3495, 615, "Initial  Message"}, dpi);
  form.text3Field = Create(w, {ControlKind::Edit, kInitialFieldId, 240, 840, 3255, 285, kDefaultFade}, dpi);
  Create(w, {ControlKind::Button, kCancelId, 120, 1920, 1455, 375, "Cancel", false, "settings-cancel"}, dpi);
}

}  // namespace mw
