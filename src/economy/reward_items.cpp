/*
 * Implements what each kind of reward item reads from its record, grants, merges, shows and takes
 * back. The factory makes an empty item by type, Init fills it from the record's Id, Count and
 * Value, and Take passes the result to the manager in charge. Amounts can be hidden from and
 * returned to a balance with HideValue and ShowValue, and Drop takes back a grant, limited to what
 * the player still has. Merge casts its argument without a check, so CanMerge has to be asked
 * first. Operations that make no sense for a kind raise through NotSupported.
 */
#include "economy/reward_items.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "events/battlepass_manager.h"
#include "quests/upgrades_manager.h"

namespace peaks {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Matches the enumerator's exact spelling, letter case included. Numbers are not accepted here,
// unlike in the reward type itself. `what` names the record's field, so Reward::Init ends up with
// a message such as "Items[2]: Id: unknown name ...".
template <class E>
E ParseName(const std::string& name, const char* what) {
    bool found = false;
    E value{};
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (!found && name == member.name) {
            value = member.value;
            found = true;
        }
    });
    if (!found) throw std::invalid_argument(std::string(what) + ": unknown name \"" + name + "\"");
    return value;
}

template <class E>
std::string NameOf(E value) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (member.value == value) name = member.name;
    });
    // A value without a described name is written as its number, so texts built from it are not
    // left blank.
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : name;
}

int32_t ParseInt(const std::string& text, const char* what) {
    int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits 32 bits. "12" and "-3" pass; an empty text, "12a",
    // "+12" and an overflowing number raise.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(std::string(what) + ": \"" + text + "\" is not a whole number");
    }
    return number;
}

// Being noreturn, it can stand as the whole body of a method that has to return a value.
[[noreturn]] void NotSupported(RewardType type, const char* operation) {
    throw std::logic_error(std::string(operation) + " is not supported by the reward type " + NameOf(type));
}

// Copies every field of the concrete kind. T has to be the item's exact class, since a base type
// would cut off the fields added below it; calling it with *this inside the kind's own Clone
// ensures that.
template <class T>
std::unique_ptr<RewardItem> CopyOf(const T& item) {
    return std::make_unique<T>(item);
}

} // namespace

// The counted kinds.

void RewardItemWithCount::Merge(const RewardItem& item) {
    // The cast relies on CanMerge having confirmed the same type.
    Count += static_cast<const RewardItemWithCount&>(item).Count;
}

std::unique_ptr<RewardItem> RewardItemWithCount::Clone() const {
    // Carries over Type and Count alone, which is enough for a kind with no other state. Kinds
    // with an id or a flag override this and copy the whole object.
    auto item = RewardItemFactory::Create(Type);
    static_cast<RewardItemWithCount&>(*item).Count = Count;
    return item;
}

std::string RewardItemWithCount::GetIconText() const {
    return "x" + std::to_string(Count);
}

RewardItemStat RewardItemWithCount::Stat() const {
    RewardItemStat stat;
    stat.Type = Type;
    stat.Count = Count;
    return stat;
}

std::string RewardInfin::GetIconText() const {
    // Count holds seconds here, so it is shown as a duration instead of "x3600".
    return ServerTime::SecsToTextBeauty(Count);
}

void RewardLives::Take() {
    Game::Lives().Add(Count);
}
std::string RewardLives::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
void RewardLives::HideValue() {
    Game::Lives().AddHidden(Count);
}
void RewardLives::ShowValue() {
    Game::Lives().RemoveHidden(Count);
}
void RewardLives::Drop() {
    // Takes back at most what is left: with 2 lives and a Count of 5, it drops 2. The overload
    // below removes the given count without this limit.
    Drop(std::min(Game::Lives().Count(), Count));
}
void RewardLives::Drop(int32_t count) {
    Game::Lives().Add(-count);
}

void RewardLivesInfin::Take() {
    auto& lives = Game::Lives();
    lives.Infin.Add(Count);
    // Adding unlimited time does not fill the lives by itself, so lives that are recovering are
    // refilled as well.
    if (lives.IsRecovering()) lives.Refill();
}
void RewardLivesInfin::TakeAndHide() {
    // One manager call replaces the base sequence of Take and then HideValue.
    Game::Lives().AddInfin(Count, true);
}
int32_t RewardLivesInfin::GetCount() const {
    NotSupported(Type, "GetCount");
}
std::string RewardLivesInfin::GetIconText() const {
    return ServerTime::SecsToTextBeautyFormatted(Count);
}
void RewardLivesInfin::HideValue() {
    Game::Lives().Infin.AddHidden(Count);
}
void RewardLivesInfin::ShowValue() {
    Game::Lives().Infin.RemoveHidden(Count);
}
void RewardLivesInfin::Drop() {
    // Compared in 64 bits, as the time left may not fit in 32. The result never exceeds Count, so
    // narrowing a long window back is harmless: with 90 seconds left and a Count of 3600, it drops
    // 90.
    Drop(static_cast<int32_t>(std::min<int64_t>(Game::Lives().Infin.CalcLeftVisible(), Count)));
}
void RewardLivesInfin::Drop(int32_t count) {
    // Widened before the sign changes, so negating the lowest 32-bit value cannot overflow.
    Game::Lives().AddInfin(-static_cast<int64_t>(count), false);
}

void RewardLivesRefill::Take() {
    Game::Lives().Refill();
}
std::unique_ptr<RewardItem> RewardLivesRefill::Clone() const {
    return CopyOf(*this);
}
std::string RewardLivesRefill::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
int32_t RewardLivesRefill::GetCount() const {
    NotSupported(Type, "GetCount");
}

void RewardBooster::Init(const RewardItemJson& json) {
    RewardItemWithCount::Init(json);
    Id = ParseName<BoosterId>(json.Id, "Id");
}
void RewardBooster::Take() {
    Game::Boosters().Add(Id, Count);
}
bool RewardBooster::CanMerge(const RewardItem& item) const {
    // The type test must come first, because the cast is valid only for another booster item.
    // Different boosters stay separate items in a merged reward.
    return item.Type == Type && static_cast<const RewardBooster&>(item).Id == Id;
}
std::unique_ptr<RewardItem> RewardBooster::Clone() const {
    return CopyOf(*this);
}
std::string RewardBooster::GetSaleIconId() const {
    // Without a booster there is no sale icon, and the empty id says so. Otherwise the lower-cased
    // enumerator name is part of the asset id, so renaming an enumerator changes which icon is
    // looked up.
    return Id == BoosterId::None ? std::string() : "sale_booster_icon_" + Lower(NameOf(Id));
}
std::string RewardBooster::GetIconTexture() const {
    return "reward_icon_" + Lower(NameOf(Id));
}
RewardItemStat RewardBooster::Stat() const {
    // The base fills in the type and count; only the booster's number is added, and the remaining
    // ids stay 0.
    auto stat = RewardItemWithCount::Stat();
    stat.Booster = static_cast<int32_t>(Id);
    return stat;
}
void RewardBooster::Drop() {
    Drop(std::min(Game::Boosters().GetCount(Id), Count));
}
void RewardBooster::Drop(int32_t count) {
    Game::Boosters().Add(Id, -count);
}

void RewardCoins::Take() {
    Game::Coins().Add(Count);
    // Through the setter: coins taken away (a negative count) earn nothing toward a coins mission.
    DailyMissionData data;
    data.SetCoins(Count);
    Game::Battlepass().UpdateMissionsValue(data);
}
void RewardCoins::HideValue() {
    Game::Coins().AddHidden(Count);
}
void RewardCoins::ShowValue() {
    Game::Coins().RemoveHidden(Count);
}
void RewardCoins::Drop() {
    Drop(std::min(Game::Coins().Count(), Count));
}
void RewardCoins::Drop(int32_t count) {
    // Goes straight to the balance, so dropping coins leaves the mission progress made by Take as
    // it is.
    Game::Coins().Add(-count);
}

void RewardPrestartBooster::Init(const RewardItemJson& json) {
    RewardItemWithCount::Init(json);
    Id = ParseName<PrestartBoosterId>(json.Id, "Id");
}
void RewardPrestartBooster::Take() {
    Game::PrestartBoosters().Add(Id, Count);
}
bool RewardPrestartBooster::CanMerge(const RewardItem& item) const {
    // Counts add up only for the same prestart booster; the type test guards the cast.
    return item.Type == Type && static_cast<const RewardPrestartBooster&>(item).Id == Id;
}
std::unique_ptr<RewardItem> RewardPrestartBooster::Clone() const {
    return CopyOf(*this);
}
std::string RewardPrestartBooster::GetSaleIconId() const {
    return Id == PrestartBoosterId::None ? std::string() : "sale_prestart_booster_icon_" + Lower(NameOf(Id));
}
std::string RewardPrestartBooster::GetIconTexture() const {
    return "reward_icon_" + Lower(NameOf(Id));
}
RewardItemStat RewardPrestartBooster::Stat() const {
    auto stat = RewardItemWithCount::Stat();
    stat.PrestartBooster = static_cast<int32_t>(Id);
    return stat;
}
void RewardPrestartBooster::Drop() {
    // Limited to the owned count, because some of the granted boosters may have been used since.
    Drop(std::min(Game::PrestartBoosters().GetCount(Id), Count));
}
void RewardPrestartBooster::Drop(int32_t count) {
    Game::PrestartBoosters().Add(Id, -count);
}

RewardPrestartBoosterInfin::RewardPrestartBoosterInfin(PrestartBoosterId id, int32_t secs, bool is_timered)
    : RewardPrestartBoosterInfin() {
    // The delegated constructor has already run, so these values replace its defaults. `secs` goes
    // into Count, and `is_timered` decides whether the countdown is shown.
    Id = id;
    Count = secs;
    Value = is_timered;
}
void RewardPrestartBoosterInfin::Init(const RewardItemJson& json) {
    RewardItemWithCount::Init(json);
    Id = ParseName<PrestartBoosterId>(json.Id, "Id");
    // The countdown is on unless the record says "false" in any letter case. A missing Value, "0"
    // or "no" all leave it on.
    Value = json.Value.empty() || Lower(json.Value) != "false";
}
void RewardPrestartBoosterInfin::Take() {
    Game::PrestartBoosters().AddInfin(Id, Count);
    // The flag belongs to the booster, not to this grant: the latest grant decides whether the
    // countdown of the whole window is visible.
    Game::PrestartBoosters().SetTimerVisible(Id, Value);
}
bool RewardPrestartBoosterInfin::CanMerge(const RewardItem& item) const {
    return item.Type == Type && static_cast<const RewardPrestartBoosterInfin&>(item).Id == Id;
}
void RewardPrestartBoosterInfin::Merge(const RewardItem& item) {
    const auto& other = static_cast<const RewardPrestartBoosterInfin&>(item);
    Count += other.Count;
    // One timed part makes the whole timed: 3600 seconds without a countdown merged with 600 with
    // one give 4200 seconds and a visible countdown.
    Value = Value || other.Value;
}
std::unique_ptr<RewardItem> RewardPrestartBoosterInfin::Clone() const {
    return CopyOf(*this);
}
std::string RewardPrestartBoosterInfin::GetIconTexture() const {
    return "reward_icon_infin_" + Lower(NameOf(Id));
}
std::string RewardPrestartBoosterInfin::GetIconText() const {
    // A window without a countdown is presented as a free booster, so its length is not shown.
    return Value ? ServerTime::SecsToTextBeauty(Count) : std::string("free");
}
int RewardPrestartBoosterInfin::Compare(const RewardItem& item) const {
    const int by_type = RewardItem::Compare(item);
    // Only items of equal type get past this line, which makes the cast below valid. Among them
    // the booster's enumeration number sets the order.
    if (by_type != 0) return by_type;
    const auto other = static_cast<const RewardPrestartBoosterInfin&>(item).Id;
    return Id < other ? -1 : (Id > other ? 1 : 0);
}
RewardItemStat RewardPrestartBoosterInfin::Stat() const {
    auto stat = RewardItemWithCount::Stat();
    stat.PrestartBooster = static_cast<int32_t>(Id);
    return stat;
}
void RewardPrestartBoosterInfin::Drop() {
    // The window may have partly run out since the grant, so no more than the seconds left are
    // taken, compared in 64 bits.
    Drop(static_cast<int32_t>(std::min<int64_t>(Game::PrestartBoosters().CalcInfinLeftSecs(Id), Count)));
}
void RewardPrestartBoosterInfin::Drop(int32_t count) {
    Game::PrestartBoosters().AddInfin(Id, -static_cast<int64_t>(count));
    // Taking time back turns the countdown on, even for an item whose Value is false.
    Game::PrestartBoosters().SetTimerVisible(Id, true);
}

void RewardGems::Take() {
    Game::Gems().Add(Count);
}
std::string RewardGems::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
void RewardGems::HideValue() {
    Game::Gems().AddHidden(Count);
}
void RewardGems::ShowValue() {
    Game::Gems().RemoveHidden(Count);
}
void RewardGems::Drop() {
    // Gems already spent are not taken back: with 30 left of a grant of 50, it drops 30.
    Drop(std::min(Game::Gems().Count(), Count));
}
void RewardGems::Drop(int32_t count) {
    Game::Gems().Add(-count);
}

// The kinds without a count.

RewardCurrency::RewardCurrency(peaks::CurrencyType currency_type, int32_t count) : RewardCurrency() {
    CurrencyType = currency_type;
    Count = count;
}
void RewardCurrency::Init(const RewardItemJson& json) {
    // The currency's name comes from Id here, whereas a price record keeps it in Name.
    CurrencyType = CurrencyHelper::StringToType(json.Id);
    Count = json.Count;
}
void RewardCurrency::Take() {
    Game::Currencies().Add(CurrencyType, Count);
}
bool RewardCurrency::CanMerge(const RewardItem& item) const {
    // Amounts of two different currencies must not be summed, so the currency has to match as well
    // as the type.
    return item.Type == Type && static_cast<const RewardCurrency&>(item).CurrencyType == CurrencyType;
}
void RewardCurrency::Merge(const RewardItem& item) {
    Count += static_cast<const RewardCurrency&>(item).Count;
}
std::unique_ptr<RewardItem> RewardCurrency::Clone() const {
    return CopyOf(*this);
}
std::string RewardCurrency::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
RewardItemStat RewardCurrency::Stat() const {
    RewardItemStat stat;
    stat.Type = Type;
    stat.Count = Count;
    stat.Currency = static_cast<int32_t>(CurrencyType);
    return stat;
}

void RewardUpgradeStage::Init(const RewardItemJson& json) {
    // Both texts must be whole numbers: an Id of "12" with a Value of "3" sets upgrade 12 to stage
    // 3. A record lacking either raises.
    Upgrade = ParseInt(json.Id, "Id");
    Stage = ParseInt(json.Value, "Value");
}
void RewardUpgradeStage::Take() {
    // The stage is set, not added, so taking the same reward again asks for the same stage.
    Game::Upgrades().SetStage(Upgrade, Stage);
}
void RewardUpgradeStage::Merge(const RewardItem&) {
    // Two stages have no meaningful sum, so merging is refused.
    NotSupported(Type, "Merge");
}
std::unique_ptr<RewardItem> RewardUpgradeStage::Clone() const {
    return CopyOf(*this);
}
std::string RewardUpgradeStage::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
int32_t RewardUpgradeStage::GetCount() const {
    NotSupported(Type, "GetCount");
}
RewardItemStat RewardUpgradeStage::Stat() const {
    RewardItemStat stat;
    stat.Type = Type;
    stat.Upgrade = Upgrade;
    stat.Stage = Stage;
    return stat;
}

template <RewardType Kind>
void RewardSwitch<Kind>::Init(const RewardItemJson& json) {
    // Off unless the record says "true" in any letter case. A missing Value therefore means off,
    // the opposite of the countdown flag of unlimited prestart boosters.
    Value = !json.Value.empty() && Lower(json.Value) == "true";
}
template <RewardType Kind>
void RewardSwitch<Kind>::Take() {
    // Decided at compile time, so each instantiation holds a call to just one manager. Any kind
    // other than Music would take the sounds branch.
    if constexpr (Kind == RewardType::Music) {
        Game::Music().SetEnabled(Value);
    } else {
        Game::Sounds().SetEnabled(Value);
    }
}
template <RewardType Kind>
void RewardSwitch<Kind>::Merge(const RewardItem& item) {
    // On wins: merging an "on" item with an "off" one gives "on", in either order.
    Value = Value || static_cast<const RewardSwitch&>(item).Value;
}
template <RewardType Kind>
std::unique_ptr<RewardItem> RewardSwitch<Kind>::Clone() const {
    return CopyOf(*this);
}
template <RewardType Kind>
std::string RewardSwitch<Kind>::GetSaleIconId() const {
    NotSupported(Type, "GetSaleIconId");
}
template <RewardType Kind>
int32_t RewardSwitch<Kind>::GetCount() const {
    NotSupported(Type, "GetCount");
}
// The template's bodies live in this file, so other files link against these two instantiations. A
// further switch kind needs its own line here.
template class RewardSwitch<RewardType::Music>;
template class RewardSwitch<RewardType::Sounds>;

void RewardBattlepass::Take() {
    Game::Battlepass().TicketBought();
}
std::unique_ptr<RewardItem> RewardBattlepass::Clone() const {
    return CopyOf(*this);
}

void RewardQuestItem::Merge(const RewardItem&) {
    NotSupported(Type, "Merge");
}
std::unique_ptr<RewardItem> RewardQuestItem::Clone() const {
    return CopyOf(*this);
}
std::string RewardQuestItem::GetIconTexture() const {
    // These two notes share one picture; for other quest items the id itself is the texture name.
    if (Id == "quest_items_compas_note" || Id == "quest_items_totem_note") return "quest_items_note_icon";
    return Id;
}

void RewardLastLocation::Init(const RewardItemJson& json) {
    // A non-empty Id wins and is read as the location's number, leaving Value unread. Only without
    // an Id is the location looked up by name.
    if (!json.Id.empty()) {
        LocationId = static_cast<peaks::LocationId>(ParseInt(json.Id, "Id"));
        return;
    }
    bool found = false;
    // Tries the numbers from 0 up to and including Dummy and stops at the first match, so a
    // location numbered above Dummy cannot be found by name.
    for (int32_t n = 0; n <= static_cast<int32_t>(peaks::LocationId::Dummy) && !found; ++n) {
        if (LocationName(static_cast<peaks::LocationId>(n)) == json.Value) {
            LocationId = static_cast<peaks::LocationId>(n);
            found = true;
        }
    }
    if (!found) throw std::invalid_argument("Value: unknown location \"" + json.Value + "\"");
}
void RewardLastLocation::Take() {
    Game::Player().SetLastLocation(LocationId);
}
void RewardLastLocation::Merge(const RewardItem&) {
    NotSupported(Type, "Merge");
}
std::unique_ptr<RewardItem> RewardLastLocation::Clone() const {
    return CopyOf(*this);
}

// The factory and what needs to know the counted kinds.

std::unique_ptr<RewardItem> RewardItemFactory::Create(RewardType type) {
    // The item comes back empty, and the caller must run Init or set its fields before granting
    // it. A new reward type needs a case here as well as its enumerator.
    switch (type) {
        case RewardType::Lives: return std::make_unique<RewardLives>();
        case RewardType::LivesInfin: return std::make_unique<RewardLivesInfin>();
        case RewardType::LivesRefill: return std::make_unique<RewardLivesRefill>();
        case RewardType::Booster: return std::make_unique<RewardBooster>();
        case RewardType::Coins: return std::make_unique<RewardCoins>();
        case RewardType::PrestartBooster: return std::make_unique<RewardPrestartBooster>();
        case RewardType::PrestartBoosterInfin: return std::make_unique<RewardPrestartBoosterInfin>();
        case RewardType::Gems: return std::make_unique<RewardGems>();
        case RewardType::Currency: return std::make_unique<RewardCurrency>();
        case RewardType::UpgradeStage: return std::make_unique<RewardUpgradeStage>();
        case RewardType::Music: return std::make_unique<RewardMusic>();
        case RewardType::Sounds: return std::make_unique<RewardSounds>();
        case RewardType::Battlepass: return std::make_unique<RewardBattlepass>();
        case RewardType::QuestItems: return std::make_unique<RewardQuestItem>();
        case RewardType::LastLocation: return std::make_unique<RewardLastLocation>();
        case RewardType::None: break;
    }
    // Reached for None and for numbers outside the enumeration, which Reward's type parser lets
    // through: "99" ends as "Unknown RewardType 99".
    throw std::invalid_argument("Unknown RewardType " + NameOf(type));
}

void Reward::UpdateCount(int32_t count) {
    for (const auto& item : items_) {
        // Zero marks an open count. With counts of 0 and 5, UpdateCount(3) passes 3 to the first
        // item and leaves the second at 5; items that are not of the counted kinds are skipped.
        if (auto* counted = dynamic_cast<RewardItemWithCount*>(item.get()); counted && counted->Count == 0) {
            counted->UpdateCount(count);
        }
    }
}

} // namespace peaks
