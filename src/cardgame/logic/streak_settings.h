#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace peaks {

enum class CurrencyType : int32_t;

enum class StreakRewardType : int32_t { Unknown = 0, Card = 1, Joker = 2, Gems = 3, Currency = 4 };
BOOST_DESCRIBE_ENUM(StreakRewardType, Unknown, Card, Joker, Gems, Currency)

// One entry of a level's streak reward queue.
struct StreakRewardSettings {
    StreakRewardType Type = StreakRewardType::Unknown;
    int32_t GemsAmount = 0;
};

// A level's streaks: how many taken cards complete one, and what successive streaks pay.
struct StreakSettings {
    static constexpr int32_t DefaultMaxStreakNumber = 5;
    int32_t MaxStreakNumber = DefaultMaxStreakNumber;
    std::vector<StreakRewardSettings> RewardsQueue;
};

// The event currency a play's streaks pay: BaseCount for the first claim, Increment more for
// every later one. A play without an event currency has None and zeros.
struct CurrencyStreakSettings {
    CurrencyType Type{};
    int32_t BaseCount = 0;
    int32_t Increment = 0;
};

} // namespace peaks
