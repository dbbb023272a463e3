/*
 * Picks the ChatLink adapter for each kind of chat client and sends lines through it. PostToChat
 * goes to the innermost open reply's origin, or to YahELite with a fresh Reply when no scope is
 * open. ReadyForReplies waits on that origin's link, and RegisterEverywhere registers with
 * YahELite and then with mIRC.
 */
#include "host/chat_clients.h"

#include "host/chat_output.h"
#include "host/mirc_link.h"
#include "platform/lifetime.h"

namespace mw {

namespace {

// YahELite takes every line as it is: typed into its chat input.
class YahELiteLink final : public ChatLink {
 public:
  void Post(std::string_view line, Reply&) override { PostToYahELite(line); }
  void Register(std::string_view line) override { PostToYahELite(line); }
};

}  // namespace

ChatLink& LinkFor(ChatClientKind client) {
  static YahELiteLink yahelite;
  switch (client) {
    case ChatClientKind::Mirc: return MircChatLink();
    case ChatClientKind::YahELite: break;
  }
  return yahelite;
}

void ReadyForReplies() {
  if (Reply* reply = CurrentReply()) LinkFor(reply->Origin().client).Ready(*reply);
}

void PostToChat(std::string_view line) {
  if (line.empty() || !platform::MayAct()) return;
  if (Reply* reply = CurrentReply()) return LinkFor(reply->Origin().client).Post(line, *reply);
  // With no scope open, a Reply with the default origin gets its own timeout budget for this one
  // line.
  Reply reply{ChatOrigin{}};
  LinkFor(ChatClientKind::YahELite).Post(line, reply);
}

void RegisterEverywhere(std::string_view line) {
  for (ChatClientKind client : {ChatClientKind::YahELite, ChatClientKind::Mirc}) LinkFor(client).Register(line);
}

}  // namespace mw
