#include "engine/system/memory.h"

#include <malloc.h>

namespace engine::memory {

namespace {

// Blocks from this size up are mapped apart. glibc's own threshold rises to the largest block
// freed so far (up to 32 MB), after which pictures of a few megabytes stay in the heap.
constexpr int kLargeBlockBytes = 1024 * 1024;

} // namespace

void KeepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void ReturnFreePages() {
    malloc_trim(0);
}

} // namespace engine::memory
