#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {
class Node;
}

// UNBUILT: the tween library, the game's random source and list shuffling, and sorting groups
// are being built beside this folder. Until they land, the wrappers here run on these small
// stand-ins, which follow the same rules (whole milliseconds, at most 50 ms a frame, paused
// groups, the track's completion before the tween's). At merge:
//   SeamTween / SeamTic / SeamTweenGroup -> KivTween / Tic / KivTweenGroup
//   SeamRandom::Range / Shuffle          -> the engine's random range and ListUtils.Shuffle
//   SeamSortingGroup                     -> the renderer's sorting group component
namespace peaks {

enum class SeamTweenGroup : uint8_t { Default, Match3, MiniGames };

class SeamTween;

struct SeamTic {
    SeamTween* parent = nullptr;
    engine::Callback<void(float)> setter;
    engine::Callback<void()> on_complete;
    float from = 0;
    float to = 0;
    int32_t time = 0;
    int32_t duration = 0;
    uint64_t born = 0;
    SeamTweenGroup group = SeamTweenGroup::Default;
    bool stopped = false;
};

class SeamTween {
public:
    static SeamTween* Create(SeamTweenGroup group = SeamTweenGroup::Default);
    static SeamTween* Reset(SeamTween* tween, engine::Callback<void()> on_complete);
    void Reset(engine::Callback<void()> on_complete);
    void Kill();
    bool Active() const { return !children_.empty(); }
    SeamTic* FromTo(engine::Callback<void(float)> setter, float from, float to, float duration);
    SeamTic* DoAfter(engine::Callback<void()> fn, float delay);

    static void Update(float frame_seconds);
    static void PauseGroup(SeamTweenGroup group);
    static void UnpauseGroup(SeamTweenGroup group);
    // Drops every tween and track (between tests).
    static void ResetAll();

private:
    SeamTic* Start(float duration);
    void ChildCompleted(SeamTic* tic);

    SeamTweenGroup group_ = SeamTweenGroup::Default;
    std::vector<SeamTic*> children_;
    engine::Callback<void()> on_complete_;
};

struct SeamRandom {
    static std::mt19937& Engine();
    // An integer in [min, max).
    static int Range(int min, int max);
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Range(0, static_cast<int>(i))]);
    }
};

// A node's sorting group: none until the renderer's groups land.
struct SeamSortingGroup {
    static SeamSortingGroup* Find(const engine::Node& node) { return nullptr; }
    void SetOrder(int order) {}
    void SetLayer(const std::string& layer) {}
};

} // namespace peaks
