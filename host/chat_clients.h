// The chat clients behind the host link (chat_link.h): which adapter serves
// which kind of chat client, and what goes to all of them.
#pragma once

#include <string_view>

#include "host/chat_link.h"

namespace mw {

ChatLink& LinkFor(ChatClientKind client);

// Before a word's steps: waits until the chat client it came from can take
// its replies (ChatLink::Ready). mIRC takes no message until the poke that
// brought the word is over on its side; what the word does waits with what
// it replies, so that both come after the poke, as the user sees it.
void ReadyForReplies();

// The Auto button and a click on the title: every chat client that runs
// gets the registration, YahELite first.
void RegisterEverywhere(std::string_view line);

}  // namespace mw
