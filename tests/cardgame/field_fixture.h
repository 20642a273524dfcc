#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "engine/base/routine.h"

namespace peaks::testing {

// A bridge that records what the card game tells the rest of the game, and holds the input lock
// the way the interface does (one lock, whoever takes it).
class RecordingBridge : public ISolitaireBridge, public IUIBridge {
public:
    std::vector<std::string> calls;
    bool mouse_locked = false;
    bool someone_else_locks = false;

    void Note(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    ITutorialBridge* TutorialBridge() override { return nullptr; }
    IPopupBridge* PopupBridge() override { return nullptr; }
    IUIBridge* UIBridge() override { return this; }
    IBoostersBridge* BoostersBridge() override { return nullptr; }
    IStatisticBridge* StatisticBridge() override { return nullptr; }
    IAudioBridge* AudioBridge() override { return nullptr; }
    SolitaireGameData CreateGameData() override { return {}; }
    void DropLevelReward(const SolitaireGameData&) override {}
    void OnLevelStart() override { Note("OnLevelStart"); }
    void OnLevelWon(const SolitaireGameData&, bool, int32_t coins, const Currencies&) override {
        Note("OnLevelWon");
        won_coins = coins;
    }
    void UpdateDailyMissions(const FieldDailyMissions&) override { Note("UpdateDailyMissions"); }
    void OnLevelFinish(const SolitaireGameData&) override {}
    void OnConstructLevel(Field*) override { Note("OnConstructLevel"); }
    void OnLevelReadyToPlay() override { Note("OnLevelReadyToPlay"); }
    void TryLevelExit(Field*) override { Note("TryLevelExit"); }
    void OnPreLevelLose(Field*, bool is_losing) override { Note(is_losing ? "PreLose" : "Refill"); }
    void OnAdditionalCards() override { Note("OnAdditionalCards"); }
    void OnActivateUndo(Field*) override { Note("OnActivateUndo"); }
    void OnActivateJoker() override { Note("OnActivateJoker"); }
    void RecordCardsLeftCount(int32_t board, int32_t library) override {
        Note("CardsLeft " + std::to_string(board) + " " + std::to_string(library));
    }
    bool IsPlayerCheater() override { return false; }
    std::string GetMusicFile() override { return {}; }
    int64_t GetTimestamp() override { return 0; }

    glm::vec3 GetVaultPosition() override { return {}; }
    glm::vec3 GetVaultCurrencyPosition(CurrencyType) override { return {}; }
    void AddCoinsToVault(int32_t) override {}
    void AddCurrencyToVault(CurrencyType, int32_t) override {}
    void PlayPulseEffectOnVault() override {}
    void LockMouse() override { mouse_locked = true; }
    void UnlockMouse() override { mouse_locked = false; }
    bool IsMouseLocked() override { return mouse_locked || someone_else_locks; }
    void OnLockUndo() override { Note("LockUndo"); }
    void OnUnlockUndo() override { Note("UnlockUndo"); }
    void OnHighlightUndo(bool on) override {
        if (on) Note("HighlightUndo");
    }
    void OnLockJoker() override {}
    void OnUnlockJoker() override {}
    void OnHighlightJoker(bool) override {}
    uint32_t GetPhysicsRaycasterLayerMask() override { return 0; }
    void SetPhysicsRaycasterLayerMask(uint32_t) override {}
    void SetEnabledGraphicRaycaster(bool) override {}

    int32_t won_coins = -1;
};

// A plain card of a level text at a place, with a rank or dealt when drawn.
inline std::string CardJson(const std::string& rank, float x, float y, int layer = 0) {
    std::string text = R"({"Type": "Card", "Position": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
                       R"(}, "Layer": )" + std::to_string(layer);
    if (!rank.empty()) text += R"(, "Rank": ")" + rank + R"(", "Suit": "Hearts")";
    return text + "}";
}

// A field over a level, built without a view as the rules see it. The level is played through
// the field logic and the routines advance a frame at a time.
class FieldTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (field) field->Clear();
        field.reset();
        engine::Routines::Clear();
    }

    void Build(const std::string& level_text, bool with_bridge = true, int32_t seed = 7) {
        level = SolitaireLevelData::Load(level_text);
        field = std::make_unique<Field>(nullptr, nullptr, with_bridge ? &bridge : nullptr);
        field->Logic->ConstructField(level, seed, 0.5f, 0.5f, false);
        Frames();
    }

    // Builds and turns the first card, as the game shell does once the deal is shown, and lets
    // the kinds that wait for play begin.
    void BuildAndStart(const std::string& level_text) {
        Build(level_text);
        field->Logic->TakeFirstCard(nullptr);
        Frames();
        field->Bombs->AllowBombEffects();
        field->Petards->AllowTasksEffect();
        field->Ladybugs->OnGameStart();
    }

    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) engine::Routines::Update();
    }

    Card* BoardCard(size_t index) const {
        auto cards = field->Board->GetCards();
        return index < cards.size() ? cards[index] : nullptr;
    }
    Card* Current() const { return field->Hand->CurrentCard; }

    RecordingBridge bridge;
    SolitaireLevelData level;
    std::unique_ptr<Field> field;
};

} // namespace peaks::testing
