#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/system/memory.h"

namespace {

// What a frame's drawing takes in small blocks and frees again stays in the heap, so the next
// frame does not fault its pages in anew; handing the free pages back still gives them up.
TEST(Memory, BlocksAFrameFreesStayInTheHeapUntilGivenBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps its own allocator";
#else
    engine::memory::TuneAllocator();
    engine::memory::ReturnFreePages();
    // Blocks below the mapped size, until the heap has grown by two megabytes: what earlier
    // tests freed in its middle is taken first.
    const auto* before = static_cast<const char*>(sbrk(0));
    std::vector<void*> blocks;
    while (static_cast<const char*>(sbrk(0)) - before < 2 * 1024 * 1024 && blocks.size() < 100000)
        blocks.push_back(std::malloc(64 * 1024));
    const void* grown = sbrk(0);
    ASSERT_GT(static_cast<const char*>(grown), before);
    for (void* block : blocks) std::free(block);
    EXPECT_EQ(sbrk(0), grown);
    engine::memory::ReturnFreePages();
    EXPECT_LT(sbrk(0), grown);
#endif
}

} // namespace
