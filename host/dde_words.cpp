#include "host/dde_words.h"

#include <map>

#include "host/chat_link.h"
#include "host/yhlt.h"

namespace mw {

using platform::Desk;

namespace {

// The conversations open now that brought a word, each with the number of
// its last poke taken; one thread, no locks.
std::map<std::uintptr_t, std::uint64_t> openPokes;
std::uint64_t lastPoke = 0;

// The window system compares DDE names without regard to case.
bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool OnPoke(const platform::DdePoke& poke) { return ReceivePoke(poke); }
void OnEnd(std::uintptr_t conversation) { PokeConversationEnded(conversation); }

}  // namespace

std::optional<DdeWord> ParseDdeWord(std::string_view text) {
  constexpr std::size_t kMostDigits = 20;
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0 || blank > kMostDigits) return std::nullopt;
  std::uint64_t handle = 0;
  for (const char c : text.substr(0, blank)) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (handle > (UINT64_MAX - digit) / 10) return std::nullopt;
    handle = handle * 10 + digit;
  }
  if (handle == 0 || handle > static_cast<std::uint64_t>(static_cast<platform::Hwnd>(-1))) return std::nullopt;
  const std::string_view word = text.substr(blank + 1);
  if (word.size() > kMaxPayload) return std::nullopt;
  return DdeWord{static_cast<platform::Hwnd>(handle), word};
}

void StartWordServer() {
  openPokes.clear();
  Desk().StartDdeServer(kDdeService, kDdeTopic, OnPoke, OnEnd);
}

// The conversations open now still end as usual: the closing word's reply
// waits for its own.
void StopWordServer() { Desk().StopDdeServer(); }

platform::Hwnd MircMainWindowOf(platform::ProcessId process) {
  if (!process) return 0;
  // As many as the window system would hold of one class, and then some;
  // the search ends in any case.
  constexpr int kMostMircs = 256;
  platform::Hwnd window = 0;
  for (int n = 0; n < kMostMircs; ++n) {
    window = Desk().NextWindow(window, kMircClass);
    if (!window) return 0;
    if (Desk().WindowProcess(window) == process) return window;
  }
  return 0;
}

bool ReceivePoke(const platform::DdePoke& poke) {
  if (!SameName(poke.item, kDdeItem) || !poke.text) return false;
  const std::optional<DdeWord> word = ParseDdeWord(poke.data);
  if (!word) return false;
  // The window the word names, and the poke itself, must be the same running
  // mIRC's.
  const platform::ProcessId process = Desk().WindowProcess(word->window);
  if (process == 0 || Desk().WindowProcess(poke.partner) != process) return false;
  const platform::Hwnd main = MircMainWindowOf(process);
  if (!main) return false;
  ChatOrigin from{ChatClientKind::Mirc, word->window, process, main, ++lastPoke};
  if (!StoreWord(std::string(word->word), from)) return false;
  openPokes[poke.conversation] = from.poke;
  return true;
}

void PokeConversationEnded(std::uintptr_t conversation) { openPokes.erase(conversation); }

bool PokeConversationOpen(std::uint64_t poke) {
  for (const auto& [conversation, last] : openPokes)
    if (last == poke) return true;
  return false;
}

}  // namespace mw
