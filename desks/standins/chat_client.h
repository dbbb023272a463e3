// The stand-in chat client's behaviour, shared by the simulated desktop and
// the Win32 test desk: what it does when an Enter key stroke reaches it.
//   - It takes the line in its input (only at the N-th Enter for that line when
//     told so) and empties the input.
//   - "/extend " + class + " " + name registers the extension window.
//   - "/ex " + word, once registered, becomes WM_COPYDATA to that window.
//   - Any other line is chat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mw::standins {

// What the chat client needs from the desktop it lives on.
class ChatClientWindows {
 public:
  virtual ~ChatClientWindows() = default;
  virtual bool HasInput() = 0;
  virtual std::string InputText() = 0;
  virtual void ClearInput() = 0;
  // WM_COPYDATA from the chat client's main window to the window of that
  // class and title, tagged with the number of "WM_YahELiteExt".
  virtual void SendCommand(std::string_view windowClass, std::string_view title,
                           std::string_view word) = 0;
};

// Reports one transcript event: kind and text.
using Reporter = std::function<void(std::string_view kind, std::string_view text)>;

class ChatClient {
 public:
  ChatClient(ChatClientWindows& windows, Reporter report) : windows_(windows), report_(std::move(report)) {}

  // From now on a line is taken only at the n-th Enter that reaches it.
  void SetEntersNeeded(int n) { entersNeeded_ = n < 1 ? 1 : n; }
  void OnEnter();

 private:
  void Take(const std::string& line);

  ChatClientWindows& windows_;
  Reporter report_;
  int entersNeeded_ = 1;
  int entersSeen_ = 0;
  std::string countedLine_;
  bool registered_ = false;
  std::string extClass_, extName_;
};

}  // namespace mw::standins
