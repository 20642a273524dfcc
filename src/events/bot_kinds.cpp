/*
 * Turns a bot's play time into points in two ways. BotTarget reveals a total fixed beforehand
 * along a curve over the share of play time passed, while BotPlaying plays out games one by one
 * and wins each with a drawn probability, which BotPlayingAdaptive bends towards the player's
 * score. The shared PointsAdapter has a say in the totals and gains, so it should be set before
 * SetPoints, and BotByPower also needs the active periods by then. Scores advance only when
 * GetCurrentPoints is called, and the state methods save that progress.
 */
#include "events/bot_kinds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <boost/describe/enum_to_string.hpp>

#include "core/dict_utils.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/bot_points_adapter.h"
#include "events/bots_manager.h"
#include "tween/ease.h"

namespace peaks {

namespace {
// Both powers leave 0 and 1 fixed. At half the play time the first gives about 0.65 of the points,
// the second about 0.35.
constexpr double kConvexPower = 0.625;
constexpr double kConcavePower = 1.5;

float RandomReal(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

engine::json::object CommonState(const Bot& bot) {
    engine::json::object state;
    state["Profile"] = bot.GetProfileState();
    return state;
}

void ReadCommonState(Bot& bot, const engine::json::object& state) {
    // An absent or malformed entry leaves the bot's present value in place.
    if (const auto* profile = state.if_contains("Profile"); profile && profile->is_object())
        bot.SetProfileState(profile->get_object());
    if (const auto* periods = state.if_contains("ActivePeriods"); periods && periods->is_object())
        bot.SetStatesActivePeriods(periods->get_object());
}
} // namespace

float BotTarget::ApplyFunction(float x, BotDynamicType type) {
    switch (type) {
        case BotDynamicType::Linear: return x;
        case BotDynamicType::Convex: return static_cast<float>(std::pow(static_cast<double>(x), kConvexPower));
        case BotDynamicType::Concave: return static_cast<float>(std::pow(static_cast<double>(x), kConcavePower));
        case BotDynamicType::Mixed: return EaseFunctions::Calculate(EaseType::ExpoInOut, x);
    }
    // Reached by a number outside the enum, which SetState can cast from stored data; the shown
    // score then stays where it is.
    return 0;
}

engine::json::object BotTarget::GetState() const {
    engine::json::object state = CommonState(*this);
    state["Points"] = Points;
    state["LastPointsShown"] = LastPointsShown;
    state["LastScoreUpdateTime"] = LastScoreUpdateTime;
    state["DynamicType"] = static_cast<int32_t>(DynamicType);
    state["ActivePeriods"] = GetPeriodsState();
    return state;
}

void BotTarget::SetState(const engine::json::object& state) {
    ReadCommonState(*this, state);
    Points = DictUtils::ReadInt(state, "Points", 0);
    LastPointsShown = DictUtils::ReadInt(state, "LastPointsShown", 0);
    LastScoreUpdateTime = DictUtils::ReadLong(state, "LastScoreUpdateTime", 0);
    DynamicType = static_cast<BotDynamicType>(DictUtils::ReadInt(state, "DynamicType", 0));
}

BotScores BotTarget::GetCurrentPoints(int64_t time) {
    const int32_t shown_before = LastPointsShown;
    if (time - LastScoreUpdateTime > BotsManager::ScoreCooldown) {
        // A bot without play time has a share of 0/0: no number, so the candidate stays as shown.
        const float share = static_cast<float>(GetCurrentTime(time)) / static_cast<float>(GetTotalTime());
        // Taking the larger value keeps the shown score from falling. With 1000 Points and half
        // the play time passed, the Convex curve offers about 648.
        int32_t candidate =
            std::max(engine::ToInt32(ApplyFunction(share, DynamicType) * static_cast<float>(Points)), LastPointsShown);
        LogPoints(time, shown_before, candidate);
        // The cooldown restarts only when the adapter accepts, so a refused change is tried again
        // on the next call. Without an adapter the shown score never moves.
        if (PointsAdapter && PointsAdapter->AdaptPoints(candidate, {LastPointsShown})) {
            LastScoreUpdateTime = time;
            LastPointsShown = candidate;
        }
    }
    LogCall(time, shown_before);
    return {Profile, LastPointsShown};
}

void BotByStrength::SetPoints(const BotsOptionsStrength& option) {
    const int32_t drawn = engine::ToInt32(RandomReal(option.Min, option.Max + 1));
    Points = PointsAdapter ? PointsAdapter->AdaptPoints(drawn) : drawn;
}

void BotByStrength::LogPoints(int64_t time, int32_t shown_before, int32_t candidate) const {
    engine::log::Info("Name: {}, Points: {}/{}/{}, Activity: {}", Profile.Name, shown_before, candidate, Points,
                      IsPlaying(time));
}

void BotByPower::SetPoints(const BotsOptionsStrength& option) {
    // Min and Max are a rate per SecondsInPeriod of play, so a draw of 50 with twice that play
    // time gives 100. Without periods the total time is 0 and so is the result.
    const float value =
        RandomReal(option.Min, option.Max) * (static_cast<float>(GetTotalTime()) / static_cast<float>(SecondsInPeriod));
    const int32_t capped = std::min(engine::ToInt32(value), BotsManager::MaxPoints);
    Points = PointsAdapter ? PointsAdapter->AdaptPoints(capped) : capped;
}

void BotByPower::LogCall(int64_t time, int32_t shown_before) const {
    engine::log::Info("Name: {}, Points: [{}] {}/{}, Activity: {}", Profile.Name, shown_before, LastPointsShown, Points,
                      IsPlaying(time));
}

engine::json::object BotPlaying::GetState() const {
    engine::json::object state = CommonState(*this);
    state["Points"] = Points;
    // SetState reads this same spelling; changing it on one side would restore the streak as 0.
    state["WinStrike"] = WinStreake;
    state["MinProbability"] = MinProbability;
    state["MaxProbability"] = MaxProbability;
    state["LastGameEndTime"] = LastGameEndTime;
    state["ActivePeriods"] = GetPeriodsState();
    return state;
}

void BotPlaying::SetState(const engine::json::object& state) {
    ReadCommonState(*this, state);
    Points = DictUtils::ReadInt(state, "Points", 0);
    WinStreake = DictUtils::ReadInt(state, "WinStrike", 0);
    MinProbability = DictUtils::ReadFloat(state, "MinProbability", 0);
    MaxProbability = DictUtils::ReadFloat(state, "MaxProbability", 0);
    LastGameEndTime = DictUtils::ReadLong(state, "LastGameEndTime", 0);
}

// Here the option's Min and Max bound a winning probability, not points. LastGameEndTime counts
// play time, so 0 is the start of the first period.
void BotPlaying::SetPoints(const BotsOptionsStrength& option) {
    Points = 0;
    WinStreake = 0;
    MinProbability = option.Min;
    MaxProbability = option.Max;
    LastGameEndTime = 0;
}

int64_t BotPlaying::MinGamePeriod() const {
    return BotsManager::ScoreCooldown - ScoreCoolDownOffset;
}

int64_t BotPlaying::MaxGamePeriod() const {
    return BotsManager::ScoreCooldown + ScoreCoolDownOffset;
}

int64_t BotPlaying::NextGameEnd(int64_t last, int64_t total) const {
    const float length = RandomReal(static_cast<float>(MinGamePeriod()), static_cast<float>(MaxGamePeriod()));
    int64_t next = last + engine::ToInt64(static_cast<double>(length));
    // A remainder too short for another game is merged into this one, which also clips an end past
    // the total. With a minimum of 100 and a total of 1000, an end at 910 becomes 1000.
    if (total - next < MinGamePeriod()) next = total;
    return next;
}

float BotPlaying::GetWinningProbability(BotLogger& game) {
    const float p =
        Points < BotsManager::MaxPoints ? RandomReal(MinProbability, MaxProbability) : OverMaxPointsProbability;
    game.BaseProbability = p;
    return p;
}

// Catches up on the games that ended since the last call, measured in play time. With drawn
// lengths 600, 620 and 610 and 1300 seconds played, games end at 600 and 1220 and the third is not
// yet due. LastGameEndTime moves with each game, so none is played twice; the pending game's
// length is not kept and is drawn anew on the next call.
BotScores BotPlaying::GetCurrentPoints(int64_t time) {
    const int64_t played = GetCurrentTime(time);
    const int64_t total = GetTotalTime();
    int64_t last = LastGameEndTime;
    int64_t next = NextGameEnd(last, total);
    // A game shorter than a cooldown can never be due, so each pass moves `next` forward.
    while (next < played && next < total && next > last) {
        BotLogger game;
        const float p = GetWinningProbability(game);
        if (p > RandomReal(0.0f, 1.0f)) {
            // The gain of a win at this streak: the const form, not the one that checks a change.
            const peaks::PointsAdapter* adapter = PointsAdapter.get();
            // The streak is raised only afterwards, so a first win is valued at streak 0. Without
            // an adapter a win adds no points.
            if (adapter) Points = adapter->AdaptPoints(Points, std::vector<int32_t>{WinStreake});
            ++WinStreake;
            game.Result = "Win";
        } else {
            WinStreake = 0;
            game.Result = "Lost";
        }
        game.Time = next - last;
        game.Points = Points;
        game.WinStreak = WinStreake;
        LastGameEndTime = next;
        last = next;
        next = NextGameEnd(next, total);
    }
    return {Profile, Points};
}

float BotPlayingAdaptive::GetAdaptiveProbability(float p) const {
    const int32_t player = PointsAdapter ? PointsAdapter->GetPlayerPoints() : 0;
    // Also keeps the divisions below from dividing by zero. For a player at 100 and p = 0.4, a bot
    // at 50 gets 0.4 + 0.6 * 0.5 = 0.7, a bot at 150 gets 0.2, and one at 200 or more gets 0.
    if (player == 0) return p;
    const float player_points = static_cast<float>(player);
    if (Points < player) {
        return p + (1 - p) * std::min(1.0f, (player_points - static_cast<float>(Points)) / player_points);
    }
    return p * (1 - std::min(1.0f, (static_cast<float>(Points) - player_points) / player_points));
}

float BotPlayingAdaptive::GetWinningProbability(BotLogger& game) {
    const float p = BotPlaying::GetWinningProbability(game);
    const float a = GetAdaptiveProbability(p);
    game.AdaptiveProbability = a;
    // The adaptive value weighs double: p = 0.4 and a = 0.7 give 0.6. It is recorded even when the
    // score has not passed StartAdaptivityLevel and plain p is returned.
    const float c = (p + 2 * a) / 3;
    game.CommonProbability = c;
    return Points > StartAdaptivityLevel ? c : p;
}

std::unique_ptr<Bot> BotsFactory::Create(BotType type, int32_t id) {
    switch (type) {
        case BotType::ByStrength: return std::make_unique<BotByStrength>(id);
        case BotType::ByPower: return std::make_unique<BotByPower>(id);
        case BotType::Playing: return std::make_unique<BotPlaying>(id);
        case BotType::Adaptive: return std::make_unique<BotPlayingAdaptive>(id);
    }
    // A value outside the enum has no name, so the message falls back to its number.
    const char* name = boost::describe::enum_to_string(type, nullptr);
    throw std::invalid_argument(std::string("Cant create Bot. Unknown Type ") +
                                (name ? name : std::to_string(static_cast<int32_t>(type))));
}

} // namespace peaks
