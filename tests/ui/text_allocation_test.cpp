#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/text.h"

// Counts the allocations made while a test asks for it, to show that labels cost nothing per
// frame once set. Replaces the global allocator for this test binary; the count is off otherwise.
// The address sanitizer keeps its own allocator, which must not be replaced.
#if !defined(__SANITIZE_ADDRESS__)
#define PEAKS_COUNT_ALLOCATIONS 1

namespace {
thread_local bool counting = false;
thread_local size_t allocations = 0;
} // namespace

// The replacements pair malloc with free, which the compiler cannot see through once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#endif

namespace {

#if defined(PEAKS_COUNT_ALLOCATIONS)
size_t AllocationsDuring(void (*work)(engine::Text&), engine::Text& text) {
    allocations = 0;
    counting = true;
    work(text);
    counting = false;
    return allocations;
}

TEST(TextAllocation, AnUnchangedLabelAllocatesNothing) {
    engine::Scene scene;
    engine::Node* node = scene.Root()->CreateChild("Label");
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({600, 300});
    rect->Layout();
    auto* text = node->AddComponent<engine::Text>();
    std::string long_text;
    while (long_text.size() < 200) long_text += "Съешь ещё <color=#ffd54a>этих</color> булок, win 250 coins! ";
    long_text.resize(200);
    text->SetText(long_text);
    text->Layout();
    // The glyphs the font renders ahead are placed as they come in; wait until all are in.
    engine::Font::Default()->FinishWarmUp();
    text->ForceLayout();
    // Each frame asks for the layout; nothing changed, so nothing is set or allocated.
    EXPECT_EQ(AllocationsDuring(
                  [](engine::Text& t) {
                      for (int frame = 0; frame < 100; ++frame) t.Layout();
                  },
                  *text),
              0u);
    // Setting the same text again once the buffers have grown allocates nothing either.
    EXPECT_EQ(AllocationsDuring([](engine::Text& t) { t.ForceLayout(); }, *text), 0u);
    // The count does see allocations: a longer text grows the buffers.
    EXPECT_GT(AllocationsDuring(
                  [](engine::Text& t) {
                      t.SetText(std::string(400, 'x'));
                      t.Layout();
                  },
                  *text),
              0u);
}

#endif

} // namespace
