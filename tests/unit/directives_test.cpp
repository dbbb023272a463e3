// The table of directives against its copies written for people and for the
// fuzzer: the directive table of docs/scenarios.md names every directive and
// every form of it, and nothing else, in the table's order; the script
// fuzzer's dictionary reaches every directive and sub-directive. Each fault
// is named with the line to add or move, and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/directives.h"
#include "tests/support/ordered_copy.h"
#include "tests/unit/doc_table.h"

namespace mw::scenario {
namespace {

using docs::ReadFile;

// MELOWISP_SOURCE_DIR is a string literal, joined to the relative path at compile time.
constexpr const char* kScenariosDoc = MELOWISP_SOURCE_DIR "/docs/scenarios.md";

// The directive table of docs/scenarios.md, row by row: the backquoted items
// of each row's first column.
std::vector<std::vector<std::string>> DocRows() {
  std::vector<std::vector<std::string>> rows;
  for (const docs::DocRow& row : docs::ReadDocTable(kScenariosDoc, "## Directives", "| Directive |"))
    rows.push_back(row.items);
  return rows;
}

// Returns the text up to the first space. A form with no space is its own word, since find gives
// npos and substr then takes everything; "key down" gives "key".
std::string FirstWordOf(const std::string& form) { return form.substr(0, form.find(' ')); }

template <typename Each>
std::string Joined(const std::vector<std::string>& items, const char* between, Each each) {
  std::string joined;
  // The separator goes in only when something is already written, so one item gives no separator
  // and an empty list gives "".
  for (const std::string& item : items) joined += (joined.empty() ? "" : between) + each(item);
  return joined;
}

// The words and forms of the table, in its order, and of the doc, in its.
struct BothTables {
  std::vector<std::string> tableWords, docWords;
  // docForms keeps every form, duplicates included, so comparing them with the table's forms can
  // report a form given twice.
  std::map<std::string, std::vector<std::string>> tableForms, docForms;  // by word
  std::vector<std::vector<std::string>> docRows;

  BothTables() : docRows(DocRows()) {
    for (const Directive& directive : Directives()) {
      tableWords.emplace_back(directive.word);
      tableForms[std::string(directive.word)] = DirectiveForms(directive);
    }
    for (const std::vector<std::string>& row : docRows)
      for (const std::string& form : row) {
        const std::string word = FirstWordOf(form);
        // A word enters docWords only at its first form, so docWords has no duplicates and keeps
        // the order of first appearance. Later rows of the same word only add forms.
        if (!docForms.count(word)) docWords.push_back(word);
        docForms[word].push_back(form);
      }
  }
};

constexpr const char* kRecipe = "desks/scenario/README.md, \"Adding a directive\"";

TEST(Directives, TheDocTableNamesEveryDirectiveAndEachOfItsForms) {
  const BothTables both;
  // Without a table, every directive would be reported missing; stopping here gives a single
  // message instead.
  ASSERT_FALSE(both.docRows.empty()) << "no directive table under \"## Directives\" in docs/scenarios.md";
  // Only Missing and Extra are reported here. Moved is left to the order test, and Twice cannot
  // occur because docWords holds each word once.
  for (const copies::CopyFault& fault : copies::CompareCopy(both.tableWords, both.docWords)) {
    const std::string& word = fault.item;
    if (fault.kind == copies::CopyFault::Missing) {
      ADD_FAILURE() << "docs/scenarios.md's directive table lacks the directive `" << word
                    << "` (desks/scenario/directives.cpp): add the row\n    | "
                    << Joined(both.tableForms.at(word), ", ", [](const std::string& f) { return "`" + f + "`"; })
                    << " | what it does |\n" << copies::PlaceAfter(fault.after, "the row of ") << " (" << kRecipe
                    << ", step 4)";
    } else if (fault.kind == copies::CopyFault::Extra) {
      // Its row in the table: the forms the doc gives, without the word.
      const std::string help = Joined(both.docForms.at(word), ", ", [&](const std::string& f) {
        // Drops the word and the space after it, so "wait 5" gives "5". A form that is the word
        // alone gives "".
        return f.size() > word.size() ? f.substr(word.size() + 1) : std::string();
      });
      const auto at = std::find(both.docWords.begin(), both.docWords.end(), word);
      std::string after;
      // Walks back from the extra word through the doc's earlier words to the nearest one the
      // table has, to say where its row goes in kDirectives. If there is none, after stays "" and
      // PlaceAfter says first.
      for (auto it = at; it != both.docWords.begin() && after.empty();)
        if (both.tableForms.count(*--it)) after = *it;
      std::string parser = word;
      // The suggested parser name is Parse followed by the word with its first letter upper-cased,
      // so "wait" gives ParseWait.
      parser[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(parser[0])));
      ADD_FAILURE() << "docs/scenarios.md's directive table names `" << word
                    << "`, which desks/scenario/directives.cpp does not have: add the row\n    {\"" << word
                    << "\", \"" << help << "\", Parse" << parser << "},\nto kDirectives there, "
                    << copies::PlaceAfter(after, "the row of ") << " (" << kRecipe
                    << ", step 2), or take the row out of the doc";
    }
  }
  for (const auto& [word, forms] : both.tableForms) {
    // Words missing from either side were reported above; only words that both sides have get
    // their forms compared.
    if (!both.docForms.count(word)) continue;
    for (const copies::CopyFault& fault : copies::CompareCopy(forms, both.docForms.at(word))) {
      // Moved forms are left to the order test below.
      if (fault.kind == copies::CopyFault::Missing)
        ADD_FAILURE() << "docs/scenarios.md's directive table lacks the form `" << fault.item
                      << "` (desks/scenario/directives.cpp): add it, in backquotes, to the first column, "
                      << copies::PlaceAfter(fault.after) << (fault.after.empty() ? " of the rows of `" + word + "`" : "");
      else if (fault.kind == copies::CopyFault::Extra)
        ADD_FAILURE() << "docs/scenarios.md's directive table has the form `" << fault.item
                      << "`, which desks/scenario/directives.cpp does not give: write it as the row of `" << word
                      << "` in kDirectives writes its forms (\", \" between them), or add it to that row's";
      else if (fault.kind == copies::CopyFault::Twice)
        ADD_FAILURE() << "docs/scenarios.md's directive table gives the form `" << fault.item
                      << "` twice: take one out";
    }
  }
}

// The doc lists the directives as the table has them, the forms of each
// (its sub-directives') too, and the rows of one directive together.
TEST(Directives, TheDocTableKeepsTheOrderOfTheTable) {
  const BothTables both;
  // Only Moved faults are reported here; missing, extra and doubled items belong to the test
  // above.
  for (const copies::CopyFault& fault : copies::CompareCopy(both.tableWords, both.docWords))
    if (fault.kind == copies::CopyFault::Moved)
      ADD_FAILURE() << "docs/scenarios.md's directive table has the rows of `" << fault.item
                    << "` elsewhere than kDirectives (desks/scenario/directives.cpp), which has it "
                    << copies::PlaceAfter(fault.after)
                    << ": move its rows there in the doc, or its row in kDirectives, so that the two agree";
  for (const auto& [word, forms] : both.tableForms) {
    if (!both.docForms.count(word)) continue;
    for (const copies::CopyFault& fault : copies::CompareCopy(forms, both.docForms.at(word)))
      if (fault.kind == copies::CopyFault::Moved)
        ADD_FAILURE() << "docs/scenarios.md's directive table has the form `" << fault.item
                      << "` elsewhere than desks/scenario/directives.cpp, which gives it "
                      << copies::PlaceAfter(fault.after)
                      << ": move it there in the doc, or move it (its sub-directive's row) in the table, so that the "
                         "two agree";
  }
  // The rows of one word must sit together. current is the word of the last form seen, and when
  // the word changes it goes into done, so a word that reappears after another word is flagged.
  // For forms of the words a, b, a, the third form finds a in done.
  std::set<std::string> done;
  std::string current;
  for (const std::vector<std::string>& row : both.docRows)
    for (const std::string& form : row) {
      const std::string word = FirstWordOf(form);
      if (word == current) continue;
      if (!current.empty()) done.insert(current);
      EXPECT_FALSE(done.count(word)) << "docs/scenarios.md's directive table has `" << form
                                     << "` apart from the other forms of `" << word
                                     << "`: move it next to them, in the table's order";
      current = word;
    }
}

// Each directive, and each sub-directive after its directive's word, begins
// an entry of the dictionary, so that the fuzzer reaches its parser.
TEST(Directives, TheFuzzDictionaryReachesEveryDirective) {
  // Only lines wrapped in double quotes count as entries, and they are kept without the quotes.
  // Blank lines and lines of any other shape are skipped, and escapes inside the quotes are not
  // undone.
  std::istringstream dict(ReadFile(MELOWISP_SOURCE_DIR "/fuzz/script.dict"));
  std::vector<std::string> entries;
  for (std::string line; std::getline(dict, line);)
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') entries.push_back(line.substr(1, line.size() - 2));
  ASSERT_FALSE(entries.empty());
  // An entry reaches a start when it equals the start or begins with it followed by a space, so
  // "waiting" does not reach "wait".
  auto reached = [&](const std::string& start) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
      return entry == start || entry.starts_with(start + " ");
    });
  };
  for (const Directive& directive : Directives()) {
    const std::string word(directive.word);
    // A directive with sub-directives needs an entry for each sub-directive after its word, not
    // for the word alone. The suggested line ends in a space when the help text is not empty.
    if (directive.subs.empty()) {
      EXPECT_TRUE(reached(word)) << "fuzz/script.dict has no entry for `" << word << "`: add the line \"" << word
                                 << (directive.help.empty() ? "" : " ") << "\" (" << kRecipe << ", step 5)";
    }
    for (const SubDirective& sub : directive.subs) {
      const std::string form = word + " " + std::string(sub.word);
      EXPECT_TRUE(reached(form)) << "fuzz/script.dict has no entry for `" << form << "`: add the line \"" << form
                                 << (sub.help.empty() ? "" : " ") << "\" (" << kRecipe << ", step 5)";
    }
  }
}

}  // namespace
}  // namespace mw::scenario
