// The Windows API for the Win32 side, without the macros that would rename
// the desktop's own operations (FindWindow, SendMessage, ...). Win32 code
// includes this instead of <windows.h> and calls the ...A functions by name.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef FindWindow
#undef SendMessage
#undef SendMessageTimeout
#undef PostMessage
#undef CallWindowProc
#undef DefWindowProc
#undef RegisterWindowMessage
#undef MessageBox
#undef CreateWindow
#undef DrawText
#undef GetObject
