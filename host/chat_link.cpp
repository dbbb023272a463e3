/*
 * Keeps the open ReplyScopes as a chain through one pointer: each scope saves the outer pointer
 * and restores it on destruction, so scopes must end in the reverse order they opened. A Reply's
 * timeout budget starts only at its first Deadline call.
 */
#include "host/chat_link.h"

#include <cmath>

#include "host/host_windows.h"

namespace mw {

using platform::Desk;

namespace {
// The reply of the innermost scope open now; one thread, no locks.
Reply* current = nullptr;
}  // namespace

double Reply::Deadline() {
  if (!deadline_) deadline_ = Desk().MonotonicSeconds() + kHostTimeoutMs / 1000.0;
  return *deadline_;
}

unsigned Reply::MillisecondsLeft() {
  const double left = (Deadline() - Desk().MonotonicSeconds()) * 1000.0;
  // Here left is in milliseconds, so 1e-6 is a nanosecond of rounding slack; 199.3 ms left gives
  // 200, and anything up to 1e-6 gives 0.
  return left <= 1e-6 ? 0u : static_cast<unsigned>(std::ceil(left - 1e-6));
}

ReplyScope::ReplyScope(const ChatOrigin& origin) : reply_(origin), outer_(current) { current = &reply_; }

ReplyScope::~ReplyScope() { current = outer_; }

Reply* CurrentReply() { return current; }

const ChatOrigin& ReplyOrigin() {
  static const ChatOrigin yahelite;
  return current ? current->Origin() : yahelite;
}

ChatOrigin LaterOrigin(const ChatOrigin& origin) {
  ChatOrigin later = origin;
  later.poke = 0;
  return later;
}

}  // namespace mw
