// melowisp.exe: the program on the real Windows desktop.
#include "platform/win32/windows_api.h"

#include "commands/program.h"
#include "platform/win32/win32_desktop.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  mw::win32::Win32Desktop desktop;
  mw::platform::SetDesk(&desktop);
  {
    mw::Program program;
    program.RunEventLoop();
  }
  mw::platform::SetDesk(nullptr);
  return 0;
}
