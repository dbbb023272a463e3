// Tables written for people, read back for the tests that hold them to the
// code's own lists.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mw::docs {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One row of a Markdown table: the backquoted items of its first cell ("\|"
// read as "|"), and the text of its second.
struct DocRow {
  std::vector<std::string> items;
  std::string meaning;
};

// The rows of the first table under the heading `heading` whose header line
// starts with `header` ("| Directive |"); none when there is no such table.
inline std::vector<DocRow> ReadDocTable(const std::string& path, const std::string& heading,
                                        const std::string& header) {
  std::istringstream doc(ReadFile(path));
  std::string line;
  while (std::getline(doc, line) && line != heading) {}
  while (std::getline(doc, line) && !line.starts_with(header)) {}
  std::getline(doc, line);  // |---|---|
  std::vector<DocRow> rows;
  while (std::getline(doc, line) && line.starts_with("|")) {
    std::vector<std::string> cells(1);
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
        cells.back() += '|';
        ++i;
      } else if (line[i] == '|') {
        cells.emplace_back();
      } else {
        cells.back() += line[i];
      }
    }
    DocRow row;
    const std::string& first = cells[0];
    for (std::size_t open = first.find('`'); open != std::string::npos; open = first.find('`', open)) {
      const std::size_t close = first.find('`', open + 1);
      if (close == std::string::npos) break;
      row.items.push_back(first.substr(open + 1, close - open - 1));
      open = close + 1;
    }
    if (cells.size() > 1) row.meaning = cells[1];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace mw::docs
