/*
 * Turns reward records into lists of items, then grants, merges, copies and tracks those lists.
 * Init has the factory make each item and lets the item read its own record; Take later walks the
 * list, and each item grants itself through its manager. A Reward owns its items, so copying and
 * merging go through Clone and no two rewards share one. RewardsSet puts conditions on top and
 * picks the first entry that qualifies.
 */
#include "economy/reward.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <stdexcept>

#include "content/statistics/statistics_manager.h"
#include "core/access/access.h"
#include "core/game.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace peaks {
namespace {

std::string TypeName(RewardType type) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RewardType>>([&](auto member) {
        if (member.value == type) name = member.name;
    });
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

// A member name, or a decimal number taken as the value.
RewardType ParseType(const std::string& text) {
    bool found = false;
    RewardType type = RewardType::None;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RewardType>>([&](auto member) {
        if (!found && text == member.name) {
            type = member.value;
            found = true;
        }
    });
    if (found) return type;
    int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits must fill the whole text: "5" gives Coins and "5x" raises. A number outside the
    // enumeration still passes here and is refused when the factory is asked for it.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        return static_cast<RewardType>(number);
    throw std::invalid_argument("unknown reward type \"" + text + "\"");
}

} // namespace

void RewardItem::TakeAndHide() {
    // Granting comes first and hiding second; a later ShowValue undoes just the hiding.
    Take();
    HideValue();
}

std::string RewardItem::GetIconTexture() const {
    engine::log::Error("Cant find icon texture for reward type: {}", TypeName(Type));
    return {};
}

int RewardItem::Compare(const RewardItem& item) const {
    // Orders by the numbers of the enumeration, so Lives (1) against Coins (5) gives -1. Kinds
    // that need a finer order override this.
    if (Type < item.Type) return -1;
    return Type > item.Type ? 1 : 0;
}

RewardItemStat RewardItem::Stat() const {
    RewardItemStat stat;
    stat.Type = Type;
    return stat;
}

Reward::Reward(const Reward& other) {
    // The items are held by unique pointers, so each is cloned through its virtual method to keep
    // its concrete kind.
    for (const auto& item : other.items_) items_.push_back(item->Clone());
}

Reward& Reward::operator=(const Reward& other) {
    // The temporary selects the move assignment. If a Clone throws while it is being built, this
    // reward still has its old items.
    if (this != &other) *this = Reward(other);
    return *this;
}

std::unique_ptr<Reward> Reward::TryCreate(const RewardJson* json) {
    if (!json || json->Items.empty()) return nullptr;
    auto reward = std::make_unique<Reward>();
    reward->Init(*json);
    return reward;
}

std::unique_ptr<Reward> Reward::TryCreate(const engine::json::value* json, const std::string& resource) {
    if (!json) return nullptr;
    engine::json::Reader reader(resource);
    RewardJson record;
    reader.ReadInto(*json, record);
    // Errors of shape are collected by the reader and raised here in one go. Errors of meaning,
    // such as an unknown type name, come from TryCreate below and get the resource and path from
    // AtField.
    if (!reader.Ok()) throw std::invalid_argument(reader.ErrorText());
    return AtField(resource, "$", [&] { return TryCreate(record); });
}

void Reward::Init(const RewardJson& json) {
    for (size_t i = 0; i < json.Items.size(); ++i) {
        const auto& record = json.Items[i];
        try {
            // The item joins the list only after its own Init succeeds. Init appends without
            // clearing, so a second call on the same reward adds to what is there.
            auto item = RewardItemFactory::Create(ParseType(record.Type));
            item->Init(record);
            items_.push_back(std::move(item));
        } catch (const std::exception& error) {
            // The reader of the settings adds the file and the path to the reward.
            throw std::invalid_argument("Items[" + std::to_string(i) + "]: " + error.what());
        }
    }
}

RewardItem& Reward::First() const {
    if (items_.empty()) throw std::out_of_range("Reward.First of an empty reward");
    return *items_.front();
}

RewardItem* Reward::Second() const {
    // The pointer is borrowed: the reward keeps ownership, and null means there are fewer than two
    // items.
    return items_.size() < 2 ? nullptr : items_[1].get();
}

void Reward::Take() const {
    for (const auto& item : items_) item->Take();
}

void Reward::TrackStatistics(const std::string& stat_source, const StatDict* stat_dict) const {
    Game::Statistics().TrackRewardBeforeTake(stat_source, *this, stat_dict);
}

void Reward::TakeWithStatisticsTrack(const std::string& stat_source, const StatDict* stat_dict) const {
    // Statistics must see the reward before the balances change. If tracking throws, nothing has
    // been granted.
    TrackStatistics(stat_source, stat_dict);
    Take();
}

void Reward::Merge(const Reward& reward) {
    // A copy first: merging a reward into itself must not walk a list that grows.
    const Reward other = reward;
    for (const auto& item : other.items_) Merge(*item);
}

void Reward::Merge(const RewardItem& item) {
    for (const auto& own : items_) {
        // The first own item that accepts the new one absorbs it: 100 coins merged with 50 stay
        // one item of 150. If none accepts, a clone is appended, so the caller keeps its own item.
        if (own->CanMerge(item)) {
            own->Merge(item);
            return;
        }
    }
    items_.push_back(item.Clone());
}

void Reward::HideValue() const {
    for (const auto& item : items_) item->HideValue();
}

void Reward::ShowValue() const {
    for (const auto& item : items_) item->ShowValue();
}

ConditionalReward::ConditionalReward(const ConditionalRewardJson& json)
    : Access(Access::TryCreate(&json.Access)), Reward(Reward::TryCreate(json.Reward)) {}
// Defined here, where Access is a complete type; the header only declares it, and a unique_ptr
// needs the full type to delete it.
ConditionalReward::~ConditionalReward() = default;
ConditionalReward::ConditionalReward(ConditionalReward&&) noexcept = default;
ConditionalReward& ConditionalReward::operator=(ConditionalReward&&) noexcept = default;

RewardsSet::RewardsSet(const RewardsSetJson& json) {
    for (const auto& entry : json.Rewards) Rewards.emplace_back(entry);
}

peaks::Reward* RewardsSet::GetFirstAvailable() const {
    for (const auto& entry : Rewards) {
        // Order matters: an entry without a condition ends the search, so entries after it are not
        // reached. The result is borrowed, and it is also null when the matching entry was built
        // without items.
        if (!entry.Access || entry.Access->IsEnabled()) return entry.Reward.get();
    }
    return nullptr;
}

} // namespace peaks
