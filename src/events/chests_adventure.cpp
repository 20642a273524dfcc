/*
 * Runs an adventure with three chests, each with a price, a pool of rewards and a saved open time.
 * An open time of 0 means not opened in this run, and a positive one is the moment of opening.
 * CanOpen combines that time with the chest's cooldown, and the activity and attention checks are
 * built on it. Prices and rewards are created once from the settings and only read afterwards,
 * while the open times are reset at each start and travel through GetState and SetState.
 */
#include "events/chests_adventure.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/base/numbers.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "popups/events/adventure_chests_popup.h"
#include "popups/events/event_info_popups.h"
#include "scripted/tutorials_manager.h"
#include "ui/loot_effects_manager.h"
#include "ui/panels/hud/event_icons.h"

namespace peaks {

namespace {
constexpr AdventureRewardSize kSizes[] = {AdventureRewardSize::Small, AdventureRewardSize::Medium,
                                          AdventureRewardSize::Large};

// Turns a size into a position in prices_ and rewards_. Values outside 0 to 2 give -1, which
// GetPrice and GetReward turn into an exception.
int Index(AdventureRewardSize size) {
    const int index = static_cast<int>(size);
    return index >= 0 && index < 3 ? index : -1;
}

[[noreturn]] void UnknownSize(AdventureRewardSize size) {
    throw std::out_of_range("Unknown reward size: " + std::to_string(static_cast<int>(size)));
}

std::vector<std::unique_ptr<Reward>> MakeRewards(const std::vector<RewardJson>& list) {
    std::vector<std::unique_ptr<Reward>> rewards;
    rewards.reserve(list.size());
    // A null result is stored as well, so it keeps its place in the pool; GetReward throws if it
    // draws one.
    for (const RewardJson& json : list) rewards.push_back(Reward::TryCreate(json));
    return rewards;
}
} // namespace

// The settings must not be null. The base class is built from them before the pointer is moved
// into ChestSettings, and the body reads ChestSettings because the parameter is empty by then.
ChestsAdventure::ChestsAdventure(std::shared_ptr<const ChestsAdventureSettings> settings)
    : Adventure(*settings), ChestSettings(std::move(settings)) {
    // The order here and in rewards_ must match the numeric values of AdventureRewardSize, which
    // Index uses as positions.
    prices_ = {Price::TryCreate(ChestSettings->SmallPrice), Price::TryCreate(ChestSettings->MediumPrice),
               Price::TryCreate(ChestSettings->LargePrice)};
    rewards_ = {MakeRewards(ChestSettings->SmallRewards), MakeRewards(ChestSettings->MediumRewards),
                MakeRewards(ChestSettings->LargeRewards)};
}

ChestsAdventure::~ChestsAdventure() = default;

const int64_t* ChestsAdventure::OpenTime(AdventureRewardSize size) const {
    switch (size) {
        case AdventureRewardSize::Small: return &SmallChestOpenTime;
        case AdventureRewardSize::Medium: return &MediumChestOpenTime;
        case AdventureRewardSize::Large: return &LargeChestOpenTime;
    }
    return nullptr;
}

int64_t* ChestsAdventure::OpenTime(AdventureRewardSize size) {
    // Dropping const is allowed here, since this overload runs on a non-const object and the
    // pointer refers to one of its own fields.
    return const_cast<int64_t*>(std::as_const(*this).OpenTime(size));
}

int64_t ChestsAdventure::Cooldown(AdventureRewardSize size) const {
    switch (size) {
        case AdventureRewardSize::Small: return SmallChestCooldown();
        case AdventureRewardSize::Medium: return MediumChestCooldown();
        case AdventureRewardSize::Large: return LargeChestCooldown();
    }
    return 0;
}

bool ChestsAdventure::CanOpen(AdventureRewardSize size) const {
    const int64_t* open_time = OpenTime(size);
    // A negative open time keeps the chest shut, whatever its cooldown.
    if (!open_time || *open_time < 0) return false;
    const int64_t cooldown = Cooldown(size);
    // A negative cooldown means one opening per run. With a start at 1000, an open time of 0 lets
    // the chest open, and one of 1500 keeps it shut until the next start. Otherwise the cooldown
    // must have passed: opened at 1000 with a cooldown of 3600, it can be opened again from 4600
    // on.
    if (cooldown < 0) return *open_time < StartTime;
    // Whole seconds: present-day times do not fit a single-precision real exactly.
    return Now() - *open_time >= cooldown;
}

const Price& ChestsAdventure::GetPrice(AdventureRewardSize size) const {
    const int index = Index(size);
    if (index < 0) UnknownSize(size);
    if (!prices_[index]) throw std::logic_error("No price for chest " + std::to_string(index));
    return *prices_[index];
}

const Reward& ChestsAdventure::GetReward(AdventureRewardSize size) const {
    const int index = Index(size);
    if (index < 0) UnknownSize(size);
    const auto& list = rewards_[index];
    if (list.empty()) throw std::logic_error("No rewards for chest " + std::to_string(index));
    // Each call draws anew, so a caller that shows a reward and then gives it must keep the
    // reference and not ask twice. The upper bound is exclusive, as the result is used as an
    // index.
    const auto& drawn = list[engine::Services::Random().Range(0, static_cast<int32_t>(list.size()))];
    if (!drawn) throw std::logic_error("Bad reward for chest " + std::to_string(index));
    return *drawn;
}

void ChestsAdventure::SetOpened(AdventureRewardSize size, bool is_opened) {
    // Passing false puts the time back to 0, as if the chest had not been opened in this run.
    if (int64_t* open_time = OpenTime(size)) *open_time = is_opened ? Now() : 0;
}

int64_t ChestsAdventure::GetCooldownLeft(AdventureRewardSize size) const {
    const int64_t* open_time = OpenTime(size);
    if (!open_time) return 0;
    const int64_t cooldown = Cooldown(size);
    const int64_t left = *open_time + cooldown - Now();
    // Opened at 1000 with a cooldown of 3600, the chest has 2600 left at 2000. At 6000 the
    // difference is -1400, which is returned as -1, so any overdue chest gives the same answer.
    return engine::Clamp<int64_t>(left, -1, cooldown);
}

ChestsIcon* ChestsAdventure::Icon() const {
    return dynamic_cast<ChestsIcon*>(AdventureIcon.Peek());
}

bool ChestsAdventure::IsActive() const {
    if (!Adventure::IsActive()) return false;
    for (AdventureRewardSize size : kSizes) {
        // A chest with a cooldown of 0 or more can be opened again later, so the adventure stays
        // active even while it waits. Only when no chest has such a cooldown does it depend on one
        // still being openable.
        if (Cooldown(size) >= 0) return true;
    }
    for (AdventureRewardSize size : kSizes) {
        if (CanOpen(size)) return true;
    }
    return false;
}

void ChestsAdventure::OnStart() {
    // Zero makes single-opening chests available again, because it lies before the new start time.
    SmallChestOpenTime = 0;
    MediumChestOpenTime = 0;
    LargeChestOpenTime = 0;
}

void ChestsAdventure::OnSidebarClick() {
    // The chests popup opens for a player who has keys or has opened a chest in this run; others
    // get the infographic first.
    const bool some_opened = SmallChestOpenTime > 0 || MediumChestOpenTime > 0 || LargeChestOpenTime > 0;
    if (some_opened || Game::Currencies().GetCount(CurrencyType::Keys) > 0) {
        AdventureChestsPopup::Open(nullptr);
    } else {
        ChestsInfographicPopup::Open(nullptr);
    }
}

bool ChestsAdventure::GetAttentionStatus() const {
    for (AdventureRewardSize size : kSizes) {
        // Reads the array directly, so a missing price only skips the chest, where GetPrice would
        // throw. The sizes come from kSizes, so Index gives a usable position.
        const Price* price = prices_[Index(size)].get();
        if (price && price->CanSpend() && CanOpen(size)) return true;
    }
    return false;
}

void ChestsAdventure::OnIconAppear() {
    TutorialsManager& tutorials = Game::Tutorial();
    if (!tutorials.IsShowed(TutorialId::AdventureChestsStart)) {
        tutorials.Show(TutorialId::AdventureChestsStart);
        tutorials.SetShowed(static_cast<int32_t>(TutorialId::AdventureChestsStart));
    } else if (GetAttentionStatus() && !tutorials.IsShowed(TutorialId::AdventureChestsPopupBuy)) {
        tutorials.Show(TutorialId::AdventureChestsPopupBuy);
        tutorials.SetShowed(static_cast<int32_t>(TutorialId::AdventureChestsPopupBuy));
    }
}

void ChestsAdventure::OnLevelWin(int32_t currency) {
    if (currency > 0) Game::LootEffects().Add(std::make_unique<ChestsLootEffect>(currency));
}

bool ChestsAdventure::IsLost() const {
    for (AdventureRewardSize size : kSizes) {
        if (CanOpen(size)) return true;
    }
    return false;
}

int32_t ChestsAdventure::GetProgress() const {
    // Gives 0 to 3. A chest whose cooldown has passed still counts, as its open time stays
    // positive.
    return (SmallChestOpenTime > 0) + (MediumChestOpenTime > 0) + (LargeChestOpenTime > 0);
}

int32_t ChestsAdventure::GetCurrencyCountAtStart() const {
    if (!IsActive()) return 0;
    const std::vector<int32_t>& keys = ChestSettings->KeysByAttempts;
    if (keys.empty()) return 0;
    // Raised to 0 before the cast below, where a negative number would become a huge index and
    // pick the last entry.
    const int32_t attempts = std::max(Game::Levels().GetCurrentLevelAttempts(), 0);
    // Attempts beyond the list use its last entry: with keys 1, 2, 3 the attempt count 0 gives 1,
    // and 5 gives 3.
    return keys[std::min(static_cast<size_t>(attempts), keys.size() - 1)];
}

engine::json::object ChestsAdventure::GetState() const {
    engine::json::object state = Adventure::GetState();
    // These names must match the ones SetState reads, or the open times are lost on loading.
    state["SmallChestOpenTime"] = SmallChestOpenTime;
    state["MediumChestOpenTime"] = MediumChestOpenTime;
    state["LargeChestOpenTime"] = LargeChestOpenTime;
    return state;
}

void ChestsAdventure::SetState(const engine::json::object* state) {
    // Without a stored state the current values stay, including those of the base class.
    if (!state) return;
    Adventure::SetState(state);
    SmallChestOpenTime = DictUtils::ReadLong(*state, "SmallChestOpenTime", 0);
    MediumChestOpenTime = DictUtils::ReadLong(*state, "MediumChestOpenTime", 0);
    LargeChestOpenTime = DictUtils::ReadLong(*state, "LargeChestOpenTime", 0);
}

} // namespace peaks
