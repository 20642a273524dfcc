#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <list>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "cardgame/logic/field.h"
#include "cardgame/logic/random.h"

namespace peaks {

// Random operations on lists. The plain forms draw from the engine's unseeded generator; the
// Controlled forms from Field::Random() or a given generator, and draw exactly one number per
// index (the last included), so a seeded play replays.
struct Array {
    template <class L>
    static void Shuffle(L& list) {
        for (int32_t i = static_cast<int32_t>(std::size(list)) - 1; i >= 0; --i)
            std::swap(list[i], list[EngineRange(0, i + 1)]);
    }
    template <class L>
    static void ShuffleControlled(L& list) {
        for (int32_t i = static_cast<int32_t>(std::size(list)) - 1; i >= 0; --i)
            std::swap(list[i], list[Field::Random().Range(0, i + 1)]);
    }
    template <class L>
    static void ShuffleControlled(L& list, SubtractiveGenerator& generator) {
        for (int32_t i = static_cast<int32_t>(std::size(list)) - 1; i >= 0; --i)
            std::swap(list[i], list[generator.Next(0, i + 1)]);
    }
    // Every element moves: the result is one cycle through all of them.
    template <class L>
    static void ShuffleExceptSelf(L& list) {
        for (int32_t i = static_cast<int32_t>(std::size(list)) - 1; i >= 0; --i)
            std::swap(list[i], list[EngineRange(0, i)]);
    }
    template <class L>
    static auto TakeRandomElement(const L& list) {
        return list[EngineRange(0, static_cast<int32_t>(std::size(list)))];
    }
    template <class L>
    static auto TakeRandomElementControlled(const L& list) {
        return list[Field::Random().Range(0, static_cast<int32_t>(std::size(list)))];
    }
    template <class L>
    static auto TakeRandomElementControlled(const L& list, SubtractiveGenerator& generator) {
        return list[generator.Next(0, static_cast<int32_t>(std::size(list)))];
    }
    template <class L, class V>
    static void Fill(L& list, const V& value) {
        for (auto& element : list) element = value;
    }

    // The engine's generator: min <= value < max (min itself when the range is empty).
    static int32_t EngineRange(int32_t min, int32_t max);
};

// Random insertions into the draw pile and random choices of several elements, on Field::Random().
struct LinkedListExtension {
    // After the node reached by stepping Range(0, count) times from the first (never before it).
    template <class T>
    static void InsertAfterRandomElement(std::list<T>& list, T element) {
        int32_t n = Field::Random().Range(0, static_cast<int32_t>(list.size()));
        InsertAfterStepping(list, n, std::move(element));
    }
    // After the node reached by stepping Range(0, n) times; n outside 0..count is an error.
    template <class T>
    static void RandomlyInsertBeforeNthElement(std::list<T>& list, int32_t n, T element) {
        if (n < 0 || n > static_cast<int32_t>(list.size())) throw std::invalid_argument("Неверное значение n");
        int32_t k = Field::Random().Range(0, n);
        InsertAfterStepping(list, k, std::move(element));
    }
    // One Field::Random().Next() per element, in order; the elements sorted by these keys (stable),
    // then the first count.
    template <class T>
    static std::vector<T> TakeRandomElementsControlled(const std::vector<T>& sequence, int32_t count) {
        std::vector<std::pair<int32_t, T>> keyed;
        keyed.reserve(sequence.size());
        for (const T& element : sequence) keyed.emplace_back(Field::Random().Next(), element);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> result;
        for (size_t i = 0; i < keyed.size() && static_cast<int32_t>(i) < count; ++i) result.push_back(keyed[i].second);
        return result;
    }

private:
    template <class T>
    static void InsertAfterStepping(std::list<T>& list, int32_t steps, T element) {
        if (list.empty()) {
            list.push_back(std::move(element));
            return;
        }
        auto node = list.begin();
        for (int32_t i = 0; i < steps && std::next(node) != list.end(); ++i) ++node;
        list.insert(std::next(node), std::move(element));
    }
};

struct Floats {
    // Maps x from [min, max] onto [new_min, new_max], without clamping.
    static float ScaleTo(float x, float min, float max, float new_min, float new_max) {
        return (x - min) * (new_max - new_min) / (max - min) + new_min;
    }
};

struct Angles {
    // An angle in degrees brought into [0, 360).
    static float ClampAngle(float angle) {
        float rest = std::fmod(angle, 360.0f);
        return rest < 0.0f ? rest + 360.0f : rest;
    }
};

struct RandomVector2 {
    // A unit vector at an angle drawn by the engine's generator, in degrees.
    static glm::vec2 GetRandomVector2() { return GetRandomVector2(0.0f, 360.0f); }
    static glm::vec2 GetRandomVector2(float from_angle, float to_angle);
};

} // namespace peaks
