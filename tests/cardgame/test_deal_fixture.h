#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"

namespace peaks::test {

// A bridge that records what the card game tells the interface, for fields built without a
// table.
class RecordingBridge : public ISolitaireBridge, public IUIBridge, public IStatisticBridge {
public:
    // One entry per noted call, in the order they came. Coins and the mouse lock are kept in the
    // fields below instead and leave no entry here.
    std::vector<std::string> calls;
    int coins_to_vault = 0;
    bool mouse_locked = false;

    // Tutorial, popups, boosters and audio have no bridge here, so code that asks for one gets
    // null.
    ITutorialBridge* TutorialBridge() override { return nullptr; }
    IPopupBridge* PopupBridge() override { return nullptr; }
    // The interface and statistics bridges are this same object, so their calls end up in one list
    // and their relative order can be compared.
    IUIBridge* UIBridge() override { return this; }
    IBoostersBridge* BoostersBridge() override { return nullptr; }
    IStatisticBridge* StatisticBridge() override { return this; }
    IAudioBridge* AudioBridge() override { return nullptr; }
    SolitaireGameData CreateGameData() override { return {}; }
    void DropLevelReward(const SolitaireGameData&) override {}
    void OnLevelStart() override {}
    void OnLevelWon(const SolitaireGameData&, bool, int32_t, const Currencies&) override {}
    void UpdateDailyMissions(const FieldDailyMissions&) override {}
    void OnLevelFinish(const SolitaireGameData&) override {}
    void OnConstructLevel(Field*) override {}
    void OnLevelReadyToPlay() override {}
    void TryLevelExit(Field*) override {}
    void OnPreLevelLose(Field*, bool) override {}
    void OnAdditionalCards() override {}
    void OnActivateUndo(Field*) override {}
    void OnActivateJoker() override {}
    void RecordCardsLeftCount(int32_t, int32_t) override {}
    bool IsPlayerCheater() override { return false; }
    std::string GetMusicFile() override { return {}; }
    int64_t GetTimestamp() override { return 0; }

    glm::vec3 GetVaultPosition() override { return {}; }
    glm::vec3 GetVaultCurrencyPosition(CurrencyType) override { return {}; }
    // Adds up over the object's life: 3 coins and then 5 leave 8.
    void AddCoinsToVault(int32_t coins) override { coins_to_vault += coins; }
    void AddCurrencyToVault(CurrencyType, int32_t count) override {
        // The text holds the count but not the currency, so 5 of any currency reads "currency 5".
        calls.push_back("currency " + std::to_string(count));
    }
    void PlayPulseEffectOnVault() override {}
    // The lock is a flag, not a counter: one unlock ends any number of locks.
    void LockMouse() override { mouse_locked = true; }
    void UnlockMouse() override { mouse_locked = false; }
    bool IsMouseLocked() override { return mouse_locked; }
    void OnLockUndo() override { calls.push_back("lock undo"); }
    void OnUnlockUndo() override { calls.push_back("unlock undo"); }
    void OnHighlightUndo(bool on) override { calls.push_back(on ? "highlight undo" : "unhighlight undo"); }
    void OnLockJoker() override { calls.push_back("lock joker"); }
    void OnUnlockJoker() override { calls.push_back("unlock joker"); }
    void OnHighlightJoker(bool on) override { calls.push_back(on ? "highlight joker" : "unhighlight joker"); }
    uint32_t GetPhysicsRaycasterLayerMask() override { return 0; }
    void SetPhysicsRaycasterLayerMask(uint32_t) override {}
    void SetEnabledGraphicRaycaster(bool) override {}

    void StartLevel(const SolitaireGameData&) override {}
    void OnCollectStreak() override { calls.push_back("collect streak"); }
    void OnWinComplete(const SolitaireGameData&, bool) override {}
    void OnLoseComplete(const SolitaireGameData&) override {}

    // Compares the whole text, so "lock undo" is not found in "unlock undo". It tells that a call
    // came at least once, not how often or when.
    bool Called(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

// Small layouts written as code: cards at places and layers, covers by index.
struct LevelBuilder {
    SolitaireLevelData level;

    LevelBuilder& Board(float x, float y, int layer, CardRank rank = CardRank::Default,
                        CardSuit suit = CardSuit::Unknown) {
        CardData card;
        // The index is the number of board cards added before, so the first card gets 0 and the
        // third 2. Covers refers to cards by these numbers.
        card.Index = static_cast<int32_t>(level.Cards.size());
        card.Type = CardType::Card;
        card.Rank = rank;
        card.Suit = suit;
        card.Layer = layer;
        card.Position = {x, y, 0};
        level.Cards.push_back(card);
        return *this;
    }
    // Covers(2, {0}) lays card 2 over card 0. The numbers are not checked against the cards added
    // so far.
    LevelBuilder& Covers(int index, std::vector<int32_t> covered) {
        level.Blocks.Set(index, std::move(covered));
        return *this;
    }
    LevelBuilder& Library(int count, CardRank rank = CardRank::Unknown) {
        // Draw-pile cards keep the default index, suit, layer and position. Further calls append,
        // so Library(2).Library(1) gives three cards; a count of zero adds none.
        for (int i = 0; i < count; ++i) {
            CardData card;
            card.Type = CardType::Card;
            card.Rank = rank;
            level.Library.push_back(card);
        }
        return *this;
    }
};

// Ranks as numbers, for readable expectations.
inline int R(const Card* card) {
    return static_cast<int>(card->Rank);
}

} // namespace peaks::test
