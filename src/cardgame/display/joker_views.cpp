#include "cardgame/display/joker_views.h"

#include <stdexcept>

#include "cardgame/display/board_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
engine::SpriteRenderer* SpriteAt(engine::Node* root, const char* name) {
    engine::Node* node = root->Find(name);
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// The flight into the hand: scale pops in, squashes once on landing; the card turns twice about
// its up axis while it rocks about z.
constexpr float kPopDuration = 0.175f;
constexpr float kSquashAt = 0.56f;
constexpr float kSquashDuration = 0.07f;
constexpr float kFlyDuration = 0.56f;
constexpr float kArcLift = 2.0f;
constexpr float kArcToward = -2.0f;
constexpr float kStartTilt = 30.0f;
} // namespace

// ---- the joker's card ----

void JokerCardView::Swapper::SetProgress(float progress) const {
    CardView::SetSpriteAlpha(Old, 1.0f - progress);
    CardView::SetSpriteAlpha(New, progress);
    if (Old) Old->GetNode()->SetActive(progress < 1.0f);
}

void JokerCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    FaceSwapper = {SpriteAt(node, "OldFace"), CardFace};
    BackSwapper = {SpriteAt(node, "OldBack"), CardBack};
    RankSwapper = {SpriteAt(node, "OldRank"), CardRankSprite};
    SuitSwapper = {SpriteAt(node, "OldSuit"), CardSuitSprite};
    SetTextureSwapProgress(1.0f);
}

void JokerCardView::Clear() {
    CardView::Clear();
    SetTextureSwapProgress(1.0f);
}

void JokerCardView::UpdateView() {
    UpdateInput();
    UpdateShadow();
}

void JokerCardView::SetTransparency(float a) {
    CardView::SetTransparency(a);
    // The replaced card's look keeps its share of the dissolve.
    for (const Swapper* s : {&FaceSwapper, &BackSwapper, &RankSwapper, &SuitSwapper}) {
        SetSpriteAlpha(s->Old, a * (1.0f - progress_));
        SetSpriteAlpha(s->New, a * progress_);
    }
}

void JokerCardView::SetRankSprite(engine::SpritePtr sprite) {
    if (RankSwapper.Old) RankSwapper.Old->SetSprite(std::move(sprite));
}

void JokerCardView::SetSuitSprite(engine::SpritePtr sprite) {
    if (SuitSwapper.Old) SuitSwapper.Old->SetSprite(std::move(sprite));
}

void JokerCardView::SetTextureSwapProgress(float progress) {
    progress_ = progress;
    for (const Swapper* s : {&FaceSwapper, &BackSwapper, &RankSwapper, &SuitSwapper}) s->SetProgress(progress);
}

void JokerCardView::PlayTextureSwapEffect(engine::Callback<void()> on_complete) {
    Card* card = GetCard();
    const bool open = card && card->IsOpen();
    Tween()->Reset(std::move(on_complete));
    // Only the side that shows dissolves; the other side takes the joker's look at once.
    const Swapper* still[] = {&BackSwapper, nullptr, nullptr};
    const Swapper* moving[] = {&FaceSwapper, &RankSwapper, &SuitSwapper};
    if (!open) {
        still[0] = &FaceSwapper;
        still[1] = &RankSwapper;
        still[2] = &SuitSwapper;
        moving[0] = &BackSwapper;
        moving[1] = nullptr;
        moving[2] = nullptr;
    }
    for (const Swapper* s : still)
        if (s) s->SetProgress(1.0f);
    Tween()->DoProgress({GetNode(),
                         [this, moving](float p) {
                             progress_ = p;
                             for (const Swapper* s : moving)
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

void HalfJokerView::UpdateRankSprite() {
    Card* card = GetCard();
    if (!card || card->Suit == CardSuit::Unknown) throw std::logic_error("Wrong half-joker suit");
    if (CardRankSprite)
        CardRankSprite->SetSprite(CardSuitExtension::IsBlack(card->Suit) ? BlackSuitSprite : RedSuitSprite);
}

// ---- the effect ----

float JokerCreateEffect::CalculateCreateFromCardDelay(int32_t order) {
    return static_cast<float>(order) * CreateDelay + StartFromCardDelay;
}

void JokerCreateEffect::Start(Card* joker) {
    PlaySound(Sound);
    View = GetFieldView()->Views()->Create<JokerCardView>(joker);
    View->UpdateView();
    View->MoveToSortingLayer(FieldViews::InterfaceLayer);
    View->MoveToDepth(CardView::EffectsDepth);
    engine::Node* node = View->GetNode();
    node->SetLocalPosition(StartPos);
    node->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    node->SetLocalRotation(table_math::Euler(0, 180, kStartTilt));

    BoardView* board = GetFieldView()->GetBoardView();
    const glm::vec3 start = node->WorldPosition();
    const glm::vec3 hand = board && board->HandTransform ? board->HandTransform->WorldPosition() : start;
    const glm::vec3 arc(0.0f, kArcLift, kArcToward);

    KivTween* t = Tween();
    t->Reset({this, &JokerCreateEffect::SetPositionInHandAndComplete});
    y_ = 0.0f;
    z_ = 0.0f;
    t->ScaleFromTo(node, glm::vec2(0.0f), glm::vec2(1.0f), kPopDuration)->SetEase(EaseType::SineIn);
    t->ScaleFromTo(node, glm::vec2(1.0f), glm::vec2(1.1f, 0.9f), kSquashDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kSquashAt)
        ->SetRepeat(2, RepeatType::Yoyo);
    t->MoveBezierGlobal(node, start, start + arc, hand + arc, hand, kFlyDuration)->SetEase(EaseType::SineIn);
    auto set_y = engine::Callback<void(float)>(node, [this](float v) { y_ = v; });
    auto set_z = engine::Callback<void(float)>(node, [this](float v) { z_ = v; });
    struct Step {
        bool y;
        float from, to, duration, delay;
    };
    const Step steps[] = {
        {true, -180, 0, 0.14f, 0},     {false, kStartTilt, -15, 0.14f, 0}, {true, 0, 180, 0.21f, 0.14f},
        {false, -15, 0, 0.21f, 0.14f}, {true, 180, 360, 0.21f, 0.35f},     {false, 0, 5, 0.21f, 0.35f},
        {false, 5, 0, 0.07f, 0.56f},
    };
    for (const Step& s : steps) t->FromTo(s.y ? set_y : set_z, s.from, s.to, s.duration)->SetDelay(s.delay);
    t->DoFunc({node, [this]() { WriteRotation(); }}, FlyDuration);
}

void JokerCreateEffect::WriteRotation() {
    if (View) View->GetNode()->SetLocalRotation(table_math::Euler(0, y_, z_));
}

void JokerCreateEffect::SetPositionInHandAndComplete() {
    View->MoveToSortingLayer(FieldViews::DefaultLayer);
    View->SetPositionInHand();
    View->MoveToOwnDepth();
    Complete();
}

void JokerCreateEffect::StartFromBasicCard(Card* joker, Card* old_card, int32_t order) {
    View = GetFieldView()->Views()->Create<JokerCardView>(joker);
    FieldViews* views = GetFieldView()->Views();
    if (views->Has(old_card->Id)) {
        auto* old_view = views->Get<CardView>(old_card->Id);
        View->SetRankSprite(old_view->GetCurrentRankSprite());
        View->SetSuitSprite(old_view->GetCurrentSuitSprite());
    }
    View->SetTextureSwapProgress(0.0f);
    View->SetPositionOnBoard();
    View->UpdateView();
    Tween()->Reset(nullptr);
    Tween()->DoAfter({this,
                      [this]() {
                          View->PlayTextureSwapEffect({this, &JokerCreateEffect::Complete});
                      }},
                     CalculateCreateFromCardDelay(order));
}

void JokerCreateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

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
