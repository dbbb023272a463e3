// The Windows API for the GDI canvas, without the macros that would rename
// the canvas's own operations.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef DrawText
