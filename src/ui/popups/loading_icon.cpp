/*
 * Shows a spinning icon over a wait. Show starts a delay and, when needed, a load of the icon's
 * own resources; the end of either leads to TryShowReally, which goes on only when neither is
 * pending. The view is then created or reused, faded in and kept turning until HideAndKill or
 * Kill. The delay, the fade-in with its turn and the fade-out share tween_, so each phase resets
 * it before adding its own steps. Kill restores the defaults, and LoadingIconImage then returns
 * itself to the pool that CreateImage takes from.
 */
#include "ui/popups/loading_icon.h"

#include <glm/gtc/quaternion.hpp>

#include "content/resources/res.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/pool.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
UiPool<LoadingIconImage>& ImagePool() {
    static UiPool<LoadingIconImage> pool;
    return pool;
}
} // namespace

LoadingIcon::~LoadingIcon() {
    // The tween's callbacks point at this object, so the tween must not outlive it.
    if (tween_) tween_->Kill();
}

LoadingIconImage* LoadingIcon::CreateImage() {
    return ImagePool().Take();
}
size_t LoadingIconImage::PoolSize() {
    return ImagePool().Idle();
}

LoadingIcon* LoadingIcon::SetSize(float size) {
    size_ = size;
    return this;
}

LoadingIcon* LoadingIcon::SetLayer(int layer) {
    layer_ = layer;
    return this;
}

std::vector<std::string> LoadingIcon::Ids() const {
    return {prefab_name_, Texture};
}

bool LoadingIcon::Visible() const {
    auto* node = game_object_.Peek();
    return node && node->ActiveSelf();
}

LoadingIcon* LoadingIcon::Show(engine::Node* parent, glm::vec2 local_position, float delay) {
    parent_ = parent;
    position_ = local_position;
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter({this, &LoadingIcon::OnWaitComplete}, delay);
    const auto ids = Ids();
    if (Res::Loaded(ids, false)) {
        // Resources already in do not skip the delay: while its tween is active, TryShowReally
        // returns, and OnWaitComplete tries again.
        OnLoadComplete();
    } else {
        StopLoading();
        loader_ = ResLoader::Create();
        loader_->Add(ids);
        loader_->Load({this, &LoadingIcon::OnLoadComplete}, nullptr);
    }
    return this;
}

void LoadingIcon::OnWaitComplete() {
    // Reset before the try, so that TryShowReally does not take the finished delay for one still
    // running.
    tween_ = KivTween::Reset(tween_, nullptr);
    TryShowReally();
}

void LoadingIcon::OnLoadComplete() {
    StopLoading();
    TryShowReally();
}

void LoadingIcon::StopLoading() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
}

// Shows once both the delay and the loading are over, whichever ends later.
void LoadingIcon::TryShowReally() {
    // With a delay of 0.25 s and a load of 0.4 s, the call at 0.25 stops on loader_ and the one at
    // 0.4 goes through. The last test keeps the icon hidden when the load ended without its
    // resources.
    if (loader_ || (tween_ && tween_->Active()) || !Res::Loaded(Ids(), false)) return;
    if (!game_object_) {
        CreateGameObject();
    } else {
        if (auto* parent = parent_.Peek()) game_object_->SetParent(parent, false);
        game_object_->SetActive(true);
    }
    if (game_object_) Appear();
}

void LoadingIcon::CreateGameObject() {
    engine::Node* node = ui_res::Instantiate(prefab_name_, parent_.Peek());
    if (node) node->SetName("LoadingIcon");
    game_object_ = node;
}

void LoadingIcon::Appear() {
    engine::Node* node = game_object_.Get();
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position_);
    }
    node->SetLocalPosition({position_.x, position_.y, 0.0f});
    node->SetLayer(layer_);
    ApplySize(size_);
    // Set before the fade starts, so a reused view does not flash at the alpha of its last use.
    SetAlpha(0.0f);
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, 1.0f, AppearDuration);
    // The turn runs beside the fade on the same tween. A v of 0.25 gives -90 degrees, and -360
    // looks the same as 0, so the loop has no visible seam.
    tween_
        ->FromTo({this,
                  [this](float v) {
                      if (auto* n = game_object_.Peek()) n->SetLocalEuler({0, 0, -360.0f * v});
                  }},
                 0.0f, 1.0f, TurnDuration)
        ->SetRepeat(-1, RepeatType::Loop);
}

void LoadingIcon::SetAlpha(float alpha) {
    alpha_ = alpha;
    ApplyAlpha(alpha);
}

void LoadingIcon::HideAndKill() {
    auto* node = game_object_.Peek();
    // An icon still waiting or loading has nothing to fade, so it ends at once.
    if (!node || !node->ActiveSelf()) {
        Kill();
        return;
    }
    // The reset also drops the turn and any unfinished fade-in. Fading from alpha_ avoids a jump
    // when the icon is hidden halfway in, and Kill is virtual, so the derived version runs at the
    // end.
    tween_ = KivTween::Reset(tween_, {this, &LoadingIcon::Kill});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, alpha_, 0.0f, DisappearDuration);
}

void LoadingIcon::Kill() {
    StopLoading();
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    parent_.Reset();
    layer_ = 0;
    size_ = SizeDefault;
    if (auto* node = game_object_.Peek()) {
        node->SetActive(false);
        // The view is kept for the next use, so it leaves the caller's parent and does not depend
        // on that node's lifetime.
        if (auto* canvas = Game::Interfaces().CanvasNode()) node->SetParent(canvas, false);
    }
}

void LoadingIconImage::CreateGameObject() {
    LoadingIcon::CreateGameObject();
    auto* node = game_object_.Peek();
    image_ = node ? node->GetComponent<engine::Image>() : nullptr;
    if (auto* image = image_.Peek()) image->SetSprite(ui_res::FindSprite(Texture));
}

void LoadingIconImage::Kill() {
    LoadingIcon::Kill();
    // Last, once the base has cleared the state, because the next CreateImage may hand this object
    // out again.
    ImagePool().Push(this);
}

void LoadingIconImage::ApplyAlpha(float alpha) {
    if (auto* image = image_.Peek()) image->SetColor(image->GetColor().WithAlpha(alpha));
}

void LoadingIconImage::ApplySize(float size) {
    auto* image = image_.Peek();
    if (!image) return;
    image->GetNode()->SetLocalScale({1, 1, 1});
    if (auto* rect = image->GetNode()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({size, size});
}

} // namespace peaks
