// The stand-in mIRC as real windows: a main window of class "mIRC", and
// inside it a status window and a window for each channel it joins, each
// with a handle of its own. Like the chat client it has a thread of its own
// that does nothing but handle its windows' messages. WM_MCOMMAND and
// WM_MEVALUATE are read from the file mapping they name, opened by name in
// this process (OpenFileMappingW), as mIRC does; its alias pokes Melowisp
// with the system's DDE library from that same thread (DdeConnect,
// DdeClientTransaction, DdeDisconnect), as mIRC's /dde does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "desks/scenario/script.h"
#include "desks/standins/mirc.h"
#include "desks/win32/window_thread.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

class DeskMirc final : public standins::MircWindows {
 public:
  // `catchUp` has the other stand-ins take what the program sent them before
  // the message in hand, so that what mIRC shows comes after it.
  DeskMirc(standins::Reporter report, std::function<void()> catchUp, standins::Mirc::Aliases aliases);
  ~DeskMirc() override;

  // Any mirc directive but open, close and hang; nothing while it hangs.
  void Apply(const scenario::MircAction& action);
  void SetHung(bool on) { thread_.Hang(on); }
  // Its aliases file as it stands, for the next run of it (it answers again first).
  standins::Mirc::Aliases TakeAliases();
  // The text of `forge dde TEXT`, a window's name in it turned into its handle.
  std::string ForgedText(const std::string& text);

  std::string HandleOf(const std::string& window) override;
  void PokeDde(std::string_view service, std::string_view topic, std::string_view item, std::string_view text,
               const std::function<void(Poke)>& answered) override;

 private:
  void Create(const standins::Mirc::Aliases& aliases);
  void MakeWindow(const char* windowClass, const std::string& name);
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Take(HWND window, UINT msg, WPARAM w, LPARAM l);

  // What it reports while it takes a message is written once it has
  // answered (the other stand-ins caught up before): the desk's bookkeeping
  // must not hold the program's call.
  void Emit(std::string_view kind, std::string_view text);

  standins::Reporter report_;
  std::function<void()> catchUp_;
  bool holding_ = false;
  std::vector<std::pair<std::string, std::string>> held_;
  standins::Mirc logic_;
  HWND main_ = nullptr;
  std::map<std::string, HWND> windows_;  // the status window and the channels', by name
  std::map<HWND, std::string> names_;
  DWORD dde_ = 0;  // the DDE library's instance on the window thread
  WindowThread thread_;
};

}  // namespace mw::desk
