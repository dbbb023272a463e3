// A thread that does nothing but handle the messages of the windows made on
// it, as a program of its own would: a stand-in built on one answers at once
// whatever the rest of the desk is doing. The desk's requests (make, change,
// destroy the windows) run on the thread through Do.
#pragma once

#include <functional>
#include <thread>

#include "platform/win32/windows_api.h"

namespace mw::desk {

class WindowThread {
 public:
  WindowThread();
  ~WindowThread();  // ends the thread; destroy its windows with Do first
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  // Runs the request on the thread and returns when it is done; while the
  // thread hangs, does nothing.
  void Do(const std::function<void()>& request);
  // The thread stops handling messages (a hung program), or goes on again.
  void Hang(bool on);

 private:
  void Run();
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);

  std::thread thread_;
  HANDLE ready_ = nullptr;
  HWND requests_ = nullptr;  // a message-only window of the thread
  HANDLE going_ = nullptr;   // set while the thread handles messages
  bool hung_ = false;        // changed by the desk's thread only
};

}  // namespace mw::desk
