#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "tween/ease.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class PanelsList;
class Reward;
class RewardItem;
enum class RewardType : int32_t;

// One item of a reward shown as an icon in the middle of the screen, which later flies to the
// map's panel that counts it (lives, coins, gems) or to the play button, and reveals the item's
// amount there as it lands.
class RewardIcon : public engine::Object {
public:
    static constexpr const char* PrefabName = "RewardIcon";
    static constexpr float AppearY = -50.0f;
    static constexpr float AppearDx = 400.0f;
    static constexpr float AppearDuration = 0.6f;
    static constexpr float AppearDurationReverse = 1.5f;
    static constexpr EaseType AppearEase = EaseType::QuadOut;
    static constexpr EaseType AppearEaseReverse = EaseType::CubeIn;
    static constexpr float AppearScaleFrom = 0.25f;
    static constexpr float AppearScaleReverseFrom = 1.5f;
    static constexpr EaseType AppearScaleEase = EaseType::BackOut;
    static constexpr EaseType AppearScaleEaseReverse = EaseType::BackIn;
    static constexpr float FlyDelay = 0.3f;
    static constexpr float FlyDuration = 0.7f;
    static constexpr EaseType FlyEase = EaseType::QuadIn;
    static constexpr EaseType FlyEaseX = EaseType::QuadOut;
    static constexpr EaseType FlyEaseY = EaseType::QuadIn;
    static constexpr float FlyScaleTo = 0.0f;
    static constexpr EaseType FlyScaleEase = EaseType::BackIn;
    static constexpr float BgScaleDelay = 0.0f;
    static constexpr float BgScaleDuration = 0.5f;
    static constexpr EaseType BgScaleEase = EaseType::SineIn;
    static constexpr float GlowScaleDelay = 0.0f;
    static constexpr float GlowScaleDuration = 0.6f;
    static constexpr EaseType GlowScaleEase = EaseType::SineIn;
    static constexpr float TargetDelay = 0.75f;
    static constexpr float TargetScale = 1.1f;
    static constexpr float TargetDurationIn = 0.1f;
    static constexpr EaseType TargetEaseIn = EaseType::QuadIn;
    static constexpr float TargetDurationOut = 0.15f;
    static constexpr EaseType TargetEaseOut = EaseType::QuadOut;
    // When the icon has landed and slips under the panels.
    static constexpr float UnderPanelsDelay = 1.25f;
    // Where an icon with nowhere to go flies, in world units.
    static constexpr glm::vec2 NoTargetEnd{1.7f, -0.5f};

    RewardIcon();
    ~RewardIcon() override;

    void CreateGameObject();
    void SetRewardItem(RewardItem* item);
    // The panel object that counts items of this kind on the map; null when there is none.
    static engine::Node* GetTarget(RewardType type);
    void Appear(float x, float y, bool use_reverse_scaling);
    void Fly(float delay);
    void TakeHiddenReward();
    void Stop();
    void Kill();
    void MoveIcon(float x, float y, float z);
    void MoveUnderPanels();

    engine::Node* Target() const;
    engine::Node* GameObject() const;
    engine::Node* Bg() const;
    engine::Image* Icon() const;
    engine::Text* Count() const;
    engine::Node* GlowEffect() const;
    KivTween* Tween() const { return tween_; }
    // The x that orders icons: the target's, or the default spot's.
    float SortX() const;

    glm::vec2 DefaultPosition{-253.0f, 248.0f};
    glm::vec2 IconScale{1.0f, 1.0f};
    engine::Event<RewardIcon*> OnCompleteListeners;

private:
    void Complete();
    void RevealValue();

    RewardItem* reward_item_ = nullptr;
    engine::Ref<engine::Node> target_;
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Node> bg_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Text> count_;
    engine::Ref<engine::Node> glow_effect_;
    KivTween* tween_ = nullptr;
};

// A reward as a row of flying icons: Appear shows one icon per item, TakeHiddenReward grants
// the items with their amounts held back, and Fly sends every icon to its counter, which shows
// the new amount as its icon lands. Input stays locked while the icons fly.
class RewardIcons : public engine::Object {
public:
    static constexpr const char* SoundFly = "m3_bonus_sun_create_sound";

    RewardIcons();
    ~RewardIcons() override;

    void Appear(const Reward& reward, bool use_reverse_scaling);
    void TakeHiddenReward();
    void Fly();
    // Removes every icon at once (the owner goes away while they are up).
    void Clear();

    const std::vector<std::unique_ptr<RewardIcon>>& Icons() const { return icons_; }
    const MouseLocker& Mouse() const { return mouse_; }
    engine::Event<> OnCompleteListeners;

private:
    void CreateIcons(const Reward& reward);
    void SortIcons();
    void AppearIcons(bool use_reverse_scaling);
    void FlyIcons();
    void OnMapPanelsAppear();
    void OnIconComplete(RewardIcon* icon);
    void Finish();

    std::vector<std::unique_ptr<RewardIcon>> icons_;
    std::vector<std::unique_ptr<RewardIcon>> landed_;
    MouseLocker mouse_{"RewardIcons"};
    // The map's panels whose appearing the flight waits for.
    engine::Ref<PanelsList> waiting_panels_;
};

} // namespace peaks
