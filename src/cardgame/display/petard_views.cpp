/*
 * Shows two special cards, a petard with task bubbles and a bank of clouds, from dealing to their
 * exit. The update effects find a card's view by id and hand it the step with a callback, which
 * the view stores, empties and then calls once the animation has run. Dealing builds the child
 * nodes from prefabs, so it has to come before the task effects, which look up bubbles in
 * TaskViews. The cloud's fireworks run on their own tween, apart from its fade. At the end,
 * template readers are registered that fill the prefab lists, timings and sprite sets.
 */
#include "cardgame/display/petard_views.h"

#include <stdexcept>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/card_data.h"
#include "cardgame/logic/petard_cards.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"

namespace peaks {

namespace {
constexpr int32_t kFirstRank = 2; // Two is the first rank picture
constexpr int32_t kMinTasks = 2;  // the body for n tasks is entry n - 2
constexpr float kFlyHeight = 15.0f;
constexpr const char* kFireworksStartSound = "sc_fireworks_start";
constexpr const char* kFireworksBoomSound = "sc_fireworks_boom";

// Where the cloud's fireworks go off, in world units around the middle of the field.
constexpr float kBoomMinX = -4.0f, kBoomMaxX = 4.0f;
constexpr float kBoomMinY = -1.5f, kBoomMaxY = 2.5f;
constexpr float kBoomMinZ = 0.5f, kBoomMaxZ = 3.0f;
constexpr float kBoomMinStep = 0.1f, kBoomMaxStep = 0.2f;
constexpr float kFireworksLifetime = 3.0f;

float Cosmetic(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

void Trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}
} // namespace

// ---- sprite sets ----

engine::SpritePtr PetardSpriteSet::GetSprite(CardRank rank) const {
    if (rank == CardRank::Unknown || rank == CardRank::Default) return nullptr;
    // The subtraction is done in signed 64 bits, so a rank below Two gives a negative index that
    // the check catches. Value 2 gives entry 0 and value 5 gives entry 3.
    const int64_t index = static_cast<int64_t>(rank) - kFirstRank;
    if (index < 0 || index >= static_cast<int64_t>(Sprites.size()))
        throw std::out_of_range("Unknown card rank (Parameter 'rank')");
    return Sprites[static_cast<size_t>(index)];
}

engine::SpritePtr PetardSpriteSet::GetSprite(bool is_black) const {
    const size_t index = is_black ? 1 : 0;
    return index < Sprites.size() ? Sprites[index] : nullptr;
}

engine::SpritePtr PetardSpriteSet::GetSprite(CardSuit suit) const {
    if (suit == CardSuit::Unknown) return nullptr;
    const int64_t index = static_cast<int64_t>(suit) - 1;
    if (index < 0 || index >= static_cast<int64_t>(Sprites.size())) throw std::out_of_range("suit");
    return Sprites[static_cast<size_t>(index)];
}

const PetardSpriteSet& PetardSpriteSetsContainer::GetSpriteSet(PetardSpriteSetType type) const {
    switch (type) {
        case PetardSpriteSetType::Color: return Color;
        case PetardSpriteSetType::Suit: return Suit;
        case PetardSpriteSetType::Rank: return Rank;
    }
    throw std::invalid_argument("Has no such type of spriteset");
}

// ---- task bubble ----

void PetardTaskView::Init(const PetardTask& task) {
    Animator = GetNode()->GetComponent<engine::Animator>();
    if (!SpriteSets) SpriteSets = GetNode()->GetComponentInParent<PetardSpriteSetsContainer>();
    if (engine::Node* bubble = GetNode()->Find("Task")) {
        Interactive = bubble->GetComponent<InteractiveObject>();
        SpriteRenderer = bubble->GetComponent<engine::SpriteRenderer>();
    }
    if (Interactive) {
        // Removing first keeps one subscription when Init runs again on the same bubble, so one
        // tap fires one trigger.
        Interactive->OnClickListeners.Remove(this, &PetardTaskView::OnClick);
        Interactive->OnClickListeners.Add(this, &PetardTaskView::OnClick);
    }
    if (!SpriteRenderer || !SpriteSets) return;
    engine::SpritePtr sprite;
    // CheckOnlyColor is tested first, because such a task is shown by colour whatever its rank
    // holds. After that, an Unknown rank means the suit is shown, and any other rank is shown
    // itself: value 7 takes entry 5 of the Rank set.
    if (task.CheckOnlyColor) {
        sprite = SpriteSets->GetSpriteSet(PetardSpriteSetType::Color).GetSprite(CardSuitExtension::IsBlack(task.Suit));
    } else if (task.Rank == CardRank::Unknown) {
        sprite = SpriteSets->GetSpriteSet(PetardSpriteSetType::Suit).GetSprite(task.Suit);
    } else {
        sprite = SpriteSets->GetSpriteSet(PetardSpriteSetType::Rank).GetSprite(task.Rank);
    }
    SpriteRenderer->SetSprite(std::move(sprite));
}

void PetardTaskView::OnClick() {
    Trigger(Animator, TapTrigger);
}

// Fires the trigger and schedules two steps on the bubble's own tween: by default the node goes
// off at 0.5 s and the callback runs at 0.6 s. StartPetardDelay has to be the longer one if the
// caller is to find the bubble gone. A new call replaces a callback that is still waiting.
void PetardTaskView::PlayTaskDisappearEffect(engine::Callback<void()> on_complete) {
    Trigger(Animator, DestroyTrigger);
    on_disappear_ = std::move(on_complete);
    if (own_tween_) own_tween_->Kill();
    own_tween_ = KivTween::Create(KivTweenGroup::Default);
    own_tween_->Reset(nullptr);
    own_tween_->DoAfter({this, &PetardTaskView::Deactivate}, TaskDisappearDelay);
    own_tween_->DoAfter({this, &PetardTaskView::CallDisappearComplete}, StartPetardDelay);
}

void PetardTaskView::Deactivate() {
    GetNode()->SetActive(false);
}

// The callback is moved to a local and the member emptied before the call, so the callback may
// start another disappearance without having its new callback wiped afterwards.
void PetardTaskView::CallDisappearComplete() {
    auto callback = std::move(on_disappear_);
    on_disappear_ = nullptr;
    if (callback) callback();
}

void PetardTaskView::PlayTaskResetEffect() {
    GetNode()->SetActive(true);
    Trigger(Animator, ResetTrigger);
}

void PetardTaskView::OnDestroy() {
    if (own_tween_) own_tween_->Kill();
    own_tween_ = nullptr;
    View::OnDestroy();
}

// ---- petard ----

void PetardCardView::Construct() {
    CardView::Construct();
    engine::Node* node = GetNode();
    PetardTransform = node->Find("Petard");
    Tasks = node->Find("Petard/Tasks");
    Wick = node->Find("Petard/Wick");
    if (engine::Node* fire = node->Find("Petard/Wick/Fire")) Fire = fire->GetComponent<engine::ParticleSystem>();
    if (engine::Node* explode = node->Find("Petard/Explode")) Explode = explode->GetComponent<engine::ParticleSystem>();
}

void PetardCardView::PlayDealingAnim() {
    // ShowTasksView destroys the old bubbles, so the pointers to them are dropped first.
    TaskViews.clear();
    if (Wick) Wick->SetActive(true);
    ShowTasksView();
    GetNode()->SetActive(true);
    if (Fire) Fire->Play();
}

// Rebuilds the body and its bubbles from the card's tasks. With no Tasks node, or a card of
// another type, it stops after hiding the shadow and leaves the old body.
void PetardCardView::ShowTasksView() {
    HideShadow();
    Card* card = GetCard();
    auto* petard = dynamic_cast<PetardCard*>(card);
    if (!Tasks || !petard) return;
    while (Tasks->ChildCount() > 0) Tasks->Child(Tasks->ChildCount() - 1)->Destroy();
    const auto n = static_cast<int32_t>(petard->Tasks.size());
    // The same entry picks the prefab and the body position: 3 tasks give entry 1 in both lists. A
    // count under 2 or past the end of a list gives no body, or leaves the position as it is.
    const int32_t entry = n - kMinTasks;
    BodyView = nullptr;
    if (entry >= 0 && entry < static_cast<int32_t>(TasksPrefabs.size()))
        BodyView = Res::Prefabs().Instantiate(TasksPrefabs[static_cast<size_t>(entry)], Tasks);
    if (BodyView) {
        if (engine::Node* body = BodyView->Find("Body")) {
            for (size_t i = 0; i < body->ChildCount() && i < petard->Tasks.size(); ++i) {
                engine::Node* slot = body->Child(i)->Find("PetardTaskView");
                auto* view = slot ? slot->GetComponent<PetardTaskView>() : nullptr;
                if (!view) continue;
                view->SpriteSets = GetNode()->GetComponent<PetardSpriteSetsContainer>();
                view->Init(petard->Tasks[i]);
                // A task already executed still gets its bubble, only hidden, so
                // PlayTaskResetEffect can show it again.
                slot->SetActive(!petard->Tasks[i].IsExecuted);
                // The key is the task's position in petard->Tasks, while the effects look it up by
                // task.Id, so the two have to agree.
                TaskViews[static_cast<int32_t>(i)] = view;
            }
        }
    }
    // Gathered after the new body is in place so that its sprites are included; PlayFallingAnim
    // fades this same list. Full alpha undoes an earlier fade.
    SpriteRenderers = GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (engine::SpriteRenderer* sprite : SpriteRenderers) SetSpriteAlpha(sprite, 1.0f);
    if (PetardTransform && entry >= 0 && entry < static_cast<int32_t>(PetardBodyPositions.size())) {
        const glm::vec2 p = PetardBodyPositions[static_cast<size_t>(entry)];
        PetardTransform->SetLocalPosition({p.x, p.y, 0.0f});
    }
}

void PetardCardView::PlayTaskDisappearEffect(const PetardTask& task, engine::Callback<void()> on_complete) {
    auto found = TaskViews.find(task.Id);
    // With no bubble to play, the callback runs at once, so a caller that waits for it still goes
    // on.
    if (found == TaskViews.end()) {
        if (on_complete) on_complete();
        return;
    }
    found->second->PlayTaskDisappearEffect(std::move(on_complete));
}

void PetardCardView::PlayTaskResetEffect(const PetardTask& task) {
    auto found = TaskViews.find(task.Id);
    if (found != TaskViews.end()) found->second->PlayTaskResetEffect();
}

// The exit takes two tweens: PrepareToFly squashes and stretches, FlyAndExplode lifts the petard,
// and OnPetardMoveFinish then calls back. TaskViews is emptied now, so a later task effect finds
// no bubble.
void PetardCardView::PlayDisappearEffect(engine::Callback<void()> callback) {
    callback_ = std::move(callback);
    if (Fire) Fire->Stop();
    if (Wick) Wick->SetActive(false);
    if (Explode) Explode->Play();
    TaskViews.clear();
    PrepareToFly();
}

void PetardCardView::PrepareToFly() {
    engine::Node* node = GetNode();
    const glm::vec3 s = node->LocalScale();
    const glm::vec3 p = node->LocalPosition();
    const float c = Compression;
    Tween()->Reset({this, &PetardCardView::FlyAndExplode});
    Tween()
        ->ScaleFromTo(node, glm::vec2(s), glm::vec2(s.x * (1 + c), s.y * (1 - c)), CompressionDuration)
        ->SetEase(CompressionEasing);
    Tween()->MoveFromTo3(node, p, {p.x, p.y * ShiftTransform, p.z}, CompressionDuration)->SetEase(CompressionEasing);
    Tween()
        ->ScaleFromTo(node, glm::vec2(s.x * (1 + c), s.y * (1 - c)), glm::vec2(s.x * (1 - c), s.y * (1 + c)),
                      DecompressionDuration)
        ->SetEase(DecompressionEasing)
        ->SetDelay(CompressionDuration);
    Tween()
        ->MoveFromTo3(node, {p.x, p.y * ShiftTransform, p.z}, {p.x, p.y * (ShiftTransform + 1), p.z},
                      DecompressionDuration)
        ->SetEase(DecompressionEasing)
        ->SetDelay(CompressionDuration);
}

void PetardCardView::FlyAndExplode() {
    PlaySound(kFireworksStartSound);
    engine::Node* node = GetNode();
    const glm::vec3 p = node->LocalPosition();
    Tween()->Reset({this, &PetardCardView::OnPetardMoveFinish});
    Tween()->MoveFromTo3(node, p, {p.x, kFlyHeight, p.z}, FlyDuration)->SetEase(FlyEasing);
    Tween()->ScaleTo(node, FlyingPetardScale, FlyDuration - DecreaseDelay)->SetDelay(DecreaseDelay);
}

void PetardCardView::OnPetardMoveFinish() {
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

void PetardCardView::PlayFallingAnim() {
    // Nodes of child animators are switched off, but the view's own node is left out, since
    // turning it off would hide the card before the fade.
    for (engine::Animator* animator : GetNode()->GetComponentsInChildren<engine::Animator>(true))
        if (animator->GetNode() != GetNode()) animator->GetNode()->SetActive(false);
    if (Wick) Wick->SetActive(false);
    Tween()->Reset(nullptr);
    Tween()->DoProgress({GetNode(),
                         [this](float p) {
                             for (engine::SpriteRenderer* sprite : SpriteRenderers) SetSpriteAlpha(sprite, 1.0f - p);
                         }},
                        FadeOnExitDuration);
}

// A waiting callback is dropped without being called. The bubble and renderer pointers are cleared
// before BodyView is destroyed, since they point into it.
void PetardCardView::Clear() {
    CardView::Clear();
    callback_ = nullptr;
    TaskViews.clear();
    SpriteRenderers.clear();
    if (BodyView) BodyView->Destroy();
    BodyView = nullptr;
}

// ---- petard effect ----

void PetardCardUpdateEffect::StartTaskDisappear(Card* card, const PetardTask& task,
                                                engine::Callback<void()> on_complete) {
    // The effect completes at once while the bubble still plays; on_complete comes later, from the
    // view.
    View = GetFieldView()->Views()->Get<PetardCardView>(card->Id);
    View->PlayTaskDisappearEffect(task, std::move(on_complete));
    Complete();
}

void PetardCardUpdateEffect::StartTasksAppear(Card* petard_card, const PetardTask& task) {
    View = GetFieldView()->Views()->Get<PetardCardView>(petard_card->Id);
    View->PlayTaskResetEffect(task);
    Complete();
}

void PetardCardUpdateEffect::StartDisappear(Card* card, engine::Callback<void()> callback) {
    View = GetFieldView()->Views()->Get<PetardCardView>(card->Id);
    View->PlayDisappearEffect(std::move(callback));
    Complete();
}

void PetardCardUpdateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

// ---- cloud ----

std::vector<glm::vec3> CloudCardView::PiecePositions(float a, float b) {
    std::vector<glm::vec3> positions;
    // The cast drops the fraction of the scale: 1.9 gives one row, and anything under 1 gives
    // none. For a = 2 and b = 2 the pieces lie at x -0.825 and 0.825 and y 1.25 and -1.25, centred
    // on the view.
    const int rows = static_cast<int>(b) * RowsPerCard;
    const int columns = static_cast<int>(a) * ColumnsPerCard;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            positions.emplace_back(CardWidth / 2 - CardWidth * a / 2 + CardWidth * static_cast<float>(j),
                                   CardHeight * b / 2 - CardHeight / 2 - CardHeight * static_cast<float>(i), 0.0f);
    return positions;
}

void CloudCardView::Construct() {
    CardView::Construct();
    Clouds = GetNode()->Find("Clouds");
}

void CloudCardView::SetCloudsAlpha(float alpha) {
    if (!Clouds) return;
    for (engine::SpriteRenderer* sprite : Clouds->GetComponentsInChildren<engine::SpriteRenderer>(true))
        SetSpriteAlpha(sprite, alpha);
}

void CloudCardView::PlayDealingAnim() {
    HideShadow();
    if (!Clouds) return;
    while (Clouds->ChildCount() > 0) Clouds->Child(Clouds->ChildCount() - 1)->Destroy();
    const glm::vec3 scale = GetNode()->LocalScale();
    const float a = scale.x, b = scale.y;
    Size = {CardWidth * a, CardHeight * b};
    // The inverse cancels the node's own scale, so puffs keep their size and sit at unscaled
    // distances: 2 gives 0.5. A zero scale gives 0 instead of a division by zero.
    Clouds->SetLocalScale({a != 0 ? 1 / a : 0, b != 0 ? 1 / b : 0, 1});
    for (const glm::vec3& p : PiecePositions(a, b)) {
        if (CloudPrefabs.empty()) break;
        const auto pick =
            static_cast<size_t>(engine::Services::Random().Range(0, static_cast<int32_t>(CloudPrefabs.size())));
        if (engine::Node* piece = Res::Prefabs().Instantiate(CloudPrefabs[pick], Clouds)) piece->SetLocalPosition(p);
    }
    // Alpha goes to 0 before the node is turned on, so the puffs do not flash at full strength
    // before the fade-in.
    SetCloudsAlpha(0.0f);
    GetNode()->SetActive(true);
    Tween()->Reset(nullptr);
    Tween()->FromTo({GetNode(), [this](float v) { SetCloudsAlpha(v); }}, 0.0f, 1.0f, DealFadeDuration);
}

// Runs two tweens side by side. The view's own fades the puffs and ends in OnHidden, which calls
// back; FireworksTween starts the booms and ends in DropFireworks. The callback therefore comes
// after HideCloudsDuration, without waiting for the fireworks.
void CloudCardView::PlayDisappearEffect(engine::Callback<void()> on_complete) {
    on_hidden_ = std::move(on_complete);
    DropFireworks();
    FireworksTween = KivTween::Create(KivTweenGroup::Default);
    FireworksTween->Reset({this, &CloudCardView::DropFireworks});
    // Booms hang on the field's node when there is one, so switching off the cloud's node in
    // OnHidden does not hide them.
    engine::Node* parent = GetFieldView() ? GetFieldView()->GetNode() : GetNode()->Parent();
    float delay = 0.0f;
    for (size_t k = 0; k < FireworksPrefabs.size(); ++k) {
        engine::Node* boom = Res::Prefabs().Instantiate(FireworksPrefabs[k], parent);
        if (!boom) continue;
        boom->SetWorldPosition(
            {Cosmetic(kBoomMinX, kBoomMaxX), Cosmetic(kBoomMinY, kBoomMaxY), Cosmetic(kBoomMinZ, kBoomMaxZ)});
        fireworks_.emplace_back(boom);
        auto* particles = boom->GetComponent<engine::ParticleSystem>();
        if (particles) particles->Stop();
        FireworksTween->DoAfter({boom,
                                 [this, particles]() {
                                     if (particles) particles->Play();
                                     PlaySound(kFireworksBoomSound);
                                 }},
                                delay);
        delay += Cosmetic(kBoomMinStep, kBoomMaxStep);
    }
    // An empty step that stretches the tween past the last boom. With three prefabs the delay has
    // grown to between 0.3 and 0.6 s, so the booms are removed between 3.3 and 3.6 s.
    FireworksTween->DoAfter(nullptr, delay + kFireworksLifetime);
    Tween()->Reset({this, &CloudCardView::OnHidden});
    Tween()->FromTo({GetNode(), [this](float v) { SetCloudsAlpha(v); }}, 1.0f, 0.0f, HideCloudsDuration);
}

void CloudCardView::OnHidden() {
    GetNode()->SetActive(false);
    if (Clouds)
        while (Clouds->ChildCount() > 0) Clouds->Child(Clouds->ChildCount() - 1)->Destroy();
    auto callback = std::move(on_hidden_);
    on_hidden_ = nullptr;
    if (callback) callback();
}

// The fireworks go off over the whole field; they are taken away once their show is over, or
// when the cloud's view goes.
void CloudCardView::DropFireworks() {
    for (engine::Ref<engine::Node>& boom : fireworks_)
        if (boom) boom->Destroy();
    fireworks_.clear();
    if (FireworksTween) {
        // The member is emptied before Kill, so a call that leads back here finds no tween to kill
        // a second time.
        KivTween* tween = FireworksTween;
        FireworksTween = nullptr;
        tween->Kill();
    }
}

void CloudCardView::PlayFallingAnim() {
    Tween()->Reset(nullptr);
    Tween()->FromTo({GetNode(), [this](float v) { SetCloudsAlpha(v); }}, 1.0f, 0.0f, HideCloudsDuration);
}

// Drops a waiting callback uncalled. Fireworks are left to run out on the field; their tween or
// OnDestroy removes them.
void CloudCardView::Clear() {
    CardView::Clear();
    on_hidden_ = nullptr;
}

void CloudCardView::OnDestroy() {
    DropFireworks();
    CardView::OnDestroy();
}

void CloudCardUpdateEffect::Disappear(Card* card, engine::Callback<void()> callback) {
    callback_ = std::move(callback);
    View = GetFieldView()->Views()->Get<CloudCardView>(card->Id);
    View->PlayDisappearEffect({this, &CloudCardUpdateEffect::OnCloudsHidden});
}

void CloudCardUpdateEffect::OnCloudsHidden() {
    // Taken out before Complete so that a Clear, which empties callback_, cannot lose it. The
    // effect has completed by the time the callback runs.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    Complete();
    if (callback) callback();
}

void CloudCardUpdateEffect::Clear() {
    View = nullptr;
    callback_ = nullptr;
    Effect::Clear();
}

} // namespace peaks

#include "engine/assets/template.h"

namespace peaks {

namespace {
using engine::TemplateFields;

// A list of template references: [{"Prefab": {"$template": id}}, ...].
std::vector<std::string> ReadPrefabs(TemplateFields& f, const char* name) {
    std::vector<std::string> ids;
    f.Records(name, [&ids](TemplateFields& r) {
        // An entry without Prefab is skipped and later ones move up. In TasksPrefabs the position
        // stands for the task count, so a gap would shift the bodies after it.
        if (auto found = r.TemplateField("Prefab")) ids.push_back(found->Id());
    });
    return ids;
}

void ReadSet(TemplateFields& f, const char* name, PetardSpriteSet& set) {
    set.Sprites.clear();
    // GetSprite relies on one picture per record in template order: red then black, and ranks from
    // Two.
    f.Records(name, [&set](TemplateFields& r) { set.Sprites.push_back(r.Sprite("Sprite")); });
}

EaseType Ease(TemplateFields& f, const char* name, EaseType fallback) {
    // The number is cast straight to EaseType, so renumbering the enum changes what templates
    // mean.
    return static_cast<EaseType>(f.Int(name, static_cast<int>(fallback)));
}
} // namespace

void RegisterPetardViewKinds() {
    using engine::ComponentKinds;
    if (!ComponentKinds::Has("PetardCardView"))
        ComponentKinds::Add<PetardCardView>("PetardCardView", [](PetardCardView& v, TemplateFields& f) {
            v.TasksPrefabs = ReadPrefabs(f, "TasksPrefabs");
            // The present value is the fallback, so a field absent from the template keeps the
            // default from the class.
            v.Compression = f.Float("Compression", v.Compression);
            v.ShiftTransform = f.Float("ShiftTransform", v.ShiftTransform);
            v.CompressionDuration = f.Float("CompressionDuration", v.CompressionDuration);
            v.DecompressionDuration = f.Float("DecompressionDuration", v.DecompressionDuration);
            v.FlyDuration = f.Float("FlyDuration", v.FlyDuration);
            v.DecreaseDelay = f.Float("DecreaseDelay", v.DecreaseDelay);
            v.FlyingPetardScale = f.Float("FlyingPetardScale", v.FlyingPetardScale);
            v.CompressionEasing = Ease(f, "CompressionEasing", v.CompressionEasing);
            v.DecompressionEasing = Ease(f, "DecompressionEasing", v.DecompressionEasing);
            v.FlyEasing = Ease(f, "FlyEasing", v.FlyEasing);
            v.PetardBodyPositions = f.Vec2List("PetardBodyPositions");
        });
    if (!ComponentKinds::Has("PetardSpriteSetsContainer"))
        ComponentKinds::Add<PetardSpriteSetsContainer>("PetardSpriteSetsContainer",
                                                       [](PetardSpriteSetsContainer& c, TemplateFields& f) {
                                                           ReadSet(f, "Color", c.Color);
                                                           ReadSet(f, "Suit", c.Suit);
                                                           ReadSet(f, "Rank", c.Rank);
                                                       });
    if (!ComponentKinds::Has("PetardTaskView"))
        ComponentKinds::Add<PetardTaskView>("PetardTaskView", [](PetardTaskView& v, TemplateFields& f) {
            v.TaskDisappearDelay = f.Float("TaskDisappearDelay", v.TaskDisappearDelay);
            v.StartPetardDelay = f.Float("StartPetardDelay", v.StartPetardDelay);
        });
    if (!ComponentKinds::Has("CloudCardView"))
        ComponentKinds::Add<CloudCardView>("CloudCardView", [](CloudCardView& v, TemplateFields& f) {
            v.CloudPrefabs = ReadPrefabs(f, "CloudPrefabs");
            v.FireworksPrefabs = ReadPrefabs(f, "FireworksPrefabs");
            v.HideCloudsDuration = f.Float("HideCloudsDuration", v.HideCloudsDuration);
        });
}

} // namespace peaks
