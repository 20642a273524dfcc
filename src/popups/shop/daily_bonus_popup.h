#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "tween/ease.h"
#include "ui/popups/popup.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace peaks {

class DailyBonusDaySettings;
class DailyBonusGift;
class DailyBonusGroupSettings;
class RewardDailyBonusPopup;

enum class DailyBonusPopupDayType : int32_t { Prev = 0, Today = 1, Next = 2 };

// How the day cards fly in: set on the popup's template.
class DailyBonusDayAppearEffect : public engine::Component {
public:
    float Duration = 0.35f;
    float DelayBetween = 0.06f;
    float ScaleFrom = 0.4f;
    EaseType ScaleEase = EaseType::BackOut;
    float RotateFrom = 40.0f;
    EaseType RotateEase = EaseType::QuadOut;
    glm::vec3 PositionOffsetFrom{0, -120, 0};
    EaseType PositionEase = EaseType::BackOut;
};

// How the day cards fly off, each with its own random delay, duration and angle.
class DailyBonusDayDisappearEffect : public engine::Component {
public:
    float DurationMin = 0.25f;
    float DurationMax = 0.4f;
    float DelayMin = 0.0f;
    float DelayMax = 0.12f;
    float ScaleTo = 0.3f;
    EaseType ScaleEase = EaseType::BackIn;
    float RotateToMin = -30.0f;
    float RotateToMax = 30.0f;
    EaseType RotateEase = EaseType::QuadIn;

    float CalcDelay() const;
    float CalcDuration() const;
    float CalcRotation() const;
};

// One card of the row: a day taken, today's gift or a gift to come.
class DailyBonusPopupDay {
public:
    static constexpr const char* CompletedSprite = "daily_bonus_completed";
    static constexpr float MarkYOffset = -30;

    DailyBonusPopupDay();
    ~DailyBonusPopupDay();

    static DailyBonusPopupDayType GetType(int32_t number, int32_t current_day_number);
    static const char* GetPrefabName(DailyBonusPopupDayType type);
    static std::string GetTitle(DailyBonusPopupDayType type, int32_t number, int32_t current_day_number);

    void Init(const DailyBonusDaySettings& settings, int32_t current_day_number, engine::Node* parent);
    // Destroys the card wherever it is attached now.
    void Destroy();

    const DailyBonusDaySettings* Settings = nullptr;
    DailyBonusPopupDayType Type = DailyBonusPopupDayType::Next;
    engine::Ref<engine::Node> Transform;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Image> Icon;
    std::unique_ptr<DailyBonusGift> Gift;
};

// The daily bonus: the group's days as a row of cards with today's gift shaking. A tap on the
// dark screen sends the cards away and today's gift to the middle, where it opens into the
// day's reward; taking that reward records the day.
class DailyBonusPopup : public Popup {
public:
    static constexpr const char* PopupName = "DailyBonusPopup";
    static constexpr const char* TextsFile = "daily_bonus_popup_texts";
    static constexpr float CardsDelay = 0.2f;
    static constexpr float TextsFadeDuration = 0.1f;

    DailyBonusPopup();
    ~DailyBonusPopup() override;

    // Null when the group has no such day or the day no reward.
    static DailyBonusPopup* Open(const DailyBonusGroupSettings& settings, int32_t current_day_number);
    // Where card i of n comes to rest: a row centred on 0 with a pitch of cell width + spacing.
    static float CardX(int i, int n, float pitch);

    const DailyBonusGroupSettings* Settings = nullptr;
    int32_t CurrentDayNumber = 0;
    std::vector<std::unique_ptr<DailyBonusPopupDay>> Days;
    DailyBonusPopupDay* Today = nullptr;
    RewardDailyBonusPopup* RewardPopup = nullptr;
    std::unique_ptr<DailyBonusGift> Gift;

    engine::Text* Title() const { return title_.Peek(); }
    engine::Text* TapToTake() const { return tap_to_take_.Peek(); }
    engine::Node* DaysContainer() const { return days_container_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnBlackScreenClick() override { Hide(); }
    // The reward popup, prepared at opening, counts as opened after this one and so takes the
    // back key: it never reaches this popup.
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    void Clear() override;

private:
    void AppearDays();
    void DisappearDays();
    void DestroyDays();
    void DetachCard(engine::Node* card);
    float Pitch() const;
    void OnGiftPeak();
    void OnRewardDailyBonusAccept();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> tap_to_take_;
    engine::Ref<engine::Node> days_container_;
    engine::Ref<DailyBonusDayAppearEffect> appear_effect_;
    engine::Ref<DailyBonusDayDisappearEffect> disappear_effect_;
    // Gifts past their peak, still opening and vanishing on their own; freed once gone.
    std::vector<std::unique_ptr<DailyBonusGift>> spent_gifts_;
    bool reward_listening_ = false;
};

// The component kinds of the daily bonus's templates (its effects and the cards' grid).
void RegisterDailyBonusKinds();

} // namespace peaks
