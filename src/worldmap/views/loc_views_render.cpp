#include "worldmap/views/loc_views_render.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

LocViewsRender::LocViewsRender() = default;

LocViewsRender::~LocViewsRender() {
    StopAutoUpdating();
}

// A view is filed under as many blocks as its area meets and may be added again later; it is
// heard once however often it is subscribed.
void LocViewsRender::Subscribe(LocView* view) {
    view->OnLoadCompleteListeners.RemoveAll(this);
    view->OnLoadCompleteListeners.Add(this, &LocViewsRender::OnViewLoadComplete);
}

void LocViewsRender::Unsubscribe(LocView* view) {
    view->OnLoadCompleteListeners.RemoveAll(this);
}

void LocViewsRender::Add(LocView* view) {
    if (!view) {
        engine::log::Error("LocViewsRender.Add view == null");
        return;
    }
    Subscribe(view);
    Blocks.AddView(view);
    std::erase(removing_list_, view);
}

void LocViewsRender::Remove(LocView* view) {
    if (!view) {
        engine::log::Error("LocViewsRender.Remove view == null");
        return;
    }
    removing_list_.push_back(view);
}

void LocViewsRender::AddToParent(engine::Node* parent) {
    parent_ = parent;
    for (LocView* view : GetAllRenderedViews()) Subscribe(view);
    changed_ = false;
    Redraw();
}

void LocViewsRender::RemoveFromParent(const std::vector<LocView*>& views) {
    pacing_ = false;
    for (LocView* view : views) {
        if (view->Showing()) view->Hide();
        Unsubscribe(view);
    }
}

void LocViewsRender::ResetViews(const std::vector<LocView*>& views) {
    RemoveAll();
    SubscribeViews(views);
    Blocks.ClearViews();
    Blocks.AddViews(views);
}

void LocViewsRender::RemoveAll() {
    for (LocView* view : GetAllRenderedViews()) {
        if (view->Showing()) view->Hide();
        Unsubscribe(view);
    }
}

void LocViewsRender::SubscribeViews(const std::vector<LocView*>& views) {
    for (LocView* view : views) Subscribe(view);
}

void LocViewsRender::StartAutoUpdating() {
    if (timer_updating_) return;
    timer_updating_ = KivTween::Create();
    timer_updating_->DoFunc(engine::Callback<void()>(this, [this] { Update(); }), -1);
}

void LocViewsRender::StopAutoUpdating() {
    // Without the frames' redraws the views held back would wait for ever.
    pacing_ = false;
    if (!timer_updating_) return;
    timer_updating_->Kill();
    timer_updating_ = nullptr;
}

void LocViewsRender::Update() {
    if (!changed_) return;
    changed_ = false;
    Redraw();
}

void LocViewsRender::PaceShowing() {
    pacing_ = true;
    pacing_began_ = engine::FrameTime::FrameCount();
    shows_frame_ = pacing_began_;
    shown_in_frame_ = 0;
}

void LocViewsRender::ShowPaced(LocView* view) {
    if (pacing_) {
        const long long frame = engine::FrameTime::FrameCount();
        if (frame != shows_frame_) {
            shows_frame_ = frame;
            shown_in_frame_ = 0;
        }
        // The frame the pacing began builds none; each later one builds its share, at least
        // one view however costly.
        const int cost = view->ShowCost();
        if (frame == pacing_began_ || (shown_in_frame_ > 0 && shown_in_frame_ + cost > ArrivalShowsPerFrame)) {
            held_back_ = true;
            return;
        }
        shown_in_frame_ += cost;
    }
    view->Show(parent_);
}

void LocViewsRender::Redraw() {
    held_back_ = false;
    // A removal may hide a view whose listeners mark more removals; take the list as it stands.
    auto removing = std::move(removing_list_);
    removing_list_.clear();
    for (LocView* view : removing) {
        Unsubscribe(view);
        Blocks.RemoveView(view);
        if (view->Showing()) view->Hide();
    }
    for (size_t i = 0; i < Blocks.Count(); ++i) UpdateBlockView(static_cast<int>(i));
    if (pacing_) {
        // What was held back shows at the next frames' redraws; once nothing is, the pacing ends.
        if (held_back_) changed_ = true;
        pacing_ = held_back_;
    }
    OnChangeListeners.Invoke();
}

void LocViewsRender::UpdateBlockView(int index) {
    for (LocView* view : RenderingViews(index)) UpdateRenderView(view);
}

void LocViewsRender::UpdateRenderView(LocView* view) {
    if (view->Showing()) return;
    if (view->Loaded()) {
        ShowPaced(view);
    } else if (!view->Loading()) {
        view->SetLoading(true);
        view->LoadResources();
    }
}

std::vector<LocView*> LocViewsRender::RenderingViews(int index) const {
    std::vector<LocView*> out;
    const auto& block = Blocks.ViewsByBlocks[static_cast<size_t>(index)];
    out.reserve(block.Size());
    for (const auto& [id, view] : block) out.push_back(view);
    return out;
}

void LocViewsRender::OnViewLoadComplete(LocView*) {
    changed_ = true;
}

void LocViewsRender::OnViewPositionChange(LocView* view) {
    const LocRect& area = view->Area();
    auto& blocks = view->Blocks();
    for (auto it = blocks.begin(); it != blocks.end();) {
        auto index = static_cast<size_t>(*it);
        if (!Blocks.RenderBlocks[index].Intersects(area)) {
            Blocks.ViewsByBlocks[index].Erase(view->Id());
            it = blocks.erase(it);
        } else {
            ++it;
        }
    }
    for (size_t i = 0; i < Blocks.Count(); ++i) {
        if (!Blocks.RenderBlocks[i].Intersects(area)) continue;
        if (std::find(blocks.begin(), blocks.end(), static_cast<int>(i)) != blocks.end()) continue;
        Blocks.ViewsByBlocks[i].Set(view->Id(), view);
        blocks.push_back(static_cast<int>(i));
    }
    changed_ = true;
}

void LocViewsRenderWithCamera::RegisterCamera(LocWorldCamera* camera) {
    camera_ = camera;
    camera_->OnChangeListeners.Add(this, &LocViewsRenderWithCamera::OnCameraChanged);
}

void LocViewsRenderWithCamera::UpdateBlockView(int index) {
    auto i = static_cast<size_t>(index);
    bool meets = camera_->IntersectsPreload(Blocks.RenderBlocks[i]);
    if (meets) {
        Blocks.BlocksShow[i] = true;
    } else if (Blocks.BlocksShow[i]) {
        // Once more after the block left the preload rect: hides what went with it.
        Blocks.BlocksShow[i] = false;
    } else {
        return;
    }
    const auto& block = Blocks.ViewsByBlocks[i];
    if (block.Size() == 0) return;
    // Blocks are large, so most views of a visited block lie far from the camera, hold nothing
    // and were told nothing: for them nothing can change, since the viewport and visible rects lie
    // inside the preload one. The others are visited from a copy, as showing a view may refile views.
    std::vector<LocView*> visiting;
    for (const auto& [id, view] : block) {
        if (view->Showing() || view->Loading() || view->IsInPreload() || view->IsInViewport() || view->ShowAlways() ||
            camera_->IntersectsPreload(view->Area())) {
            visiting.push_back(view);
        }
    }
    for (LocView* view : visiting) {
        UpdateViewState(view);
        UpdateRenderView(view);
    }
}

void LocViewsRenderWithCamera::UpdateViewState(LocView* view) {
    const LocRect& area = view->Area();
    bool in_viewport = camera_->IntersectsViewport(area);
    if (!in_viewport && view->IsInViewport()) {
        view->ExitViewport();
    } else if (in_viewport && !view->IsInViewport()) {
        view->EnterViewport();
    }
    bool in_preload = camera_->IntersectsPreload(area);
    if (!in_preload && view->IsInPreload()) {
        view->ExitPreload();
    } else if (in_preload && !view->IsInPreload()) {
        view->EnterPreload();
    }
}

void LocViewsRenderWithCamera::UpdateRenderView(LocView* view) {
    const LocRect& area = view->Area();
    if (view->Showing()) {
        if (!view->ShowAlways() && !camera_->IntersectsPreload(area)) view->Hide();
        return;
    }
    if (view->Loaded()) {
        if (view->ShowAlways() || camera_->IntersectsVisible(area)) ShowPaced(view);
        return;
    }
    if (view->Loading()) return;
    if (!view->ShowAlways() && !camera_->IntersectsPreload(area)) return;
    view->SetLoading(true);
    view->LoadResources();
    OnViewLoadStartListeners.Invoke(view);
}

} // namespace peaks
