#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

struct ListUtils {
    // Shuffles in place with exactly one draw of the game's random source per element. Each
    // element swaps with a position drawn over the whole list, itself included; kept so, because
    // seeded deals and replays depend on the very same draws.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            const auto j = static_cast<size_t>(engine::Services::Random().Range(0, static_cast<int32_t>(count)));
            using std::swap;
            swap(list[i], list[j]);
        }
    }
};

} // namespace peaks
