// The receive path of the extension channel: one WM_COPYDATA a input, sent to
// the program's main window on the simulated desktop, with the chat client,
// the player and the voice window present. The program is started once per
// process and kept between inputs (restarted when a word such as "cls"
// closed it).
//
// Input: byte 0 holds the choices, then (tag choice 3) four bytes of tag,
// then (bit 7 clear) two bytes of byte count, then the payload.
//   bits 0-1  tag: the registered number, that number + 1, 0, or the next four bytes
//   bit 2     a null data pointer with the byte count
//   bits 3-4  sender: the chat client's window, its child, another program's window, none
//   bit 5     a dispatcher tick afterwards, and the events then due
//   bit 7     the byte count is the payload's size; otherwise two bytes give
//             it (0..1023) and the payload is repeated to fill it
//
// After each input: the mailbox Form1.Edit1 holds well-formed UTF-8, at most
// 511 characters (one for each byte of the chat client's code page) and no
// zero character.
//
// An automatic mode on while the percentage played reads 100 (the player
// paused at the very end of a track) makes Timer4 and Timer5 due again as
// soon as their 4-second waits end, each wait taking in the other's tick.
// A word's reply wait inside such a chain still ends once its time has come,
// so a direct dispatcher tick always returns; inputs reach that state freely.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "host/yhlt.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "desks/sim/sim_run.h"
#include "desks/scenario/transcript.h"
#include "winamp/now_playing.h"
#include "winamp/winamp.h"
#include "desks/peers/protocol.h"

namespace {

using mw::fuzz::FuzzBytes;
namespace scenario = mw::scenario;

// The simulated desktop with the program and its peers.
class World {
 public:
  World() : discard_(nullptr), transcript_(discard_, false), run_(transcript_) {
    run_.Execute(scenario::HostOpen{"YahELite"});
    run_.Execute(scenario::VoxAction{scenario::VoxAction::Open, 4});
    stranger_ = Desk().CreateSimWindow("stranger:class", "Stranger", 0, mw::sim::kStrangerProcess, nullptr);
    EnsureRunning();
  }

  mw::sim::SimDesktop& Desk() { return run_.Desk(); }
  mw::Form1& Form() { return run_.RunningProgram()->form(); }

  // The player with a short playlist, playing; the program running.
  void EnsureRunning() {
    if (Desk().FindWindow(mw::peers::kPlayerClass) == 0) {
      using P = scenario::PlayerAction;
      run_.Execute(P{P::Open, "", 0, false});
      run_.Execute(P{P::Add, "First Song", 185, false});
      run_.Execute(P{P::Add, "Second Song", 3, false});
      run_.Execute(P{P::Play, "", 0, false});
    }
    if (!run_.RunningProgram()) run_.Execute(scenario::Start{});
    FUZZ_CHECK(run_.RunningProgram() != nullptr, "the program did not start");
  }

  mw::sim::Hwnd Sender(int choice) {
    const mw::sim::Hwnd host = Desk().FindWindow(mw::peers::kChatClientClass);
    switch (choice) {
      case 0: return host;
      case 1: return Desk().FindChild(host, 0, mw::peers::kComboBoxClass);
      case 2: return stranger_;
      default: return 0;
    }
  }

  void Deliver(const mw::platform::CopyDataRecord& record, mw::sim::Hwnd sender) {
    Desk().SendMessage(Form().hwnd, mw::wm::CopyData, sender, reinterpret_cast<mw::platform::LParam>(&record));
  }

  // A tick of the dispatcher, then every event due by the time it ends.
  void Tick() {
    Form().Timer1.Tick();
    Desk().RunUntil(Desk().Now());
  }

  void CheckMailbox() {
    if (!run_.RunningProgram()) return;
    const std::string& mailbox = Form().Edit1;
    FUZZ_CHECK(mw::platform::text::Utf16Length(mailbox) <= mw::kMaxPayload, "the mailbox holds more than 511 characters");
    FUZZ_CHECK(mw::platform::text::Utf16ToUtf8(mw::platform::text::Utf8ToUtf16(mailbox)) == mailbox,
               "the mailbox holds malformed UTF-8");
    FUZZ_CHECK(mailbox.find('\0') == std::string::npos, "the mailbox holds a zero character");
  }

 private:
  std::ostream discard_;  // the transcript is not kept
  scenario::Transcript transcript_;
  mw::sim::SimRun run_;
  mw::sim::Hwnd stranger_ = 0;
};

World& TheWorld() {
  static World* world = new World;  // lives as long as the process
  return *world;
}

// The payload of `count` bytes: the input's bytes, repeated to fill it.
std::vector<char> Payload(std::string_view bytes, std::size_t count) {
  std::vector<char> payload(count + 1, 'x');  // never an empty buffer: a count of 0 still has a pointer
  if (!bytes.empty())
    for (std::size_t i = 0; i < count; ++i) payload[i] = bytes[i % bytes.size()];
  return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& world = TheWorld();
  world.EnsureRunning();

  FuzzBytes in(data, size);
  const std::uint8_t choices = in.Byte();
  std::uint32_t tag = 0;
  switch (choices & 3) {
    case 0: tag = mw::ExtMessageId; break;
    case 1: tag = mw::ExtMessageId + 1; break;
    case 2: tag = 0; break;
    default: tag = in.U32(); break;
  }
  const bool exactCount = (choices & 0x80) != 0;
  const std::size_t givenCount = exactCount ? 0 : in.U16() % 1024u;
  const std::string_view bytes = in.Rest();
  const std::size_t count = exactCount ? bytes.size() : givenCount;
  const std::vector<char> payload = Payload(bytes, count);

  const bool nullData = (choices & 4) != 0;
  const mw::platform::CopyDataRecord record{tag, static_cast<std::uint32_t>(count),
                                            nullData ? nullptr : payload.data()};
  world.Deliver(record, world.Sender((choices >> 3) & 3));
  world.CheckMailbox();

  if (choices & 0x20) {
    world.Tick();
    world.CheckMailbox();
    world.EnsureRunning();
  }
  return 0;
}
