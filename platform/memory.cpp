#include "platform/memory.h"

// Before the test for glibc: a C library header defines __GLIBC__.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

void KeepLargeBuffersOnTheHeap() {
#if defined(__GLIBC__)
    // The largest threshold glibc accepts: every buffer below 32 MB from the heap. Freed
    // buffers stay there for the next ones (no trimming below 256 MB).
    constexpr std::size_t MmapThreshold = std::size_t{32} << 20;
    constexpr std::size_t Reserve = std::size_t{30} << 20;
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(MmapThreshold)) == 0)
        return;
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Grows the heap by the reserve at once and marks the whole 2 MB pages in it for
    // huge pages; the freed block stays at the heap's top, where the buffers will come
    // from. The memory is only taken when it is touched.
    void* block = std::malloc(Reserve);
    if (block == nullptr)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t last = (start + Reserve) & ~(HugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    std::free(block);
#endif
}
