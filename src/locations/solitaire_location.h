#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "locations/location.h"

namespace engine {
class Canvas;
} // namespace engine

namespace peaks {

class Field;
class LevelsManager;
class Reward;
class SolitaireGame;
class SolitaireLevelData;
class SolitaireLevelPanels;
class Task;
class View;
struct CurrencySettings;
struct SolitaireCoinsSettings;
struct SolitaireGameData;
enum class CurrencyType : int32_t;
enum class PrematchBoosterType : int32_t;
enum class PrestartBoosterId : int32_t;

// What the card table is told about the level it is to deal: filled by whoever starts a level
// (the level start popup, the lose popup's replay, the start-up loader) before the switch to the
// table, and read by the managers that act on the level being built. Setters return the data so
// that the calls chain.
class SolitaireLocationData {
public:
    SolitaireLocationData();
    ~SolitaireLocationData();

    // When the level was prepared; a win credits only the challenges active at that time.
    int64_t ResetTime = 0;
    int32_t LevelNumber = 0;
    // The level file's name; empty after clearing.
    std::string LevelName;
    // Whose level is played: the main road's or a levels-road event's. Clearing keeps it.
    peaks::LevelsManager* LevelsManager = nullptr;
    // The parsed level file; clearing keeps it.
    std::unique_ptr<SolitaireLevelData> Level;
    // The card game's flags of the prestart boosters chosen for the level.
    PrematchBoosterType PrestartBoosters{};
    int32_t PrestartBoostersBitMask = 0;
    // The chosen prestart boosters, in the order they were given: the order they are spent in.
    std::vector<PrestartBoosterId> PrestartBoosterIds;
    // The chosen boosters whose window of unlimited use runs, with its seconds left.
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
    bool IsFortuneWheelActive = false;
    // The running adventure's event currency; none without one.
    std::unique_ptr<CurrencySettings> ActiveAdventureCurrency;
    // A fixed seed for a fully random deal, set only by the developers' cheat; -1 when none.
    int32_t Seed = -1;
    bool IsFullyRandom = false;

    SolitaireLocationData& Clear();
    SolitaireLocationData& SetLevelsManager(peaks::LevelsManager* manager);
    // The number, its file name and its parsed level, all from the levels manager.
    SolitaireLocationData& SetLevel(int32_t level_number);
    SolitaireLocationData& SetAdventureCurrency(const CurrencySettings* settings);
    SolitaireLocationData& SetFortuneTicketsActive(bool value);
    // Empty infins keep the infinite seconds of the previous play (a replay passes none).
    SolitaireLocationData& SetPrestartBoosters(const std::vector<PrestartBoosterId>& ids,
                                               const engine::OrderedMap<PrestartBoosterId, int64_t>& infins);
};

// The card table on which one level is played. Whoever starts a level fills Data and goes to
// Solitaire; on entering, the table builds the deal from that data, the level's settings and the
// game factors' choice, and plays it through the card game, which calls back through its location
// bridge. A level's end (win, loss, early exit, replay) is reported to the economy and the live
// events in a fixed order, and the level popups are opened with callbacks back into the table.
class SolitaireLocation : public Location {
public:
    using Action = engine::Callback<void()>;
    using Currencies = engine::OrderedMap<CurrencyType, int32_t>;
    using Tasks = std::vector<std::unique_ptr<Task>>;

    static constexpr const char* TemplateName = "SolitaireGame";
    static constexpr const char* MusicName = "au18_music_solitaire";
    static constexpr const char* TutorialsSettings = "solitaire_tutorials";
    static constexpr const char* TutorialsTexts = "solitaire_tutorials_texts";
    static constexpr const char* FirstLevel = "level_1";
    static constexpr const char* WinLevelSource = "WinLevel";
    // The main road's levels are files "level_N"; a levels road names them otherwise.
    static constexpr const char* MainRoadLevelPrefix = "level";

    SolitaireLocation();
    ~SolitaireLocation() override;

    // The card game of the scene object; none before the first entry.
    SolitaireGame* CardGame() const;
    // -1 when the card game plays Data.Level, else the number taken from the levels manager.
    int32_t CurrentLevelNumber = -1;
    std::unique_ptr<SolitaireCoinsSettings> CoinsSettings;
    SolitaireLocationData Data;
    // The table's two panel lists: the options, boosters, vault and coins; the exit and
    // additional-card panels of the pre-loss.
    std::unique_ptr<SolitaireLevelPanels> Panels;
    peaks::LevelsManager* LevelsManager = nullptr;
    int32_t NumVisitsThisSession = 0;
    // The field of the last level built here; null before the first.
    Field* CacheField() const;

    // The table is entered only through a level's start, never as a screen of its own.
    bool CanShowLocation() const override { return false; }
    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;
    void OnBackKeyClick() override;

    // Called by the card game through its location bridge, in this order for one level.
    SolitaireGameData CreateGameData();
    void OnLevelStart();
    void OnLevelConstructComplete(Field* field);
    void OnLevelReadyToPlay();
    // Results: win, loss (confirmed on the pre-lose popup), the player asking to leave.
    void OnLevelWin(const SolitaireGameData& game_data, bool empty_hand_reached, int32_t coins,
                    const Currencies& currencies);
    void OnLevelLose(const Tasks& tasks);
    void TryExitGame(Field* field);
    // The card game's restart event and the lose popup's continue.
    void RestartGame();
    // The win popup's closing, the lose popup's giving up, the end of an early exit.
    void GotoMap();
    std::shared_ptr<Reward> CreateWinReward(int32_t level_number, int32_t coins, const Currencies& currencies);
    // Where GotoMap goes from here: decided by the location the player came from.
    LocationId GetMapTarget() const;

    // The lose popup's replay: the prestart boosters chosen for the next attempt.
    void ActivatePrestartBooster(const std::vector<PrestartBoosterId>& ids,
                                 const engine::OrderedMap<PrestartBoosterId, int64_t>& infins);

    // Queries of the level being played.
    const SolitaireGameData* GetCurrentGameData() const;
    CurrencyType ActiveCurrencyId() const;
    bool IsFortuneWheelActive() const;
    bool IsLastCardOnField() const;
    bool IsMatchCard() const;
    int32_t GetCardsNumInLibrary() const;
    int32_t GetCardsNumOnBoard() const;
    View* FindViewOnFieldById(int32_t id) const;
    bool ActivateJoker(Action on_confirm_usage);
    bool ActivateUndo(Action on_confirm_usage);
    bool ActivateAdditionalCards(Action on_confirm_usage);

private:
    peaks::LevelsManager& Levels() const;
    bool IsMainRoad() const;
    void SetCurrency(CurrencyType currency, bool is_fortune_wheel_active, bool vault_enabled);
    void OnExitRequest();
    void OnExitPanelLose();
    void OnTutorialsComplete();
    void OnExitContinue();
    void OnExitConfirmed();
    void OnExitComplete();
    void ReportEarlyExit();

    // Fields die with the next attempt's Init: held weakly.
    engine::Ref<Field> cache_field_;
    // The level on the table has been won, from its field's construction on.
    bool level_won_ = false;
    engine::Ref<Field> exiting_field_;
    bool escape_locked_ = false;
    // Input is held from the level's start report until it is ready, and while an exit takes
    // the field down.
    MouseLocker start_lock_{"SolitaireLocationStart"};
    MouseLocker exit_lock_{"SolitaireLocationExit"};
};

} // namespace peaks
