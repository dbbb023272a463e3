// Counts the program's heap allocations and frees (all threads), to check
// paths that must not allocate and loops that must not leak.
#pragma once

#include <cstddef>

namespace mw::testing {

// Heap allocations since the program started.
std::size_t AllocationCount();

// Blocks allocated and not yet freed, and their bytes. Compare two readings
// taken around the code under test: the counts are the whole program's.
struct HeapUse {
  std::size_t blocks = 0;
  std::size_t bytes = 0;
  friend bool operator==(const HeapUse&, const HeapUse&) = default;
};
HeapUse LiveHeap();

}  // namespace mw::testing
