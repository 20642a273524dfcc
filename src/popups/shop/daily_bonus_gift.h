#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "tween/ease.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class AnimSwf;
class BlackScreen;
class KivTween;

// The animated gift box: resting or shuddering on its day card, then flying to the middle of the
// screen, opening and vanishing. The daily bonus and the challenges' reward effect fly it; the
// moment to show the reward is OnPeakListeners, raised once when the opened box starts to fall.
class DailyBonusGift : public engine::Object {
public:
    static constexpr float FlyDuration = 0.6f;
    static constexpr EaseType FlyEase = EaseType::QuadIn;
    static constexpr float FlyDy = 3.0f;
    static constexpr float FlyDyPerspective = 0.5f;
    static constexpr EaseType FlyDyEase = EaseType::QuadOutIn;
    static constexpr float FlyToScale = 1.5f;
    static constexpr EaseType FlyToScaleEase = EaseType::QuadIn;
    static constexpr float PeakDelay = 0.9f;
    static constexpr float DownDuration = 1.0f;
    static constexpr float DownDy = -4.0f;
    static constexpr EaseType DownEase = EaseType::QuadIn;
    static constexpr float Fps = 30;
    static constexpr float ShudderPeriod = 2.5f;
    static constexpr const char* SoundShudder = "m3_snail_click_sound";
    static constexpr const char* StateStatic = "static";
    static constexpr const char* StateShudder = "shudder";
    static constexpr const char* StateOpen = "open";
    static constexpr const char* StateDisappear = "disappear";
    static constexpr const char* NameBig = "Big";
    static constexpr const char* NameSmall = "Small";
    // Clips under a canvas draw by sorting order. Level with it, a gift draws in the tree's order,
    // over its own card and under any popup opened over the daily bonus (a notice of a lost
    // connection); a higher order would lift the gifts over that popup too.
    static constexpr int RestingSortingOrder = 0;

    DailyBonusGift();
    ~DailyBonusGift() override;

    // The template to load before making a gift of that name.
    static std::string GetPrefabName(const std::string& gift_name);
    // "daily_bonus_" + the name in lower case + "_" + the state.
    static std::string GetClipName(const std::string& gift_name, const std::string& state);

    void CreateGameObject(const std::string& name, engine::Node* parent);
    void PlayStatic();
    void PlayShudder();
    void PlayShudderAllTime();
    void PlayOpen(engine::Callback<void()> callback);
    void PlayDisappear(engine::Callback<void()> callback);
    void SetParent(engine::Node* parent);
    // Flies the box so that its reward point lands on the middle of the screen (the exact middle
    // with a flatter arc for the pumpkin), opens it and destroys it.
    void FlyOpenAndKill(BlackScreen* black_screen, bool is_pumpkin);
    // Stops everything and destroys the box's object.
    void Kill();

    engine::Node* Transform() const { return transform_.Peek(); }
    engine::Node* Rewards() const { return rewards_.Peek(); }
    AnimSwf* Anim() const { return anim_.get(); }
    const std::string& Name() const { return name_; }
    float NormalScale() const { return normal_scale_; }
    bool Peaked() const { return peaked_; }

    engine::Event<> OnPeakListeners;

private:
    void SetClip(const char* state);
    void Shudder();
    void OnArrive();
    void OnPeak();
    void OnDisappeared();

    engine::Ref<engine::Node> transform_;
    engine::Ref<engine::Node> rewards_;
    std::unique_ptr<AnimSwf> anim_;
    std::string name_;
    float normal_scale_ = 1;
    KivTween* tween_ = nullptr;
    KivTween* tween_anim_ = nullptr;
    BlackScreen* black_screen_ = nullptr;
    bool peaked_ = false;
};

} // namespace peaks
