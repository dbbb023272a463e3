// The kind table of docs/scenarios.md against the kinds the desks report
// (desks/scenario/transcript.cpp): every listed kind begins a form of the
// table, every form begins with a listed kind, and the rows the table marks
// "only with --verbose" or "only with --timing" hold exactly the kinds the
// transcript leaves out without that option.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/transcript.h"
#include "tests/unit/doc_table.h"

namespace mw::scenario {
namespace {

using Shown = TranscriptKind::Shown;

// The longest listed kind that the form begins with ("player command ID":
// "player command"), or "".
std::string KindOf(const std::string& form) {
  std::string best;
  for (const TranscriptKind& k : TranscriptKinds()) {
    const std::string kind(k.kind);
    if ((form == kind || form.starts_with(kind + " ")) && kind.size() > best.size()) best = kind;
  }
  return best;
}

Shown ShownBy(const std::string& meaning) {
  if (meaning.find("only with `--verbose`") != std::string::npos) return Shown::Verbose;
  if (meaning.find("only with `--timing`") != std::string::npos) return Shown::Timing;
  return Shown::Always;
}

TEST(TranscriptKinds, TheDocTableNamesEveryKindTheDesksReport) {
  const std::vector<docs::DocRow> rows =
      docs::ReadDocTable(MELOWISP_SOURCE_DIR "/docs/scenarios.md", "## The transcript", "| Kind |");
  ASSERT_FALSE(rows.empty()) << "no kind table under \"## The transcript\" in docs/scenarios.md";
  std::set<std::string> documented;
  for (const docs::DocRow& row : rows) {
    for (const std::string& form : row.items) {
      const std::string kind = KindOf(form);
      EXPECT_FALSE(kind.empty()) << "docs/scenarios.md's kind table has `" << form
                                 << "`, which begins with no kind of desks/scenario/transcript.cpp";
      if (kind.empty()) continue;
      documented.insert(kind);
      EXPECT_TRUE(ShownBy(row.meaning) == FindTranscriptKind(kind)->shown)
          << "docs/scenarios.md's kind table and desks/scenario/transcript.cpp differ on when `" << kind
          << "` is written (always, only with --verbose, only with --timing)";
    }
  }
  for (const TranscriptKind& k : TranscriptKinds())
    EXPECT_TRUE(documented.count(std::string(k.kind)))
        << "docs/scenarios.md's kind table lacks the kind `" << k.kind << "` (desks/scenario/transcript.cpp)";
}

// An unlisted kind is a fault of the desk that reports it: the run stops
// and names it rather than writing a line no table explains.
TEST(TranscriptKindsDeathTest, AnUnlistedKindStopsTheRunNamingIt) {
  std::ostringstream out;
  Transcript transcript(out, true, true);
  EXPECT_DEATH(transcript.Emit("hello", "there"), "the kind \"hello\" is not listed");
}

}  // namespace
}  // namespace mw::scenario
