/*
 * Creates the icons under a container and drives their whole flight from one shared tween. Play
 * lays out the timeline up front: each move, scaling and callback gets a delay worked out from the
 * icon's index. The callbacks hold references to the nodes and check them when they run, so an
 * icon destroyed early is skipped. Landed icons stay in the list at zero scale until Clear kills
 * the tween and destroys them.
 */
#include "ui/effects/loot_fly_effect.h"

#include "core/game.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

engine::Image* FlyingCoinView::GetImage() const {
    return GetNode()->GetComponentInChildren<engine::Image>(true);
}

engine::ParticleSystem* FlyingCoinView::Particles() const {
    return GetNode()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void FlyingCoinView::ShowImage() {
    if (auto* image = GetImage()) image->SetEnabled(true);
    if (auto* particles = Particles()) particles->GetNode()->SetActive(false);
}

void FlyingCoinView::ShowParticles(bool hide_image) {
    auto* particles = Particles();
    if (particles) {
        // One draw fills both ends of the range, so an icon's trail keeps one start frame while
        // different icons get different ones. It is set before Play so the first particles already
        // use it.
        const float frame = engine::Services::Random().Range(0.0f, 0.999f);
        particles->MutableSettings().sheet_start_frame = {frame, frame};
        particles->GetNode()->SetActive(true);
        particles->Play();
    }
    // The trail stands in for the picture; a view drawn without a trail keeps its picture, or
    // its coin would fly unseen.
    if (auto* image = GetImage()) image->SetEnabled(!(hide_image && particles));
}

LootFlyEffect::LootFlyEffect(const glm::vec3& start_point, const glm::vec3& end_point, engine::Node* coins_container)
    : LootFlyEffect(CoinPrefabName, start_point, end_point, coins_container) {}

LootFlyEffect::LootFlyEffect(std::string fly_prefab_name, const glm::vec3& start_point, const glm::vec3& end_point,
                             engine::Node* coins_container)
    : start_point_(start_point),
      end_point_(end_point),
      container_(coins_container),
      tween_(KivTween::Create()),
      fly_prefab_name_(std::move(fly_prefab_name)) {}

LootFlyEffect::~LootFlyEffect() {
    Clear();
}

void LootFlyEffect::Play(int count, float spread, Done on_complete, bool hide_loot_image) {
    hide_image_ = hide_loot_image;
    if (!tween_) tween_ = KivTween::Create();
    auto random = [spread] { return engine::Services::Random().Range(-spread, spread); };
    engine::Node* container = container_.Peek();

    // A second Play without Clear reuses the burst node: it is shown again, moved to the start
    // point and hidden after the appear time.
    if (!spawn_effect_) spawn_effect_ = ui_res::Instantiate(SpawnEffectPrefabName, container);
    if (auto* spawn = spawn_effect_.Peek()) {
        spawn->SetActive(true);
        SetWorldPlace(spawn, start_point_);
        tween_->DoAfter({this, &LootFlyEffect::HideSpawnEffect}, CoinAppearDuration);
    }

    // A count of 25 gives ten icons; zero or less gives none, yet the completion callback is still
    // scheduled below. An icon that can't be created leaves its place in the stagger empty.
    for (int i = 0; i < count && i < MaxFlyingCoins; ++i) {
        engine::Node* node = ui_res::Instantiate(fly_prefab_name_, container);
        if (!node) continue;
        auto* view = node->GetComponent<FlyingCoinView>();
        if (!view) view = node->AddComponent<FlyingCoinView>();
        views_.emplace_back(view);
        view->ShowImage();
        ui_res::ReplaceImages(node);

        // The views are moved through their place on the canvas, which lays them out every frame.
        const glm::vec3 hover = start_point_ + glm::vec3(random(), random(), 0.0f);
        engine::Ref<engine::Node> flying(node);
        tween_
            ->FromTo({this,
                      [flying](glm::vec3 at) {
                          if (auto* n = flying.Peek()) SetWorldPlace(n, at);
                      }},
                     start_point_, hover, CoinAppearDuration)
            ->SetEase(EaseType::CubeOut);
        tween_->ScaleFromTo(node, CoinAppearStartScale, 1.0f, CoinAppearDuration)->SetEase(EaseType::BackOut);

        // Icon 0 leaves at 0.5 seconds and icon 9 at 0.725, landing at 1.425, so even a full burst
        // is down before the report at 1.7.
        const float leave = CoinAppearDuration + CoinStagger * static_cast<float>(i);
        engine::Ref<FlyingCoinView> ref(view);
        tween_->DoAfter({this,
                         [this, ref] {
                             if (auto* v = ref.Peek()) v->ShowParticles(hide_image_);
                         }},
                        leave);
        const float rx = random();
        const float ry = random();
        // The control point of a quadratic Bezier curve: near the target in x and near the hover
        // point in y, so the icon first goes sideways, then turns towards the target. With no
        // spread, hover (0, 0) and end (4, 10) give mid (4, 0), and p = 0.5 lies at (3, 2.5). The
        // random offsets bend each path differently, but p = 1 is exactly the end point.
        const glm::vec3 mid{end_point_.x + rx, hover.y + ry, start_point_.z};
        tween_
            ->DoProgress({this,
                          [flying, hover, mid, end = end_point_](float p) {
                              const float q = 1.0f - p;
                              if (auto* n = flying.Peek())
                                  SetWorldPlace(n, hover * (q * q) + mid * (2.0f * p * q) + end * (p * p));
                          }},
                         CoinFlyDuration)
            ->SetDelay(leave)
            ->SetEase(EaseType::SineIn);
        tween_->ScaleFromTo(node, glm::vec2(1.0f), glm::vec2(EndScale), CoinFlyDuration)
            ->SetDelay(leave)
            ->SetEase(EaseType::SineIn);
        // Arrived: it vanishes into the target.
        tween_->DoAfter({this,
                         [flying] {
                             if (auto* n = flying.Peek()) n->SetLocalScale({0, 0, 0});
                         }},
                        leave + CoinFlyDuration);
    }
    tween_->DoAfter(std::move(on_complete), CompleteDelay);
}

void LootFlyEffect::OnFirstLanding(Done on_hit) {
    // The tween is missing after Clear. The delay is 0.5 + 0.7 = 1.2 seconds, the moment icon 0
    // lands.
    if (!tween_) tween_ = KivTween::Create();
    tween_->DoAfter(std::move(on_hit), FirstLandingDelay);
}

void LootFlyEffect::HideSpawnEffect() {
    if (auto* spawn = spawn_effect_.Peek()) spawn->SetActive(false);
}

void LootFlyEffect::Clear() {
    // The tween goes first, so none of its steps are left to move nodes that are being destroyed.
    // Clearing twice is harmless, and the destructor relies on that.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (auto* spawn = spawn_effect_.Peek()) spawn->Destroy();
    spawn_effect_.Reset();
    for (auto& view : views_)
        if (auto* v = view.Peek()) v->GetNode()->Destroy();
    views_.clear();
}

} // namespace peaks
