#pragma once

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace engine {
class Animator;
}

namespace peaks {

class Card;

// A card behind a pair of drapes that draw open and shut.
class CurtainCardView : public CardView, public IAppearingOnOpen, public IDisappearingOnTake {
public:
    static constexpr const char* PrefabName = "CurtainCardView";
    engine::Animator* Animator = nullptr;

    void Construct() override;
    void Clear() override;
    void PlayAppearAnim() override;
    void PlayDisappearAnim() override;
    void SetOpen(bool is_open);
};

// The drapes open or close; completes at once.
class CurtainUpdateEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_curtain";
    CurtainCardView* View = nullptr;

    void StartOpen(Card* curtain);
    void StartClose(Card* curtain);
    const char* ClassName() const override { return "CurtainUpdateEffect"; }

protected:
    void Clear() override;

private:
    void Set(Card* curtain, bool is_open);
};

// Registers the template kinds of these views (called with the table's own kinds).
void RegisterCurtainViewKinds();

} // namespace peaks
