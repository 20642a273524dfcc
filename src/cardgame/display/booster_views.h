#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/view.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace peaks {

// The plane of the pre-match plane booster: a fixed child of the table, shown by its effect.
class PlaneBoosterView : public engine::Component {
public:
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* ActivateTrigger = "Activate";

    engine::Animator* Animator = nullptr;
    engine::Node* Trail = nullptr;

    void ResetAnim();
    void PlayActivateAnim();
    void ShowTrail();
    void HideTrail();
    // Back to rest: the animated part in place, the animation reset and the trail off.
    void Clear();

protected:
    void Awake() override;
};

// The magnifier of the pre-match peek booster, which lifts the draw pile's top card.
class PeekBoosterView : public engine::Component {
public:
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* RemoveCardTrigger = "RemoveCard";
    static constexpr const char* ActivateMagnifier = "ActivateMagnifier";

    engine::Animator* Animator = nullptr;

    void ResetAnim();
    void PlayRemoveCardAnim();
    void PlayActivateMagnifierAnim();

protected:
    void Awake() override;
};

// The joker pair of the pre-match double-joker booster; it sends a trail to each new joker.
class DoubleJokerBoosterView : public View {
public:
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* AppearTrigger = "Appear";

    engine::Animator* Animator = nullptr;
    engine::Node* TrailsStartPoint = nullptr;

    void Construct() override;
    void ResetAnim();
    void PlayAppearAnim();
};

// The gold-cards feature's hat; its template plays its appearance.
class MagicHatView : public View {
public:
    static constexpr const char* PrefabName = "MagicHatView";
    engine::Node* TrailStartPoint = nullptr;

    void Construct() override;
};

// A sparkling trail that arcs through the height y = 3 onto a card.
class MagicHatTrailView : public View {
public:
    static constexpr const char* PrefabName = "MagicHatTrailView";
    static constexpr float FlyDuration = 0.6f;

    void FlyTo(const glm::vec3& to, engine::Callback<void()> on_complete);
    void Hide();
};

} // namespace peaks
