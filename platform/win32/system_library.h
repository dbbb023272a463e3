// The system's libraries and the functions that some versions of Windows
// lack, found at run time so that the program still starts on each of them
// and imports nothing beyond the libraries every version has.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::win32 {

// A library from the system's folder only: never a file of the same name
// beside the program or in the current folder. nullptr when it is missing.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of `library`, or nullptr when the library or the function is
// missing.
template <class Fn>
Fn SystemFunction(HMODULE library, const char* name) {
  return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

// A function of user32, which every program with a window has loaded.
template <class Fn>
Fn UserFunction(const char* name) {
  return SystemFunction<Fn>(GetModuleHandleA("user32.dll"), name);
}

}  // namespace mw::win32
