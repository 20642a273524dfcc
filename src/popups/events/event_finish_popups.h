/*
 * Declares the popup that turns an event's leftover currency into coins, as one base class with
 * the whole flow and two thin subclasses that supply only a record of names, text ids and the
 * currency. A subclass's Open goes through OpenKind, which reads that record, and the base then
 * uses it through Kind while it loads, appears and closes. The amounts and flags kept between the
 * taps live in the base and are reset by Clear.
 */
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/popup.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
} // namespace engine

namespace peaks {

class CoinsPanel;
class KivTween;
class PulseEffect;
class LevelWinPopupTapToContinue;
class LootFlyEffect;
class PanelsList;
class RaccoonAnim;
// Declared with its underlying type, which makes it complete enough for the struct below to hold
// one by value.
enum class CurrencyType : int32_t;

// What tells one finish popup from the other.
struct EventFinishPopupKind {
    const char* PopupName;
    const char* TextsFile;
    const char* PanelsName;
    CurrencyType Currency;
    const char* CurrencyCountChild;
    const char* TitleText;
    const char* SubtitleText;
    const char* TapText;
    const char* StatSource;
};

// Turns the currency left over when its event is over into coins: on opening it spends all of it
// and grants its worth; the first tap counts the exchange, the second closes the popup while the
// coins fly to the coins panel.
class EventFinishPopup : public Popup {
public:
    // The constants below set the pace of the closing: the fades, the title's rise and the release
    // of the hidden coins start together and end at different times.
    static constexpr float DisappearAnimDuration = 0.6f;
    static constexpr const char* CountPrefix = "<size=75%>x</size>";
    static constexpr float IconsFadeDuration = 0.5f;
    static constexpr float CountDuration = 0.3f;
    static constexpr float TitleRise = 600.0f;
    static constexpr float TitleRiseDuration = 0.4f;
    static constexpr float CoinsShowDelay = 1.2f;
    static constexpr int MaxFlyingCoins = 10;
    static constexpr float CoinsSpread = 0.8f;

    explicit EventFinishPopup(const EventFinishPopupKind& kind);
    // Defined in the .cpp, where Counters, LootFlyEffect and the other forward-declared types are
    // complete, as unique_ptr needs when it deletes them.
    ~EventFinishPopup() override;

    // Worked out in Appear and also the amount held back from the counters, so it must not change
    // until that amount has been released.
    int32_t CoinsReward = 0;
    // Tells the first tap from the second; Clear sets it back for the next showing.
    bool PlayedConvertEffect = false;
    Done OnHideCallback;
    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    // A reference, so the record must outlive the popup; both subclasses pass a static one.
    const EventFinishPopupKind& Kind;

protected:
    // Its body is in the .cpp, so it can be used only there, where both Open functions are.
    template <class T>
    static T* OpenKind(Done on_hide);

    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void Disappear() override;
    // Taps beside the popup and the back key count alike, so either can be the first or the second
    // tap.
    void OnBlackScreenClick() override { TryExit(); }
    void OnBackClick() override { TryExit(); }
    void OnDisappearComplete() override;
    void Clear() override;

private:
    struct Counters;
    void TryExit();
    void RevealTitle(float shown);
    void OnIconsShown();
    void OnRaccoonAppeared();
    void ShowHiddenCoins();
    void OnCoinsFlown();

    std::unique_ptr<PanelsList> panels_;
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
    std::unique_ptr<Counters> counters_;
    std::unique_ptr<LootFlyEffect> loot_effect_;
    std::unique_ptr<PulseEffect> pulse_;
    KivTween* tween_ = nullptr;
    KivTween* end_tween_ = nullptr;
    // The amount before it was spent; the currency manager no longer has this number once Appear
    // has run.
    int32_t currency_count_ = 0;
    // True once the hidden coins have been released during the closing, so that Clear does not
    // release them again.
    bool hidden_shown_ = false;
    engine::Ref<CoinsPanel> coins_panel_;
    engine::Ref<engine::CanvasGroup> icons_group_;
    engine::Ref<engine::Text> currency_count_text_;
    engine::Ref<engine::Text> coins_count_text_;
    engine::Ref<engine::Text> title_text_;
    engine::Ref<engine::Text> subtitle_text_;
    engine::Ref<engine::Node> coins_start_pos_;
    engine::Ref<engine::Node> coins_container_;
    glm::vec3 title_text_start_pos_{0};
};

// The keys left when the chests adventure is over.
class AdventureChestsFinishPopup : public EventFinishPopup {
public:
    static constexpr const char* PopupName = "AdventureChestsFinishPopup";
    static constexpr const char* RaccoonAppearClipName = "level_win_popup_raccoon_happy_appear";
    static constexpr const char* RaccoonIdleClipName = "level_win_popup_raccoon_happy_idle";
    static constexpr const char* RaccoonDisappearClipName = "level_win_popup_raccoon_happy_disappear";
    static const EventFinishPopupKind KindInfo;

    AdventureChestsFinishPopup();
    static AdventureChestsFinishPopup* Open(Done on_hide);
};

// The fortune tickets left when the fortune wheel is over.
class FortuneWheelFinishPopup : public EventFinishPopup {
public:
    static constexpr const char* PopupName = "FortuneWheelFinishPopup";
    static const EventFinishPopupKind KindInfo;

    FortuneWheelFinishPopup();
    static FortuneWheelFinishPopup* Open(Done on_hide);
};

} // namespace peaks
