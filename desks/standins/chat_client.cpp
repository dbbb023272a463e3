#include "desks/standins/chat_client.h"

namespace mw::standins {

namespace {

constexpr std::string_view kExtend = "/extend ";
constexpr std::string_view kEx = "/ex ";

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

void ChatClient::OnEnter() {
  report_("enter", "");
  if (!windows_.HasInput()) return;
  std::string line = windows_.InputText();
  if (line.empty()) return;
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
    std::string_view rest = text.substr(kExtend.size());
    const std::size_t blank = rest.find(' ');
    extClass_ = std::string(rest.substr(0, blank));
    extName_ = blank == std::string_view::npos ? std::string() : std::string(rest.substr(blank + 1));
    registered_ = true;
    report_("extend", extClass_ + " " + extName_);
    return;
  }
  if (registered_ && text.starts_with(kEx)) {
    const std::string_view word = TrimBlanks(text.substr(kEx.size()));
    report_("ex", word);
    windows_.SendCommand(extClass_, extName_, word);
    return;
  }
  report_("chat", text);
}

}  // namespace mw::standins
