#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/logic/streak_settings.h"

namespace peaks {

class Field;

// What a completed streak pays. The streaks controller keeps a queue of these and awards the
// front one at each claim; the event-currency and fortune-ticket rewards come on top.
class StreakReward {
public:
    explicit StreakReward(StreakRewardType type) : Type(type) {}
    virtual ~StreakReward() = default;
    virtual void Award() = 0;
    virtual std::string ToString() const { return {}; }

    const StreakRewardType Type;
};

// A plain card at the bottom of the draw pile.
class CardStreakReward : public StreakReward {
public:
    explicit CardStreakReward(Field* field) : StreakReward(StreakRewardType::Card), field_(field) {}
    void Award() override;
    std::string ToString() const override;

private:
    Field* field_;
};

// A joker at the bottom of the draw pile.
class JokerStreakReward : public StreakReward {
public:
    explicit JokerStreakReward(Field* field) : StreakReward(StreakRewardType::Joker), field_(field) {}
    void Award() override;
    std::string ToString() const override;

private:
    Field* field_;
};

// Gems are not granted by streaks; the reward only says what it would have paid.
class GemsStreakReward : public StreakReward {
public:
    explicit GemsStreakReward(int32_t gems_amount) : StreakReward(StreakRewardType::Gems), GemsAmount(gems_amount) {}
    void Award() override;

    const int32_t GemsAmount;
};

// Event currency into the level's vault, growing by the increment with every claim.
class CurrencyStreakReward : public StreakReward {
public:
    CurrencyStreakReward(const CurrencyStreakSettings& settings, Field* field);
    void Award() override;

    const CurrencyStreakSettings Settings;
    int32_t CurrentRewardCount() const { return current_reward_count_; }

private:
    Field* field_;
    int32_t current_reward_count_;
};

// A level's reward settings to a reward; Unknown and Currency are refused (std::out_of_range on
// "type"), as a level file may only queue cards, jokers and gems.
class StreakRewardsFactory {
public:
    static std::unique_ptr<StreakReward> Create(const StreakRewardSettings& settings, Field* field);
};

} // namespace peaks
