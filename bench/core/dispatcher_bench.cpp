// Cost of the command path on the simulated desktop: an idle Timer1 tick (the
// dispatcher's poll with nothing to do, which must not allocate), the
// receiving of one command word, a Timer3 tick against the stand-in player
// (two queries and the percentage) and against a media session in its place
// (two readings of the session's snapshot), and the composing of every song
// line.
#include <benchmark/benchmark.h>

#include <sstream>

#include "announcer/auto_timers.h"
#include "announcer/song_lines.h"
#include "commands/dispatcher.h"
#include "host/yhlt.h"
#include "platform/messages.h"
#include "desks/sim/sim_run.h"
#include "tests/support/alloc_counter.h"
#include "desks/peers/protocol.h"

namespace {

using namespace mw;

struct Loaded {
  std::ostringstream out;
  scenario::Transcript transcript{out, false};
  sim::SimRun run{transcript};
  Loaded() {
    run.Execute(scenario::HostOpen{"YahELite"});
    run.Execute(scenario::Start{});
  }
  Form1& form() { return run.RunningProgram()->form(); }
};

// The program with the stand-in player playing a song two minutes in.
struct Playing : Loaded {
  Playing() {
    using scenario::PlayerAction;
    run.Execute(PlayerAction{PlayerAction::Open, {}});
    run.Execute(PlayerAction{PlayerAction::Add, "Some Artist - Some Song", 245});
    run.Execute(PlayerAction{PlayerAction::Play, {}});
    run.Execute(PlayerAction{PlayerAction::Position, {}, 120000});
  }
};

void BM_IdleTimer1Tick(benchmark::State& state) {
  Loaded loaded;
  Form1& form = loaded.form();
  form.Edit1 = "Dialog";
  const std::size_t before = testing::AllocationCount();
  for (auto _ : state) form.Timer1.Tick();
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(testing::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleTimer1Tick);

void BM_ReceiveCommand(benchmark::State& state) {
  Loaded loaded;
  const platform::Hwnd host = loaded.run.Desk().FindWindow(peers::kChatClientClass);
  const std::string word = "nothing";
  platform::CopyDataRecord record{ExtMessageId, static_cast<std::uint32_t>(word.size()), word.data()};
  for (auto _ : state)
    benchmark::DoNotOptimize(loaded.run.Desk().SendMessage(loaded.form().hwnd, wm::CopyData, host,
                                                           reinterpret_cast<platform::LParam>(&record)));
}
BENCHMARK(BM_ReceiveCommand);

void BM_Timer3Tick(benchmark::State& state) {
  Playing playing;
  Form1& form = playing.form();
  for (auto _ : state) {
    Timer3_Timer(form);
    benchmark::DoNotOptimize(form.Text3.data());
  }
}
BENCHMARK(BM_Timer3Tick);

// No player window: the stand-in media session two minutes into a song.
struct SessionPlaying : Loaded {
  SessionPlaying() {
    for (const char* line : {"session open Some.App", "session song Some Artist | Some Song | 245", "session play",
                             "session position 120000"}) {
      std::string error;
      run.Execute(*scenario::ParseLine(line, &error));
    }
  }
};

void BM_Timer3TickOnASession(benchmark::State& state) {
  SessionPlaying playing;
  Form1& form = playing.form();
  for (auto _ : state) {
    Timer3_Timer(form);
    benchmark::DoNotOptimize(form.Text3.data());
  }
}
BENCHMARK(BM_Timer3TickOnASession);

// Every line the announcer composes, once each per iteration.
void BM_ComposeEverySongLine(benchmark::State& state) {
  Playing playing;
  const Form1& form = playing.form();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComposePostLine(form));
    benchmark::DoNotOptimize(ComposePost2Line(form));
    benchmark::DoNotOptimize(ComposePost3Line(form));
    benchmark::DoNotOptimize(ComposeStatusLine());
    benchmark::DoNotOptimize(ComposeMarqueeLine());
    benchmark::DoNotOptimize(ComposeAutoPostLine(form));
  }
}
BENCHMARK(BM_ComposeEverySongLine);

}  // namespace
