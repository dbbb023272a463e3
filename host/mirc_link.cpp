#include "host/mirc_link.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "host/dde_words.h"
#include "platform/lifetime.h"
#include "platform/text.h"

namespace mw {

using platform::Desk;
using platform::Hwnd;

namespace {

// A block under a free name. The name of a block that another program holds
// is left to it: the next index is tried. Each block takes the index after
// the last one's, round the range: a message that mIRC takes only after the
// program gave up on it (it was hung) then finds its block gone, never a
// newer block under the same name.
struct NamedBlock {
  platform::SharedBlock block;
  int index = 0;
};

int nextIndex = kMircFirstIndex;

std::optional<NamedBlock> MakeBlock() {
  constexpr int kIndexes = kMircLastIndex - kMircFirstIndex + 1;
  for (int tried = 0; tried < kIndexes; ++tried) {
    NamedBlock named;
    named.index = nextIndex;
    nextIndex = nextIndex == kMircLastIndex ? kMircFirstIndex : nextIndex + 1;
    const std::string name = kMircBlockName + std::to_string(named.index);
    switch (Desk().CreateSharedBlock(name, kMircBlockBytes, &named.block)) {
      case platform::SharedBlockMade::Made: return named;
      case platform::SharedBlockMade::NameInUse: continue;
      case platform::SharedBlockMade::Failed: return std::nullopt;
    }
  }
  return std::nullopt;
}

// The text in UTF-16, ended by a zero unit, cut to what the block holds.
void WriteText(const platform::SharedBlock& block, std::string_view text) {
  const std::size_t room = block.size / 2 - 1;
  const std::u16string units = platform::text::Utf8ToUtf16(platform::text::CutToUtf16Units(text, room));
  std::memcpy(block.data, units.data(), units.size() * 2);
  std::memset(block.data + units.size() * 2, 0, 2);
}

std::string ReadText(const platform::SharedBlock& block) {
  std::u16string units(block.size / 2, u'\0');
  std::memcpy(units.data(), block.data, units.size() * 2);
  units.resize(std::find(units.begin(), units.end(), u'\0') - units.begin());
  return platform::text::Utf16ToUtf8(units);
}

// One message through a block, waiting for mIRC within what is left of the
// reply's budget: true when mIRC answered and did it (answer 1).
bool SendThroughBlock(Hwnd window, std::uint32_t message, unsigned method, std::string_view text, Reply& reply,
                      std::string* answer) {
  if (!platform::MayAct() || !window) return false;
  const unsigned ms = reply.MillisecondsLeft();
  if (ms == 0) return false;
  const std::optional<NamedBlock> named = MakeBlock();
  if (!named) return false;
  WriteText(named->block, text);
  platform::LResult result = 0;
  const bool answered = Desk().SendMessageTimeout(window, message, method, named->index, ms, &result);
  const bool done = answered && result != 0;
  if (done && answer) *answer = ReadText(named->block);
  Desk().CloseSharedBlock(named->block);
  return done;
}

// A window of the origin's mIRC, while it still is one: a window that has
// closed, or whose handle another program now holds, gets nothing.
bool StillThere(const ChatOrigin& origin, Hwnd window) {
  return window && origin.process && Desk().WindowProcess(window) == origin.process;
}

// The replies to a poked word wait until the poke's conversation has ended:
// mIRC pokes from its window's own thread and takes no message until its
// side of the conversation is over. Events are handled meanwhile, within
// the reply's budget.
void AwaitPokeEnd(const ChatOrigin& origin, Reply& reply) {
  if (!origin.poke || !PokeConversationOpen(origin.poke)) return;
  const double deadline = reply.Deadline();
  while (PokeConversationOpen(origin.poke) && platform::MayAct()) {
    if (Desk().MonotonicSeconds() >= deadline) return;
    Desk().PumpEvents(deadline);
    if (!PokeConversationOpen(origin.poke)) return;
    Desk().WaitForEvents(deadline);
  }
}

// $version, asked once of each mIRC (by its main window); "" while it has
// not answered.
std::map<Hwnd, std::string>& Versions() {
  static std::map<Hwnd, std::string> versions;
  return versions;
}

std::string MircVersion(const ChatOrigin& origin, Reply& reply) {
  const Hwnd main = origin.main ? origin.main : origin.window;
  auto& versions = Versions();
  if (const auto known = versions.find(main); known != versions.end()) return known->second;
  const std::optional<std::string> version = EvaluateInMirc(main, "$version", reply);
  if (!version) return {};
  // The mIRCs that have gone are forgotten now and then.
  if (versions.size() >= 16)
    std::erase_if(versions, [](const auto& entry) { return Desk().WindowProcess(entry.first) == 0; });
  versions.emplace(main, *version);
  return *version;
}

// $isalias(ex) and $isalias(ex).alias decide: no alias, the alias defined
// now; the program's own, nothing; another script's, left as it is. The
// user is told in the active window. Nothing is done when mIRC does not
// answer both questions.
void RegisterInMirc(Hwnd main, Reply& reply) {
  const std::string name = kMircAliasName;
  const std::optional<std::string> defined = EvaluateInMirc(main, "$isalias(" + name + ")", reply);
  const std::optional<std::string> body = EvaluateInMirc(main, "$isalias(" + name + ").alias", reply);
  if (!defined || !body) return;
  const char* told = nullptr;
  if (*defined == "$false") {
    if (!SendToMirc(main, {"/!alias " + name + " " + kMircAliasBody, kMircTyped | kMircUnicode}, reply)) return;
    told = kMircReady;
  } else if (*defined == "$true") {
    told = body->find(kMircOwnAliasMark) != std::string::npos ? kMircReady : kMircAliasTaken;
  } else {
    return;
  }
  SendToMirc(main, {std::string("/!echo -a ") + told, kMircTyped | kMircUnicode}, reply);
}

class MircLink final : public ChatLink {
 public:
  // The line in mIRC's terms, to the window the word came from.
  void Post(std::string_view line, Reply& reply) override {
    const ChatOrigin& origin = reply.Origin();
    const Hwnd window = origin.window ? origin.window : origin.main;
    if (line.empty() || !platform::MayAct() || !StillThere(origin, window)) return;
    AwaitPokeEnd(origin, reply);
    const std::string version = NeedsMircVersion(line) ? MircVersion(origin, reply) : std::string();
    const MircLines lines = TranslateForMirc(line, version);
    if (lines.registration) return RegisterInMirc(origin.main ? origin.main : window, reply);
    for (const MircLine& one : lines.lines) {
      if (!StillThere(origin, window)) return;
      SendToMirc(window, one, reply);
    }
  }

  // To the first mIRC found, through its main window.
  void Register(std::string_view) override {
    if (!platform::MayAct()) return;
    const Hwnd main = Desk().FindWindow(kMircClass);
    if (!main) return;
    Reply reply(ChatOrigin{ChatClientKind::Mirc, main, Desk().WindowProcess(main), main, 0});
    RegisterInMirc(main, reply);
  }
};

}  // namespace

ChatLink& MircChatLink() {
  static MircLink link;
  return link;
}

Hwnd MircMainWindowOf(platform::ProcessId process) {
  if (!process) return 0;
  // As many as the window system would hold of one class, and then some;
  // the search ends in any case.
  constexpr int kMostMircs = 256;
  Hwnd window = 0;
  for (int n = 0; n < kMostMircs; ++n) {
    window = Desk().NextWindow(window, kMircClass);
    if (!window) return 0;
    if (Desk().WindowProcess(window) == process) return window;
  }
  return 0;
}

bool SendToMirc(Hwnd window, const MircLine& line, Reply& reply) {
  // Never a line that mIRC would evaluate.
  if (line.text.starts_with("//")) return false;
  return SendThroughBlock(window, kWmMcommand, line.method, line.text, reply, nullptr);
}

std::optional<std::string> EvaluateInMirc(Hwnd window, std::string_view expression, Reply& reply) {
  std::string answer;
  if (!SendThroughBlock(window, kWmMevaluate, kMircUnicode, expression, reply, &answer)) return std::nullopt;
  return answer;
}

void ForgetMircs() {
  Versions().clear();
  nextIndex = kMircFirstIndex;
}

}  // namespace mw
