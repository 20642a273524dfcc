#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "events/challenge_fortune_wheel.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;
class KivTween;
class RaccoonAnim;
class Reward;

// One sector of the wheel: a chest for a reward of several items, else the item with its amount.
// It keeps the reward of its place for every bet level.
class FortuneWheelPopupSector : public engine::Object {
public:
    FortuneWheelPopupSector(engine::Node* transform, engine::Node* highlight);
    ~FortuneWheelPopupSector() override;

    void Redraw(const std::string& ratio);
    void SetHighlight(bool on);

    engine::Ref<engine::Node> Transform;
    engine::Ref<engine::Node> Highlight;
    engine::OrderedMap<std::string, std::shared_ptr<peaks::Reward>> Rewards;
    engine::OrderedMap<std::string, std::string> Icons;
    engine::Ref<peaks::InteractiveObject> InteractiveObject;
    std::shared_ptr<peaks::Reward> CurrentReward;

private:
    void OnChestClick();
};

// The tickets held against the cost, and the spin button with its price.
class FortuneWheelRightPanel : public engine::Object {
public:
    static constexpr const char* kCountTextId = "FortuneWheel_Popup_Count_Text";
    static constexpr const char* kSpinCashTextId = "FortuneWheel_Popup_BtnSpinCash_Text";
    static constexpr const char* kSpinTextId = "FortuneWheel_Popup_RightPanel_Text";

    explicit FortuneWheelRightPanel(engine::Node* transform);
    ~FortuneWheelRightPanel() override;

    void Init(ChallengeFortuneWheel* challenge);
    void SetTicketsText();
    void SetBtnTexts();
    void SetBetBtnDisabled(bool value);
    void SetCurrentRatio(const FortuneWheelUnit& unit) { CurrentRatio = unit.Ratio; }
    void ResetCurrentRatio();
    void SetMouseListening(bool value);
    void StopFollowingCurrencies();

    engine::Ref<engine::Text> TicketsText;
    engine::Ref<KivButton> BtnSpin;
    engine::Ref<engine::Text> SpinText;
    std::vector<std::string> RatiosByTickets;
    std::vector<std::string> RatiosByCash;
    std::string CurrentRatio;
    engine::Ref<peaks::ChallengeFortuneWheel> ChallengeFortuneWheel;
    engine::Event<> OnSpinClickListeners;

private:
    void OnSpinClick() { OnSpinClickListeners.Invoke(); }
    bool following_ = false;
};

class FortuneWheelTopPanel : public engine::Object {
public:
    static constexpr const char* kTitleTextId = "FortuneWheel_Popup_Title_Text";

    explicit FortuneWheelTopPanel(engine::Node* transform);

    void Draw(bool premium);
    void SetMouseListening(bool value);

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Node> Premium;
    engine::Ref<KivButton> BtnClose;
    engine::Event<> OnCloseClickListeners;

private:
    void OnCloseClick() { OnCloseClickListeners.Invoke(); }
    bool close_listening_ = false;
};

// The arrow: it turns slowly while the wheel waits, and a spin runs it several turns to stop on
// the drawn sector, which then blinks.
class FortuneWheelSpinner : public engine::Object {
public:
    static constexpr float SpinDuration = 5.0f;
    static constexpr float StartWinEffectDuration = 1.0f;
    static constexpr float FinishWinEffectDuration = 0.5f;
    static constexpr float IdleTurnDuration = 6.0f;
    static constexpr int kMinTurns = 3;
    static constexpr int kMaxTurns = 5;
    static constexpr int kBlinks = 10;
    // The arrow comes to rest no nearer a sector's edge than this share of half a sector, so it
    // points plainly into the sector that pays.
    static constexpr float kRestEdgeMargin = 0.4f;
    using OnComplete = engine::Callback<void(int32_t)>;

    FortuneWheelSpinner(std::vector<std::unique_ptr<FortuneWheelPopupSector>>* sectors, engine::Node* arrow);
    ~FortuneWheelSpinner() override;

    float SectorSize() const;
    void SetWinningSector(int32_t position) { WinningSector = position; }
    void IdlePlay();
    void Play(OnComplete on_complete);
    // Where a spin of that many whole turns comes to rest on the winning sector; the offset, from
    // -1 to 1, moves it within the sector's middle part.
    float RestAngle(int turns, float offset) const;
    // Sets the arrow's angle and lights the sector under it.
    void SpinWheel(float value);
    // The sector under the arrow at that angle.
    int32_t SectorAt(float value) const;
    void Clear();

    int32_t WinningSector = 0;
    float CurrentArrowValue = 0.0f;
    KivTween* IdleSpin = nullptr;
    KivTween* Spin = nullptr;

private:
    void OnSpinStep(float time);
    void OnSpinEnd();

    std::vector<std::unique_ptr<FortuneWheelPopupSector>>* sectors_;
    engine::Ref<engine::Node> arrow_;
    OnComplete on_complete_;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

// The fortune wheel: sectors with their rewards, the tickets and one spin button. A spin is paid
// with tickets, or bought when tickets are short and the device is online; the sector is drawn
// and its reward granted before the arrow moves. It also delivers a bought spin that arrived
// late, by itself.
class FortuneWheelPopup : public Popup {
public:
    static constexpr const char* PopupName = "FortuneWheelPopup";
    static constexpr const char* TextsFile = "fortune_wheel_popup_texts";
    static constexpr const char* kSectorChest = "FortuneWheelSectorChest";
    static constexpr const char* kSectorItem = "FortuneWheelSectorItem";
    static constexpr const char* kStatSource = "FortuneWheel";
    static constexpr const char* kStatSourcePaid = "FortuneWheelPaid";
    static inline const glm::vec3 OffsetSquareScreen{0, -200, 0};
    using Action = engine::Callback<void()>;

    FortuneWheelPopup();
    ~FortuneWheelPopup() override;

    static FortuneWheelPopup* Open(ChallengeFortuneWheel* wheel, Action on_close);
    static FortuneWheelPopup* OpenToAutoSpin(ChallengeFortuneWheel* wheel, const FortuneWheelUnit& unit,
                                             Action on_close);

    const std::vector<FortuneWheelUnit>& Units() const;
    const std::string& CurrentRatio() const;
    void IdleSpin();
    // The wheel can be left now.
    bool CanClose() const;

    engine::Ref<peaks::ChallengeFortuneWheel> ChallengeFortuneWheel;
    Action OnClose;
    std::vector<std::unique_ptr<FortuneWheelPopupSector>> Sectors;
    engine::Ref<engine::Node> Arrow;
    std::unique_ptr<FortuneWheelTopPanel> TopPanel;
    std::unique_ptr<FortuneWheelRightPanel> RightPanel;
    std::unique_ptr<FortuneWheelSpinner> Spinner;
    const FortuneWheelUnit* CurrentUnit = nullptr;
    const std::unique_ptr<peaks::RaccoonAnim> RaccoonAnim;
    bool IsCashSpin = false;
    bool AutoSpin = false;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override;
    void Disappear() override;
    void Clear() override;

private:
    void OnSpinClick();
    void OnPaid(bool success);
    void Spin();
    // Pays out the drawn sector and counts the spin; false when there is nothing to spin.
    bool GrantSpin();
    void OnSpinComplete(int32_t position);
    void OnCloseClick();
    void ReOpen();
    void OnAppearClipEnd();
    void OnMascotGone();

    const FortuneWheelUnit* FindUnit(const std::string& ratio) const;

    // Held while a spin is paid for and turns.
    peaks::MouseLocker spin_lock_{PopupName};
    bool built_sectors_ = false;
    int32_t winning_sector_ = 0;
    // The late-delivered spin has been paid out.
    bool auto_spin_granted_ = false;
};

} // namespace peaks
