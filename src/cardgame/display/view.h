#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace peaks {

class FieldView;
class KivTween;

// The kinds of pooled views other than card views (Card marks those), each made from the
// template of its name.
enum class ViewType : int32_t {
    None = 0,
    Card = 1,
    DestroyByFanParticles = 2,
    CardCreateParticles = 3,
    CardHighlightParticles = 4,
    CardGlowView = 5,
    Coins = 6,
    CompleteLevelEffect = 7,
    MagicHat = 8,
    MagicHatTrail = 9,
    GoldCardTrail = 10,
    EmptyBubbleView = 11,
    CoinBubbleView = 12,
    LadybugView = 13,
    PetardTaskView = 14,
    MagicBallSwapView = 15,
};

BOOST_DESCRIBE_ENUM(ViewType, None, Card, DestroyByFanParticles, CardCreateParticles, CardHighlightParticles,
                    CardGlowView, Coins, CompleteLevelEffect, MagicHat, MagicHatTrail, GoldCardTrail, EmptyBubbleView,
                    CoinBubbleView, LadybugView, PetardTaskView, MagicBallSwapView)

// Base of everything the card game draws: card views, particles, labels, banners, and a few fixed
// views of the table scene. Pooled views live many lives: the registry (FieldViews) takes one
// into use with Reborn, effects move it, and Kill returns it, cleared, to the pool of its kind.
// A live view is registered under its Id: the card's id for card views, a negative generated
// id for the others.
class View : public engine::Component {
public:
    ViewType Type() const { return type_; }
    int Id() const { return id_; }
    FieldView* GetFieldView() const { return field_view_; }
    bool IsDead() const { return is_dead_; }
    // The view's own tween; a new one for every life, null while the view is pooled.
    KivTween* Tween() const { return tween_; }

    // Takes the view into use: a fresh tween, its kind, id and field view, and its node active.
    void Reborn(int id, ViewType type, FieldView* field_view);
    // Kills its tween, deactivates the node and hands the view back to the field's pools.
    void Die();
    // Clear, then Die: how effects and the registry end a view. A second kill in one life is
    // ignored.
    void Kill();

    // Called once, when the node wakes.
    virtual void Construct() {}
    // Back to a neutral look (scale, alpha, rotation, listeners) for the next life.
    virtual void Clear() {}
    virtual void UpdateView() {}
    virtual void MoveToDepth(int depth) {}

protected:
    void Awake() override;
    void OnDestroy() override;

    KivTween* tween_ = nullptr;

private:
    ViewType type_ = ViewType::None;
    int id_ = 0;
    FieldView* field_view_ = nullptr;
    bool is_dead_ = true;
};

} // namespace peaks
