#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "cardgame/display/view.h"
#include "engine/base/object.h"
#include "tween/ease.h"

namespace engine {
class Animator;
class Node;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class Card;
class InteractiveObject;
class KivTween;
struct PetardTask;

enum class PetardSpriteSetType : int32_t { Color = 0, Suit = 1, Rank = 2 };

// Pictures of one kind of task condition.
struct PetardSpriteSet {
    std::vector<engine::SpritePtr> Sprites;

    // Null for Unknown and Default; Two first; std::out_of_range "Unknown card rank" past the end.
    engine::SpritePtr GetSprite(CardRank rank) const;
    // Red first, then black.
    engine::SpritePtr GetSprite(bool is_black) const;
    // Null for Unknown; Hearts first.
    engine::SpritePtr GetSprite(CardSuit suit) const;
};

class PetardSpriteSetsContainer : public engine::Component {
public:
    PetardSpriteSet Color, Suit, Rank;
    // std::invalid_argument "Has no such type of spriteset" for another value.
    const PetardSpriteSet& GetSpriteSet(PetardSpriteSetType type) const;
};

// One task bubble on a petard: the colour, suit or rank it asks for.
class PetardTaskView : public View {
public:
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* TapTrigger = "Tap";
    static constexpr const char* DestroyTrigger = "Destroy";

    PetardSpriteSetsContainer* SpriteSets = nullptr;
    engine::Animator* Animator = nullptr;
    InteractiveObject* Interactive = nullptr;
    float TaskDisappearDelay = 0.5f;
    float StartPetardDelay = 0.6f;
    engine::SpriteRenderer* SpriteRenderer = nullptr;

    void Init(const PetardTask& task);
    void PlayTaskDisappearEffect(engine::Callback<void()> on_complete);
    void PlayTaskResetEffect();

protected:
    void OnDestroy() override;

private:
    void OnClick();
    void Deactivate();
    void CallDisappearComplete();
    KivTween* own_tween_ = nullptr;
    engine::Callback<void()> on_disappear_;
};

// A firework rocket that carries its tasks in bubbles and flies off when they are done.
class PetardCardView : public CardView, public IDealingOnStart, public IFallingOnExit {
public:
    static constexpr const char* PrefabName = "PetardCardView";
    static constexpr float FadeOnExitDuration = 0.5f;

    // Set on the template.
    std::vector<std::string> TasksPrefabs;
    float Compression = 0.2f;
    float ShiftTransform = 0.9f;
    float CompressionDuration = 0.25f;
    float DecompressionDuration = 0.15f;
    float FlyDuration = 0.8f;
    float DecreaseDelay = 0.3f;
    float FlyingPetardScale = 0.5f;
    EaseType CompressionEasing = EaseType::QuadOut;
    EaseType DecompressionEasing = EaseType::BackOut;
    EaseType FlyEasing = EaseType::QuadIn;
    std::vector<glm::vec2> PetardBodyPositions;

    std::map<int32_t, PetardTaskView*> TaskViews;
    engine::Node* PetardTransform = nullptr;
    engine::Node* Tasks = nullptr;
    engine::Node* Wick = nullptr;
    engine::ParticleSystem* Fire = nullptr;
    engine::ParticleSystem* Explode = nullptr;
    engine::Node* BodyView = nullptr;
    std::vector<engine::SpriteRenderer*> SpriteRenderers;

    void Construct() override;
    void Clear() override;
    void UpdateRankSprite() override {}
    void UpdateSuitSprite() override {}
    void PlayDealingAnim() override;
    void PlayFallingAnim() override;
    void PlayTaskDisappearEffect(const PetardTask& task, engine::Callback<void()> on_complete);
    void PlayTaskResetEffect(const PetardTask& task);
    void PlayDisappearEffect(engine::Callback<void()> callback);

private:
    void ShowTasksView();
    void PrepareToFly();
    void FlyAndExplode();
    void OnPetardMoveFinish();
    engine::Callback<void()> callback_;
};

// Passes the petard's steps to its view; each completes at once.
class PetardCardUpdateEffect : public Effect {
public:
    PetardCardView* View = nullptr;

    void StartTaskDisappear(Card* card, const PetardTask& task, engine::Callback<void()> on_complete);
    void StartTasksAppear(Card* petard_card, const PetardTask& task);
    void StartDisappear(Card* card, engine::Callback<void()> callback);
    const char* ClassName() const override { return "PetardCardUpdateEffect"; }

protected:
    void Clear() override;
};

// A bank of cloud puffs over an area of the board, one per card-sized cell.
class CloudCardView : public CardView, public IDealingOnStart, public IFallingOnExit {
public:
    static constexpr const char* PrefabName = "CloudCardView";
    static constexpr float CardWidth = 1.65f;
    static constexpr float CardHeight = 2.5f;
    static constexpr int ColumnsPerCard = 1;
    static constexpr int RowsPerCard = 1;
    static constexpr float DealFadeDuration = 0.5f;

    std::vector<std::string> CloudPrefabs;
    std::vector<std::string> FireworksPrefabs;
    float HideCloudsDuration = 0.8f;
    engine::Node* Clouds = nullptr;
    glm::vec2 Size{0.0f};
    KivTween* FireworksTween = nullptr;

    void Construct() override;
    void Clear() override;
    void UpdateRankSprite() override {}
    void UpdateSuitSprite() override {}
    void PlayDealingAnim() override;
    void PlayFallingAnim() override;
    void PlayDisappearEffect(engine::Callback<void()> on_complete);
    // The local positions of the pieces for a view scale (a, b), rows from the top.
    static std::vector<glm::vec3> PiecePositions(float a, float b);

protected:
    void OnDestroy() override;

private:
    void SetCloudsAlpha(float alpha);
    void OnHidden();
    void DropFireworks();
    engine::Callback<void()> on_hidden_;
    std::vector<engine::Ref<engine::Node>> fireworks_;
};

// The cloud bursts in fireworks and fades; completes, then calls back.
class CloudCardUpdateEffect : public Effect {
public:
    CloudCardView* View = nullptr;

    void Disappear(Card* card, engine::Callback<void()> callback);
    const char* ClassName() const override { return "CloudCardUpdateEffect"; }

protected:
    void Clear() override;

private:
    void OnCloudsHidden();
    engine::Callback<void()> callback_;
};

// Registers the template kinds of these views (called with the table's own kinds).
void RegisterPetardViewKinds();

} // namespace peaks
