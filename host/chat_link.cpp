#include "host/chat_link.h"

#include <cmath>

#include "host/chat_output.h"
#include "host/host_windows.h"
#include "host/mirc_link.h"
#include "platform/lifetime.h"

namespace mw {

using platform::Desk;

namespace {

// The reply of the innermost scope open now; one thread, no locks.
Reply* current = nullptr;

// YahELite takes every line as it is: typed into its chat input.
class YahELiteLink final : public ChatLink {
 public:
  void Post(std::string_view line, Reply&) override { PostToYahELite(line); }
  void Register(std::string_view line) override { PostToYahELite(line); }
};

}  // namespace

double Reply::Deadline() {
  if (!deadline_) deadline_ = Desk().MonotonicSeconds() + kHostTimeoutMs / 1000.0;
  return *deadline_;
}

unsigned Reply::MillisecondsLeft() {
  const double left = (Deadline() - Desk().MonotonicSeconds()) * 1000.0;
  return left <= 1e-6 ? 0u : static_cast<unsigned>(std::ceil(left - 1e-6));
}

ReplyScope::ReplyScope(const ChatOrigin& origin) : reply_(origin), outer_(current) { current = &reply_; }

ReplyScope::~ReplyScope() { current = outer_; }

const ChatOrigin& ReplyOrigin() {
  static const ChatOrigin yahelite;
  return current ? current->Origin() : yahelite;
}

void ReadyForReplies() {
  if (current) LinkFor(current->Origin().client).Ready(*current);
}

ChatOrigin LaterOrigin(const ChatOrigin& origin) {
  ChatOrigin later = origin;
  later.poke = 0;
  return later;
}

ChatLink& LinkFor(ChatClientKind client) {
  static YahELiteLink yahelite;
  switch (client) {
    case ChatClientKind::Mirc: return MircChatLink();
    case ChatClientKind::YahELite: break;
  }
  return yahelite;
}

void PostToChat(std::string_view line) {
  if (line.empty() || !platform::MayAct()) return;
  if (current) return LinkFor(current->Origin().client).Post(line, *current);
  Reply reply{ChatOrigin{}};
  LinkFor(ChatClientKind::YahELite).Post(line, reply);
}

void RegisterEverywhere(std::string_view line) {
  for (ChatClientKind client : {ChatClientKind::YahELite, ChatClientKind::Mirc}) LinkFor(client).Register(line);
}

}  // namespace mw
