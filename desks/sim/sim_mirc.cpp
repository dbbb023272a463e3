/*
 * Puts the shared mIRC logic onto simulated windows: a main window and one child per named window
 * (the status window at start, then each channel the logic lists after a directive), all routed to
 * one handler. That handler reads the named shared block for command and evaluate messages, hands
 * the text to the logic and writes evaluation answers back. Whether the windows answer depends on
 * two flags, a user hang and a DDE poke in progress, which SetAnswering reapplies to every window
 * whenever either changes or a window is added. A shared alive flag stops a queued poke-end
 * callback from touching a destroyed object.
 */
#include "desks/sim/sim_mirc.h"

#include "desks/peers/protocol.h"
#include "desks/scenario/mirc_directives.h"
#include "platform/text.h"

namespace mw::sim {

namespace {
constexpr const char* kStatusClass = "mirc:status";
constexpr const char* kChannelClass = "mirc:channel";
}  // namespace

SimMirc::SimMirc(SimDesktop& desk, standins::Reporter report, standins::Mirc::Aliases aliases, ProcessId process)
    : desk_(desk), logic_(*this, std::move(report)), process_(process) {
  // The aliases are loaded before any window exists.
  logic_.LoadAliases(std::move(aliases));
  main_ = desk_.CreateSimWindow(peers::mirc::kMainClass, "mIRC", 0, process_,
                                [this](Hwnd h, std::uint32_t m, WParam w, LParam l) { return Handle(h, m, w, l); });
  desk_.Window(main_)->visible = true;
  MakeWindow(kStatusClass, standins::kMircStatus);
}

SimMirc::~SimMirc() {
  *alive_ = false;
  desk_.DestroyWindow(main_);
}

Hwnd SimMirc::MakeWindow(const char* windowClass, const std::string& name) {
  const Hwnd window = desk_.CreateSimWindow(windowClass, name, main_, process_,
                                            [this](Hwnd h, std::uint32_t m, WParam w, LParam l) { return Handle(h, m, w, l); });
  desk_.Window(window)->visible = true;
  // The two maps are kept as mirror images: names_ gives Handle the name for a window, windows_
  // gives the window for a name.
  names_[window] = name;
  windows_[name] = window;
  // A new window takes the current state at once, so a channel window made while a poke is
  // outstanding does not answer either.
  SetAnswering();
  return window;
}

void SimMirc::Apply(const scenario::MircAction& action) {
  if (hung_) return;  // a hung mIRC takes nothing the user does
  scenario::ApplyToMirc(logic_, action);
  // Only channels without a window get one; a window whose channel the logic no longer lists is
  // kept.
  for (const std::string& channel : logic_.Channels())
    if (!windows_.count(channel)) MakeWindow(kChannelClass, channel);
}

void SimMirc::SetHung(bool on) {
  hung_ = on;
  SetAnswering();
}

void SimMirc::SetAnswering() {
  // Either flag stops every window from answering; both must be false for them to answer.
  desk_.SetHung(main_, hung_ || poking_);
  for (const auto& [window, name] : names_) desk_.SetHung(window, hung_ || poking_);
}

Hwnd SimMirc::WindowNamed(const std::string& window) const {
  const auto found = windows_.find(window);
  return found != windows_.end() ? found->second : 0;
}

std::string SimMirc::HandleOf(const std::string& window) {
  const auto found = windows_.find(window);
  // An unknown name yields the main window's handle as decimal text, not 0 as WindowNamed gives.
  return std::to_string(found != windows_.end() ? found->second : main_);
}

// The poke is answered at once; the disconnection follows as an event of its
// own.
void SimMirc::PokeDde(std::string_view service, std::string_view topic, std::string_view item, std::string_view text,
                      const std::function<void(Poke)>& answered) {
  // Set before the poke starts, so the windows already refuse messages while it is in flight.
  poking_ = true;
  SetAnswering();
  const SimDesktop::DdeOutcome outcome =
      desk_.PokeDde(main_, service, topic, item, true, text, [this, alive = alive_] {
        if (!*alive) return;
        poking_ = false;
        SetAnswering();
      });
  // Any outcome other than Taken or Refused is passed on as NoServer.
  answered(outcome == SimDesktop::DdeOutcome::Taken     ? Poke::Taken
           : outcome == SimDesktop::DdeOutcome::Refused ? Poke::Refused
                                                        : Poke::NoServer);
}

// The text in the block the message names, read as mIRC reads it; the
// answer to an evaluation written back into it.
std::optional<LResult> SimMirc::Handle(Hwnd window, std::uint32_t msg, WParam w, LParam l) {
  if (msg != peers::mirc::kCommand && msg != peers::mirc::kEvaluate) return std::nullopt;
  // The LParam picks the block: 0 gives the bare block name, any other value is appended in
  // decimal, for example 3 gives the base name followed by 3.
  const std::string blockName = std::string(peers::mirc::kBlockName) + (l == 0 ? "" : std::to_string(l));
  std::vector<char>* block = desk_.SharedBlockNamed(blockName);
  // A missing block is answered with 0, and the logic never sees the message.
  if (!block) return 0;
  const bool utf16 = (w & peers::mirc::kUtf16) != 0;
  const std::string text =
      standins::ReadMircBlock(std::string_view(block->data(), block->size()), utf16, platform::text::FromCodePage1252);
  const auto named = names_.find(window);
  // A window not in names_, which here means the main window, is treated as the main window.
  const std::string name = named != names_.end() ? named->second : standins::kMircMain;
  if (msg == peers::mirc::kCommand) return logic_.Command(name, static_cast<unsigned>(w), text);
  std::string answer;
  const long done = logic_.Evaluate(text, &answer);
  // The answer is written back only when Evaluate returns nonzero, with the block's size as the
  // limit.
  if (done) standins::WriteMircBlock(block->data(), block->size(), answer, utf16, platform::text::ToCodePage1252);
  return done;
}

}  // namespace mw::sim
