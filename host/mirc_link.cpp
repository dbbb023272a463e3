#include "host/mirc_link.h"

#include <algorithm>
#include <cstring>
#include <map>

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

// The messages of one line of the program's (or of one registration): each
// through a block, waiting for mIRC within what is left of the reply's
// budget. One block serves them all, each message's text written into it
// in turn, while mIRC answers; a message it did not answer lets its block
// go, so that mIRC, should it take that message late, finds it gone and
// never reads a later message's text there.
class Messages {
 public:
  explicit Messages(Reply& reply) : reply_(reply) {}
  ~Messages() { LetGo(); }
  Messages(const Messages&) = delete;
  Messages& operator=(const Messages&) = delete;

  // True when mIRC answered and did it (answer 1).
  bool Send(Hwnd window, std::uint32_t message, unsigned method, std::string_view text, std::string* answer) {
    if (!platform::MayAct() || !window) return false;
    const unsigned ms = reply_.MillisecondsLeft();
    if (ms == 0) return false;
    if (!named_) named_ = MakeBlock();
    if (!named_) return false;
    WriteText(named_->block, text);
    platform::LResult result = 0;
    const bool answered = Desk().SendMessageTimeout(window, message, method, named_->index, ms, &result);
    if (!answered) {
      LetGo();
      return false;
    }
    if (result != 0 && answer) *answer = ReadText(named_->block);
    return result != 0;
  }
  bool Line(Hwnd window, const MircLine& line) {
    // Never a line that mIRC would evaluate.
    if (line.text.starts_with("//")) return false;
    return Send(window, kWmMcommand, line.method, line.text, nullptr);
  }
  std::optional<std::string> Evaluate(Hwnd window, std::string_view expression) {
    std::string answer;
    if (!Send(window, kWmMevaluate, kMircUnicode, expression, &answer)) return std::nullopt;
    return answer;
  }

 private:
  void LetGo() {
    if (named_) Desk().CloseSharedBlock(named_->block);
    named_.reset();
  }
  Reply& reply_;
  std::optional<NamedBlock> named_;
};

// A window of the origin's mIRC, while it still is one: a window that has
// closed, or whose handle another program now holds, gets nothing.
bool StillThere(const ChatOrigin& origin, Hwnd window) {
  return window && origin.process && Desk().WindowProcess(window) == origin.process;
}

// The replies to a poked word wait until the poke's conversation has ended:
// mIRC pokes from its window's own thread and takes no message until its
// side of the conversation is over. Events are handled meanwhile (the timers
// go on), for kHostTimeoutMs at most; the replies' own budget starts after.
void AwaitPokeEnd(const ChatOrigin& origin) {
  if (!origin.poke || !PokeConversationOpen(origin.poke)) return;
  const double deadline = Desk().MonotonicSeconds() + kHostTimeoutMs / 1000.0;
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

std::string MircVersion(const ChatOrigin& origin, Messages& messages) {
  const Hwnd main = origin.main ? origin.main : origin.window;
  auto& versions = Versions();
  if (const auto known = versions.find(main); known != versions.end()) return known->second;
  const std::optional<std::string> version = messages.Evaluate(main, "$version");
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
  Messages messages(reply);
  const std::string name = kMircAliasName;
  const std::optional<std::string> defined = messages.Evaluate(main, "$isalias(" + name + ")");
  const std::optional<std::string> body = messages.Evaluate(main, "$isalias(" + name + ").alias");
  if (!defined || !body) return;
  const char* told = nullptr;
  if (*defined == "$false") {
    if (!messages.Line(main, {"/!alias " + name + " " + kMircAliasBody, kMircTyped | kMircUnicode})) return;
    told = kMircReady;
  } else if (*defined == "$true") {
    told = body->find(kMircOwnAliasMark) != std::string::npos ? kMircReady : kMircAliasTaken;
  } else {
    return;
  }
  messages.Line(main, {std::string("/!echo -a ") + told, kMircTyped | kMircUnicode});
}

class MircLink final : public ChatLink {
 public:
  // The line in mIRC's terms, to the window the word came from.
  void Post(std::string_view line, Reply& reply) override {
    const ChatOrigin& origin = reply.Origin();
    const Hwnd window = origin.window ? origin.window : origin.main;
    if (line.empty() || !platform::MayAct() || !StillThere(origin, window)) return;
    Ready(reply);
    if (!StillThere(origin, window)) return;
    Messages messages(reply);
    const std::string version = NeedsMircVersion(line) ? MircVersion(origin, messages) : std::string();
    const MircLines lines = TranslateForMirc(line, version);
    if (lines.registration) return RegisterInMirc(origin.main ? origin.main : window, reply);
    for (const MircLine& one : lines.lines)
      if (!messages.Line(window, one) && !StillThere(origin, window)) return;
  }

  void Ready(Reply& reply) override {
    if (reply.ready) return;
    reply.ready = true;
    AwaitPokeEnd(reply.Origin());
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

void StartMircLink() {
  Versions().clear();
  nextIndex = kMircFirstIndex;
  StartWordServer();
}

void StopMircLink() { StopWordServer(); }

}  // namespace mw
