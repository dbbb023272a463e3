// The table of directives against its copies written for people and for the
// fuzzer: the README's directive table names every directive and every form
// of it, and nothing else; the script fuzzer's dictionary reaches every
// directive and sub-directive.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desks/scenario/directives.h"

namespace mw::scenario {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The backquoted items of the first column of the README's directive table
// (under "Scenarios and transcripts"), "\|" read as "|".
std::vector<std::string> ReadmeForms() {
  std::istringstream readme(ReadFile(MELOWISP_SOURCE_DIR "/README.md"));
  std::string line;
  while (std::getline(readme, line) && line != "## Scenarios and transcripts") {}
  while (std::getline(readme, line) && !line.starts_with("| Directive |")) {}
  std::getline(readme, line);  // |---|---|
  std::vector<std::string> forms;
  while (std::getline(readme, line) && line.starts_with("|")) {
    std::string cell;
    for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
      cell += line[i];
    }
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
      const std::size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      forms.push_back(cell.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return forms;
}

std::string FirstWordOf(const std::string& form) { return form.substr(0, form.find(' ')); }

TEST(Directives, TheReadmeTableNamesEveryDirectiveAndEachOfItsForms) {
  const std::vector<std::string> readme = ReadmeForms();
  ASSERT_FALSE(readme.empty()) << "no directive table under \"Scenarios and transcripts\" in README.md";
  std::set<std::string> readmeWords, tableWords, tableForms;
  for (const std::string& form : readme) readmeWords.insert(FirstWordOf(form));
  for (const Directive& directive : Directives()) {
    tableWords.insert(std::string(directive.word));
    for (std::string& form : DirectiveForms(directive)) tableForms.insert(std::move(form));
  }
  for (const std::string& word : tableWords)
    EXPECT_TRUE(readmeWords.count(word)) << "README.md's directive table lacks the directive `" << word << "`";
  for (const std::string& word : readmeWords)
    EXPECT_TRUE(tableWords.count(word)) << "README.md's directive table names `" << word
                                        << "`, which desks/scenario/directives.cpp does not have";
  for (const std::string& form : tableForms)
    EXPECT_NE(std::find(readme.begin(), readme.end(), form), readme.end())
        << "README.md's directive table lacks the form `" << form << "` (desks/scenario/directives.cpp)";
  for (const std::string& form : readme)
    EXPECT_TRUE(tableForms.count(form)) << "README.md's directive table has the form `" << form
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
