// How many GDI and USER objects a process (this one or another) holds, for
// the leak checks: a program that loses objects stops drawing once it has
// used up its share.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::platform {

// -1 where a count cannot be had.
struct GuiObjects {
  long gdi = -1, user = -1;
};

// Where the counts come from: the window system's GetGuiResources when it
// answers (Windows); else the process's own GDI handle table, which Wine
// keeps up to date although it answers GetGuiResources with 0 (GDI objects
// only); else nowhere.
enum class GuiObjectSource { GuiResources, GdiTable, None };

GuiObjectSource FindGuiObjectSource(HANDLE process);
GuiObjects CountGuiObjects(HANDLE process, GuiObjectSource source);

}  // namespace mw::platform
