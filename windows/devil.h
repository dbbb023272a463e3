// Helpers for the program's windows: hiding a window without unloading it,
// the clipboard, and the notification-area (tray) icon.
#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace mw {

inline constexpr std::uint32_t kTrayIconId = 1;
inline constexpr std::uint32_t kTrayFlags = 7;          // message, icon and tip
inline constexpr std::uint32_t kTrayCallbackMessage = 512;  // WM_MOUSEMOVE
// The registered message the notification area broadcasts to every
// top-level window when it starts again (Explorer restarted), all its
// icons gone.
inline constexpr const char* kTaskbarCreatedName = "TaskbarCreated";

// The tray record, kept between adding and removing the icon; zero before
// the first add.
extern platform::TrayIconRecord TrayIconData;

// Disabled, then invisible, then enabled again: the window stays loaded and
// its timers and procedure keep running.
void HideForm(platform::Hwnd window);
// The clipboard is opened with `owner`, the main window, which then owns what
// goes on it. While another program holds it open (clipboard history, a
// remote desktop, a clipboard manager), it is tried again every 10 ms,
// events handled meanwhile, for up to 100 ms; then the copy is given up
// without a word.
inline constexpr double kClipboardWaitSeconds = 0.1, kClipboardRetrySeconds = 0.01;
void CopyToClipboard(platform::Hwnd owner, std::string_view text);
// Fills TrayIconData and adds the icon; failures are ignored. The tip is cut
// to its field: its text, one zero byte, then blanks to the field's end.
void AddTrayIcon(platform::Hwnd window, std::string_view tip, std::uintptr_t icon);
// Deletes the icon of TrayIconData as it was last added; failures ignored.
void RemoveTrayIcon();
// The notification area has told the windows "TaskbarCreated": it has
// started again, its icons gone, or the display's scale has changed, the
// icons still there. The icon, if it is shown (added and not removed since),
// is handed over anew with TrayIconData as it was last added, at the size of
// the notification area's scale now: modified, or added where it is gone.
// Nothing happens when it is not shown.
void RestoreTrayIcon();
// Forgets the icon: none shown, TrayIconData zero (a new run of the program).
void ResetTrayIcon();

}  // namespace mw
