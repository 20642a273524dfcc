#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/view.h"

namespace engine {
class Animator;
class SortingGroup;
} // namespace engine

namespace peaks {

// A ladybug card: a card with leaves round its edge and a landing pad where the ladybug sits.
class LadybugCardView : public CardView, public IAppearingOnOpen, public IDisappearingOnTake, public IAppearingOnUndo {
public:
    static constexpr const char* PrefabName = "LadybugCardView";

    engine::Animator* Animator = nullptr;
    engine::Node* LandingPad = nullptr;

    void Construct() override;
    void UpdateView() override;
    void ResetAnim();
    void PlayActivateAnim();
    void PlayLandAnim();
    void PlayAppearAnim() override;
    void PlayDisappearAnim() override;
    void PlayAppearAnimOnUndo() override;
};

// The one ladybug of the table ("Other/LadybugView" of the field view): it flies from card to card
// and off the screen.
class LadybugView : public View {
public:
    static inline const glm::vec3 OffscreenPos{5.0f, 7.0f, 0.0f};

    engine::Animator* Animator = nullptr;
    engine::SortingGroup* SortingGroup = nullptr;
    bool IsFlying = false;

    void Construct() override;
    void MoveToDepth(int depth) override;
    void PlayStaticAnim();
    void PlayStartAnim();
    void PlayLandAnim();
    void PlayIdleAnim();
    void PlayFakeMatchAnim();
    void ResetTriggers();
    void ResetPosition();
};

} // namespace peaks
