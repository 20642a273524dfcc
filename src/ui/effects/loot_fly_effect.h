#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class ParticleSystem;
} // namespace engine

namespace peaks {

class KivTween;

// The component of a flying loot icon: its picture and its trail.
class FlyingCoinView : public engine::Component {
public:
    void ShowImage();
    // Starts the trail at a random frame of its sheet; the picture goes when asked to.
    void ShowParticles(bool hide_image);
    engine::Image* GetImage() const;
    engine::ParticleSystem* Particles() const;
};

// Shows the player that something was gained: up to ten icons burst out of a point, hover a
// moment and fly along curves into a target such as the coins counter. The caller updates the
// counter when the flight reports completion, and clears the effect when its screen closes.
class LootFlyEffect : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr const char* CoinPrefabName = "FlyingCoinView";
    static constexpr const char* KeyPrefabName = "FlyingKeyView";
    static constexpr const char* TicketPrefabName = "FlyingTicketView";
    static constexpr const char* SpawnEffectPrefabName = "CoinsSpawnEffect";
    static constexpr int MaxFlyingCoins = 10;
    static constexpr float CoinFlyDuration = 0.7f;
    static constexpr float CoinAppearDuration = 0.5f;
    static constexpr float CoinAppearStartScale = 0.7f;
    static constexpr float EndScale = 0.8f;
    // Each icon leaves this much after the one before it.
    static constexpr float CoinStagger = 0.025f;
    // The report comes this long after the start, whatever the count.
    static constexpr float CompleteDelay = 1.7f;
    static constexpr float FirstLandingDelay = CoinAppearDuration + CoinFlyDuration;

    LootFlyEffect(const glm::vec3& start_point, const glm::vec3& end_point, engine::Node* coins_container);
    LootFlyEffect(std::string fly_prefab_name, const glm::vec3& start_point, const glm::vec3& end_point,
                  engine::Node* coins_container);
    ~LootFlyEffect() override;

    void Play(int count, float spread, Done on_complete, bool hide_loot_image);
    // After Play: on_hit runs when the first icon reaches the target (it hovers, then flies).
    void OnFirstLanding(Done on_hit);
    void Clear();

    const std::vector<engine::Ref<FlyingCoinView>>& FlyingCoinViews() const { return views_; }
    engine::Node* CoinsSpawnEffect() const { return spawn_effect_.Peek(); }

private:
    void HideSpawnEffect();

    glm::vec3 start_point_;
    glm::vec3 end_point_;
    engine::Ref<engine::Node> container_;
    std::vector<engine::Ref<FlyingCoinView>> views_;
    KivTween* tween_ = nullptr;
    engine::Ref<engine::Node> spawn_effect_;
    std::string fly_prefab_name_;
    bool hide_image_ = false;
};

} // namespace peaks
