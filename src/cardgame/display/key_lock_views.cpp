/*
 * Plays the opening of a lock by its key and keeps the two card views ready for it.
 * LockCardEffect::Start finds both views and passes UnlockPadlock to the key's flight as its
 * completion, so the lock's fall begins only once the key's tween has ended. The fall and fade
 * then run on the effect's tween, whose own completion ends the effect. The effect holds both view
 * pointers from Start until its Clear, which kills the views.
 */
#include "cardgame/display/key_lock_views.h"

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/card.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kFadeShare = 0.2f;   // of the flight: the key card fades
constexpr float kShrinkShare = 0.5f; // of the flight: the key card's face shrinks away
// Offsets that bend the key's path: the first two along the target's own right and up axes, the
// last along world z. For an unrotated target at the origin the two inner control points are (4,
// -4, -2) and (2, 0, -2).
constexpr float kArcOut = 4.0f;
constexpr float kArcSide = 2.0f;
constexpr float kArcToward = -2.0f;

engine::Animator* AnimatorAt(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponent<engine::Animator>() : nullptr;
}

engine::SpriteRenderer* SpriteAt(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Group g shows picture g modulo the number of pictures.
engine::SpritePtr ByGroup(const std::vector<engine::SpritePtr>& pictures, int32_t group) {
    // An empty list has to leave here, as the modulo below would divide by zero.
    if (pictures.empty()) return nullptr;
    const auto count = static_cast<int32_t>(pictures.size());
    // In C++ the remainder takes the sign of the dividend, so count is added before the second
    // modulo. With 4 pictures, group 5 gives 1, and group -1 gives -1, then 3.
    return pictures[static_cast<size_t>(((group % count) + count) % count)];
}
} // namespace

// ---- key ----

void KeyCardView::Construct() {
    CardView::Construct();
    if (engine::SpriteRenderer* face = SpriteAt(GetNode(), "CardFace")) CardFace = face;
    // Read after the face is settled, so the colour comes from the child found above when there is
    // one.
    if (CardFace) StartColor = CardFace->GetColor();
    Key = GetNode()->Find("Key");
    Animator = AnimatorAt(GetNode(), "Key");
}

void KeyCardView::UpdateView() {
    UpdateInput();
    UpdateSuitSprite();
    UpdateShadow();
}

// The group's picture goes onto the flying key itself, not onto the card's suit sprite as the lock
// view does.
void KeyCardView::UpdateSuitSprite() {
    if (!Key || !GetCard()) return;
    if (auto* sprite = Key->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(ByGroup(Suits, GetCard()->Group));
}

// Lays three tracks over one flight. At a duration of 0.6 the card has faded by 0.12, its face has
// shrunk away by 0.3, and the key arrives at 0.6. Without a key or a target just the fade and
// shrink are laid, so the completion doesn't wait for the full duration.
void KeyCardView::PlayFlyAnim(engine::Node* target, float duration, engine::Callback<void()> on_complete) {
    MoveToDepth(EffectsDepth);
    KivTween* t = Tween();
    t->Reset(std::move(on_complete));
    t->FromTo({GetNode(), [this](float a) { SetTransparency(a); }}, 1.0f, 0.0f, kFadeShare * duration);
    if (CardFace) t->ScaleFromTo(CardFace->GetNode(), glm::vec2(1.0f), glm::vec2(0.0f), kShrinkShare * duration);
    if (!Key || !target) return;
    // The key itself stays opaque while its card fades: it is drawn outside the card's fade.
    const glm::vec3 p = Key->WorldPosition();
    const glm::vec3 q = target->WorldPosition();
    const glm::vec3 right = target->TransformDirection({1, 0, 0});
    const glm::vec3 up = target->TransformDirection({0, 1, 0});
    const glm::vec3 toward(0, 0, kArcToward);
    t->MoveBezierGlobal(Key, p, q + kArcOut * (right - up) + toward, q + kArcSide * right + toward, q, duration)
        ->SetEase(EaseType::SineIn);
    // Key and target hang under different cards, so both ends of the turn are taken in world
    // space.
    t->RotateFromToGlobal(Key, Key->WorldRotation(), target->WorldRotation(), duration)->SetEase(EaseType::SineInOut);
    t->DoAfter({GetNode(), [this]() { Key->SetActive(false); }}, duration);
}

// Undoes what PlayFlyAnim leaves behind: a key that was moved, turned and switched off, and a face
// scaled to nothing. Without this the next use of the view would show neither.
void KeyCardView::Clear() {
    CardView::Clear();
    if (Key) {
        Key->SetLocalPosition(glm::vec3(0));
        // glm::quat takes w first, so this is the identity rotation.
        Key->SetLocalRotation(glm::quat(1, 0, 0, 0));
        Key->SetActive(true);
    }
    if (CardFace) CardFace->GetNode()->SetLocalScale(glm::vec3(1));
}

// ---- lock ----

void LockCardView::Construct() {
    CardView::Construct();
    if (engine::SpriteRenderer* face = SpriteAt(GetNode(), "CardFace")) CardFace = face;
    Animator = AnimatorAt(GetNode(), "LockContainer/Lock");
    LockNode = GetNode()->Find("LockContainer/Lock");
    KeyTarget = GetNode()->Find("KeyTarget");
    if (CardFace) StartColor = CardFace->GetColor();
}

// Every refresh also sends the padlock its Reset trigger, so don't refresh the view while the
// padlock is opening.
void LockCardView::UpdateView() {
    UpdateInput();
    ResetAnim();
    UpdateShadow();
    UpdateSuitSprite();
}

void LockCardView::UpdateSuitSprite() {
    // Same index rule as the key, so a key and a lock of one group match as long as both templates
    // list their pictures in the same order and number.
    if (CardSuitSprite && GetCard()) CardSuitSprite->SetSprite(ByGroup(Suits, GetCard()->Group));
}

void LockCardView::PlayUnlockAnim() {
    if (Animator) Animator->SetTrigger(UnlockTrigger);
    // No completion here: the face shrinks on the view's tween, while LockCardEffect times the end
    // of the opening with its own tracks.
    Tween()->Reset(nullptr);
    if (CardFace) Tween()->ScaleFromTo(CardFace->GetNode(), glm::vec2(1.0f), glm::vec2(0.0f), FaceShrinkDuration);
}

void LockCardView::ResetAnim() {
    if (Animator) Animator->SetTrigger(ResetTrigger);
}

void LockCardView::Clear() {
    CardView::Clear();
    if (CardFace) CardFace->GetNode()->SetLocalScale(glm::vec3(1));
}

// ---- the unlocking ----

void LockCardEffect::Start(Card* key, Card* lock_card, int32_t coins_for_key, int32_t coins_for_lock) {
    PlaySound(Sound);
    FieldViews* views = GetFieldView()->Views();
    // Both cards must already have views of these types, since they are used straight away.
    KeyView = views->Get<KeyCardView>(key->Id);
    LockView = views->Get<LockCardView>(lock_card->Id);
    KeyView->DisableInput();
    LockView->DisableInput();
    // Kept in a field because UnlockPadlock is called back without arguments once the key has
    // landed. The key's own coins pop up at once, at the end of this method.
    coins_for_lock_ = coins_for_lock;
    Tween()->Reset(nullptr);
    KeyView->PlayFlyAnim(LockView->KeyTarget ? LockView->KeyTarget : LockView->GetNode(), KeyFlyDuration,
                         {this, &LockCardEffect::UnlockPadlock});
    ShowCoinsAwardEffect(KeyView, coins_for_key);
}

// Runs when the key has landed. The fade takes the first 0.1434, the fall waits 0.5736 and then
// lasts 0.4, so the effect ends about 0.97 after landing.
void LockCardEffect::UnlockPadlock() {
    LockView->MoveToDepth(CardView::EffectsDepth);
    Tween()->Reset({this, &LockCardEffect::ResetLockAndComplete});
    engine::Node* node = LockView->GetNode();
    const glm::vec3 p = node->LocalPosition();
    Tween()
        ->MoveFromTo3(node, p, p + glm::vec3(0, -LockFallDistance, 0), LockFallDuration)
        ->SetDelay(LockFallDelay)
        ->SetEase(EaseType::SineIn);
    Tween()->FromTo({node, [this](float a) { LockView->SetTransparency(a); }}, 1.0f, 0.0f, LockFadeDuration);
    LockView->PlayUnlockAnim();
    // The coins pop up where the lock was, before the lock card is gone from the logic.
    CardView* lock_view = LockView;
    // A listener may end this effect, and Clear nulls LockView and zeroes the coins. Hence the
    // local copy of the view and the IsDead test before the coins are shown.
    OnLockOpenListeners.Invoke();
    if (!IsDead()) ShowCoinsAwardEffect(lock_view, coins_for_lock_);
}

void LockCardEffect::ResetLockAndComplete() {
    if (LockView) LockView->ResetAnim();
    Complete();
}

// Drops the listeners too, so whoever wants to hear of the opening must subscribe again for each
// use.
void LockCardEffect::Clear() {
    if (KeyView) KeyView->Kill();
    if (LockView) LockView->Kill();
    KeyView = nullptr;
    LockView = nullptr;
    coins_for_lock_ = 0;
    OnLockOpenListeners.Clear();
    Effect::Clear();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

namespace {
// The order of the template's records becomes the index that ByGroup picks by, so reordering them
// changes which group gets which picture.
std::vector<engine::SpritePtr> ReadPictures(engine::TemplateFields& f) {
    std::vector<engine::SpritePtr> pictures;
    f.Records("Suits", [&pictures](engine::TemplateFields& r) { pictures.push_back(r.Sprite("Sprite")); });
    return pictures;
}
} // namespace

void RegisterKeyLockViewKinds() {
    using engine::ComponentKinds;
    using engine::TemplateFields;
    // The Has tests let this be called repeatedly without adding a kind twice.
    if (!ComponentKinds::Has("KeyCardView"))
        ComponentKinds::Add<KeyCardView>("KeyCardView",
                                         [](KeyCardView& view, TemplateFields& f) { view.Suits = ReadPictures(f); });
    if (!ComponentKinds::Has("LockCardView"))
        ComponentKinds::Add<LockCardView>("LockCardView",
                                          [](LockCardView& view, TemplateFields& f) { view.Suits = ReadPictures(f); });
}

} // namespace peaks
