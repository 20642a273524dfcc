/*
 * Chooses the seed category of each deal from a prioritised list of factors and feeds every result
 * back to them. Refresh picks the settings for the player's group and rebuilds the factors,
 * carrying their state over by id. ChooseSeedCategory then lets factors activate and takes the
 * first active one, and OnResult records the outcome before letting factors stand down. Saved
 * states have to be read before Init, since that is when they are handed to the new factors.
 */
#include "economy/game_factors_manager.h"

#include <fmt/format.h>

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/game_factor.h"
#include "economy/game_factor_inputs.h"
#include "economy/game_factor_kinds.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

// Used for log lines only; a value outside the four cases is written as its number.
std::string CategoryName(LevelSeedCategory category) {
    switch (category) {
        case LevelSeedCategory::Unknown: return "Unknown";
        case LevelSeedCategory::DifficultyCurve: return "DifficultyCurve";
        case LevelSeedCategory::Win: return "Win";
        case LevelSeedCategory::Loss: return "Loss";
    }
    return std::to_string(static_cast<int32_t>(category));
}

} // namespace

GameFactorsManager::GameFactorsManager() = default;
GameFactorsManager::~GameFactorsManager() = default;

// If the list asset is not found, Refresh finds no candidate and logs an error, and the manager
// goes on without factors.
void GameFactorsManager::Init() {
    if (auto list = Res::ScriptableObjects().Find<GameFactorsList>(kSettingsAsset)) {
        SettingsList = std::make_shared<const GameFactorsList>(std::move(*list));
    }
    Refresh(true);
    // A level left in the middle by the previous run counts as lost.
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &GameFactorsManager::OnLevelLose);
}

// Returns one shared object per name, which lets Refresh detect a change by comparing pointers. A
// missing asset gives null and is not remembered, so the next call looks it up again.
std::shared_ptr<const GameFactorsSettings> GameFactorsManager::LoadSettings(const std::string& name) {
    if (const auto* loaded = loaded_.Find(name)) return *loaded;
    auto record = Res::ScriptableObjects().Find<GameFactorsSettings>(name);
    if (!record) return nullptr;
    auto settings = std::make_shared<const GameFactorsSettings>(std::move(*record));
    loaded_.Set(name, settings);
    return settings;
}

void GameFactorsManager::Refresh(bool is_init) {
    std::shared_ptr<const GameFactorsSettings> candidate;
    if (SettingsList) {
        for (const auto& entry : SettingsList->List) {
            if (!entry.IsEnabled()) continue;
            candidate = LoadSettings(entry.Settings);
            // The first enabled entry decides, even if its asset is missing; later entries are not
            // tried.
            break;
        }
    }
    if (!candidate) {
        // The shipped list ends with an entry for everyone; without one the factors in use stay.
        engine::log::Error("Game factors: no settings entry holds; keeping the factors in use");
        return;
    }
    // With the same settings the factor objects stay as they are, along with their counters and
    // cooldowns.
    if (candidate == Settings) return;

    // On init the states come from the save, later from the live factors, and they must be taken
    // before Factors is cleared. A LoseStreakFactor present in both the old and new lists keeps
    // its streak; a factor absent from the new list loses its state.
    engine::OrderedMap<std::string, engine::json::object> carried;
    if (is_init) {
        carried = FactorsStates;
    } else {
        for (const auto& factor : Factors) carried.Set(factor->GetId(), factor->GetState());
    }
    Settings = candidate;
    // Points into Factors, so it would dangle after the clear below.
    LastActivatedFactor = nullptr;
    Factors.clear();
    for (const auto& record : Settings->Factors) {
        auto factor = GameFactorsFactory::Create(record);
        if (const auto* state = carried.Find(factor->GetId())) factor->SetState(*state);
        Factors.push_back(std::move(factor));
    }
}

// Only stores the states. Entries that are not objects are skipped, and null leaves what is
// already stored.
void GameFactorsManager::ReadStates(const engine::json::object* states) {
    if (!states) return;
    for (const auto& [key, value] : *states) {
        if (value.is_object()) FactorsStates.Set(std::string(key), value.get_object());
    }
}

engine::json::object GameFactorsManager::GetStates() const {
    engine::json::object states;
    for (const auto& factor : Factors) states[factor->GetId()] = factor->GetState();
    return states;
}

// Every factor gets its chance to activate before one is chosen, so several can be active at once.
// If A is idle while B and C are active, B's category is returned and C remains active for a later
// deal.
LevelSeedCategory GameFactorsManager::ChooseSeedCategory() {
    auto& in = GameFactorInputs::Current();
    Log.push_back(fmt::format("Выбираем сложность для уровня {}", in.CurrentLevelNumber()));
    const int64_t now = in.Now();
    for (const auto& factor : Factors) {
        // Must come before the check, so that a cooldown that has just run out no longer blocks
        // activation in this pass.
        factor->UpdateCooldown(now);
        if (factor->IsCoolingDown) continue;
        if (factor->TryActivate()) Log.push_back("Активирован фактор " + factor->GetId());
    }
    // Listeners run before the choice, so they still see the LastActivatedFactor of the previous
    // deal.
    OnChangeListeners.Invoke();
    for (const auto& factor : Factors) {
        if (!factor->IsActive) continue;
        LastActivatedFactor = factor.get();
        Log.push_back(
            fmt::format("Выбрали фактор {}. Цель: {}", factor->GetId(), CategoryName(factor->GetSeedCategory())));
        return factor->GetSeedCategory();
    }
    LastActivatedFactor = nullptr;
    Log.push_back(fmt::format("Активных факторов нет. Цель: {}", CategoryName(LevelSeedCategory::DifficultyCurve)));
    return LevelSeedCategory::DifficultyCurve;
}

void GameFactorsManager::OnLevelWin() {
    OnResult(Result::Win);
}

void GameFactorsManager::OnPseudoWin() {
    OnResult(Result::PseudoWin);
}

void GameFactorsManager::OnLevelLose() {
    OnResult(Result::Lose);
}

void GameFactorsManager::OnResult(Result result) {
    switch (result) {
        case Result::Win: Log.push_back("Победа"); break;
        case Result::PseudoWin: Log.push_back("Победное поражение"); break;
        case Result::Lose: Log.push_back("Поражение"); break;
    }
    // All factors record the result before any is asked to stand down, because TryDeactivate
    // judges by what these calls have just counted.
    for (const auto& factor : Factors) {
        switch (result) {
            case Result::Win: factor->OnLevelWin(); break;
            case Result::PseudoWin: factor->OnPseudoWin(); break;
            case Result::Lose: factor->OnLevelLose(); break;
        }
    }
    const int64_t now = GameFactorInputs::Current().Now();
    for (const auto& factor : Factors) {
        if (!factor->TryDeactivate()) continue;
        Log.push_back("Деактивирован фактор " + factor->GetId());
        factor->StartCooldown(now);
    }
    OnChangeListeners.Invoke();
}

// Settings is null until a Refresh has succeeded; 0 is returned in that case.
float GameFactorsManager::GetWinLuck() const {
    return Settings ? Settings->WinLuck : 0.0f;
}

float GameFactorsManager::GetWinStreaksDifficulty() const {
    return Settings ? Settings->WinStreaks : 0.0f;
}

std::string GameFactorsManager::GetDebugState() const {
    std::string text;
    for (const auto& factor : Factors) {
        if (!text.empty()) text += "\n";
        text += factor->ToString();
    }
    return text;
}

void GameFactorsManager::WriteLog() const {
    std::string text;
    for (const auto& line : Log) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    // The text is passed as an argument and not as the format string, so braces in a log line are
    // printed as they are. Log is not emptied, so a later call writes the same lines again.
    engine::log::Info("{}", text);
}

} // namespace peaks
