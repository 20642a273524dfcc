/*
 * Implements the factor kinds and the factory that picks one by the type of its settings record.
 * Before a deal, TryActivate tests a kind's condition; after it, the result handlers update the
 * counters and TryDeactivate checks whether the goal is met. The Try methods return true only when
 * the factor really switched. Many counters are zeroed at a switch so that one phase does not feed
 * the next, and thresholds held as -1 are drawn when first needed. GetState and SetState carry
 * counters and drawn thresholds across saves.
 */
#include "economy/game_factor_kinds.h"

#include <stdexcept>

#include "core/dict_utils.h"
#include "economy/game_factor_inputs.h"
#include "economy/history_factor_modifiers.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

using Dict = engine::json::object;

// Marks the factor active; false when it already was, since an active factor never activates again.
bool Activate(GameFactor& factor) {
    if (factor.IsActive) return false;
    factor.IsActive = true;
    return true;
}

bool Deactivate(GameFactor& factor) {
    factor.IsActive = false;
    return true;
}

} // namespace

// Win streak.

bool WinStreakFactor::TryActivate() {
    if (IsActive || WinStreak < Own().WinStreak) return false;
    // A loss while inactive also sets HasLost; left set, it would switch the factor off at the
    // first TryDeactivate.
    HasLost = false;
    return Activate(*this);
}

bool WinStreakFactor::TryDeactivate() {
    if (!IsActive || !HasLost) return false;
    WinStreak = 0;
    HasLost = false;
    return Deactivate(*this);
}

void WinStreakFactor::OnLevelWin() {
    ++WinStreak;
}

void WinStreakFactor::OnLevelLose() {
    HasLost = true;
    WinStreak = 0;
}

Dict WinStreakFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["WinStreak"] = WinStreak;
    state["HasLost"] = HasLost;
    return state;
}

void WinStreakFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    WinStreak = DictUtils::ReadInt(state, "WinStreak", 0);
    HasLost = DictUtils::ReadBool(state, "HasLost", false);
}

// Lose streak.

bool LoseStreakFactor::TryActivate() {
    if (IsActive) return false;
    // Drawn once and kept, so the streak is measured against one number however many checks it
    // takes. With 3 drawn, three losses in a row activate the factor; a win in between starts the
    // count again.
    ChooseRequiredValueIfNeeded(LoseStreakRequired, Own().LoseStreak);
    if (LoseStreak < LoseStreakRequired) return false;
    LoseStreak = 0;
    Wins = 0;
    WinsRequired = -1;
    return Activate(*this);
}

bool LoseStreakFactor::TryDeactivate() {
    if (!IsActive) return false;
    ChooseRequiredValueIfNeeded(WinsRequired, Own().Wins);
    // The wins need not be in a row: with 2 required, win, loss, win is enough, because
    // OnLevelLose leaves Wins alone.
    if (Wins < WinsRequired) return false;
    LoseStreakRequired = -1;
    return Deactivate(*this);
}

void LoseStreakFactor::OnLevelWin() {
    LoseStreak = 0;
    if (IsActive) ++Wins;
}

void LoseStreakFactor::OnLevelLose() {
    ++LoseStreak;
}

// Drawn thresholds are saved with the counts, so a reload goes on towards the same goal instead of
// drawing another.
Dict LoseStreakFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["LoseStreak"] = LoseStreak;
    state["Wins"] = Wins;
    state["LoseStreakRequired"] = LoseStreakRequired;
    state["WinsRequired"] = WinsRequired;
    return state;
}

void LoseStreakFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    LoseStreak = DictUtils::ReadInt(state, "LoseStreak", 0);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    LoseStreakRequired = DictUtils::ReadInt(state, "LoseStreakRequired", 0);
    WinsRequired = DictUtils::ReadInt(state, "WinsRequired", 0);
}

// Tournament progress.

bool TournamentProgressFactor::TryActivate() {
    if (IsActive) return false;
    // Without the tournament among the configured adventures there is no streak to protect.
    const auto streak = In().TournamentWinStreak();
    if (!streak) return false;
    // Wins must exceed the setting, so a setting of 2 asks for three wins since the last switch.
    // They need not be in a row, as losses do not lower the count.
    if (Wins <= Own().Wins || *streak < kMinTournamentWinStreak) return false;
    Wins = 0;
    Losses = 0;
    return Activate(*this);
}

bool TournamentProgressFactor::TryDeactivate() {
    if (!IsActive) return false;
    // Either enough losses or enough boosters on the last level ends it. With Losses 2 and
    // BoostersUsed 3, one loss on a level with three boosters switches it off; with BoostersUsed 0
    // the first check does.
    if (Losses < Own().Losses && In().TotalBoostersUsedOnLastLevel() < Own().BoostersUsed) return false;
    Wins = 0;
    Losses = 0;
    return Deactivate(*this);
}

void TournamentProgressFactor::OnLevelWin() {
    // Wins count only while inactive and losses only while active, so each counter measures just
    // its own phase.
    if (!IsActive) ++Wins;
}

void TournamentProgressFactor::OnLevelLose() {
    if (IsActive) ++Losses;
}

Dict TournamentProgressFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Wins"] = Wins;
    state["Losses"] = Losses;
    return state;
}

void TournamentProgressFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    Losses = DictUtils::ReadInt(state, "Losses", 0);
}

// Recent purchase.

bool RecentPurchaseFactor::TryActivate() {
    if (IsActive) return false;
    // LastPurchasesCount is the total at the last deactivation, so only a different total can
    // activate the factor again. Purchases made while it was active are already included and do
    // not prolong or repeat it.
    if (In().PurchasesMade() == LastPurchasesCount) return false;
    const int64_t now = In().Now();
    // The limit itself still passes: a purchase at 1000 with a limit of 100 activates at 1100 but
    // not at 1101.
    if (now - In().LastPurchaseTimestamp() > Own().TimeSincePurchase) return false;
    ActivationTime = now;
    return Activate(*this);
}

bool RecentPurchaseFactor::TryDeactivate() {
    // Ends by time alone, whatever the results: activated at 1100 with a Duration of 600, it lasts
    // through 1700.
    if (!IsActive || In().Now() <= ActivationTime + Own().Duration) return false;
    // The same purchases never bring it back.
    LastPurchasesCount = In().PurchasesMade();
    return Deactivate(*this);
}

Dict RecentPurchaseFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["ActivationTime"] = ActivationTime;
    state["LastPurchasesCount"] = LastPurchasesCount;
    return state;
}

void RecentPurchaseFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    ActivationTime = DictUtils::ReadLong(state, "ActivationTime", 0);
    LastPurchasesCount = DictUtils::ReadInt(state, "LastPurchasesCount", 0);
}

// Time since the last purchase.

bool TimeSinceLastPurchaseFactor::EnoughTime() const {
    return In().Now() - In().LastPurchaseTimestamp() >= Own().Time;
}

bool TimeSinceLastPurchaseFactor::TryActivate() {
    if (IsActive) return false;
    // Both limits are strict: LevelsCompleted 20 needs 21 levels, and Wins 2 needs three wins.
    if (In().LevelsCompleted() <= Own().LevelsCompleted || Wins <= Own().Wins) return false;
    // A player who never bought has no purchase time to measure from, so the wait is skipped.
    if (In().PurchasesMade() != 0 && !EnoughTime()) return false;
    Wins = 0;
    Losses = 0;
    return Activate(*this);
}

bool TimeSinceLastPurchaseFactor::TryDeactivate() {
    if (!IsActive) return false;
    // A newer purchase time makes EnoughTime false and so ends the factor before its losses are
    // used up.
    if (Losses < Own().Losses && EnoughTime()) return false;
    Wins = 0;
    Losses = 0;
    return Deactivate(*this);
}

void TimeSinceLastPurchaseFactor::OnLevelWin() {
    if (!IsActive) ++Wins;
}

void TimeSinceLastPurchaseFactor::OnLevelLose() {
    if (IsActive) ++Losses;
}

Dict TimeSinceLastPurchaseFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Wins"] = Wins;
    state["Losses"] = Losses;
    return state;
}

void TimeSinceLastPurchaseFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    Losses = DictUtils::ReadInt(state, "Losses", 0);
}

// Time since the last session.

bool TimeSinceLastSessionFactor::TryActivate() {
    if (IsActive) return false;
    const int64_t last = In().LastSessionStartTime();
    // A start time of 0 is treated as no session on record; without that test the difference would
    // be the whole clock value and look like a very long absence.
    if (last == 0 || In().Now() - last <= Own().Time) return false;
    WinsSinceActivation = 0;
    return Activate(*this);
}

bool TimeSinceLastSessionFactor::TryDeactivate() {
    if (!IsActive || WinsSinceActivation < Own().WinsSinceActivation) return false;
    WinsSinceActivation = 0;
    return Deactivate(*this);
}

void TimeSinceLastSessionFactor::OnLevelWin() {
    if (IsActive) ++WinsSinceActivation;
}

Dict TimeSinceLastSessionFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["WinsSinceActivation"] = WinsSinceActivation;
    return state;
}

void TimeSinceLastSessionFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    WinsSinceActivation = DictUtils::ReadInt(state, "WinsSinceActivation", 0);
}

// Engaged player.

bool EngagedPlayerFactor::TryActivate() {
    if (IsActive) return false;
    // The two thresholds take turns: WinsRequired is renewed at deactivation and LossesRequired at
    // activation, so each phase gets its own draw.
    ChooseRequiredValueIfNeeded(WinsRequired, Own().Wins);
    if (In().AvgSessionLength() < Own().AvgSessionLength || In().SessionNum() < Own().SessionsPlayed ||
        Wins < WinsRequired) {
        return false;
    }
    LossesRequired = -1;
    Wins = 0;
    Losses = 0;
    return Activate(*this);
}

bool EngagedPlayerFactor::TryDeactivate() {
    if (!IsActive) return false;
    ChooseRequiredValueIfNeeded(LossesRequired, Own().Losses);
    if (Losses < LossesRequired) return false;
    Wins = 0;
    Losses = 0;
    WinsRequired = -1;
    return Deactivate(*this);
}

// Wins and losses both count in either phase here; TryActivate and TryDeactivate zero them, so
// earlier results do not carry over.
void EngagedPlayerFactor::OnLevelWin() {
    ++Wins;
}

void EngagedPlayerFactor::OnLevelLose() {
    ++Losses;
}

Dict EngagedPlayerFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Wins"] = Wins;
    state["Losses"] = Losses;
    state["WinsRequired"] = WinsRequired;
    state["LossesRequired"] = LossesRequired;
    return state;
}

void EngagedPlayerFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    Losses = DictUtils::ReadInt(state, "Losses", 0);
    WinsRequired = DictUtils::ReadInt(state, "WinsRequired", -1);
    LossesRequired = DictUtils::ReadInt(state, "LossesRequired", -1);
}

// Resources amount.

bool ResourcesAmountFactor::StocksHigh() const {
    // One rich stock is enough: plenty of coins counts even with no boosters. The limits are
    // inclusive.
    return In().Coins() >= Own().CoinsAmount || In().BoostersInCoins() >= Own().BoostersValue ||
           In().PrestartBoostersInCoins() >= Own().PreboostersValue;
}

bool ResourcesAmountFactor::TryActivate() {
    if (IsActive || Wins < Own().Wins || !StocksHigh()) return false;
    Wins = 0;
    Losses = 0;
    return Activate(*this);
}

bool ResourcesAmountFactor::TryDeactivate() {
    if (!IsActive) return false;
    // Stays on only while losses are short of the limit and some stock is still high. With a limit
    // of 1000 coins and the other stocks low, spending from 1200 down to 900 switches it off
    // before any loss.
    if (Losses < Own().Losses && StocksHigh()) return false;
    Wins = 0;
    Losses = 0;
    return Deactivate(*this);
}

void ResourcesAmountFactor::OnLevelWin() {
    if (!IsActive) ++Wins;
}

void ResourcesAmountFactor::OnLevelLose() {
    if (IsActive) ++Losses;
}

Dict ResourcesAmountFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Wins"] = Wins;
    state["Losses"] = Losses;
    return state;
}

void ResourcesAmountFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    Losses = DictUtils::ReadInt(state, "Losses", 0);
}

// Boosters used.

bool BoostersUsedFactor::TryActivate() {
    if (IsActive) return false;
    // A setting below 1 turns its condition off; otherwise a limit of 0 would be met by a level
    // without boosters. This line looks at the level just played, the next one at the choice for
    // the level being dealt.
    const bool boosters = Own().BoostersUsed >= 1 && In().JokerAndAdditionalCardUsedOnLastLevel() >= Own().BoostersUsed;
    const bool prestart = Own().PreboostersUsed >= 1 && In().ChosenPrestartBoosters() >= Own().PreboostersUsed;
    if (!boosters && !prestart) return false;
    Wins = 0;
    // Compared only while active, so a new number is drawn at each activation and replaces the
    // former one.
    WinsRequired = Own().Wins.GetValue();
    return Activate(*this);
}

bool BoostersUsedFactor::TryDeactivate() {
    if (!IsActive || Wins < WinsRequired) return false;
    return Deactivate(*this);
}

void BoostersUsedFactor::OnLevelWin() {
    if (IsActive) ++Wins;
}

Dict BoostersUsedFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Wins"] = Wins;
    state["WinsRequired"] = WinsRequired;
    return state;
}

void BoostersUsedFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Wins = DictUtils::ReadInt(state, "Wins", 0);
    WinsRequired = DictUtils::ReadInt(state, "WinsRequired", -1);
}

// Lottery progress.

bool LotteryProgressFactor::TryActivate() {
    if (IsActive || !In().LotteryActiveOnCurrentLevel()) return false;
    // While inactive, each check on a lottery level draws again. A probability of 0.3 lets through
    // draws up to 0.3, about three in ten, and 1 lets all through.
    if (In().Random01() > Own().ActivationProbability) return false;
    return Activate(*this);
}

// There is no goal to reach: the first check after activation switches it off.
bool LotteryProgressFactor::TryDeactivate() {
    if (!IsActive) return false;
    return Deactivate(*this);
}

// Mini-event progression.

bool MiniEventProgressionFactor::TryActivate() {
    if (IsActive) return false;
    ChooseRequiredValueIfNeeded(LossesRequired, Own().Losses);
    const bool adventure = Own().UseAdventureProgress && In().AdventureWantsToStopProgress();
    const bool challenge = Own().UseChallengeProgress && In().LotteryActiveOnCurrentLevel();
    if (!adventure && !challenge) return false;
    Losses = 0;
    return Activate(*this);
}

bool MiniEventProgressionFactor::TryDeactivate() {
    if (!IsActive) return false;
    if (Losses < LossesRequired && In().TotalBoostersUsedOnLastLevel() < Own().BoostersUsed) return false;
    Losses = 0;
    return Deactivate(*this);
}

void MiniEventProgressionFactor::OnLevelLose() {
    // Counts while inactive as well, but TryActivate zeroes it, so only losses after activation
    // lead to the end.
    ++Losses;
}

Dict MiniEventProgressionFactor::GetState() const {
    Dict state = GameFactor::GetState();
    state["Losses"] = Losses;
    state["LossesRequired"] = LossesRequired;
    return state;
}

void MiniEventProgressionFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    Losses = DictUtils::ReadInt(state, "Losses", 0);
    LossesRequired = DictUtils::ReadInt(state, "LossesRequired", 0);
}

// History.

HistoryFactor::HistoryFactor(std::shared_ptr<const HistoryFactorSettings> settings) : GameFactorOf(settings) {
    // The order of the settings is kept and acts as priority, since UpdateModifiers and
    // GetStatisticsName stop at the first active modifier.
    for (const auto& modifier : settings->Modifiers)
        Modifiers.push_back(HistoryFactorModifiersFactory::Create(modifier));
}

HistoryFactor::~HistoryFactor() = default;

std::string HistoryFactor::ToString() const {
    std::string text = GameFactor::ToString();
    for (const auto& modifier : Modifiers) {
        text += "\n    " + std::string(modifier->IsActive ? "+" : "-") + " " + modifier->Name();
    }
    return text;
}

std::string HistoryFactor::GetStatisticsName() const {
    for (const auto& modifier : Modifiers) {
        if (modifier->IsActive) return "History" + modifier->StatisticsName();
    }
    return "History";
}

int32_t HistoryFactor::WinsInHistory() const {
    int32_t wins = 0;
    for (bool win : History) wins += win ? 1 : 0;
    return wins;
}

void HistoryFactor::AddResult(bool win) {
    // Newest first, so front() is the latest result and pop_back drops the oldest. At a limit of
    // 3, adding a win to loss, win, win gives win, loss, win.
    History.insert(History.begin(), win);
    ChooseRequiredValueIfNeeded(HistoryDepthRequired, Own().HistoryDepth);
    // A length modifier may ask for less than nothing; an empty window is as short as it gets.
    const int64_t limit = static_cast<int64_t>(HistoryDepthRequired) + LengthMod;
    while (!History.empty() && static_cast<int64_t>(History.size()) > limit) History.pop_back();
}

// Takes the adjustments from the first active modifier; those after it are not updated in this
// pass. With none active all three stay 0. The numbers are held in fields, and saved, so that the
// thresholds do not shift between two updates.
void HistoryFactor::UpdateModifiers() {
    LengthMod = 0;
    WinsMod = 0;
    LossesMod = 0;
    for (const auto& modifier : Modifiers) {
        modifier->UpdateStatus();
        if (modifier->IsActive) {
            LengthMod = modifier->LengthModifier().GetValue();
            WinsMod = modifier->WinsModifier().GetValue();
            LossesMod = modifier->LossesModifier().GetValue();
            return;
        }
    }
}

void HistoryFactor::OnLevelWin() {
    if (Own().UpdateModifiersAfterEachAttempt) UpdateModifiers();
    // While active, a win is the end of the factor and does not enter History. While inactive, it
    // joins the window, which is judged only once it holds enough results.
    if (IsActive) {
        WantsToDeactivate = true;
        return;
    }
    AddResult(true);
    ChooseRequiredValueIfNeeded(WinsRequired, Own().WinsToActivate);
    if (static_cast<int32_t>(History.size()) < HistoryDepthRequired) return;
    // With WinsRequired 3 and WinsMod 1, four wins in the window are needed. The flag then stays
    // up until TryActivate uses it, even if losses follow first.
    if (WinsInHistory() >= WinsRequired + WinsMod && History.front()) WantsToActivate = true;
}

// Ends an active factor as a win would, but enters the window as a loss and never raises
// WantsToActivate.
void HistoryFactor::OnPseudoWin() {
    if (Own().UpdateModifiersAfterEachAttempt) UpdateModifiers();
    if (IsActive) {
        WantsToDeactivate = true;
        return;
    }
    AddResult(false);
}

void HistoryFactor::OnLevelLose() {
    if (Own().UpdateModifiersAfterEachAttempt) UpdateModifiers();
    if (!IsActive) {
        AddResult(false);
        return;
    }
    ++Losses;
    ChooseRequiredValueIfNeeded(LossesRequired, Own().LossesToDeactivate);
    // With LossesRequired 3 and LossesMod -1, the second loss while active raises the flag.
    if (Losses >= LossesRequired + LossesMod) WantsToDeactivate = true;
}

bool HistoryFactor::TryActivate() {
    if (IsActive || !WantsToActivate) return false;
    WantsToActivate = false;
    WantsToDeactivate = false;
    Losses = 0;
    return Activate(*this);
}

bool HistoryFactor::TryDeactivate() {
    if (!IsActive || !WantsToDeactivate) return false;
    WantsToActivate = false;
    WantsToDeactivate = false;
    // The next round starts from an empty window with new draws, so old results cannot bring the
    // factor straight back.
    History.clear();
    Losses = 0;
    WinsRequired = -1;
    LossesRequired = -1;
    HistoryDepthRequired = -1;
    Deactivate(*this);
    // When the modifiers are not refreshed at each result, they change here, after the old round
    // is cleared, and hold for the next one.
    if (!Own().UpdateModifiersAfterEachAttempt) UpdateModifiers();
    return true;
}

Dict HistoryFactor::GetState() const {
    Dict state = GameFactor::GetState();
    engine::json::array history;
    for (bool win : History) history.emplace_back(win);
    state["History"] = std::move(history);
    Dict modifiers;
    // The name is the key, so modifiers need distinct names; with equal ones the later entry would
    // overwrite the earlier.
    for (const auto& modifier : Modifiers) modifiers[modifier->Name()] = modifier->GetState();
    state["Modifiers"] = std::move(modifiers);
    state["Losses"] = Losses;
    state["WantsToActivate"] = WantsToActivate;
    state["WantsToDeactivate"] = WantsToDeactivate;
    state["LengthMod"] = LengthMod;
    state["WinsMod"] = WinsMod;
    state["LossesMod"] = LossesMod;
    state["WinsRequired"] = WinsRequired;
    state["LossesRequired"] = LossesRequired;
    state["HistoryDepthRequired"] = HistoryDepthRequired;
    return state;
}

void HistoryFactor::SetState(const Dict& state) {
    GameFactor::SetState(state);
    History.clear();
    for (const auto& item : DictUtils::ReadList(state, "History")) {
        if (item.is_bool()) History.push_back(item.get_bool());
    }
    const auto* stored = state.if_contains("Modifiers");
    for (const auto& modifier : Modifiers) {
        const Dict* own = nullptr;
        if (stored && stored->is_object()) {
            if (const auto* found = stored->get_object().if_contains(modifier->Name()); found && found->is_object()) {
                own = &found->get_object();
            }
        }
        // A modifier without a stored entry starts inactive.
        modifier->SetState(own ? *own : Dict{});
    }
    Losses = DictUtils::ReadInt(state, "Losses", 0);
    WantsToActivate = DictUtils::ReadBool(state, "WantsToActivate", false);
    WantsToDeactivate = DictUtils::ReadBool(state, "WantsToDeactivate", false);
    LengthMod = DictUtils::ReadInt(state, "LengthMod", 0);
    WinsMod = DictUtils::ReadInt(state, "WinsMod", 0);
    LossesMod = DictUtils::ReadInt(state, "LossesMod", 0);
    WinsRequired = DictUtils::ReadInt(state, "WinsRequired", -1);
    LossesRequired = DictUtils::ReadInt(state, "LossesRequired", -1);
    HistoryDepthRequired = DictUtils::ReadInt(state, "HistoryDepthRequired", -1);
}

// The factory.

namespace {

template <class Kind, class Record>
std::unique_ptr<GameFactor> TryMake(const std::shared_ptr<const GameFactorSettings>& settings) {
    // The cast shares ownership of the record and gives null for a record of another kind, which
    // Create takes as a sign to try the next maker.
    if (auto record = std::dynamic_pointer_cast<const Record>(settings)) return std::make_unique<Kind>(record);
    return nullptr;
}

} // namespace

std::unique_ptr<GameFactor> GameFactorsFactory::Create(const std::shared_ptr<const GameFactorSettings>& settings) {
    using Maker = std::unique_ptr<GameFactor> (*)(const std::shared_ptr<const GameFactorSettings>&);
    // The history record first: no other record derives from another kind's.
    static constexpr Maker kMakers[] = {
        &TryMake<HistoryFactor, HistoryFactorSettings>,
        &TryMake<WinStreakFactor, WinStreakFactorSettings>,
        &TryMake<LoseStreakFactor, LoseStreakFactorSettings>,
        &TryMake<TournamentProgressFactor, TournamentProgressFactorSettings>,
        &TryMake<RecentPurchaseFactor, RecentPurchaseFactorSettings>,
        &TryMake<TimeSinceLastPurchaseFactor, TimeSinceLastPurchaseFactorSettings>,
        &TryMake<TimeSinceLastSessionFactor, TimeSinceLastSessionFactorSettings>,
        &TryMake<EngagedPlayerFactor, EngagedPlayerFactorSettings>,
        &TryMake<ResourcesAmountFactor, ResourcesAmountFactorSettings>,
        &TryMake<BoostersUsedFactor, BoostersUsedFactorSettings>,
        &TryMake<LotteryProgressFactor, LotteryProgressFactorSettings>,
        &TryMake<MiniEventProgressionFactor, MiniEventProgressionFactorSettings>,
    };
    if (settings) {
        for (Maker make : kMakers) {
            if (auto factor = make(settings)) return factor;
        }
    }
    const GameFactorSettings* record = settings.get();
    // Dereferenced so that typeid names the derived record and not the base. On a null pointer
    // that would throw std::bad_typeid, hence the check.
    const std::string type = record ? typeid(*record).name() : "null";
    throw std::invalid_argument("Неизвестный тип настроек фактора " + type);
}

} // namespace peaks
