// The Windows API for the GDI canvas, without the macros that would rename
// the canvas's own operations (the one set of them for all Win32 code).
#pragma once

#include "platform/win32/windows_api.h"
