#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "worldmap/views/loc_rect.h"

namespace engine {
class Node;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class KivTween;
class LocView;
class LocViewsRenderWithCamera;
class LocWorldCamera;

// The measures of the cloud sprite: its whole rectangle and its dense middle, whose size is the
// grid step, one entry per cloud kind.
class CloudSettings {
public:
    void Init();
    float BiggestCloudSize = 0;
    std::string SpriteName;
    std::vector<LocRect> CloudsVisibleLocRects;
    std::vector<LocRect> CloudsFullLocRects;
};

// One cloud of the grid: without a scene object most of the time, shown over a view that is
// still loading, faded out once what lies under it is drawn.
class LocViewCloud : public engine::Object {
public:
    static constexpr const char* PrefabName = "LocViewCloud";
    static constexpr float BasicDisappearDuration = 0.4f;
    static constexpr float DisappearSpreadDuraion = 0.1f;

    ~LocViewCloud() override;
    void Init(glm::vec2 position, const LocRect& full_rect, int sorting_order);
    void AddToRender(engine::Node* parent, const std::string& sprite_name);
    void AddToParent(engine::Node* parent, const std::string& sprite_name);
    void Appear();
    void Disappear();
    void CompleteDisappear();
    void RemoveFromParent();
    void SetAlpha(float alpha);
    void SetReadyToDisappear() { ReadyToDisappear = true; }
    bool AddedToParent() const { return sprite_renderer_.Peek() != nullptr; }
    engine::SpriteRenderer* SpriteRenderer() const { return sprite_renderer_.Peek(); }
    glm::vec2 Position() const { return position_; }
    int SortingOrder() const { return sorting_order_; }
    // The error of a second fade-out is logged once a run; tests start over.
    static void ResetLoggedOnce();

    LocRect FullArea;
    bool Visible = false;
    bool ReadyToDisappear = false;
    bool IsDisappearing = false;
    bool Checked = false;

private:
    engine::Ref<engine::SpriteRenderer> sprite_renderer_;
    engine::Ref<engine::Node> object_;
    glm::vec2 position_{0};
    int sorting_order_ = 0;
    KivTween* tween_ = nullptr;
};

// The map world's cloud layer. A fixed grid of clouds lies over the whole field; after every
// redraw the clouds near the camera cover the views that are still loading and fade out once
// those views show, and the clouds of blocks the camera has left go back to the pool at once.
class LocClouds : public engine::Object {
public:
    static constexpr const char* PrefabName = "Clouds";
    static constexpr float Jitter = 0.1f;

    LocClouds();
    ~LocClouds() override;
    void Init(const LocRect& field_rect, LocViewsRenderWithCamera& render, LocWorldCamera& camera);
    void AddToParent(engine::Node* parent);
    void RemoveFromParent();
    void Redraw();
    void AddCloudsToView(LocView* view);
    void HideCloud(LocViewCloud* cloud);

    const std::vector<std::unique_ptr<LocViewCloud>>& Clouds() const { return clouds_; }
    const std::vector<LocViewCloud*>& CheckedClouds() const { return checked_clouds_; }
    const CloudSettings& CloudSetting() const { return cloud_setting_; }
    engine::Node* GameObject() const { return object_.Peek(); }

private:
    void CreateClouds(glm::vec2 start, glm::vec2 end);
    void OnChange() { Redraw(); }
    void OnLoad(LocView* view) { AddCloudsToView(view); }

    std::vector<std::unique_ptr<LocViewCloud>> clouds_;
    std::vector<LocViewCloud*> checked_clouds_;
    engine::Ref<engine::Node> object_;
    LocRect field_rect_;
    LocRect cloud_camera_rect_;
    LocViewsRenderWithCamera* render_ = nullptr;
    LocWorldCamera* camera_ = nullptr;
    CloudSettings cloud_setting_;
    bool listening_ = false;
};

} // namespace peaks
