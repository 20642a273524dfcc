/*
 * Creates the bots for a run, deals them their classes and play periods, and restores them from
 * saved state. Init has to come before StartBots or SetState, because both read the stored
 * settings and hand the stored adapter to each bot. StartBots draws from pools that shrink with
 * each bot, while a restored bot gets its adaptivity level again from its id and the settings.
 * GetScores asks each bot for its score at the time since the start and then saves the game.
 */
#include "events/bots_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/player/profiles_manager.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/bot_kinds.h"
#include "events/bot_points_adapter.h"

namespace peaks {

// Static, so the latest Init of any manager sets both values for all of them.
int64_t BotsManager::ScoreCooldown = 0;
int32_t BotsManager::MaxPoints = 0;

namespace {

// Each class repeated as often as the distribution asks, in the settings' order.
template <class Entry>
auto MakePool(const std::vector<Entry>& entries) {
    std::vector<decltype(Entry::Type)> pool;
    // A negative count adds nothing. Counts of Strong 2 and Weak 1 give {Strong, Strong, Weak}.
    for (const Entry& entry : entries) pool.insert(pool.end(), std::max(entry.Count, 0), entry.Type);
    return pool;
}

// One entry drawn at random and removed. Leaving a class out draws among the others; when only
// that class is left, the first entry serves. An empty pool (settings with fewer entries than
// bots) gives the type's default.
template <class T>
T Draw(std::vector<T>& pool, std::optional<T> left_out = std::nullopt) {
    if (pool.empty()) return T{};
    std::vector<size_t> candidates;
    for (size_t i = 0; i < pool.size(); ++i)
        if (!left_out || pool[i] != *left_out) candidates.push_back(i);
    size_t at = 0;
    if (!candidates.empty()) {
        // Range is used as excluding its upper bound for integers; an inclusive one could index
        // past the last candidate.
        at = candidates[static_cast<size_t>(
            engine::Services::Random().Range(0, static_cast<int32_t>(candidates.size())))];
    }
    const T drawn = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    return drawn;
}

// Returns the first match as a pointer into the given vector, valid only while that vector is
// unchanged, or null when the class has no option.
template <class Option, class Type>
const Option* FindOption(const std::vector<Option>& options, Type type) {
    for (const Option& option : options)
        if (option.Type == type) return &option;
    return nullptr;
}

} // namespace

// What is left to deal in one StartBots call. Each bot takes one entry from each pool, so the
// counts hold over the whole group and not per bot.
struct BotsManager::Pools {
    std::vector<BotStrengthType> strength;
    std::vector<BotPlaytimeType> playtime;
    std::vector<BotFrequencyType> frequency;
    std::vector<BotDynamicType> dynamic;
};

BotsManager::BotsManager() = default;
BotsManager::~BotsManager() = default;

// Bots that already exist keep the adapter they were given. A null adapter is replaced by the
// empty one, so scores pass through unchanged.
void BotsManager::Init(const BotsSettings& settings, int64_t duration,
                       std::shared_ptr<peaks::PointsAdapter> points_adapter) {
    Settings = settings;
    Duration = duration;
    PointsAdapter =
        points_adapter ? std::move(points_adapter) : PointsAdaptersFactory::Create(PointsAdapterType::Empty);
    ScoreCooldown = settings.ScoreCooldown;
    MaxPoints = settings.MaxPoints;
}

void BotsManager::StartBots() {
    Bots.clear();
    Pools pools{MakePool(Settings.Distribution.Strength), MakePool(Settings.Distribution.Playtime),
                MakePool(Settings.Distribution.Frequency), MakePool(Settings.Distribution.Dynamic)};
    // Ids run from 0 in creation order, and strength is dealt in that same order.
    // GetBotStrengthById relies on this to find a bot's class from its id alone.
    for (int32_t id = 0; id < Settings.Count; ++id) {
        std::unique_ptr<Bot> bot = BotsFactory::Create(Settings.BotType, id);
        bot->SetProfile(Game::Profiles().GetRandomBotProfile());
        bot->SetPointsAdapter(PointsAdapter);
        Distribute(*bot, pools);
        bot->SetStartAdaptivityLevel(GetStartAdaptivityLevelByType(GetBotStrengthById(id)));
        Bots.push_back(std::move(bot));
    }
}

void BotsManager::Distribute(Bot& bot, Pools& pools) const {
    BotStrengthType strength = BotStrengthType::Weak;
    // Strength comes off the front, not at random, to stay in step with the ids. Once the pool is
    // used up, further bots are Weak.
    if (!pools.strength.empty()) {
        strength = pools.strength.front();
        pools.strength.erase(pools.strength.begin());
    }
    // For kinds that ask for the filter, a strong bot avoids short and rare play as long as the
    // pools hold another class.
    const bool filtered = bot.UseStrengthDistributionFilter() && strength == BotStrengthType::Strong;
    const BotPlaytimeType playtime =
        Draw(pools.playtime, filtered ? std::optional(BotPlaytimeType::Short) : std::nullopt);
    const BotFrequencyType frequency =
        Draw(pools.frequency, filtered ? std::optional(BotFrequencyType::Rare) : std::nullopt);
    bot.SetDynamicType(Draw(pools.dynamic));
    // Periods are set before SetPoints because BotByPower bases its final score on play time.
    bot.SetActivePeriods(GetActivePeriods(playtime, frequency));
    if (const auto* option = FindOption(Settings.Options.Strength, strength)) {
        bot.SetPoints(*option);
    } else {
        engine::log::Warn("No bots strength option for class {}", static_cast<int32_t>(strength));
        bot.SetPoints(BotsOptionsStrength{strength});
    }
}

std::vector<BotPeriod> BotsManager::GetActivePeriods(BotPlaytimeType playtime, BotFrequencyType frequency) const {
    const BotsOptionsFrequency* freq = FindOption(Settings.Options.Frequency, frequency);
    const BotsOptionsPlaytime* play = FindOption(Settings.Options.Playtime, playtime);
    engine::RandomSource& random = engine::Services::Random();
    // The + 1 makes Max a possible count. Without a frequency option the bot gets no periods.
    const int32_t n = freq ? random.Range(freq->Min, freq->Max + 1) : 0;
    BotSleeping sleeping;
    sleeping.TryCreateSleepingPeriods(Duration);
    // From here on the layout runs in sleep-free time, from 0 to `clean`.
    const int64_t clean = sleeping.SetCleanDurationAndSleepPoints();
    std::vector<BotPeriod> periods;
    if (n <= 0 || !play) return periods;
    // A finish cooldown longer than the sleep-free time leaves no room: periods then start at 0
    // and are empty, never before the start nor running backwards.
    const int64_t last_start = std::max<int64_t>(0, clean - Settings.FinishCooldown);
    int64_t cursor = 0;
    int32_t remaining = n;
    for (int32_t i = 0; i < n; ++i) {
        const int64_t length = std::max<int64_t>(
            0, engine::ToInt64(
                   static_cast<double>(random.Range(static_cast<float>(play->Min), static_cast<float>(play->Max)))));
        // Each period gets an equal share of the time left. With clean 900, finish cooldown 100,
        // gap 50 and n = 3, the first share ends at 300; the second runs from 350 to 350 + 550 / 2
        // = 625; the third starts from 675 and is cut at 800.
        const int64_t upper = std::max(cursor, std::min(cursor + (clean - cursor) / remaining, last_start));
        // The first period begins at 0 of sleep-free time; later ones begin at a random point of
        // their share.
        if (i > 0) {
            cursor = engine::ToInt64(
                static_cast<double>(random.Range(static_cast<float>(cursor), static_cast<float>(upper))));
        }
        // Copies go to AdaptPeriod, so the cursor itself stays in sleep-free time.
        int64_t start = cursor;
        int64_t end = std::min(cursor + length, upper);
        sleeping.AdaptPeriod(start, end);
        // Moves on from the end of the share, not of the period, so a short period does not pull
        // the later ones forward.
        cursor = std::min(upper + Settings.SessionsGap, last_start);
        periods.push_back({start, end});
        --remaining;
    }
    return periods;
}

std::vector<BotScores> BotsManager::GetScores(int64_t start_time) {
    const int64_t time = Game::ServerTime().Now() - start_time;
    std::vector<BotScores> scores;
    scores.reserve(Bots.size());
    for (const auto& bot : Bots) scores.push_back(bot->GetCurrentPoints(time));
    // GetCurrentPoints may change a bot, for example its last shown score, so the save comes after
    // all bots were asked.
    Game::Saver().Save();
    return scores;
}

engine::json::object BotsManager::GetState() const {
    engine::json::object state;
    for (const auto& bot : Bots) state[std::to_string(bot->Id)] = bot->GetState();
    return state;
}

// Replaces the current bots. The bot kind comes from the present settings, not from the state.
// Entries whose key does not start with a number, or whose value is not an object, are dropped.
void BotsManager::SetState(const engine::json::object& state) {
    Bots.clear();
    for (const auto& [key, value] : state) {
        int32_t id = 0;
        const auto parsed = std::from_chars(key.data(), key.data() + key.size(), id);
        if (parsed.ec != std::errc() || !value.is_object()) continue;
        std::unique_ptr<Bot> bot = BotsFactory::Create(Settings.BotType, id);
        bot->SetState(value.get_object());
        bot->SetPointsAdapter(PointsAdapter);
        bot->SetStartAdaptivityLevel(GetStartAdaptivityLevelByType(GetBotStrengthById(id)));
        Bots.push_back(std::move(bot));
    }
}

// Walks running totals: with counts 2, 3 and 5, ids 0–1 get the first class, 2–4 the second and
// 5–9 the third. Id 10 falls through to Weak, the same fallback as in Distribute.
BotStrengthType BotsManager::GetBotStrengthById(int32_t id) const {
    int32_t total = 0;
    for (const auto& entry : Settings.Distribution.Strength) {
        total += entry.Count;
        if (total > id) return entry.Type;
    }
    return BotStrengthType::Weak;
}

int32_t BotsManager::GetStartAdaptivityLevelByType(BotStrengthType type) const {
    const auto* option = FindOption(Settings.Options.Strength, type);
    return option ? option->StartAdaptivityLevel : 0;
}

} // namespace peaks
