// The stand-in mIRC's behaviour, shared by the simulated desktop and the
// Win32 test desk. It does what mIRC documents, and no more:
//   - windows: its main window, the status window and a window for each
//     channel it joins, one of them active (the status window at first);
//   - a line typed in a window's edit box (by the user, or sent with
//     WM_MCOMMAND): one that does not start with "/" is a message to the
//     window's channel; "/" runs a command with nothing in it evaluated, the
//     user's alias of that name first unless "!" stands before the name; "//"
//     would be evaluated (reported, never run); an unknown command goes to
//     the server as it is;
//   - the commands /echo, /me, /say, /away and /alias; an alias `ex` that
//     holds Melowisp's registration pokes Melowisp's DDE service (another
//     alias is some other script's, which it leaves be);
//   - WM_MEVALUATE for $isalias(NAME), $isalias(NAME).alias and $version;
//   - the Lock dialog's switch: while the interface is locked every message
//     answers 0 and does nothing.
// A line sent to the main window is taken as typed in the active window.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desks/standins/chat_client.h"

namespace mw::standins {

inline constexpr const char* kMircStatus = "status";
// The window a message was sent to that is none of the others.
inline constexpr const char* kMircMain = "main";

// What mIRC needs from the desktop it lives on.
class MircWindows {
 public:
  virtual ~MircWindows() = default;
  // A window's handle, in decimal, as $window(NAME).hwnd gives it.
  virtual std::string HandleOf(const std::string& window) = 0;
  // Connects to the DDE service and topic, pokes the item with the text,
  // and disconnects, from the window's own thread, as /dde does. `answered`
  // learns the outcome as soon as the poke is answered, before the
  // disconnection.
  enum class Poke { Taken, Refused, NoServer };
  virtual void PokeDde(std::string_view service, std::string_view topic, std::string_view item, std::string_view text,
                       const std::function<void(Poke)>& answered) = 0;
};

class Mirc {
 public:
  Mirc(MircWindows& windows, Reporter report) : windows_(windows), report_(std::move(report)) {}

  const std::string& Active() const { return active_; }
  const std::vector<std::string>& Channels() const { return channels_; }
  bool HasWindow(std::string_view window) const;
  // A channel's window opens and becomes the active window.
  void Join(const std::string& channel);
  // The user makes a window the active one (false: there is none of that name).
  bool Activate(const std::string& window);
  // The user types the text into the active window's edit box and presses Enter.
  void UserTypes(const std::string& text);
  void SetLocked(bool locked) { locked_ = locked; }
  // The aliases live in the user's aliases file, from one run of mIRC to the
  // next.
  using Aliases = std::map<std::string, std::string>;  // body by name, in lower case
  const Aliases& AliasesFile() const { return aliases_; }
  void LoadAliases(Aliases aliases) { aliases_ = std::move(aliases); }
  void SetVersion(std::string version) { version_ = std::move(version); }

  // WM_MCOMMAND to a window (a channel's name, kMircStatus or kMircMain):
  // the line read from the block. 1 when done, 0 when locked.
  long Command(const std::string& window, unsigned method, const std::string& line);
  // WM_MEVALUATE: the identifier's value into `answer`. 1, or 0 when locked.
  long Evaluate(const std::string& expression, std::string* answer);

 private:
  void RunLine(const std::string& window, std::string_view line);
  void RunCommand(const std::string& window, std::string_view command);
  void RunAlias(const std::string& window, const std::string& name, std::string_view args);
  void Echo(const std::string& window, std::string_view args);
  void Say(const std::string& window, std::string_view text, bool action);
  void Report(std::string_view kind, std::string_view text);

  MircWindows& windows_;
  Reporter report_;
  std::vector<std::string> channels_;
  std::string active_ = kMircStatus;
  Aliases aliases_;
  bool away_ = false;
  bool locked_ = false;
  std::string version_ = "7.78";
};

// Text as mIRC's edit box shows its control characters: ^B bold, ^K colour,
// ^O reset, ^R reverse, ^I italic, ^U underline.
std::string MircVisible(std::string_view text);

// The block's text as mIRC reads it: UTF-16 up to the first zero unit (with
// the method's bit 8), else the system code page up to the first zero byte,
// turned into UTF-8 by `fromCodePage`.
using CodePageText = std::string (*)(std::string_view);
std::string ReadMircBlock(std::string_view block, bool utf16, CodePageText fromCodePage);
// An answer written into the block the same way, cut to fit, a zero after it.
void WriteMircBlock(char* block, std::size_t size, std::string_view text, bool utf16, CodePageText toCodePage);

}  // namespace mw::standins
