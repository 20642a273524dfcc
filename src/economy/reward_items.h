/*
 * Defines the concrete rewards a player can be given, from coins, lives and boosters to upgrade
 * stages and sound switches. A default constructor stamps the kind's Type, Init then fills the
 * fields from a RewardItemJson, and Take pays the item out. CanMerge tells whether two items may
 * be folded into one, Merge does the folding, and Clone gives an owned copy. The icon and count
 * getters serve display and callers that know only the base type, so some kinds answer 0 there
 * whatever they hold.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/booster_id.h"
#include "economy/currency_type.h"
#include "economy/prestart_booster_id.h"
#include "economy/reward.h"
#include "locations/location_id.h"

namespace peaks {

// The kinds of reward item. The counted kinds share RewardItemWithCount: they sum by adding counts,
// read "xN" under their icon and can be taken back (Drop) as far as the player still holds them.
class RewardItemWithCount : public RewardItem {
public:
    int32_t Count = 0;

    // Copies Count alone and replaces what was there. The booster kinds carry an Id as well and so
    // override this.
    void Init(const RewardItemJson& json) override { Count = json.Count; }
    void Merge(const RewardItem& item) override;
    // Serves the counted kinds that add no field of their own: lives, endless lives, coins and
    // gems. Kinds with an Id override it, and a new counted kind with an extra field needs its own
    // Clone too, or the copy would lose that field.
    std::unique_ptr<RewardItem> Clone() const override;
    int32_t GetCount() const override { return Count; }
    std::string GetIconText() const override;
    // Goes through the virtual GetIconText, so a kind that overrides only that one changes its
    // tooltip as well.
    std::string GetTooltipIconText() const override { return GetIconText(); }
    RewardItemStat Stat() const override;

    // Takes back as much as the player still holds, at most Count.
    virtual void Drop() = 0;
    // Both overloads are pure, so a concrete kind has to write both. Overriding just one would
    // also hide the other from calls made through that class.
    virtual void Drop(int32_t count) = 0;
    // Sets the count outright, whereas Merge adds: on an item of 3, UpdateCount(5) leaves 5, not
    // 8.
    void UpdateCount(int32_t count) { Count = count; }
};

// A counted kind whose count is a duration in seconds.
class RewardInfin : public RewardItemWithCount {
public:
    // Replaces the "xN" form, which would show a duration as a plain number. The tooltip follows,
    // since it asks this method.
    std::string GetIconText() const override;
};

class RewardLives : public RewardItemWithCount {
public:
    RewardLives() { Type = RewardType::Lives; }
    void Take() override;
    std::string GetSaleIconId() const override;
    std::string GetIconTexture() const override { return "reward_icon_lives"; }
    void HideValue() override;
    void ShowValue() override;
    void Drop() override;
    void Drop(int32_t count) override;
};

// A counted kind that does not go through RewardInfin: it brings its own icon text, so a change to
// RewardInfin::GetIconText does not reach it.
class RewardLivesInfin : public RewardItemWithCount {
public:
    RewardLivesInfin() { Type = RewardType::LivesInfin; }
    void Take() override;
    void TakeAndHide() override;
    int32_t GetCount() const override;
    std::string GetSaleIconId() const override { return "sale_lives_infin_icon"; }
    std::string GetIconTexture() const override { return "popup_icon_lives_infin"; }
    std::string GetIconText() const override;
    void HideValue() override;
    void ShowValue() override;
    void Drop() override;
    void Drop(int32_t count) override;
};

class RewardLivesRefill : public RewardItem {
public:
    RewardLivesRefill() { Type = RewardType::LivesRefill; }
    void Init(const RewardItemJson&) override {}
    void Take() override;
    // There is no count to add, so merging a second refill in leaves this one as it was.
    void Merge(const RewardItem&) override {}
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    int32_t GetCount() const override;
    std::string GetIconTexture() const override { return "popup_icon_lives_refill"; }
};

class RewardBooster : public RewardItemWithCount {
public:
    RewardBooster() { Type = RewardType::Booster; }
    BoosterId Id = BoosterId::None;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    // Items of this kind can differ in Id, so the kind has its own check before the shared Merge
    // adds the counts. Merge itself does not look at whether the two belong together by kind or
    // Id; callers ask here first.
    bool CanMerge(const RewardItem& item) const override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    std::string GetIconTexture() const override;
    RewardItemStat Stat() const override;
    void Drop() override;
    void Drop(int32_t count) override;
};

class RewardCoins : public RewardItemWithCount {
public:
    RewardCoins() { Type = RewardType::Coins; }
    // Delegates first, so Type is set before Count. Being explicit, it keeps a bare number from
    // turning into coins unnoticed.
    explicit RewardCoins(int32_t count) : RewardCoins() { Count = count; }
    void Take() override;
    std::string GetSaleIconId() const override { return "sale_icon_coins"; }
    std::string GetIconTexture() const override { return "reward_icon_coins"; }
    void HideValue() override;
    void ShowValue() override;
    void Drop() override;
    void Drop(int32_t count) override;
};

class RewardPrestartBooster : public RewardItemWithCount {
public:
    RewardPrestartBooster() { Type = RewardType::PrestartBooster; }
    PrestartBoosterId Id = PrestartBoosterId::None;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    bool CanMerge(const RewardItem& item) const override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    std::string GetIconTexture() const override;
    RewardItemStat Stat() const override;
    void Drop() override;
    void Drop(int32_t count) override;
};

// Count holds the length of the window in seconds, but GetCount hides it. Code that needs the
// duration must read Count or the icon text, and Merge is the kind's own rather than the shared
// one.
class RewardPrestartBoosterInfin : public RewardInfin {
public:
    RewardPrestartBoosterInfin() { Type = RewardType::PrestartBoosterInfin; }
    RewardPrestartBoosterInfin(PrestartBoosterId id, int32_t secs, bool is_timered = false);
    // The booster's countdown is shown while the window runs.
    bool Value = true;
    PrestartBoosterId Id = PrestartBoosterId::None;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    bool CanMerge(const RewardItem& item) const override;
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    // With 3600 in Count this still answers 0, so callers that know only the base type, such as
    // sale_buying::FirstRewardCount, see 0 for this kind.
    int32_t GetCount() const override { return 0; }
    std::string GetSaleIconId() const override { return {}; }
    std::string GetIconTexture() const override;
    std::string GetIconText() const override;
    std::string GetTooltipIconText() const override { return GetIconText(); }
    int Compare(const RewardItem& item) const override;
    RewardItemStat Stat() const override;
    void Drop() override;
    void Drop(int32_t count) override;
};

class RewardGems : public RewardItemWithCount {
public:
    RewardGems() { Type = RewardType::Gems; }
    explicit RewardGems(int32_t count) : RewardGems() { Count = count; }
    void Take() override;
    std::string GetSaleIconId() const override;
    std::string GetIconTexture() const override { return "popup_icon_gem"; }
    void HideValue() override;
    void ShowValue() override;
    void Drop() override;
    void Drop(int32_t count) override;
};

class RewardCurrency : public RewardItem {
public:
    RewardCurrency() { Type = RewardType::Currency; }
    RewardCurrency(peaks::CurrencyType currency_type, int32_t count);
    // The field has the same name as its enum, so inside the class the plain name means the field.
    // The peaks:: prefix is what still reaches the type.
    peaks::CurrencyType CurrencyType = peaks::CurrencyType::None;
    // Held here and not inherited: a currency is no RewardItemWithCount, so it has neither Drop
    // nor the "xN" icon text, and a cast to that class fails.
    int32_t Count = 0;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    bool CanMerge(const RewardItem& item) const override;
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    int32_t GetCount() const override { return Count; }
    RewardItemStat Stat() const override;
};

class RewardUpgradeStage : public RewardItem {
public:
    RewardUpgradeStage() { Type = RewardType::UpgradeStage; }
    int32_t Upgrade = 0;
    int32_t Stage = 0;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    // Upgrade and Stage together name one step, and two steps have no sum, so the items stay
    // separate.
    bool CanMerge(const RewardItem&) const override { return false; }
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    int32_t GetCount() const override;
    RewardItemStat Stat() const override;
};

// Switches music or sound effects on or off.
template <RewardType Kind>
class RewardSwitch : public RewardItem {
public:
    // The template argument becomes the Type, so the music and the sounds switch share this code
    // yet remain unrelated classes: a cast to one does not match the other.
    RewardSwitch() { Type = Kind; }
    bool Value = false;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override;
    int32_t GetCount() const override;
};
using RewardMusic = RewardSwitch<RewardType::Music>;
using RewardSounds = RewardSwitch<RewardType::Sounds>;

class RewardBattlepass : public RewardItem {
public:
    RewardBattlepass() { Type = RewardType::Battlepass; }
    void Init(const RewardItemJson&) override {}
    void Take() override;
    // Owning the pass is yes or no, so a second one adds nothing.
    void Merge(const RewardItem&) override {}
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override { return "battlepass_premium_car_icon"; }
    int32_t GetCount() const override { return 0; }
    std::string GetIconTexture() const override { return "battlepass_premium_car_icon"; }
};

// Only names a quest item for display: the quest itself hands the item over.
class RewardQuestItem : public RewardItem {
public:
    RewardQuestItem() { Type = RewardType::QuestItems; }
    // Free text copied from the settings, unlike the enum Ids of the boosters.
    std::string Id;
    void Init(const RewardItemJson& json) override { Id = json.Id; }
    void Take() override {}
    // Each quest item keeps its own entry, even when two carry the same Id.
    bool CanMerge(const RewardItem&) const override { return false; }
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override { return GetIconTexture(); }
    int32_t GetCount() const override { return 0; }
    std::string GetIconTexture() const override;
};

class RewardLastLocation : public RewardItem {
public:
    RewardLastLocation() { Type = RewardType::LastLocation; }
    // Qualified for the same reason as RewardCurrency's field: the member name hides the enum's.
    peaks::LocationId LocationId = peaks::LocationId::None;
    void Init(const RewardItemJson& json) override;
    void Take() override;
    // Two locations cannot be combined into one item, so they are kept apart.
    bool CanMerge(const RewardItem&) const override { return false; }
    void Merge(const RewardItem& item) override;
    std::unique_ptr<RewardItem> Clone() const override;
    std::string GetSaleIconId() const override { return {}; }
    int32_t GetCount() const override { return 0; }
};

} // namespace peaks
