// The real desktop: the seam implemented with the Windows API.
#pragma once

#include <map>
#include <memory>

#include "platform/desktop.h"
#include "platform/proc_chain.h"
#include "platform/win32/bounded_calls.h"
#include "platform/win32/media_sessions.h"

namespace mw::win32 {

using platform::Hwnd;
using platform::LParam;
using platform::LResult;
using platform::WParam;

class Win32Desktop final : public platform::Desktop {
 public:
  Win32Desktop();
  ~Win32Desktop() override;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  Hwnd FindWindow(std::string_view className) override;
  Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view className) override;
  LResult SendMessage(Hwnd, std::uint32_t msg, WParam, LParam) override;
  bool SendMessageTimeout(Hwnd, std::uint32_t msg, WParam, LParam, unsigned timeoutMs,
                          LResult* result) override;
  bool PostMessage(Hwnd, std::uint32_t msg, WParam, LParam) override;
  void EnableWindow(Hwnd, bool enable) override;
  platform::ProcessId WindowProcess(Hwnd) override;
  Hwnd NextWindow(Hwnd after, std::string_view className) override;
  std::string ClassName(Hwnd, std::size_t bufferSize) override;
  std::string WindowCaption(Hwnd, std::size_t bufferSize) override;
  std::string FromSystemCodePage(std::string_view bytes) override;
  bool ActivateByTitle(std::string_view title) override;
  Hwnd ForegroundWindow() override;
  void PressEnter(Hwnd target) override;
  Hwnd CreateMainWindow(std::string_view caption, int widthTwips, int heightTwips, platform::WndProc proc) override;
  Hwnd CreateSettingsWindow(std::string_view caption, int widthTwips, int heightTwips,
                            platform::WndProc proc) override;
  Hwnd CreateControl(Hwnd window, const platform::ControlSpec& spec) override;
  Hwnd Control(Hwnd window, int id) override;
  int WindowDpi(Hwnd window) override;
  void PlaceControl(Hwnd control, int x, int y, int width, int height, int dpi) override;
  void MoveWindow(Hwnd window, const platform::WindowRect& outer) override;
  Hwnd Focus() override;
  void SetFocus(Hwnd hwnd) override;
  Hwnd NextTabStop(Hwnd window, Hwnd from, bool backward) override;
  void DestroyWindow(Hwnd) override;
  platform::PrevProc ReplaceWindowProc(Hwnd, platform::WndProc proc) override;
  LResult CallWindowProc(platform::PrevProc, Hwnd, std::uint32_t msg, WParam, LParam) override;
  LResult DefWindowProc(Hwnd, std::uint32_t msg, WParam, LParam) override;
  std::uint32_t RegisterWindowMessage(std::string_view name) override;
  void AllowMessage(Hwnd window, std::uint32_t msg) override;
  void HandOverAnswer(Hwnd asker, std::uint32_t tag, std::string_view answer) override;
  void MakeTopmost(Hwnd) override;
  void ShowWindow(Hwnd, bool show) override;
  bool IsWindowVisible(Hwnd) override;
  void MessageBox(Hwnd owner, std::string_view text, std::string_view title) override;
  bool NotifyIcon(std::uint32_t message, const platform::TrayIconRecord& record) override;
  std::uintptr_t ProgramIcon() override;
  bool SetClipboardText(Hwnd owner, std::string_view text) override;
  void SetTimer(Hwnd, unsigned id, unsigned intervalMs) override;
  void KillTimer(Hwnd, unsigned id) override;
  platform::MediaSession CurrentMediaSession() override { return media_.Current(); }
  void AwaitMediaSessions(double seconds) override { media_.AwaitFirstLook(seconds); }
  void RequestMediaSession(platform::MediaRequest request, std::int64_t value) override {
    media_.Request(request, value);
  }
  bool StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                      platform::DdeEndHandler onEnd) override;
  void StopDdeServer() override;
  platform::SharedBlockMade CreateSharedBlock(std::string_view name, std::size_t size,
                                              platform::SharedBlock* block) override;
  void CloseSharedBlock(const platform::SharedBlock& block) override;
  double MonotonicSeconds() override;
  double SecondsSinceMidnight() override;
  void PumpEvents(double until) override;
  void WaitForEvents(double deadline) override;
  void Quit() override;

  // The procedures of the program's windows, by window.
  static std::map<Hwnd, platform::ProcChain>& Chains();

 private:
  Hwnd CreateFormWindow(const char* windowClass, std::string_view caption, int widthTwips, int heightTwips,
                        platform::WndProc proc);
  double ticksPerSecond_ = 1;
  MediaSessions media_;
  // What waits on another program without a limit of its own, each on a
  // worker of its own (bounded_calls.h).
  BoundedCalls trayCalls_, enableCalls_, clipboardCalls_;
};

}  // namespace mw::win32
