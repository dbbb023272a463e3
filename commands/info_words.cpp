#include <string>

#include "commands/replies.h"
#include "commands/words.h"
#include "host/chat_output.h"
#include "winamp/now_playing.h"

namespace mw::words {

void Test(Form1&) { PostToChat(std::string(replies::kTestLine) + GetWinampVersion()); }

void Stats(Form1&) { PostToChat(ComposeStatsLine()); }

void Ver(Form1&) {
  PostToChat(replies::kVerLine);
  PostToChat(replies::kVerChatLine);
}

void Help(Form1&) {
  PostToChat(replies::kHelpLine1);
  PostToChat(replies::kHelpLine2);
}

void Spam(Form1&) { PostToChat(replies::kSpamLine); }

void Credit(Form1&) { PostToChat(replies::kCreditLine); }

}  // namespace mw::words
