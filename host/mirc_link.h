// mIRC behind the host link. Words come in by DDE (dde_words.h); lines go
// out as WM_MCOMMAND, each through a block of shared memory that mIRC opens
// by its name, "mIRC" and the index the message carries, to the window the
// word came from. Every message waits within the reply's one budget of
// kHostTimeoutMs, so that a hung mIRC holds the program no longer than that
// for all of a word's replies together. Before them, a poked word's steps
// wait (handling events, the timers going on) until the poke's conversation
// has ended, kHostTimeoutMs at most (Ready).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/chat_link.h"
#include "host/dde_words.h"
#include "host/mirc_lines.h"

namespace mw {

inline constexpr std::uint32_t kWmMcommand = 0x0400 + 200;   // WM_USER + 200
inline constexpr std::uint32_t kWmMevaluate = 0x0400 + 201;  // WM_USER + 201

// The block: "mIRC" and a free index (from kMircFirstIndex to
// kMircLastIndex, one after the other, passing over the names other
// programs hold); 32 KiB, room for mIRC's longest line in UTF-16.
inline constexpr const char* kMircBlockName = "mIRC";
inline constexpr int kMircFirstIndex = 1, kMircLastIndex = 64;
inline constexpr std::size_t kMircBlockBytes = 32768;

// The registration: the alias `ex`, defined by "/!alias ex " and this body
// (one leading slash, so that mIRC stores the body as written). The alias is
// the program's own when $isalias(ex).alias holds kMircOwnAliasMark.
inline constexpr const char* kMircAliasName = "ex";
inline constexpr const char* kMircAliasBody = "/dde Melowisp command word $window($active).hwnd $unsafe($1-)";
inline constexpr const char* kMircOwnAliasMark = "dde Melowisp command word";
inline constexpr const char* kMircReady = "** Melowisp is ready: /ex help lists its words **";
inline constexpr const char* kMircAliasTaken =
    "** /ex belongs to another script here; free it, then click Melowisp's song title again **";

ChatLink& MircChatLink();

// The link for a run of the program: what was learnt of the mIRCs seen
// (their versions) forgotten, the blocks' indexes from the first again,
// and the DDE server started (dde_words.h); stopped at shutdown.
void StartMircLink();
void StopMircLink();

}  // namespace mw
