#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "worldmap/views/loc_render_blocks.h"

namespace engine {
class Node;
}

namespace peaks {

class KivTween;
class LocView;
class LocWorldCamera;

// Decides which of the map's views hold resources and scene objects. It files the views in a
// grid of blocks and, whenever something changed (the camera moved, a load finished, a view
// moved), redraws once at the next frame: removals marked since the last redraw go first, then
// each block's views are brought up to date. Adding and removing views does not redraw by
// itself; the caller asks for it.
//
// While a screen arrives behind its switch effect the views come up paced: none in the frame the
// pacing begins, then views of ArrivalShowsPerFrame plain views' cost each frame (LocView's
// ShowCost), so that no frame builds the whole map. The pacing ends by itself once a redraw
// leaves nothing to show.
class LocViewsRender : public engine::Object {
public:
    static constexpr int ArrivalShowsPerFrame = 24;

    LocViewsRender();
    ~LocViewsRender() override;

    void Add(LocView* view);
    void Remove(LocView* view);
    void MarkChanged() { changed_ = true; }
    void AddToParent(engine::Node* parent);
    void RemoveFromParent(const std::vector<LocView*>& views);
    void ResetViews(const std::vector<LocView*>& views);
    void RemoveAll();
    void SubscribeViews(const std::vector<LocView*>& views);
    void StartAutoUpdating();
    void StopAutoUpdating();
    void Update();
    void Redraw();
    bool CheckAllViewsLoaded() const { return Blocks.CheckAllViewsLoaded(); }
    std::vector<LocView*> GetAllRenderedViews() const { return Blocks.GetAllRenderedViews(); }
    std::vector<LocView*> RenderingViews(int index) const;
    void OnViewLoadComplete(LocView* view);
    void OnViewPositionChange(LocView* view);

    void PaceShowing();
    // Paced, with views that are loaded and due to show still waiting for their frame.
    bool ShowingPending() const { return pacing_; }

    bool Changed() const { return changed_; }
    engine::Node* Parent() const { return parent_; }
    const std::vector<LocView*>& RemovingList() const { return removing_list_; }

    LocRenderBlocks Blocks;
    engine::Event<> OnChangeListeners;

protected:
    virtual void UpdateBlockView(int index);
    virtual void UpdateRenderView(LocView* view);
    void Subscribe(LocView* view);
    void Unsubscribe(LocView* view);
    // Shows the view unless the pacing has used this frame's shows; then it waits for the next.
    void ShowPaced(LocView* view);

    engine::Node* parent_ = nullptr;
    KivTween* timer_updating_ = nullptr;
    bool changed_ = false;
    std::vector<LocView*> removing_list_;

private:
    bool pacing_ = false;
    bool held_back_ = false;
    long long pacing_began_ = 0;
    long long shows_frame_ = 0;
    int shown_in_frame_ = 0;
};

// The render the map world owns: what is loaded, shown and hidden follows the camera's three
// rectangles. A view loads once it meets the preload rect, shows once it is loaded and meets the
// visible rect, and hides only when it leaves the preload rect, so small camera moves never make
// views flicker in and out.
class LocViewsRenderWithCamera : public LocViewsRender {
public:
    void RegisterCamera(LocWorldCamera* camera);
    void OnCameraChanged() { changed_ = true; }
    void UpdateViewState(LocView* view);
    LocWorldCamera* Camera() const { return camera_; }

    engine::Event<LocView*> OnViewLoadStartListeners;

protected:
    void UpdateBlockView(int index) override;
    void UpdateRenderView(LocView* view) override;

private:
    LocWorldCamera* camera_ = nullptr;
};

} // namespace peaks
