// The kind table of docs/scenarios.md against the kinds the desks report
// (desks/scenario/transcript.cpp): every listed kind begins a form of the
// table, in the list's order, every form begins with a listed kind, and the
// rows the table marks "only with --verbose" or "only with --timing" hold
// exactly the kinds the transcript leaves out without that option. Every kind
// a desk's source reports is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/transcript.h"
#include "tests/support/ordered_copy.h"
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

constexpr const char* kKindRecipe = "desks/scenario/README.md, \"Adding a kind of transcript line\"";

std::string WhenWritten(Shown shown) {
  return shown == Shown::Verbose ? "only with --verbose" : shown == Shown::Timing ? "only with --timing" : "always";
}

// The kind table's rows, and the kinds of its forms in the order they first
// appear.
struct DocKinds {
  std::vector<docs::DocRow> rows =
      docs::ReadDocTable(MELOWISP_SOURCE_DIR "/docs/scenarios.md", "## The transcript", "| Kind |");
  std::vector<std::string> kinds;
  DocKinds() {
    for (const docs::DocRow& row : rows)
      for (const std::string& form : row.items)
        if (const std::string kind = KindOf(form); !kind.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
          kinds.push_back(kind);
  }
};

std::vector<std::string> ListedKinds() {
  std::vector<std::string> kinds;
  for (const TranscriptKind& k : TranscriptKinds()) kinds.emplace_back(k.kind);
  return kinds;
}

TEST(TranscriptKinds, TheDocTableNamesEveryKindTheDesksReport) {
  const DocKinds doc;
  ASSERT_FALSE(doc.rows.empty()) << "no kind table under \"## The transcript\" in docs/scenarios.md";
  std::string previous;  // the kind of the form before, in the doc
  for (const docs::DocRow& row : doc.rows) {
    for (const std::string& form : row.items) {
      const std::string kind = KindOf(form);
      if (kind.empty()) {
        // A kind is one word or two: the entry of the one, or else of the two.
        const std::size_t blank = form.find(' '), second = form.find(' ', blank + 1);
        const std::string one = form.substr(0, blank), two = form.substr(0, second);
        ADD_FAILURE() << "docs/scenarios.md's kind table has `" << form
                      << "`, which begins with no kind of desks/scenario/transcript.cpp: add {\"" << one << "\"}"
                      << (blank == std::string::npos ? "" : " (or {\"" + two + "\"}, for a kind of two words)")
                      << " to kKinds there, " << copies::PlaceAfter(previous) << " (" << kKindRecipe
                      << "), or take the form out of the doc";
        continue;
      }
      previous = kind;
      const Shown listed = FindTranscriptKind(kind)->shown;
      EXPECT_TRUE(ShownBy(row.meaning) == listed)
          << "docs/scenarios.md's kind table and desks/scenario/transcript.cpp differ on when `" << kind
          << "` is written: kKinds has it " << WhenWritten(listed) << ", the doc's row " << WhenWritten(ShownBy(row.meaning))
          << " (a row says \"only with `--verbose`\" or \"only with `--timing`\"); mend the one that is wrong";
    }
  }
  for (const copies::CopyFault& fault : copies::CompareCopy(ListedKinds(), doc.kinds))
    if (fault.kind == copies::CopyFault::Missing)
      ADD_FAILURE() << "docs/scenarios.md's kind table lacks the kind `" << fault.item
                    << "` (desks/scenario/transcript.cpp): add the row\n    | `" << fault.item
                    << " TEXT` | what it tells |\n" << copies::PlaceAfter(fault.after, "the row of ") << " ("
                    << kKindRecipe << ")";
}

// The doc lists the kinds in the order of kKinds.
TEST(TranscriptKinds, TheDocTableKeepsTheOrderOfTheList) {
  for (const copies::CopyFault& fault : copies::CompareCopy(ListedKinds(), DocKinds().kinds))
    if (fault.kind == copies::CopyFault::Moved)
      ADD_FAILURE() << "docs/scenarios.md's kind table has `" << fault.item
                    << "` elsewhere than kKinds (desks/scenario/transcript.cpp), which has it "
                    << copies::PlaceAfter(fault.after)
                    << ": move its row (or its form) there in the doc, or its entry in kKinds, so that the two agree";
}

// A call that reports a line of the transcript, in a desk's source: the
// kind is the first argument (EmitAt's second), a string literal or a
// choice between literals. A kind made at run time is not seen here; the
// run stops at its first line instead.
struct KindReported {
  std::string where;  // FILE:LINE
  std::string kind;
};

std::vector<KindReported> KindsInSource(const std::string& text, const std::string& file) {
  std::vector<KindReported> found;
  auto identifierChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t paren = text.find('('); paren != std::string::npos; paren = text.find('(', paren + 1)) {
    std::size_t end = paren;
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
    std::size_t begin = end;
    while (begin > 0 && identifierChar(text[begin - 1])) --begin;
    const std::string name = text.substr(begin, end - begin);
    if (name != "Report" && name != "report" && name != "report_" && name != "Emit" && name != "EmitAt") continue;
    const std::size_t open = paren + 1;
    const std::size_t wanted = name == "EmitAt" ? 1 : 0;
    // The arguments, split at the commas outside brackets and literals.
    std::vector<std::string> args(1);
    std::vector<std::vector<std::string>> literals(1);
    bool composed = false;  // the wanted argument joins text outside a literal ("vox " + side)
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"' || c == '\'') {
        std::string literal;
        for (++i; i < text.size() && text[i] != c; ++i) {
          if (text[i] == '\\' && i + 1 < text.size()) ++i;
          literal += text[i];
        }
        if (c == '"' && depth == 0) literals.back().push_back(literal);
        continue;
      }
      if (c == '(' || c == '[' || c == '{') ++depth;
      if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
      if (c == ',' && depth == 0) {
        args.emplace_back();
        literals.emplace_back();
        continue;
      }
      if (c == '+' && args.size() == wanted + 1) composed = true;
      args.back() += c;
    }
    if (args.size() <= wanted || composed) continue;
    const std::string where =
        file + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<long>(open), '\n'));
    for (const std::string& kind : literals[wanted]) found.push_back({where, kind});
  }
  return found;
}

TEST(TranscriptKinds, EveryKindADeskReportsIsListed) {
  const std::filesystem::path root(MELOWISP_SOURCE_DIR);
  std::size_t seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "desks")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    for (const KindReported& reported : KindsInSource(docs::ReadFile(entry.path().string()), file)) {
      ++seen;
      EXPECT_TRUE(FindTranscriptKind(reported.kind))
          << reported.where << " reports the kind \"" << reported.kind
          << "\", which desks/scenario/transcript.cpp does not list: add {\"" << reported.kind
          << "\"} to kKinds there (beside the kinds of the same peer or directive, before those written only with "
             "--verbose or --timing), and its row to the kind table of docs/scenarios.md at the same place ("
          << kKindRecipe << ")";
    }
  }
  EXPECT_GT(seen, 10u) << "the desks' sources report no kinds this test can read: has the way they report changed?";
}

// The reading of a report call, on the forms the desks use.
TEST(TranscriptKinds, TheSourceReadingFindsTheKindArgument) {
  const struct {
    const char* source;
    std::vector<std::string> kinds;
  } cases[] = {
      {"report_(\"chat\", text);", {"chat"}},
      {"desk_.Report(\"focused\", place.control ? \"button other\" : \"button\");", {"focused"}},
      {"report_(msg == kLeftUp ? \"vox left\" : \"vox right\", std::to_string(k));", {"vox left", "vox right"}},
      {"transcript_.EmitAt(hiddenAt_[i], \"window\", std::string(\"x\"));", {"window"}},
      {"Report(kind, text);", {}},
      {"report_(\"vox \" + side, text);", {}},
      {"void Report(std::string_view kind, std::string_view text) override { transcript_.Emit(kind, text); }", {}},
      {"report_(f(\"a,b\", ')'), \"x\");", {}},
      {"report_(\"a\\\"b\", \"x\");", {"a\"b"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> kinds;
    for (const KindReported& reported : KindsInSource(c.source, "f.cpp")) kinds.push_back(reported.kind);
    EXPECT_EQ(kinds, c.kinds) << c.source;
  }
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
