#include "windows/layout.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/messages.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/stored_buttons.h"

namespace mw {

using platform::ControlKind;
using platform::Desk;

namespace {

// Fields inside a frame stand 120 twips right of the frame's left edge; the
// places below are already in the window's client area. Frames and fields
// take no focus: the buttons and edit boxes are the tab order.
constexpr ControlPlace kForm1Controls[] = {
    {"Frame1", ControlKind::Frame, kFrame1Id, 120, 0, 3615, 855, "Melowisp Version 1.0.1.0"},
    {"Label1", ControlKind::Field, kLabel1Id, 240, 240, 3375, 195, "/*"},
    {"Title", ControlKind::ClickableField, kText2Id, 240, 480, 3375, 195, "/", true},
    {"Frame2", ControlKind::Frame, kFrame2Id, 120, 840, 3615, 735, ""},
    // Keyboard order: Copy, Edit, Help, Auto.
    {"Copy", ControlKind::Button, kCopyId, 960, 1080, 855, 375, "Copy", false, "main-copy"},
    {"Edit", ControlKind::Button, kEditId, 2040, 1080, 855, 375, "Edit", false, "main-edit"},
    {"Help", ControlKind::Button, kHelpId, 3000, 1080, 615, 375, "Help", false, "main-help"},
    {"Auto", ControlKind::Button, kAutoId, 240, 1080, 615, 375, "Auto", false, "main-auto"},
};

// In keyboard order: Stat, Song / Title, Set Post, Initial Message, Cancel.
constexpr ControlPlace kForm2Controls[] = {
    {"Frame1", ControlKind::Frame, kStatFrameId, 120, 0, 3495, 615, "Stat"},
    {"Frame2", ControlKind::Frame, kSongFrameId, 120, 1200, 3495, 615, "Song / Title"},
    {"Stat", ControlKind::Edit, kStatFieldId, 240, 240, 3255, 285, "\\:D/ Jamming to ", false, nullptr, kStatFrameId},
    {"Song", ControlKind::Edit, kSongFieldId, 240, 1440, 3255, 285, kDefaultFade, false, nullptr, kSongFrameId},
    {"SetPost", ControlKind::Button, kSetPostId, 2160, 1920, 1455, 375, "Set Post", false, "settings-setpost"},
    {"Frame3", ControlKind::Frame, kInitialFrameId, 120, 600, 3495, 615, "Initial  Message"},
    {"Initial", ControlKind::Edit, kInitialFieldId, 240, 840, 3255, 285, kDefaultFade, false, nullptr, kInitialFrameId},
    {"Cancel", ControlKind::Button, kCancelId, 120, 1920, 1455, 375, "Cancel", false, "settings-cancel"},
};

// Enter and Esc reach a window as WM_COMMAND with the dialog keys'
// identifiers, which the windows ignore: no control may have them.
constexpr bool FreeOfDialogKeyIds(std::span<const ControlPlace> controls) {
  for (const ControlPlace& c : controls)
    if (c.id == wm::IdOk || c.id == wm::IdCancel) return false;
  return true;
}
static_assert(FreeOfDialogKeyIds(kForm1Controls) && FreeOfDialogKeyIds(kForm2Controls));

// A field's label is a frame of the same window, and names that field alone.
constexpr bool LabelsAreFrames(std::span<const ControlPlace> controls) {
  for (const ControlPlace& field : controls) {
    if (field.label == 0) continue;
    int frames = 0, named = 0;
    for (const ControlPlace& c : controls) {
      if (c.id == field.label && c.kind == ControlKind::Frame) ++frames;
      if (c.label == field.label) ++named;
    }
    if (frames != 1 || named != 1) return false;
  }
  return true;
}
static_assert(LabelsAreFrames(kForm1Controls) && LabelsAreFrames(kForm2Controls));

// The names a click may use: the buttons, and the fields that take a click
// or text.
bool Clickable(const ControlPlace& c) {
  return c.kind == ControlKind::Button || c.kind == ControlKind::ClickableField || c.kind == ControlKind::Edit;
}

platform::Hwnd Create(platform::Hwnd window, const ControlPlace& p, int dpi) {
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

std::span<const ControlPlace> ControlsOf(FormKind form) {
  if (form == FormKind::Main) return kForm1Controls;
  return kForm2Controls;
}

bool FindControlByName(std::string_view name, ControlRef* ref) {
  for (FormKind form : {FormKind::Main, FormKind::Settings}) {
    for (const ControlPlace& c : ControlsOf(form)) {
      if (c.name != name || !Clickable(c)) continue;
      *ref = ControlRef{form == FormKind::Settings, c.id, c.kind == ControlKind::Button};
      return true;
    }
  }
  return false;
}

std::string_view ControlName(FormKind form, int id) {
  for (const ControlPlace& c : ControlsOf(form))
    if (c.id == id) return c.name;
  return {};
}

namespace {

// Whether a field of the window is named by this frame.
bool NamesAField(FormKind form, const ControlPlace& frame) {
  for (const ControlPlace& c : ControlsOf(form))
    if (c.label != 0 && c.label == frame.id) return true;
  return false;
}

const ControlPlace* FindPlace(FormKind form, int id) {
  for (const ControlPlace& c : ControlsOf(form))
    if (c.id == id) return &c;
  return nullptr;
}

// Creates the window's controls at its scale, each field's frame just
// before it; each field named in `keep` has its window kept there.
void Build(FormKind form, platform::Hwnd window, std::initializer_list<std::pair<int, platform::Hwnd*>> keep) {
  const int dpi = Desk().WindowDpi(window);
  for (const ControlPlace& c : ControlsOf(form)) {
    if (NamesAField(form, c)) continue;  // made with its field
    if (const ControlPlace* label = c.label ? FindPlace(form, c.label) : nullptr) Create(window, *label, dpi);
    const platform::Hwnd control = Create(window, c, dpi);
    for (const auto& [id, kept] : keep)
      if (c.id == id) *kept = control;
  }
}

}  // namespace

void BuildForm1Controls(Form1& form) {
  Build(FormKind::Main, form.hwnd, {{kLabel1Id, &form.label1Field}, {kText2Id, &form.text2Field}});
}

void BuildForm2Controls(Form2& form) {
  Build(FormKind::Settings, form.hwnd,
        {{kStatFieldId, &form.text1Field}, {kSongFieldId, &form.text2Field}, {kInitialFieldId, &form.text3Field}});
}

void PlaceControls(FormKind form, platform::Hwnd window, int dpi) {
  for (const ControlPlace& c : ControlsOf(form))
    if (const platform::Hwnd control = Desk().Control(window, c.id))
      Desk().PlaceControl(control, TwipsToPixels(c.left, dpi), TwipsToPixels(c.top, dpi),
                          TwipsToPixels(c.width, dpi), TwipsToPixels(c.height, dpi), dpi);
}

}  // namespace mw
