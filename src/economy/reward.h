#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/reward_json.h"
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;

enum class RewardType : int32_t {
    None = 0,
    Lives = 1,
    LivesInfin = 2,
    LivesRefill = 3,
    Booster = 4,
    Coins = 5,
    PrestartBooster = 6,
    PrestartBoosterInfin = 7,
    Gems = 8,
    Currency = 9,
    UpgradeStage = 10,
    Music = 11,
    Sounds = 12,
    Battlepass = 13,
    QuestItems = 14,
    LastLocation = 15
};
BOOST_DESCRIBE_ENUM(RewardType, None, Lives, LivesInfin, LivesRefill, Booster, Coins, PrestartBooster,
                    PrestartBoosterInfin, Gems, Currency, UpgradeStage, Music, Sounds, Battlepass, QuestItems,
                    LastLocation)

// What statistics report of one granted item; ids are the numbers of their enumerations.
struct RewardItemStat {
    RewardType Type = RewardType::None;
    int32_t Count = 0;
    int32_t Booster = 0;
    int32_t PrestartBooster = 0;
    int32_t Currency = 0;
    int32_t Upgrade = 0;
    int32_t Stage = 0;
};

// One thing a reward grants. Each kind (reward_items.h) knows what it reads from its record, which
// manager it grants through, whether it sums with another item and how it is drawn.
class RewardItem {
public:
    virtual ~RewardItem() = default;

    RewardType Type = RewardType::None;

    virtual void Init(const RewardItemJson& json) = 0;
    virtual void Take() = 0;
    virtual void TakeAndHide();
    virtual bool CanMerge(const RewardItem& item) const { return item.Type == Type; }
    virtual void Merge(const RewardItem& item) = 0;
    virtual std::unique_ptr<RewardItem> Clone() const = 0;
    virtual std::string GetSaleIconId() const = 0;
    virtual int32_t GetCount() const = 0;
    virtual bool HasIconTexture() const { return true; }
    // Logs "Cant find icon texture for reward type: X" and answers nothing unless a kind has one.
    virtual std::string GetIconTexture() const;
    virtual std::string GetIconText() const { return {}; }
    virtual void HideValue() {}
    virtual void ShowValue() {}
    virtual std::string GetTooltipIconText() const { return {}; }
    virtual int Compare(const RewardItem& item) const;

    // What statistics report of the item.
    virtual RewardItemStat Stat() const;
};

// Makes an empty item of each kind; None and unknown numbers raise "Unknown RewardType X".
struct RewardItemFactory {
    static std::unique_ptr<RewardItem> Create(RewardType type);
};

// What the player receives: an ordered list of items. Rewards read from settings are built once
// and may be granted many times; each Take grants the same amounts again.
class Reward {
public:
    Reward() = default;
    Reward(const Reward& other);
    Reward& operator=(const Reward& other);
    Reward(Reward&&) noexcept = default;
    Reward& operator=(Reward&&) noexcept = default;
    ~Reward() = default;

    // Null without a record or without items. An unknown type name raises.
    static std::unique_ptr<Reward> TryCreate(const RewardJson* json);
    static std::unique_ptr<Reward> TryCreate(const RewardJson& json) { return TryCreate(&json); }
    // A record still in JSON; a bad one raises an error naming the resource and the field.
    static std::unique_ptr<Reward> TryCreate(const engine::json::value* json, const std::string& resource = "reward");
    void Init(const RewardJson& json);

    int ItemsCount() const { return static_cast<int>(items_.size()); }
    const std::vector<std::unique_ptr<RewardItem>>& GetItems() const { return items_; }
    template <class T>
    std::vector<T*> Find() const {
        std::vector<T*> found;
        for (const auto& item : items_) {
            if (auto* t = dynamic_cast<T*>(item.get())) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* FindFirst() const {
        for (const auto& item : items_) {
            if (auto* t = dynamic_cast<T*>(item.get())) return t;
        }
        return nullptr;
    }
    // An empty reward raises std::out_of_range.
    RewardItem& First() const;
    RewardItem* Second() const;
    void Add(std::unique_ptr<RewardItem> item) { items_.push_back(std::move(item)); }

    // Items in order; an error from one item stops the walk with those before it granted.
    void Take() const;
    using StatDict = engine::OrderedMap<std::string, std::string>;
    void TrackStatistics(const std::string& stat_source, const StatDict* stat_dict) const;
    void TakeWithStatisticsTrack(const std::string& stat_source, const StatDict* stat_dict = nullptr) const;
    void Merge(const Reward& reward);
    void Merge(const RewardItem& item);
    void HideValue() const;
    void ShowValue() const;
    // Fills counts left open (0) in the settings.
    void UpdateCount(int32_t count);

private:
    std::vector<std::unique_ptr<RewardItem>> items_;
};

// One reward with the condition under which it is offered.
class ConditionalReward {
public:
    explicit ConditionalReward(const ConditionalRewardJson& json);
    ~ConditionalReward();
    ConditionalReward(ConditionalReward&&) noexcept;
    ConditionalReward& operator=(ConditionalReward&&) noexcept;
    std::unique_ptr<peaks::Access> Access;
    std::unique_ptr<peaks::Reward> Reward;
};

// Several rewards by condition; the first whose condition holds is given.
class RewardsSet {
public:
    explicit RewardsSet(const RewardsSetJson& json);
    // An entry without a condition always qualifies.
    peaks::Reward* GetFirstAvailable() const;
    std::vector<ConditionalReward> Rewards;
};

} // namespace peaks
