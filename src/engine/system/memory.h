#pragma once

namespace engine {

// The allocator's side of the memory the game holds.
namespace memory {

// Large blocks (unpacked pictures on their way to the driver, decoded files) get pages of their
// own, which go back to the system as soon as they are freed instead of raising the heap for
// good; the few megabytes that each frame takes and frees again stay in the heap. Called once,
// before the first large allocation.
void TuneAllocator();

// Hands the heap's free pages back to the system. Worth its cost (a walk over the heap) after
// a whole screen's worth of objects went, as after a change of screens.
void ReturnFreePages();

} // namespace memory

} // namespace engine
