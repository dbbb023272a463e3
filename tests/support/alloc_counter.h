// Counts heap allocations made by this thread's code while a counter is
// alive, to check paths that must not allocate.
#pragma once

#include <cstddef>

namespace mw::testing {

// Heap allocations since the program started (all threads).
std::size_t AllocationCount();

}  // namespace mw::testing
