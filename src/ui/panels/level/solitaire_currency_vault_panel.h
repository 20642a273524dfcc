#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/panels/panel.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class TmpCounterEffect;
enum class CurrencyType : int32_t;

// One row of the vault: an icon and a number that counts up to what was earned.
class SolitaireVaultItem {
public:
    static constexpr const char* PrefabName = "SolitaireVaultItem";
    static constexpr float CountDuration = 0.3f;

    virtual ~SolitaireVaultItem();

    engine::Node* Node = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* Count = nullptr;
    int32_t Amount = 0;
    std::unique_ptr<TmpCounterEffect> CounterEffect;

    virtual void Init();
    void SetCounterEffect();
    void Add(int32_t amount) { Amount += amount; }
    // Counts to the amount: over 0.3 s, over half that for a step of less than 4, at once for
    // less than 2.
    void ChangeCount();
    void Reset();

protected:
    // Shows the sprite, its width following the icon's fixed height at the sprite's proportions.
    void ShowIcon(const std::string& sprite);
};

class SolitaireCoinsVaultItem : public SolitaireVaultItem {
public:
    static constexpr const char* IconTexture = "panel_coins_icon_big";
    void Init() override;
};

class SolitaireCurrencyVaultItem : public SolitaireVaultItem {
public:
    CurrencyType Type{};
    void Init() override;
    // The icon named by the currency's settings; none without settings.
    void UpdateIcon();
};

// What the level has earned so far: coins, and during an adventure its currency. Flying rewards
// aim at its icon; the card game's interface bridge adds amounts and pulses it.
class SolitaireCurrencyVaultPanel : public Panel {
public:
    static constexpr const char* PrefabName = "SolitaireCurrencyVaultPanel";
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseDuration = 0.3f;

    SolitaireCurrencyVaultPanel();
    ~SolitaireCurrencyVaultPanel() override;

    bool IsFortuneTicketsEnable = false;
    CurrencyType Currency{};
    engine::Node* Background = nullptr;
    // The pill left of the chest that holds the currency row; absent from older templates, which
    // put the row inside the coins' pill.
    engine::Node* CurrencyBackground = nullptr;
    engine::Node* CoinsTransform = nullptr;
    std::unique_ptr<SolitaireCoinsVaultItem> Coins;
    std::unique_ptr<SolitaireCurrencyVaultItem> AdventureCurrency;
    engine::Node* IconTransform = nullptr;
    int32_t StartingCoins = 0;
    bool Enabled = true;

    // Every currency's icon loads with the panel: a level of any adventure can follow.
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
    // A new attempt at a level: its first slide-in starts the currency row from the level's start;
    // later ones (the shop hides and shows the vault) keep what was collected.
    void BeginAttempt() { attempt_started_ = false; }

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;

private:
    void MakeCurrencyRow();
    bool attempt_started_ = false;
    KivTween* pulse_ = nullptr;
};

} // namespace peaks
