#include "engine/system/memory.h"

#include <malloc.h>

namespace engine::memory {

namespace {

// Blocks from this size up are mapped apart. glibc's own threshold rises to the largest block
// freed so far (up to 32 MB), after which pictures of a few megabytes stay in the heap.
constexpr int kLargeBlockBytes = 1024 * 1024;
// Free pages at the top of the heap are kept up to this much. Drawing a frame takes about two
// megabytes in small blocks and frees them again; given back each time, every frame would fault
// its pages in anew (more than five hundred of them), which costs more than the drawing's own
// work on the game's thread.
constexpr int kKeptTopBytes = 4 * 1024 * 1024;

} // namespace

void TuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // Fixing the threshold above also fixes this one, at 128 kB unless set.
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
}

void ReturnFreePages() {
    malloc_trim(0);
}

} // namespace engine::memory
