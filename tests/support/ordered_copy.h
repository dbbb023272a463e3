// A list kept twice on purpose, in a table and in a copy (written for
// people, for a test, for the fuzzer), and what to do so that the copy holds
// the table's items once each, in the table's order. The tests that hold a
// copy to its table turn each fault into a message naming the file to edit
// and the line to add, take out or move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace mw::copies {

struct CopyFault {
  enum Kind {
    Missing,  // in the table, not in the copy: add it
    Extra,    // in the copy, not in the table
    Twice,    // in the copy more than once
    Moved,    // in both, elsewhere in the copy than the table has it
  };
  Kind kind;
  std::string item;
  // Missing and Moved: the item just before it in the table ("" when it is
  // the first), so that adding or moving the faults' items in the table's
  // order leaves the copy as the table is. Extra: the item just before it in
  // the copy, where the table would take it.
  std::string after;
};

// Missing items in the table's order, then the others in the copy's order.
// Of the items that are out of order, the fewest whose moving puts the rest
// in order are named (of two neighbours swapped, one).
inline std::vector<CopyFault> CompareCopy(const std::vector<std::string>& table, const std::vector<std::string>& copy) {
  std::vector<CopyFault> faults;
  const std::set<std::string> inTable(table.begin(), table.end()), inCopy(copy.begin(), copy.end());
  auto before = [&](std::size_t i) { return i == 0 ? std::string() : table[i - 1]; };
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!inCopy.count(table[i])) faults.push_back({CopyFault::Missing, table[i], before(i)});

  // The copy's items that the table has, first appearances, as places in the table.
  std::vector<std::size_t> places;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < copy.size(); ++i) {
    const std::string& item = copy[i];
    if (!inTable.count(item)) {
      faults.push_back({CopyFault::Extra, item, i == 0 ? std::string() : copy[i - 1]});
    } else if (!seen.insert(item).second) {
      faults.push_back({CopyFault::Twice, item, {}});
    } else {
      places.push_back(static_cast<std::size_t>(std::find(table.begin(), table.end(), item) - table.begin()));
    }
  }
  // The longest run of places in increasing order stays; the rest moves.
  const std::size_t n = places.size();
  std::vector<std::size_t> length(n, 1), previous(n, n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (places[j] < places[i] && length[j] + 1 > length[i]) {
        length[i] = length[j] + 1;
        previous[i] = j;
      }
  std::vector<bool> stays(n, false);
  if (n > 0) {
    std::size_t last = static_cast<std::size_t>(std::max_element(length.begin(), length.end()) - length.begin());
    for (std::size_t i = last; i < n; i = previous[i]) stays[i] = true;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!stays[i]) faults.push_back({CopyFault::Moved, table[places[i]], before(places[i])});
  return faults;
}

// Where an item goes: "just after `X`" (with `of`, "just after the line of
// `X`"), or "first" when it is the table's first item.
inline std::string PlaceAfter(const std::string& after, const std::string& of = "") {
  return after.empty() ? std::string("first") : "just after " + of + "`" + after + "`";
}

}  // namespace mw::copies
