#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace peaks {

class Field;
class FieldView;
class ISolitaireBridge;
class InputAssistant;
class PrematchBoostersAssistant;
enum class CurrencyType : int32_t;
enum class PrestartBoosterId : int32_t;

// The scene component through which the card-game location plays one level. The location sets
// the level and the play's options, calls Init each time it enters the scene, StartGame when it
// starts, the booster activations from its panels, and Clear when it stops. Everything the card
// game needs from the rest of the game goes through the bridge, a component on the same node.
// Each Init makes a new Field, so one field serves exactly one attempt at a level.
class SolitaireGame : public engine::Component {
public:
    using Action = engine::Callback<void()>;

    SolitaireGame();
    ~SolitaireGame() override;

    SolitaireLevelData Level;
    SolitaireGameData GameData;
    ISolitaireBridge* Bridge = nullptr;
    peaks::FieldView* FieldView = nullptr;
    PrematchBoosterType PrematchBoosters = PrematchBoosterType::Unknown;
    PrematchBoosterType PrematchBoostersInfin = PrematchBoosterType::Unknown;
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
    bool AreStreaksEnabled = true;
    bool AreCoinsEnabled = true;
    engine::OrderedMap<CurrencyType, int32_t> CurrenciesAtStart;

    engine::Event<> OnRestartListeners;
    engine::Event<> OnLoadLevelListeners;
    engine::Event<> OnLevelWinListeners;

    peaks::Field* Field() const { return field_.get(); }
    peaks::InputAssistant* InputAssistant() const { return input_assistant_.get(); }
    peaks::PrematchBoostersAssistant* PrematchBoostersAssistant() const { return prematch_assistant_.get(); }

    void Init();
    void StartGame();
    void Play(const SolitaireLevelData& level, int32_t seed);
    void TryExitGame();
    // Each returns whether the booster acted; on_confirm_usage runs once it is known to act.
    bool ActivateAdditionalCards(Action on_confirm_usage);
    bool ActivateUndo(Action on_confirm_usage);
    bool ActivateJoker(Action on_confirm_usage);
    void RestartGame();
    void OnLevelLose();
    void UpdatePrestartBoostersInfin();
    void SetPrematchBooster(PrematchBoosterType boosters) { PrematchBoosters = boosters; }
    void SetPrematchBoosterInfin(PrematchBoosterType boosters) { PrematchBoostersInfin = boosters; }
    void SetPrestartBoosterInfin(const engine::OrderedMap<PrestartBoosterId, int64_t>& infin) {
        PrestartBoostersInfin = infin;
    }
    void Clear();

private:
    ISolitaireBridge* FindBridge() const;
    void OnConstructComplete();
    void OnTakeFirstCard();
    void OnWin(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies);
    void OnLose();
    void OnUndoComplete();
    void OnJokerComplete();
    void OnDeconstructedForRestart();

    std::unique_ptr<peaks::Field> field_;
    std::unique_ptr<peaks::InputAssistant> input_assistant_;
    std::unique_ptr<peaks::PrematchBoostersAssistant> prematch_assistant_;
};

} // namespace peaks
