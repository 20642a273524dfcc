#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/panels/panel.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace peaks {

class CurrencySettings;
class TmpCounterEffect;
enum class CurrencyType : int32_t;

// One row of the vault: an icon and a number that counts up to what was earned.
class SolitaireVaultItem {
public:
    virtual ~SolitaireVaultItem();

    engine::Node* Node = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Count = nullptr;
    int32_t Amount = 0;
    TmpCounterEffect* CounterEffect = nullptr;

    virtual void Init();
    void SetCounterEffect();
    void Add(int32_t amount) { Amount += amount; }
    void ChangeCount();
    void Reset();
};

class SolitaireCoinsVaultItem : public SolitaireVaultItem {
public:
    static constexpr const char* IconTexture = "panel_coins_icon_big";
    void Init() override;
};

class SolitaireCurrencyVaultItem : public SolitaireVaultItem {
public:
    const CurrencySettings* Settings = nullptr;
    CurrencyType Type() const;
    void SetSettings(const CurrencySettings* settings) { Settings = settings; }
    void Init() override;
    void UpdateIcon();
};

// What the level has earned so far: coins, and during an adventure its currency. Flying rewards
// aim at its icons; the card game's interface bridge adds amounts and pulses it.
class SolitaireCurrencyVaultPanel : public Panel {
public:
    static constexpr const char* PrefabName = "SolitaireCurrencyVaultPanel";
    static constexpr float CountDuration = 0.3f;

    SolitaireCurrencyVaultPanel();
    ~SolitaireCurrencyVaultPanel() override;

    bool IsFortuneTicketsEnable = false;
    CurrencyType Currency{};
    engine::Node* Background = nullptr;
    engine::Node* CoinsTransform = nullptr;
    std::unique_ptr<SolitaireCoinsVaultItem> Coins;
    std::unique_ptr<SolitaireCurrencyVaultItem> AdventureCurrency;
    engine::Node* IconTransform = nullptr;
    int32_t StartingCoins = 0;
    bool Enabled = true;

    std::vector<std::string> GetIdsToLoad() const override;
    void AddCoins(int32_t coins);
    void AddCurrency(CurrencyType type, int32_t count);
    void Reset();
    void Redraw();
    void PlayPulse();
    glm::vec3 GetCurrencyIconPosition(CurrencyType type) const;
    glm::vec3 GetIconPosition() const;
    void SetCurrencyType(CurrencyType type) { Currency = type; }
    void SetFortuneTicketsEnable(bool value) { IsFortuneTicketsEnable = value; }
    void SetEnabled(bool value) { Enabled = value; }
    // A new attempt at a level: the next slide-in starts the rows from the level's start.
    void BeginAttempt() { attempt_started_ = false; }

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;

private:
    void MakeCurrencyRow();
    bool attempt_started_ = false;
};

} // namespace peaks
