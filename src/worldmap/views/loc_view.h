#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "worldmap/views/loc_rect.h"
#include "worldmap/views/loc_view_type.h"

namespace engine {
class Node;
}

namespace peaks {

class LocAudio;
class LocTouch;
class LocViewCloud;
class LocViewsDict;
class ResFile;
class ResLoader;
struct LocViewJson;

// Everything drawn on a map that is not a walking character or a cloud: a rectangle on the
// world plane with an id, a kind and a drawing order, read from the map's views file. The
// dictionary owns every view for the life of its map; the render decides from the camera when a
// view loads its resources, shows (takes a scene object under the map's root) and hides (hands
// the object back to the pool). Each kind says in AddToParent and RemoveFromParent what it draws.
class LocView : public engine::Object {
public:
    // The engine layer that texture and template views put their objects on.
    static constexpr const char* LayerName = "LocView";

    LocView();
    ~LocView() override;

    virtual bool Loaded() const;
    virtual void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order);
    virtual void SetPosition(const glm::vec3& position);
    virtual const std::vector<std::string>& GetIdsToLoad();
    virtual void EnterPreload();
    virtual void ExitPreload();
    virtual void EnterViewport();
    virtual void ExitViewport();
    virtual void SetSortingOrder(int order);
    virtual void ResetParent(engine::Node* parent);
    virtual void SetFile();
    virtual void AddToParent(engine::Node* parent) = 0;
    virtual void RemoveFromParent() = 0;
    virtual glm::vec2 GetCameraPosition() const;
    virtual engine::Node* GetSceneObject() const;
    // What showing the view costs, in plain views: the render's arrival pacing counts by it.
    virtual int ShowCost() const { return 1; }

    // Places the view relative to its parent view, once (see ParentId).
    void RecalcArea(const LocViewsDict& views);
    void RecalcArea(const LocView& parent);

    void Load();
    void LoadResources();
    void LoadComplete();
    void StopLoading();
    void ClearIdsToLoad() { ids_to_load_.clear(); }

    void Show(engine::Node* parent);
    void Hide();

    void SetType(LocViewType type) { type_ = type; }
    void InvokeOnPositionChange() { OnPositionChangeListeners.Invoke(this); }

    const std::string& Id() const { return id_; }
    const std::string& ParentId() const { return parent_id_; }
    int SortingOrder() const { return sorting_order_; }
    LocViewType Type() const { return type_; }
    LocRect& Area() { return area_; }
    const LocRect& Area() const { return area_; }
    bool Flip() const { return flip_; }
    bool Pers() const { return pers_; }
    bool IsInViewport() const { return is_in_viewport_; }
    bool IsInPreload() const { return is_in_preload_; }
    bool Showing() const { return showing_; }
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }
    bool ShowAlways() const { return show_always_; }
    const glm::vec3& Position() const { return position_; }
    std::vector<int>& Blocks() { return blocks_; }
    std::vector<LocViewCloud*>& Clouds() { return clouds_; }
    ResFile* File() const { return res_file_.get(); }
    LocTouch* Touch() const { return loc_touch_; }
    LocAudio& Audio() { return *loc_audio_; }

    engine::Event<LocView*> OnLoadCompleteListeners;
    engine::Event<LocView*> OnPositionChangeListeners;
    engine::Event<> OnHideListeners;
    engine::Event<> OnShowListeners;
    engine::Event<> OnEnterViewportListeners;
    engine::Event<> OnExitViewportListeners;

protected:
    // The file that holds the catalogue asset of that id (or of id + "_bundle"); none when the
    // catalogue has neither.
    void SetFileOf(const std::string& asset_id);

    std::string id_;
    std::string parent_id_;
    int sorting_order_ = 0;
    LocViewType type_ = LocViewType::None;
    LocRect area_;
    bool flip_ = false;
    bool is_in_viewport_ = false;
    bool is_in_preload_ = false;
    bool showing_ = false;
    bool loading_ = false;
    bool pers_ = false;
    bool show_always_ = false;
    std::vector<int> blocks_;
    std::vector<LocViewCloud*> clouds_;
    glm::vec3 position_{0, 0, 0};
    std::vector<std::string> ids_to_load_;
    ResLoader* loader_ = nullptr;
    std::shared_ptr<ResFile> res_file_;
    LocTouch* loc_touch_ = nullptr;
    std::unique_ptr<LocAudio> loc_audio_;
};

} // namespace peaks
