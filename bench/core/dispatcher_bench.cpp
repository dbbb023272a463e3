// Cost of the command path on the simulated desktop: an idle Timer1 tick (the
// dispatcher's poll with nothing to do, which must not allocate) and the
// receiving of one command word.
#include <benchmark/benchmark.h>

#include <sstream>

#include "commands/dispatcher.h"
#include "host/yhlt.h"
#include "platform/messages.h"
#include "platform/sim/sim_run.h"
#include "tests/support/alloc_counter.h"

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
  const platform::Hwnd host = loaded.run.Desk().FindWindow("yahelite:class");
  const std::string word = "nothing";
  platform::CopyDataRecord record{ExtMessageId, static_cast<std::uint32_t>(word.size()), word.data()};
  for (auto _ : state)
    benchmark::DoNotOptimize(loaded.run.Desk().SendMessage(loaded.form().hwnd, wm::CopyData, host,
                                                           reinterpret_cast<platform::LParam>(&record)));
}
BENCHMARK(BM_ReceiveCommand);

}  // namespace
