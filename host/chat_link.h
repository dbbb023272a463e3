// The host link's one seam: the chat clients behind it. A word comes from
// one chat client, its origin, and the replies to it go back there. Each
// kind of chat client is an adapter (ChatLink) that takes the lines the
// program writes as for YahELite and types them its own way; the command
// engine and the announcer know none of them and call PostToChat
// (chat_output.h). Which adapter serves which client: chat_clients.h. A
// third kind of chat client is one more adapter and one more
// ChatClientKind, and nothing above the link changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/desktop.h"

namespace mw {

enum class ChatClientKind : std::uint8_t { YahELite, Mirc };

// Where a word came from, and so where its replies go.
struct ChatOrigin {
  ChatClientKind client = ChatClientKind::YahELite;
  // mIRC: the window the user typed the word in (its main window for the
  // registration), the process it belongs to and that process's main window.
  platform::Hwnd window = 0;
  platform::ProcessId process = 0;
  platform::Hwnd main = 0;
  // mIRC: the poke that brought the word (0: none). The replies wait until
  // its conversation has ended: the partner takes no message before that.
  std::uint64_t poke = 0;

  bool operator==(const ChatOrigin&) const = default;
};

// The replies of one word (or of one automatic line, or of a registration):
// their origin, and the one budget of kHostTimeoutMs that all their
// messages to the chat client share, counted from the first.
class Reply {
 public:
  explicit Reply(const ChatOrigin& origin) : origin_(origin) {}
  const ChatOrigin& Origin() const { return origin_; }
  // The monotonic time at which the budget is spent; the first call starts it.
  double Deadline();
  // Milliseconds left of it, rounded up; 0 once it is spent.
  unsigned MillisecondsLeft();
  // The chat client's link has waited until it can take the lines
  // (ChatLink::Ready): it does not wait again.
  bool ready = false;

 private:
  ChatOrigin origin_;
  std::optional<double> deadline_;
};

// The lines typed while it lives go to this origin. A scope opened inside a
// wait of another (a timer's tick, a click) is its own, and the outer one
// holds again once it ends.
class ReplyScope {
 public:
  explicit ReplyScope(const ChatOrigin& origin);
  ~ReplyScope();
  ReplyScope(const ReplyScope&) = delete;
  ReplyScope& operator=(const ReplyScope&) = delete;

 private:
  Reply reply_;
  Reply* outer_;
};

// The reply of the innermost scope open now; null while none is.
Reply* CurrentReply();
// The origin of the lines typed now: YahELite while no scope is open.
const ChatOrigin& ReplyOrigin();
// The same origin for a line typed later by itself (the automatic post and
// status): it waits for no conversation.
ChatOrigin LaterOrigin(const ChatOrigin& origin);

// One kind of chat client behind the link.
class ChatLink {
 public:
  virtual ~ChatLink() = default;
  // Types one line, written as for YahELite, into the chat client (and
  // window) of the reply's origin. Returns once it is typed, or given up.
  virtual void Post(std::string_view line, Reply& reply) = 0;
  // Registers the program with the chat client, if it runs. `line` is
  // YahELite's registration line, as Label1 shows it.
  virtual void Register(std::string_view line) = 0;
  // Waits, handling events, until the chat client can take the reply's
  // lines, kHostTimeoutMs at most; at once for most.
  virtual void Ready(Reply&) {}
};

}  // namespace mw
