/*
 * Owns the one settings window, which is created when first shown. Its procedure first passes each
 * message to the shared tool-window handler, then turns Set Post and Cancel clicks into calls.
 * Both hide the window and show the main window again. Set Post first copies the edit boxes into
 * the Form1 recorded by the last ShowSettingsWindow call.
 */
#include "windows/form2.h"

#include <memory>

#include "platform/messages.h"
#include "host/host_windows.h"
#include "windows/devil.h"
#include "windows/layout.h"

namespace mw {

using platform::Desk;

namespace {

std::unique_ptr<Form2> settings;
Form1* mainWindow = nullptr;  // whose fields Set Post fills

platform::LResult Form2WndProc(platform::Hwnd hwnd, std::uint32_t msg, platform::WParam w, platform::LParam l) {
  platform::LResult result = 0;
  if (settings && settings->hwnd == hwnd &&
      HandleToolWindowMessage(FormKind::Settings, settings->toolWindow, hwnd, msg, w, l, &result))
    return result;
  if (msg == wm::Command && settings && settings->hwnd == hwnd && mainWindow) {
    const int id = static_cast<int>(w & 0xFFFF);
    if (id == kSetPostId) SetPost_Click(*mainWindow);
    if (id == kCancelId) Cancel_Click(*mainWindow);
    return 0;
  }
  if (msg == wm::Close && settings && settings->hwnd == hwnd) {
    // The close box destroys the window and what was typed in it.
    std::unique_ptr<Form2> closing = std::move(settings);
    Desk().DestroyWindow(hwnd);
    return 0;
  }
  return Desk().DefWindowProc(hwnd, msg, w, l);
}

}  // namespace

Form2* SettingsWindow() { return settings.get(); }

void ShowSettingsWindow(Form1& form1) {
  mainWindow = &form1;
  if (!settings) {
    settings = std::make_unique<Form2>();
    settings->hwnd = Desk().CreateSettingsWindow(kSettingsCaption, kForm2Width, kForm2Height, Form2WndProc);
    BuildForm2Controls(*settings);
  }
  Desk().ShowWindow(settings->hwnd, true);
}

void CloseSettingsWindow() {
  if (settings) Desk().SendMessage(settings->hwnd, wm::Close, 0, 0);
}

void SetPost_Click(Form1& form1) {
  if (!settings) return;
  form1.Text1 = ReadWindowText(settings->text1Field);
  // The fields cross over: Initial Message (text3Field) fills Text4, and Song / Title (text2Field)
  // fills Text5.
  form1.Text4 = ReadWindowText(settings->text3Field);
  form1.Text5 = ReadWindowText(settings->text2Field);
  HideForm(settings->hwnd);
  Desk().ShowWindow(form1.hwnd, true);
}

void Cancel_Click(Form1& form1) {
  if (!settings) return;
  HideForm(settings->hwnd);
  Desk().ShowWindow(form1.hwnd, true);
}

}  // namespace mw
