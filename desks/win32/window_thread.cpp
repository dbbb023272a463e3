/*
 * Runs a thread that only pumps messages for a message-only window it makes. Do sends a
 * std::function there with SendMessage, which returns once Proc has run it on that thread. Hang
 * posts a message whose handler waits on going_, so the thread handles nothing until Hang(false)
 * sets it. The constructor waits up to 10 s for the window.
 */
#include "desks/win32/window_thread.h"

#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {
constexpr const char* kClass = "melowisp:requests";
constexpr UINT kRequest = WM_APP + 1;  // lParam: the std::function to run
constexpr UINT kThreadHang = WM_APP + 2;     // lParam: the event that lets the thread go on
}  // namespace

WindowThread::WindowThread() {
  ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  going_ = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  thread_ = std::thread([this] { Run(); });
  WaitForSingleObject(ready_, 10000);
}

WindowThread::~WindowThread() {
  // Sets going_ first so a hung thread can take WM_CLOSE; otherwise join would wait forever.
  SetEvent(going_);
  if (requests_) PostMessageA(requests_, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
  CloseHandle(ready_);
  CloseHandle(going_);
}

void WindowThread::Run() {
  requests_ = CreateDeskWindow(kClass, Proc, "", 0, {0, 0, 0, 0}, 0, HWND_MESSAGE);
  SetEvent(ready_);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

void WindowThread::Hang(bool on) {
  if (!requests_ || hung_ == on) return;
  hung_ = on;
  if (on) {
    // Reset before posting so the handler's wait blocks once it is reached.
    ResetEvent(going_);
    PostMessageA(requests_, kThreadHang, 0, reinterpret_cast<LPARAM>(going_));
  } else {
    SetEvent(going_);
  }
}

void WindowThread::Do(const std::function<void()>& request) {
  // The address of request stays valid because SendMessage returns only after Proc has called it.
  if (requests_ && !hung_) SendMessageA(requests_, kRequest, 0, reinterpret_cast<LPARAM>(&request));
}

LRESULT CALLBACK WindowThread::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == kRequest) {
    (*reinterpret_cast<const std::function<void()>*>(l))();
    return 0;
  }
  if (msg == kThreadHang) {  // handles nothing, sent or posted, until let go
    WaitForSingleObject(reinterpret_cast<HANDLE>(l), INFINITE);
    return 0;
  }
  if (msg == WM_CLOSE) {
    DestroyWindow(hwnd);
    // Ends the GetMessage loop in Run, so the destructor's join returns.
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

}  // namespace mw::desk
