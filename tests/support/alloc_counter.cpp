#include "tests/support/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0}, frees{0};
std::atomic<std::size_t> bytesAllocated{0}, bytesFreed{0};

void Allocated(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  bytesAllocated.fetch_add(size, std::memory_order_relaxed);
}
void Freed(std::size_t size) {
  frees.fetch_add(1, std::memory_order_relaxed);
  bytesFreed.fetch_add(size, std::memory_order_relaxed);
}
}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MW_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MW_ASAN 1
#endif

#ifdef MW_ASAN
// The address sanitizer owns malloc and operator new; it reports every
// allocation and every free here (malloc, new and their kin alike). The free
// hook runs while the block is still allocated, so its size can be asked.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) { Allocated(size); }
extern "C" void __sanitizer_free_hook(const volatile void* p) { Freed(__sanitizer_get_allocated_size(p)); }
#else
#include <malloc.h>

// Only operator new and delete are counted here (the array and nothrow forms
// go through them); sizes are malloc's usable sizes on both sides.
void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) {
    Allocated(malloc_usable_size(p));
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  if (!p) return;
  Freed(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

namespace mw::testing {
std::size_t AllocationCount() { return allocations.load(); }

HeapUse LiveHeap() {
  // Frees first: a block allocated and freed between the two loads is then
  // seen as allocated, never as freed and not allocated.
  const std::size_t freed = frees.load(), freedBytes = bytesFreed.load();
  return {allocations.load() - freed, bytesAllocated.load() - freedBytes};
}
}  // namespace mw::testing
