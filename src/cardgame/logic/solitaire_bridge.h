#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Field;
class FieldDailyMissions;
class Task;
class View;
struct SolitaireGameData;
enum class CurrencyType : int32_t;

// What the card game asks of the game's interface: the vault panel, the input lock, the in-level
// booster buttons and the pointer masks.
class IUIBridge {
public:
    virtual ~IUIBridge() = default;
    virtual glm::vec3 GetVaultPosition() = 0;
    virtual glm::vec3 GetVaultCurrencyPosition(CurrencyType type) = 0;
    virtual void AddCoinsToVault(int32_t coins) = 0;
    virtual void AddCurrencyToVault(CurrencyType type, int32_t count) = 0;
    virtual void PlayPulseEffectOnVault() = 0;
    virtual void LockMouse() = 0;
    virtual void UnlockMouse() = 0;
    // Whether anyone at all holds the input.
    virtual bool IsMouseLocked() = 0;
    virtual void OnLockUndo() = 0;
    virtual void OnUnlockUndo() = 0;
    virtual void OnHighlightUndo(bool is_highlighted) = 0;
    virtual void OnLockJoker() = 0;
    virtual void OnUnlockJoker() = 0;
    virtual void OnHighlightJoker(bool is_highlighted) = 0;
    virtual uint32_t GetPhysicsRaycasterLayerMask() = 0;
    virtual void SetPhysicsRaycasterLayerMask(uint32_t mask) = 0;
    virtual void SetEnabledGraphicRaycaster(bool is_enabled) = 0;
};

class IStatisticBridge {
public:
    virtual ~IStatisticBridge() = default;
    virtual void StartLevel(const SolitaireGameData& game_data) = 0;
    virtual void OnCollectStreak() = 0;
    virtual void OnWinComplete(const SolitaireGameData& game_data, bool level_up) = 0;
    virtual void OnLoseComplete(const SolitaireGameData& game_data) = 0;
};

class IAudioBridge {
public:
    virtual ~IAudioBridge() = default;
    virtual void PlaySound(const std::string& name, bool loop) = 0;
    virtual void StopSound(const std::string& name) = 0;
};

// The card game runs no tutorials of its own; the location does.
class ITutorialBridge {
public:
    virtual ~ITutorialBridge() = default;
    engine::Event<> OnTutorialsComplete;
    virtual void Init(const glm::vec3& zero_cell_position, float cell_side) = 0;
    virtual bool OnLevelStart(int32_t level_number, const std::string& level_name) = 0;
    virtual void OnMatch() = 0;
    virtual void OnFieldCalm() = 0;
    virtual void FinishCurrentTutorial() = 0;
    virtual bool IsCellInActiveArea(int32_t x, int32_t y) = 0;
    virtual bool IsActive() = 0;
    virtual View* GetViewById(int32_t id) = 0;
};

class IPopupBridge {
public:
    using Action = engine::Callback<void()>;
    virtual ~IPopupBridge() = default;
    virtual void OpenOptionsPopup(Action on_resume) = 0;
    virtual void OpenWinPopup(const SolitaireGameData& game_data, int32_t count_stars, int32_t count_scores,
                              int32_t extra_count, Action on_resume) = 0;
    virtual void OpenLosePopup(const std::vector<std::unique_ptr<Task>>& tasks) = 0;
    virtual void OpenExitGamePopup(const SolitaireGameData& game_data, Action on_continue, Action on_exit) = 0;
    virtual bool HasOpenPopups() = 0;
};

class IBoostersBridge {
public:
    virtual ~IBoostersBridge() = default;
};

// Everything the card game needs from the rest of the game goes through this bridge. The game's
// own implementation forwards to the card-game location, the boosters, statistics and the season
// pass; a field built for the level start popup has none.
class ISolitaireBridge {
public:
    using Currencies = engine::OrderedMap<CurrencyType, int32_t>;

    virtual ~ISolitaireBridge() = default;
    virtual ITutorialBridge* TutorialBridge() = 0;
    virtual IPopupBridge* PopupBridge() = 0;
    virtual IUIBridge* UIBridge() = 0;
    virtual IBoostersBridge* BoostersBridge() = 0;
    virtual IStatisticBridge* StatisticBridge() = 0;
    virtual IAudioBridge* AudioBridge() = 0;
    virtual SolitaireGameData CreateGameData() = 0;
    virtual void DropLevelReward(const SolitaireGameData& game_data) = 0;
    virtual void OnLevelStart() = 0;
    virtual void OnLevelWon(const SolitaireGameData& game_data, bool empty_hand_reached, int32_t coins,
                            const Currencies& currencies) = 0;
    virtual void UpdateDailyMissions(const FieldDailyMissions& field_daily_missions) = 0;
    virtual void OnLevelFinish(const SolitaireGameData& game_data) = 0;
    virtual void OnConstructLevel(Field* field) = 0;
    virtual void OnLevelReadyToPlay() = 0;
    virtual void TryLevelExit(Field* field) = 0;
    // isLosing: the draw pile ran out; false when it is being refilled.
    virtual void OnPreLevelLose(Field* field, bool is_losing) = 0;
    virtual void OnAdditionalCards() = 0;
    virtual void OnActivateUndo(Field* field) = 0;
    virtual void OnActivateJoker() = 0;
    virtual void RecordCardsLeftCount(int32_t board_cards_count, int32_t lib_count) = 0;
    virtual bool IsPlayerCheater() = 0;
    virtual std::string GetMusicFile() = 0;
    virtual int64_t GetTimestamp() = 0;
};

} // namespace peaks
