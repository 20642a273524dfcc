/*
 * Decides which levels carry a ticket and draws the scratch card for winning one. The regular
 * ticket level is kept in the saved state and moves on once met, while the forced levels come from
 * the settings. GetReward leaves the card in Slots and Reward; GetPreRewardPopup then creates the
 * popup from Slots, and OpenPreRewardPopup opens it with Reward. A new draw between those two
 * calls would mix two cards.
 */
#include "events/challenge_lottery.h"

#include <stdexcept>

#include "cardgame/logic/cardgame_utils.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/random_utils.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/challenge_settings.h"
#include "popups/events/challenge_lottery_popup.h"

namespace peaks {

namespace {

const ChallengeLotterySettings& LotteryOf(const ChallengeSettings& settings) {
    const auto* lottery = dynamic_cast<const ChallengeLotterySettings*>(&settings);
    if (!lottery) throw std::invalid_argument("the challenge \"" + settings.Id + "\" needs lottery settings");
    return *lottery;
}

void LogNextTicket(int32_t level) {
    engine::log::Info("Next Lottery ticket in level: {}", level);
}

} // namespace

engine::json::object ChallengeLotteryState::GetState() const {
    engine::json::object state = ChallengeState::GetState();
    state["NextRewardedLevel"] = NextRewardedLevel;
    state["RewardedTicketsCount"] = RewardedTicketsCount;
    state["EncounteredTimes"] = EncounteredTimes;
    return state;
}

void ChallengeLotteryState::SetState(const engine::json::object* state) {
    ChallengeState::SetState(state);
    if (!state) return;
    NextRewardedLevel = DictUtils::ReadInt(*state, "NextRewardedLevel", 0);
    RewardedTicketsCount = DictUtils::ReadInt(*state, "RewardedTicketsCount", 0);
    EncounteredTimes = DictUtils::ReadInt(*state, "EncounteredTimes", 0);
    LogNextTicket(NextRewardedLevel);
}

// ForcedLevels is declared before lottery_settings_ and so initialised first, which is why it has
// to ask LotteryOf instead of using the member.
ChallengeLottery::ChallengeLottery(std::shared_ptr<const ChallengeSettings> settings)
    : Challenge(std::move(settings), std::make_unique<ChallengeLotteryState>()),
      ForcedLevels(LotteryOf(Settings).ForcedLevels.begin(), LotteryOf(Settings).ForcedLevels.end()),
      state_(static_cast<ChallengeLotteryState&>(State)),
      lottery_settings_(LotteryOf(Settings)) {}

ChallengeLottery::~ChallengeLottery() = default;

bool ChallengeLottery::IsActive() const {
    return State.StartTime > 0 && ManagerEnabled();
}

void ChallengeLottery::Start(int64_t time, int32_t levels_completed) {
    Challenge::Start(time, levels_completed);
    state_.NextRewardedLevel = Game::Levels().NumCompleted() + 1;
}

bool ChallengeLottery::IsActiveOnCurrentLevel() const {
    if (!ManagerEnabled()) return false;
    const int32_t level = Game::Levels().NumCompleted() + 1;
    if (ForcedLevels.count(level) && Game::Levels().GetAttempts(level) == 0) return true;
    return level == state_.NextRewardedLevel;
}

// The upper bound of Range is excluded, hence the + 1: with 20 levels completed and limits 3 and 5
// the result is 23 to 25. A maximum below the minimum is raised to it. Each call draws anew and
// stores nothing.
int32_t ChallengeLottery::GetNextRewardedLevel() const {
    const int32_t low = lottery_settings_.MinLevelRange;
    const int32_t high = std::max(lottery_settings_.MaxLevelRange, low);
    return Game::Levels().NumCompleted() + engine::Services::Random().Range(low, high + 1);
}

void ChallengeLottery::MoveTicketOn() {
    state_.NextRewardedLevel = GetNextRewardedLevel();
    ++state_.EncounteredTimes;
    LogNextTicket(state_.NextRewardedLevel);
}

// The won level is already counted, so it equals NumCompleted without the + 1 used before play. A
// forced win moves the regular ticket too: with limits 3 and 5, winning forced level 22 while the
// ticket waits in 25 redraws it between 25 and 27.
void ChallengeLottery::UpdateAfterWinLevel(const Currencies&) {
    const int32_t won = Game::Levels().NumCompleted();
    const bool forced = ForcedLevels.count(won) && Game::Levels().GetAttempts(won) < 2;
    if (forced || won == state_.NextRewardedLevel) {
        MoveTicketOn();
        CurrentReward = GetReward();
    } else {
        CurrentReward = nullptr;
    }
}

void ChallengeLottery::UpdateAfterLoseLevel() {
    // The lost level's ticket is gone.
    if (IsActiveOnCurrentLevel()) MoveTicketOn();
}

// Not a plain lookup: a match draws a new card, replaces Slots and Reward and raises the card
// count.
std::shared_ptr<Reward> ChallengeLottery::FindReward(int32_t levels_completed) {
    if (levels_completed != state_.NextRewardedLevel) return nullptr;
    return GetReward();
}

// The places keep the address of `slot`, so it must belong to the settings, which the challenge
// keeps alive.
void ChallengeLottery::AddSlots(const ChallengeLotterySlotSettings& slot, bool is_reward, int32_t count) {
    for (int32_t i = 0; i < count; ++i) Slots.push_back({&slot, is_reward});
}

std::shared_ptr<Reward> ChallengeLottery::GetReward() {
    std::vector<const ChallengeLotterySlotSettings*> pool;
    for (const auto& slot : lottery_settings_.Slots) pool.push_back(&slot);
    Slots.clear();

    const ChallengeLotterySlotSettings* prize = &lottery_settings_.FirstReward;
    if (state_.RewardedTicketsCount > 0) {
        engine::OrderedMap<int, int> masses;
        for (size_t at = 0; at < lottery_settings_.Slots.size(); ++at) {
            const auto& slot = lottery_settings_.Slots[at];
            if (slot.CanChoose) masses.Set(static_cast<int>(at), slot.Mass);
        }
        const int drawn = RandomUtils::GetRandomItemInSetWithMasses(masses);
        if (drawn < 0) throw std::logic_error("the lottery has no symbol to draw as a prize");
        prize = &lottery_settings_.Slots[static_cast<size_t>(drawn)];
    }
    Reward = peaks::Reward::TryCreate(prize->Reward);
    AddSlots(*prize, true, DistributionNumbers[0]);

    for (auto it = pool.begin(); it != pool.end(); ++it) {
        // Compared by icon because FirstReward is an object of its own, not an element of the
        // list. A prize symbol left in the pool could show more than three times.
        if ((*it)->Icon == prize->Icon) {
            pool.erase(it);
            break;
        }
    }
    if (pool.size() < 2) throw std::logic_error("the lottery needs two symbols besides the prize");
    std::vector<const ChallengeLotterySlotSettings*> others;
    // Each pick leaves the pool, so the two fillers are different entries. With three, two and one
    // places the card has six.
    for (int i = 0; i < 2; ++i) {
        const int32_t at = engine::Services::Random().Range(0, static_cast<int32_t>(pool.size()));
        others.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    AddSlots(*others[0], false, DistributionNumbers[1]);
    AddSlots(*others[1], false, DistributionNumbers[2]);

    Array::Shuffle(Slots);
    // Counted last, so a draw that throws does not use up the first card's fixed prize.
    ++state_.RewardedTicketsCount;
    return Reward;
}

Popup* ChallengeLottery::GetPreRewardPopup() {
    ChallengeLotteryPopup* popup = ChallengeLotteryPopup::Create(this, Slots);
    PreRewardPopup = popup;
    return popup;
}

// When the popup no longer exists the callback runs at once, so a sequence waiting for it still
// goes on.
void ChallengeLottery::OpenPreRewardPopup(engine::Callback<void()> callback) {
    if (ChallengeLotteryPopup* popup = PreRewardPopup.Peek()) {
        popup->Open(Reward.get(), std::move(callback));
    } else if (callback) {
        callback();
    }
}

} // namespace peaks
