/*
 * Holds the state and life cycle that the map's view kinds share. Init copies the model, and
 * RecalcArea then turns coordinates relative to a parent into absolute ones. Load runs a loader
 * over the ids the kind reports, and LoadComplete or StopLoading gives that loader up. Show and
 * Hide attach and detach the drawn object through the kind's own overrides and raise their events
 * last.
 */
#include "worldmap/views/loc_view.h"

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_file.h"
#include "content/resources/res_loader.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_views_dict.h"

namespace peaks {

LocView::LocView() = default;

LocView::~LocView() {
    if (loader_) loader_->Kill();
}

bool LocView::Loaded() const {
    if (res_file_) return res_file_->Loaded();
    // The cast is needed because a kind may build its id list on the first call, as LocViewAnim
    // does.
    return Res::Loaded(const_cast<LocView*>(this)->GetIdsToLoad(), false);
}

void LocView::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    id_ = model.Id;
    parent_id_ = model.Parent;
    area_ = LocRect(model.X, model.Y, model.Width, model.Height);
    flip_ = model.Flip;
    position_ = {model.X, model.Y, model.Z};
    sorting_order_ = sorting_order;
    loc_touch_ = loc_touch;
    pers_ = model.Pers;
    loc_audio_ = std::make_unique<LocAudio>();
}

void LocView::SetPosition(const glm::vec3& position) {
    position_ = position;
    area_.SetX(position.x);
    area_.SetY(position.y);
}

const std::vector<std::string>& LocView::GetIdsToLoad() {
    static const std::vector<std::string> none;
    return none;
}

void LocView::EnterPreload() {
    is_in_preload_ = true;
}
void LocView::ExitPreload() {
    is_in_preload_ = false;
}

void LocView::EnterViewport() {
    is_in_viewport_ = true;
    // The viewport implies preload, but leaving the viewport does not undo it; ExitPreload does
    // that.
    is_in_preload_ = true;
    OnEnterViewportListeners.Invoke();
}

void LocView::ExitViewport() {
    is_in_viewport_ = false;
    OnExitViewportListeners.Invoke();
}

void LocView::SetSortingOrder(int order) {
    sorting_order_ = order;
}
void LocView::ResetParent(engine::Node*) {}

void LocView::SetFile() {
    SetFileOf(id_);
}

void LocView::SetFileOf(const std::string& asset_id) {
    auto asset = Res::Assets().Find(asset_id);
    res_file_ = asset ? asset->File() : nullptr;
}

glm::vec2 LocView::GetCameraPosition() const {
    // The position is the left top corner, so this is the middle: (10, 50) with a size of 20 by 30
    // gives (20, 35).
    return {position_.x + area_.Width() / 2, position_.y - area_.Height() / 2};
}

engine::Node* LocView::GetSceneObject() const {
    return nullptr;
}

void LocView::RecalcArea(const LocViewsDict& views) {
    // An empty parent id means the coordinates are already absolute, so repeated calls add
    // nothing.
    if (parent_id_.empty()) return;
    if (LocView* parent = views.Find(parent_id_)) {
        // The parent is resolved first: with a grandparent at x 100 and a parent at 20, a view at
        // 5 ends at 125.
        parent->RecalcArea(views);
        RecalcArea(*parent);
    }
    // Cleared even when the parent is not found; the view's own coordinates then count as
    // absolute.
    parent_id_.clear();
}

void LocView::RecalcArea(const LocView& parent) {
    float left = parent.Area().Min.x;
    float top = parent.Area().Max.y;
    area_.SetX(area_.X() + left);
    area_.SetY(area_.Y() + top);
    position_.x += left;
    position_.y += top;
    parent_id_.clear();
}

void LocView::Load() {
    loading_ = true;
    LoadResources();
}

void LocView::LoadResources() {
    if (loader_) loader_->Kill();
    loader_ = ResLoader::Create();
    loader_->Add(GetIdsToLoad());
    loader_->Load({this, &LocView::LoadComplete}, nullptr);
}

void LocView::LoadComplete() {
    loading_ = false;
    if (loader_) {
        // The loader may still be inside its own completion; it goes back to the pool once.
        ResLoader* loader = loader_;
        loader_ = nullptr;
        loader->Kill();
    }
    // Raised last, when the flag and the loader are already cleared, so a listener sees a finished
    // load.
    OnLoadCompleteListeners.Invoke(this);
}

// Gives up the loader as LoadComplete does, but raises no event.
void LocView::StopLoading() {
    loading_ = false;
    if (loader_) {
        ResLoader* loader = loader_;
        loader_ = nullptr;
        loader->Kill();
    }
}

void LocView::Show(engine::Node* parent) {
    showing_ = true;
    AddToParent(parent);
    // Looked up on the first show, and again on later ones for as long as no file was found.
    if (!res_file_) SetFile();
    OnShowListeners.Invoke();
}

void LocView::Hide() {
    showing_ = false;
    RemoveFromParent();
    OnHideListeners.Invoke();
}

} // namespace peaks
