// The table of directives against its copies written for people and for the
// fuzzer: the directive table of docs/scenarios.md names every directive and
// every form of it, and nothing else; the script fuzzer's dictionary reaches
// every directive and sub-directive.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/directives.h"
#include "tests/unit/doc_table.h"

namespace mw::scenario {
namespace {

using docs::ReadFile;

constexpr const char* kScenariosDoc = MELOWISP_SOURCE_DIR "/docs/scenarios.md";

// The backquoted items of the first column of the directive table of
// docs/scenarios.md.
std::vector<std::string> DocForms() {
  std::vector<std::string> forms;
  for (const docs::DocRow& row : docs::ReadDocTable(kScenariosDoc, "## Directives", "| Directive |"))
    forms.insert(forms.end(), row.items.begin(), row.items.end());
  return forms;
}

std::string FirstWordOf(const std::string& form) { return form.substr(0, form.find(' ')); }

TEST(Directives, TheDocTableNamesEveryDirectiveAndEachOfItsForms) {
  const std::vector<std::string> doc = DocForms();
  ASSERT_FALSE(doc.empty()) << "no directive table under \"## Directives\" in docs/scenarios.md";
  std::set<std::string> docWords, tableWords, tableForms;
  for (const std::string& form : doc) docWords.insert(FirstWordOf(form));
  for (const Directive& directive : Directives()) {
    tableWords.insert(std::string(directive.word));
    for (std::string& form : DirectiveForms(directive)) tableForms.insert(std::move(form));
  }
  for (const std::string& word : tableWords)
    EXPECT_TRUE(docWords.count(word)) << "docs/scenarios.md's directive table lacks the directive `" << word << "`";
  for (const std::string& word : docWords)
    EXPECT_TRUE(tableWords.count(word)) << "docs/scenarios.md's directive table names `" << word
                                        << "`, which desks/scenario/directives.cpp does not have";
  for (const std::string& form : tableForms)
    EXPECT_NE(std::find(doc.begin(), doc.end(), form), doc.end())
        << "docs/scenarios.md's directive table lacks the form `" << form << "` (desks/scenario/directives.cpp)";
  for (const std::string& form : doc)
    EXPECT_TRUE(tableForms.count(form)) << "docs/scenarios.md's directive table has the form `" << form
                                        << "`, which desks/scenario/directives.cpp does not give";
}

// Each directive, and each sub-directive after its directive's word, begins
// an entry of the dictionary, so that the fuzzer reaches its parser.
TEST(Directives, TheFuzzDictionaryReachesEveryDirective) {
  std::istringstream dict(ReadFile(MELOWISP_SOURCE_DIR "/fuzz/script.dict"));
  std::vector<std::string> entries;
  for (std::string line; std::getline(dict, line);)
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') entries.push_back(line.substr(1, line.size() - 2));
  ASSERT_FALSE(entries.empty());
  auto reached = [&](const std::string& start) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
      return entry == start || entry.starts_with(start + " ");
    });
  };
  for (const Directive& directive : Directives()) {
    const std::string word(directive.word);
    if (directive.subs.empty()) {
      EXPECT_TRUE(reached(word)) << "fuzz/script.dict has no entry for `" << word << "`";
    }
    for (const SubDirective& sub : directive.subs) {
      const std::string form = word + " " + std::string(sub.word);
      EXPECT_TRUE(reached(form)) << "fuzz/script.dict has no entry for `" << form << "`";
    }
  }
}

}  // namespace
}  // namespace mw::scenario
