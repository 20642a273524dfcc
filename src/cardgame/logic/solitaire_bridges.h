#pragma once

#include <memory>
#include <string>

#include "cardgame/logic/solitaire_bridge.h"
#include "core/input/mouse_locker.h"
#include "engine/scene/component.h"

namespace peaks {

// The interface bridge of the game: the vault panel, one input locker for the whole card game,
// the in-level booster buttons and the pointer masks.
class UiBridgeHalvex : public IUIBridge {
public:
    UiBridgeHalvex() : Mouse("UIBridgeHalvex") {}

    MouseLocker Mouse;

    glm::vec3 GetVaultPosition() override;
    glm::vec3 GetVaultCurrencyPosition(CurrencyType type) override;
    void AddCoinsToVault(int32_t coins) override;
    void AddCurrencyToVault(CurrencyType type, int32_t count) override;
    void PlayPulseEffectOnVault() override;
    void LockMouse() override { Mouse.Lock(); }
    void UnlockMouse() override { Mouse.Unlock(); }
    bool IsMouseLocked() override;
    void OnLockUndo() override;
    void OnUnlockUndo() override;
    void OnHighlightUndo(bool is_highlighted) override;
    void OnLockJoker() override;
    void OnUnlockJoker() override;
    void OnHighlightJoker(bool is_highlighted) override;
    uint32_t GetPhysicsRaycasterLayerMask() override;
    void SetPhysicsRaycasterLayerMask(uint32_t mask) override;
    void SetEnabledGraphicRaycaster(bool is_enabled) override;
};

// Statistics of the card game: the location reports starts, wins and losses, the streaks report
// each claimed streak.
class StatisticsBridgeSorvane : public IStatisticBridge {
public:
    void StartLevel(const SolitaireGameData& game_data) override;
    void OnCollectStreak() override;
    void OnWinComplete(const SolitaireGameData& game_data, bool level_up) override;
    void OnLoseComplete(const SolitaireGameData& game_data) override;
};

// The card game's sounds, through the game's sounds manager.
class AudioBridgeSolitaire : public IAudioBridge {
public:
    void PlaySound(const std::string& name, bool loop) override;
    void StopSound(const std::string& name) override;
};

// The location runs the tutorials itself; the card game never calls this.
class TutorialBridgeSolitaire : public ITutorialBridge {
public:
    void Init(const glm::vec3& zero_cell_position, float cell_side) override;
    bool OnLevelStart(int32_t level_number, const std::string& level_name) override;
    void OnMatch() override;
    void OnFieldCalm() override;
    void FinishCurrentTutorial() override;
    bool IsCellInActiveArea(int32_t x, int32_t y) override;
    bool IsActive() override;
    View* GetViewById(int32_t id) override;
};

// The bridge of the game, a component next to the game shell: it forwards to the card-game
// location, the boosters, statistics and the season pass.
class SolitaireBridgeLocation : public engine::Component, public ISolitaireBridge {
public:
    SolitaireBridgeLocation();
    ~SolitaireBridgeLocation() override;

    ITutorialBridge* TutorialBridge() override { return tutorial_.get(); }
    IPopupBridge* PopupBridge() override { return nullptr; }
    IUIBridge* UIBridge() override { return ui_.get(); }
    IBoostersBridge* BoostersBridge() override { return nullptr; }
    IStatisticBridge* StatisticBridge() override { return statistics_.get(); }
    IAudioBridge* AudioBridge() override { return audio_.get(); }
    SolitaireGameData CreateGameData() override;
    void DropLevelReward(const SolitaireGameData&) override {}
    void OnLevelStart() override;
    void OnLevelWon(const SolitaireGameData& game_data, bool empty_hand_reached, int32_t coins,
                    const Currencies& currencies) override;
    void UpdateDailyMissions(const FieldDailyMissions& field_daily_missions) override;
    void OnLevelFinish(const SolitaireGameData&) override {}
    void OnConstructLevel(Field* field) override;
    void OnLevelReadyToPlay() override;
    void TryLevelExit(Field* field) override;
    void OnPreLevelLose(Field* field, bool is_losing) override;
    void OnAdditionalCards() override;
    void OnActivateUndo(Field* field) override;
    void OnActivateJoker() override;
    void RecordCardsLeftCount(int32_t board_cards_count, int32_t lib_count) override;
    bool IsPlayerCheater() override;
    std::string GetMusicFile() override { return {}; }
    int64_t GetTimestamp() override;

private:
    std::unique_ptr<TutorialBridgeSolitaire> tutorial_;
    std::unique_ptr<UiBridgeHalvex> ui_;
    std::unique_ptr<StatisticsBridgeSorvane> statistics_;
    std::unique_ptr<AudioBridgeSolitaire> audio_;
};

} // namespace peaks
