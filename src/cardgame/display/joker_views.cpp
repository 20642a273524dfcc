/*
 * Shows jokers and brings them into play in two ways. JokerCreateEffect::Start flies a new joker
 * along an arc into the hand, with scale, path and rotation side by side on the effect's tween;
 * StartFromBasicCard instead lays the joker out with the old card's rank and suit and dissolves it
 * in place. For that JokerCardView drives up to four TextureSwappers at once. HalfJokerView
 * differs in picking its rank picture by suit colour. The last function registers both view
 * classes as component kinds.
 */
#include "cardgame/display/joker_views.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "cardgame/display/board_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// The flight into the hand: scale pops in, squashes once on landing; the card turns twice about
// its up axis while it rocks about z.
constexpr float kPopDuration = 0.175f;
// Equal to kFlyDuration, so the squash begins as the card lands; move the two together.
constexpr float kSquashAt = 0.56f;
constexpr float kSquashDuration = 0.07f;
constexpr float kFlyDuration = 0.56f;
constexpr float kArcLift = 2.0f;
constexpr float kArcToward = -2.0f;
// Used both for the initial rotation and for the first tilt step, so the card does not jump when
// the rocking starts.
constexpr float kStartTilt = 30.0f;
} // namespace

// ---- the joker's card ----

void JokerCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    // A null name stands for the view's own node, which carries the face; a missing child gives a
    // null swapper, and later uses skip it.
    auto swapper_at = [node](const char* name) {
        engine::Node* child = name ? node->Find(name) : node;
        return child ? child->GetComponent<TextureSwapper>() : nullptr;
    };
    FaceSwapper = swapper_at(nullptr);
    BackSwapper = swapper_at("CardBack");
    RankSwapper = swapper_at("CardRank");
    SuitSwapper = swapper_at("CardSuit");
    // An ordinary joker shows the target picture from the beginning. StartFromBasicCard is what
    // sets the progress back to 0.
    SetTextureSwapProgress(1.0f);
}

void JokerCardView::Clear() {
    CardView::Clear();
    SetTextureSwapProgress(1.0f);
}

// Replaces the base version without calling it and picks no rank or suit sprite, so the ones
// StartFromBasicCard has just copied from the old card stay in place.
void JokerCardView::UpdateView() {
    UpdateInput();
    UpdateShadow();
}

void JokerCardView::SetRankSprite(engine::SpritePtr sprite) {
    if (!CardRankSprite || !sprite) return;
    CardRankSprite->SetSprite(std::move(sprite));
    // The swapper's offsets are measured from the renderer's own sprite, so they must be computed
    // again once that sprite changes.
    if (RankSwapper) RankSwapper->SetTextures();
}

void JokerCardView::SetSuitSprite(engine::SpritePtr sprite) {
    if (!CardSuitSprite || !sprite) return;
    CardSuitSprite->SetSprite(std::move(sprite));
    if (SuitSwapper) SuitSwapper->SetTextures();
}

void JokerCardView::SetTextureSwapProgress(float progress) {
    for (TextureSwapper* s : {FaceSwapper, BackSwapper, RankSwapper, SuitSwapper})
        if (s) s->SetProgress(progress);
}

void JokerCardView::PlayTextureSwapEffect(engine::Callback<void()> on_complete) {
    Card* card = GetCard();
    const bool open = card && card->IsOpen();
    Tween()->Reset(std::move(on_complete));
    // Only the side that shows dissolves; the other side takes the joker's look at once.
    std::array<TextureSwapper*, 3> still{BackSwapper, nullptr, nullptr};
    // Both arrays have three slots, padded with nulls, so that a single swap exchanges the roles:
    // an open card moves face, rank and suit, a closed one or a view without a card moves the
    // back.
    std::array<TextureSwapper*, 3> moving{FaceSwapper, RankSwapper, SuitSwapper};
    if (!open) std::swap(still, moving);
    for (TextureSwapper* s : still)
        if (s) s->SetProgress(1.0f);
    // The array is captured by value because the callback runs on after this function has
    // returned.
    Tween()->DoProgress({GetNode(),
                         [moving](float p) {
                             for (TextureSwapper* s : moving)
                                 if (s) s->SetProgress(p);
                         }},
                        SwapDuration);
}

// ---- half joker ----

void HalfJokerView::UpdateView() {
    UpdateInput();
    SelectCurrentSpriteSet();
    UpdateRankSprite();
    UpdateSuitSprite();
    UpdateShadow();
}

// The rank picture shows just the suit's colour, black or red, so the suit must be known before
// UpdateView runs; a missing card or an Unknown suit throws.
void HalfJokerView::UpdateRankSprite() {
    Card* card = GetCard();
    if (!card || card->Suit == CardSuit::Unknown) throw std::logic_error("Wrong half-joker suit");
    if (CardRankSprite)
        CardRankSprite->SetSprite(CardSuitExtension::IsBlack(card->Suit) ? BlackSuitSprite : RedSuitSprite);
}

// ---- the effect ----

float JokerCreateEffect::CalculateCreateFromCardDelay(int32_t order) {
    // Order 0 waits StartFromCardDelay alone, and each following card waits CreateDelay longer.
    return static_cast<float>(order) * CreateDelay + StartFromCardDelay;
}

void JokerCreateEffect::Start(Card* joker) {
    PlaySound(Sound);
    View = GetFieldView()->Views()->Create<JokerCardView>(joker);
    View->UpdateView();
    // Drawn on the interface layer at effects depth during the flight;
    // SetPositionInHandAndComplete undoes both on landing.
    View->MoveToSortingLayer(FieldViews::InterfaceLayer);
    View->MoveToDepth(CardView::EffectsDepth);
    engine::Node* node = View->GetNode();
    node->SetLocalPosition(StartPos);
    node->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    node->SetLocalRotation(table_math::Euler(0, 180, kStartTilt));

    BoardView* board = GetFieldView()->GetBoardView();
    // Read after the local position is set, since this is where the curve begins.
    const glm::vec3 start = node->WorldPosition();
    // Without a board or a hand node the card flies up and comes back to where it started.
    const glm::vec3 hand = board && board->HandTransform ? board->HandTransform->WorldPosition() : start;
    const glm::vec3 arc(0.0f, kArcLift, kArcToward);

    KivTween* t = Tween();
    t->Reset({this, &JokerCreateEffect::SetPositionInHandAndComplete});
    y_ = 0.0f;
    z_ = 0.0f;
    t->ScaleFromTo(node, glm::vec2(0.0f), glm::vec2(1.0f), kPopDuration)->SetEase(EaseType::SineIn);
    // The scale goes to 1.1 by 0.9 and, with the yoyo repeat, back to 1 by 1, each way taking 0.07
    // seconds.
    t->ScaleFromTo(node, glm::vec2(1.0f), glm::vec2(1.1f, 0.9f), kSquashDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kSquashAt)
        ->SetRepeat(2, RepeatType::Yoyo);
    // Both inner control points are shifted by the same arc, 2 up and -2 in z, so the path leaves
    // and arrives with that lift.
    t->MoveBezierGlobal(node, start, start + arc, hand + arc, hand, kFlyDuration)->SetEase(EaseType::SineIn);
    auto set_y = engine::Callback<void(float)>(node, [this](float v) { y_ = v; });
    auto set_z = engine::Callback<void(float)>(node, [this](float v) { z_ = v; });
    // One stretch of the rotation: y picks the axis, true for the turn and false for the tilt.
    struct Step {
        bool y;
        float from, to, duration, delay;
    };
    // On each axis a step begins at the angle and the moment where the one before it ended; keep
    // that when changing numbers, or the card jumps. The turn goes from -180 to 360 degrees by
    // 0.56 seconds, where -180 matches the 180 set at the start. The tilt runs 30, -15, 0, 5, 0
    // and ends at 0.63.
    const Step steps[] = {
        {true, -180, 0, 0.14f, 0},     {false, kStartTilt, -15, 0.14f, 0}, {true, 0, 180, 0.21f, 0.14f},
        {false, -15, 0, 0.21f, 0.14f}, {true, 180, 360, 0.21f, 0.35f},     {false, 0, 5, 0.21f, 0.35f},
        {false, 5, 0, 0.07f, 0.56f},
    };
    for (const Step& s : steps) t->FromTo(s.y ? set_y : set_z, s.from, s.to, s.duration)->SetDelay(s.delay);
    // The steps merely store angles in y_ and z_; this writes both as one rotation, where separate
    // rotation tweens would overwrite each other. The angles reach the node just while it runs.
    t->DoFunc({node, [this]() { WriteRotation(); }}, FlyDuration);
}

void JokerCreateEffect::WriteRotation() {
    if (View) View->GetNode()->SetLocalRotation(table_math::Euler(0, y_, z_));
}

// Ends the flight by taking back the layer and depth set in Start and giving the card its place in
// the hand. Complete comes last, while View is still set for the calls before it.
void JokerCreateEffect::SetPositionInHandAndComplete() {
    View->MoveToSortingLayer(FieldViews::DefaultLayer);
    View->SetPositionInHand();
    View->MoveToOwnDepth();
    Complete();
}

void JokerCreateEffect::StartFromBasicCard(Card* joker, Card* old_card, int32_t order) {
    View = GetFieldView()->Views()->Create<JokerCardView>(joker);
    FieldViews* views = GetFieldView()->Views();
    // The look is copied while the old card's view is still registered; without one the joker
    // keeps its own rank and suit sprites.
    if (views->Has(old_card->Id)) {
        auto* old_view = views->Get<CardView>(old_card->Id);
        View->SetRankSprite(old_view->GetCurrentRankSprite());
        View->SetSuitSprite(old_view->GetCurrentSuitSprite());
    }
    // At 0 the swappers show the renderers' own sprites, so the joker first appears with the
    // copied rank and suit.
    View->SetTextureSwapProgress(0.0f);
    View->SetPositionOnBoard();
    View->UpdateView();
    Tween()->Reset(nullptr);
    // The effect's tween serves as a timer here; the dissolve runs on the view's tween, and its
    // end completes the effect.
    Tween()->DoAfter({this,
                      [this]() {
                          View->PlayTextureSwapEffect({this, &JokerCreateEffect::Complete});
                      }},
                     CalculateCreateFromCardDelay(order));
}

// Drops the pointer and leaves the view alive, since it goes on as the joker's card.
void JokerCreateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

// Each kind is checked first, so a second call adds nothing. The plain joker reads no template
// fields, while the half joker takes the two pictures that UpdateRankSprite chooses between.
void RegisterJokerViewKinds() {
    using engine::ComponentKinds;
    using engine::TemplateFields;
    if (!ComponentKinds::Has("JokerCardView"))
        ComponentKinds::Add<JokerCardView>("JokerCardView", [](JokerCardView&, TemplateFields&) {});
    if (!ComponentKinds::Has("HalfJokerView"))
        ComponentKinds::Add<HalfJokerView>("HalfJokerView", [](HalfJokerView& view, TemplateFields& f) {
            view.BlackSuitSprite = f.Sprite("BlackSuitSprite");
            view.RedSuitSprite = f.Sprite("RedSuitSprite");
        });
}

} // namespace peaks
