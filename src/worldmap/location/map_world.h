#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "worldmap/views/loc_rect.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class LocClouds;
class LocDrag;
class LocTouch;
class LocView;
class LocViewsDict;
class LocViewsRenderWithCamera;
class LocWorldCamera;
class KivTween;
class LocZoom;
class MapLevelMarkerView;
class WorldFieldSizeSettings;
class WorldSettings;

// The scrollable world of one map location. It owns what makes the map on screen: every view
// read from the world's files, the block render that decides which of them are shown, the
// camera, the clouds and the drag, zoom and touch input. It is set up once from the world
// settings and then shown, started, stopped and hidden with its location; the location, the
// scripted scenes, the characters, bubbles, icons and markers reach the views, the render set
// and the camera through it.
class MapWorld : public engine::Object {
public:
    // The template of the world's scene object; it carries the orthographic map camera.
    static constexpr const char* PrefabName = "LocViewMap";

    MapWorld();
    ~MapWorld() override;

    // Parses the text and sets the world up; does nothing once the world is set up.
    void Init(const std::string& settings_text);
    void InitViews(const WorldSettings& settings);
    // Forgets the views, the settings and the camera's set-up, so that the next Init builds
    // another world; only while the world is hidden.
    void Clear();
    void SetFieldSizeSettings(const WorldFieldSizeSettings& settings);

    // The next Show brings the views up over the following frames (see LocViewsRender); Arriving
    // holds until every view due to show is in the scene.
    void PaceArrival();
    bool Arriving() const;
    void Show(engine::Node* parent);
    void Hide();
    void Start() { EnableInput(); }
    void Stop();
    void EnableInput();
    void DisableInput();
    void SetInputLockByActs(bool value);
    void ResetInputLocks();

    LocView* FindView(const std::string& id) const;
    std::vector<LocView*> FindViews(const std::vector<std::string>& ids) const;
    std::vector<LocView*> AllViews() const;
    template <class T>
    std::vector<T*> AllViews() const {
        std::vector<T*> found;
        for (LocView* view : AllViews())
            if (auto* kind = dynamic_cast<T*>(view)) found.push_back(kind);
        return found;
    }
    std::vector<MapLevelMarkerView*> AllMarkerViews() const;
    std::vector<LocView*> AllAddedViews() const;
    std::vector<std::string> GetViewsToShow() const;
    std::vector<LocView*> GetRenderingViews() const;
    std::vector<std::string> GetRenderingViewsIds() const;
    std::vector<std::string> GetIdsToLoad() const;
    std::vector<std::string> GetViewsAroundPoint(glm::vec2 position) const;

    void AddToRender(const std::string& id);
    void RemoveFromRender(const std::string& id);
    void ResetRenderedViews(const std::vector<std::string>& ids);
    void ResetRenderedViews();
    void ResetRender();
    void Redraw();
    void MarkChanged();
    void ReinitRenderList() { MarkChanged(); }
    bool CheckAllViewsLoaded() const;

    void SetCameraPosition(glm::vec2 position);
    void SetCameraToView(const LocView* view);
    void SetCameraToView(const std::string& id);
    void SetBounds(float bounds_y);

    engine::Node* GameObject() const;
    LocViewsDict& Views() { return *views_; }
    const LocViewsDict& Views() const { return *views_; }
    LocViewsRenderWithCamera& Render() { return *render_; }
    LocWorldCamera& Camera() { return *camera_; }
    const LocWorldCamera& Camera() const { return *camera_; }
    LocDrag& Drag() { return *drag_; }
    LocZoom& Zoom() { return *zoom_; }
    LocTouch& Touch() { return *touch_; }
    LocClouds& Clouds() { return *clouds_; }
    const LocRect& FieldRect() const { return field_rect_; }
    bool Inited() const { return inited_; }
    // Null until the world is set up.
    const WorldSettings* Settings() const { return settings_.get(); }

private:
    void Init(const WorldSettings& settings);
    // Each frame while shown: the camera and the flicks take a resized window's shape.
    void FollowScreen();

    std::unique_ptr<LocViewsDict> views_;
    std::unique_ptr<LocViewsRenderWithCamera> render_;
    std::unique_ptr<LocWorldCamera> camera_;
    std::unique_ptr<LocDrag> drag_;
    std::unique_ptr<LocZoom> zoom_;
    std::unique_ptr<LocTouch> touch_;
    std::unique_ptr<LocClouds> clouds_;
    LocRect field_rect_;
    bool inited_ = false;
    std::unique_ptr<WorldSettings> settings_;
    engine::Ref<engine::Node> game_object_;
    KivTween* screen_follow_ = nullptr;
};

} // namespace peaks
