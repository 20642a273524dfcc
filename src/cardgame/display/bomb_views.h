#pragma once

#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "engine/base/event.h"

namespace engine {
class Animator;
class Node;
class ParticleSystem;
class WorldText;
class TrailRenderer;
} // namespace engine

namespace peaks {

class Card;

// The move counter on a bomb card.
class BombCounterView : public engine::Component {
public:
    engine::WorldText* Text = nullptr;
    engine::Animator* Animator = nullptr;

    void Bind();
    void SetCounter(int count);
};

// One spark of the explosion: a glowing ember with a trail that flies into the draw pile.
class BombSparkView : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> Particles;
    std::vector<engine::TrailRenderer*> Trails;
    std::vector<float> TrailsTimes;

    void Bind();
    // Particles stopped and hidden, trails shortened: the spark has landed.
    void Land();
    // Back to its template look at its home position.
    void ResetSpark();
};

// A bomb card: once open, a lit bomb with a counter of the moves left sits on the face.
class BombCardView : public CardView {
public:
    static constexpr const char* PrefabName = "BombCardView";
    static constexpr float DisappearAnimDuration = 0.417f;
    static constexpr float ExplodeAnimDuration = 0.417f;

    engine::Animator* BombAnimator = nullptr;
    BombCounterView* Counter = nullptr;
    engine::Node* ExplosionEffect = nullptr;
    std::vector<BombSparkView*> Sparks;

    void Construct() override;
    void Clear() override;

    void PlayAppearAnim();
    void HideBomb();
    void PlayDisappearAnim();
    void PlayExplodeAnim();
};

// Shows the bomb, hides it, or blows it up with its sparks.
class BombCardTimerEffect : public Effect {
public:
    static constexpr const char* ExplodeSound = "sc_bomb_explode";
    static constexpr float SparkFlyDuration = 0.8f;
    static constexpr float SparkHideDelay = 0.5f;
    static constexpr float SparkLaunchDelay = 0.15f;
    static constexpr float ExplodeDelay = 0.2f;
    static constexpr float BlowDuration = 2.217f;

    BombCardView* View = nullptr;
    engine::Event<> OnBombSparkHitListeners;

    void StartTimer(Card* bomb);
    void StartBlowEffect(Card* bomb, int cards_to_destroy);
    void HideBomb(Card* bomb);
    const char* ClassName() const override { return "BombCardTimerEffect"; }

protected:
    void Clear() override;

private:
    void Explode(int sparks_count);
    void HideBombAndComplete();
    void SparkHit() { OnBombSparkHitListeners.Invoke(); }
};

// Counts the bomb down, or hides it at once.
class BombCardUpdateEffect : public Effect {
public:
    void StartUpdateTimer(Card* bomb);
    void StartHideBomb(Card* bomb);
    const char* ClassName() const override { return "BombCardUpdateEffect"; }
};

// Registers the template kinds of these views (called with the table's own kinds).
void RegisterBombViewKinds();

} // namespace peaks
