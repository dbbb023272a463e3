#include "desks/standins/chat_client.h"

#include "platform/text.h"

namespace mw::standins {

namespace {

constexpr std::string_view kExtend = "/extend ";
constexpr std::string_view kEx = "/ex ";

}  // namespace

void ChatClient::OnEnter() {
  report_("enter", "");
  if (!windows_.HasInput()) return;
  std::string line = windows_.InputText();
  if (line.empty()) return;
  // Any change of line restarts the count. With three Enters needed, "hi" is taken at its third
  // Enter; if it is edited to "ho" after two Enters, counting starts again at 1.
  if (line != countedLine_) {
    countedLine_ = line;
    entersSeen_ = 0;
  }
  if (++entersSeen_ < entersNeeded_) return;
  entersSeen_ = 0;
  countedLine_.clear();
  windows_.ClearInput();
  Take(line);
}

void ChatClient::Take(const std::string& line) {
  std::string_view text = line;
  if (text.starts_with(kExtend)) {
    // The first word after "/extend " is the window class and the rest is the title.
    const platform::text::FirstWord words = platform::text::SplitFirstWord(text.substr(kExtend.size()));
    extClass_ = std::string(words.word);
    extName_ = std::string(words.rest);
    registered_ = true;
    report_("extend", extClass_ + " " + extName_);
    return;
  }
  // Before any "/extend", a line such as "/ex x" falls through and is reported as chat.
  if (registered_ && text.starts_with(kEx)) {
    const std::string_view word = platform::text::TrimBlanks(text.substr(kEx.size()));
    report_("ex", word);
    windows_.SendCommand(extClass_, extName_, word);
    return;
  }
  report_("chat", text);
}

}  // namespace mw::standins
