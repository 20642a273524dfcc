#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "ui/buttons/kiv_button.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class BoosterSettings;
class BoostersManager;
class KivButtonEffect;
enum class PrestartBoosterId : int32_t;
class KivTween;
enum class BoosterId : int32_t;

// The badge of a booster button: a count, "free", a price or a selected mark, drawn by switching
// the badge children of the button's template.
class BtnBoosterMark {
public:
    static constexpr const char* MarkPlus = "btn_booster_mark_plus";
    static constexpr const char* MarkCount = "btn_booster_mark_count";
    static constexpr const char* InfinBgPrefix = "btn_booster_icon_infin_";
    static constexpr const char* MarkSelected = "btn_booster_mark_selected";

    explicit BtnBoosterMark(engine::Node* button);

    engine::Node* ImageCircle = nullptr;
    engine::Node* TmpCircle = nullptr;
    engine::Node* ImageFree = nullptr;
    engine::Node* TmpFree = nullptr;
    engine::Node* InfinBg = nullptr;
    engine::Node* InfinText = nullptr;
    engine::Node* ImagePrice = nullptr;
    engine::Node* TmpPrice = nullptr;

    void ShowFree();
    void ShowCount(int32_t count);
    void ShowBuy(int32_t price);
    void ShowSelected();
    void ShowPlus();
    void ShowInfin();
    void Hide();
    // The infinite badge's background of a prestart booster that has a picture of its own; the
    // template's background stays for one that has none.
    void TrySetInfinBg(PrestartBoosterId id);
    void UpdateView(bool free, const std::string& texture, const std::string& text, bool buy, bool infin);
    // The badge's word for a free booster ("free") or for an infinite one whose time is not shown
    // ("Free"), in the player's language; the English word while no texts are loaded.
    static std::string FreeWord(bool infin);
};

// An in-level booster button: it shows how many of its booster the player owns, whether it is
// free here, locked or for sale, and on a click hands the booster to the panel that owns it, or
// first buys one. The card game decides, through the panel, whether the booster acts; a refused
// booster is neither used nor spent.
class BtnBooster : public KivButton {
public:
    static inline const glm::vec3 TooltipOffset{0, 75, 0};
    // The player's boosters; the game's own when none is set.
    static BoostersManager* Manager;
    static BoostersManager* Boosters();

    BoosterId Booster{};
    std::unique_ptr<BtnBoosterMark> Mark;
    const BoosterSettings* Settings = nullptr;
    bool Selected = false;
    bool Free = false;
    // The booster's settings and the price just paid for it (0 when nothing was paid).
    engine::Event<const BoosterSettings*, int32_t> OnClickToTakeListeners;

    void Init() override;
    void Clear() override;
    void SetMouseDown(bool value) override;
    void StartListeningBooster(int32_t level_number);
    void StopListeningBooster();
    void SetSelected(bool value);

    virtual void Redraw();
    virtual void OnClick();
    virtual void OnClickToTake(int32_t modified_price);
    virtual void OnClickDisabled();

    virtual void Highlight(bool is_highlighted);
    void ClearHighlightEffect();

    bool Accessible() const;

protected:
    const BoosterSettings* FindSettings() const;
    int32_t OwnedCount() const;
    // The price of one more: the settings' price unless the button raises it.
    virtual int32_t CurrentPrice() const;
    void OnBoosterChange();
    void UseAfterPurchase();
    void RedrawState(bool locked);
    void ShowUnlockEffect();
    void PlayHighlightCycle();
    virtual void HopParts(float /*elapsed*/) {}
    virtual void ResetParts() {}

    engine::Node* UnlockEffect = nullptr;
    engine::Node* FrontGlow = nullptr;
    KivTween* UnlockTween = nullptr;
    KivTween* HighlightTween = nullptr;
    bool WantsToStopHighlight = false;
    // The glint's path across the icon's 96-pixel clip: its picture is 100 pixels wide and its
    // bright oval about 43 high, so from 26 above the middle to 26 below it stays inside.
    glm::vec3 glow_start_{0, 26, 0};
    glm::vec3 glow_end_{0, -26, 0};

private:
    bool listening_ = false;
};

// Undo and joker: the card game locks and unlocks them; every repeated purchase on a level costs
// more (the joker twice the base price, undo up to five times).
class BtnLockableBooster : public BtnBooster {
public:
    static constexpr float HighlightDuration = 0.8f;
    static constexpr float HighlightRepeatDelay = 3.0f;

    bool IsLocked = false;
    int32_t ModifyPrice = 0;

    void Init() override;
    void Lock();
    void Unlock();
    int32_t CountBought() const;
    void UpdatePrice();
    void Redraw() override;
    void OnClick() override;
    void OnClickDisabled() override;

protected:
    int32_t CurrentPrice() const override { return ModifyPrice; }
    virtual int32_t MaxPriceMultiplier() const = 0;
    void HopParts(float elapsed) override;
    void ResetParts() override;
    engine::Node* Fg = nullptr;
    engine::Node* Bg = nullptr;
    glm::vec3 rest_{0};
};

class BtnJoker : public BtnLockableBooster {
public:
    void Highlight(bool is_highlighted) override;

protected:
    int32_t MaxPriceMultiplier() const override { return 2; }
};

class BtnUndo : public BtnLockableBooster {
public:
    static constexpr float ArrowSpinDuration = 0.2f;
    engine::Node* BtnUndoArrow = nullptr;

    // Turns the arrow grey with the button, since it lies over the button's own picture.
    KivButtonEffect* ArrowEffect = nullptr;

    void Init() override;
    void Clear() override;
    void UpdateView() override;
    void Highlight(bool is_highlighted) override;
    void OnClickToTake(int32_t modified_price) override;

protected:
    int32_t MaxPriceMultiplier() const override { return 5; }
    void HopParts(float elapsed) override;
    void ResetParts() override;

private:
    KivTween* arrow_tween_ = nullptr;
};

// The additional-cards button of the pre-lose panel.
class BtnAdditionalCards : public BtnBooster {
public:
    engine::Node* ImageTransform = nullptr;

    void Init() override;
    void Clear() override;
    void OnClick() override;

protected:
    void HopParts(float elapsed) override;
    void ResetParts() override;

private:
    // The flash plays over the whole interface, so it leaves the button while it shows.
    void ShowFlashOverCanvas();
    void ReturnFlash();
};

} // namespace peaks
