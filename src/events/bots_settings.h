#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <vector>

namespace peaks {

enum class BotType : int32_t { ByStrength = 0, ByPower = 1, Playing = 2, Adaptive = 3 };
enum class BotStrengthType : int32_t { Strong = 0, Average = 1, Weak = 2 };
enum class BotPlaytimeType : int32_t { Long = 0, Average = 1, Short = 2 };
enum class BotFrequencyType : int32_t { Frequent = 0, Average = 1, Rare = 2 };
enum class BotDynamicType : int32_t { Linear = 0, Convex = 1, Concave = 2, Mixed = 3 };
BOOST_DESCRIBE_ENUM(BotType, ByStrength, ByPower, Playing, Adaptive)
BOOST_DESCRIBE_ENUM(BotStrengthType, Strong, Average, Weak)
BOOST_DESCRIBE_ENUM(BotPlaytimeType, Long, Average, Short)
BOOST_DESCRIBE_ENUM(BotFrequencyType, Frequent, Average, Rare)
BOOST_DESCRIBE_ENUM(BotDynamicType, Linear, Convex, Concave, Mixed)

// What Min and Max mean depends on the bot kind: final points, points per 100 s of play, or the
// chance to win a game.
struct BotsOptionsStrength {
    BotStrengthType Type = BotStrengthType::Average;
    float Min = 0;
    float Max = 0;
    int32_t StartAdaptivityLevel = 0;
};
// The length of one play period, in seconds.
struct BotsOptionsPlaytime {
    BotPlaytimeType Type = BotPlaytimeType::Average;
    int64_t Min = 0;
    int64_t Max = 0;
};
// How many play periods a bot has in a tournament.
struct BotsOptionsFrequency {
    BotFrequencyType Type = BotFrequencyType::Average;
    int32_t Min = 0;
    int32_t Max = 0;
};
struct BotsOptionsSettings {
    std::vector<BotsOptionsStrength> Strength;
    std::vector<BotsOptionsPlaytime> Playtime;
    std::vector<BotsOptionsFrequency> Frequency;
};

// How many bots get each class.
struct BotsDistributionStrength {
    BotStrengthType Type = BotStrengthType::Average;
    int32_t Count = 0;
};
struct BotsDistributionPlaytime {
    BotPlaytimeType Type = BotPlaytimeType::Average;
    int32_t Count = 0;
};
struct BotsDistributionFrequency {
    BotFrequencyType Type = BotFrequencyType::Average;
    int32_t Count = 0;
};
struct BotsDistributionDynamic {
    BotDynamicType Type = BotDynamicType::Linear;
    int32_t Count = 0;
};
struct BotsDistributionSettings {
    std::vector<BotsDistributionStrength> Strength;
    std::vector<BotsDistributionPlaytime> Playtime;
    std::vector<BotsDistributionFrequency> Frequency;
    std::vector<BotsDistributionDynamic> Dynamic;
};

// The tournament's rivals: how many, how strong, when and how often they play.
struct BotsSettings {
    int32_t Count = 0;
    int32_t MaxPoints = 0;
    // Pause after each play period.
    int64_t SessionsGap = 0;
    // No play within this many seconds of the end of the sleep-free time.
    int64_t FinishCooldown = 0;
    // Least time between two score changes of a bot, and the mean length of a simulated game.
    int64_t ScoreCooldown = 0;
    peaks::BotType BotType = peaks::BotType::ByStrength;
    BotsOptionsSettings Options;
    BotsDistributionSettings Distribution;
};

BOOST_DESCRIBE_STRUCT(BotsOptionsStrength, (), (Type, Min, Max, StartAdaptivityLevel))
BOOST_DESCRIBE_STRUCT(BotsOptionsPlaytime, (), (Type, Min, Max))
BOOST_DESCRIBE_STRUCT(BotsOptionsFrequency, (), (Type, Min, Max))
BOOST_DESCRIBE_STRUCT(BotsOptionsSettings, (), (Strength, Playtime, Frequency))
BOOST_DESCRIBE_STRUCT(BotsDistributionStrength, (), (Type, Count))
BOOST_DESCRIBE_STRUCT(BotsDistributionPlaytime, (), (Type, Count))
BOOST_DESCRIBE_STRUCT(BotsDistributionFrequency, (), (Type, Count))
BOOST_DESCRIBE_STRUCT(BotsDistributionDynamic, (), (Type, Count))
BOOST_DESCRIBE_STRUCT(BotsDistributionSettings, (), (Strength, Playtime, Frequency, Dynamic))
BOOST_DESCRIBE_STRUCT(BotsSettings, (),
                      (Count, MaxPoints, SessionsGap, FinishCooldown, ScoreCooldown, BotType, Options, Distribution))

} // namespace peaks
