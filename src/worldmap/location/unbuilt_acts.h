#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace peaks {

class KivTween;
class MapWorld;
class ResLoader;

// UNBUILT: ActJson, ActsFactory.Create and the act kinds Queue, Together, Load, MoveTo,
// AddToRender, RemoveFromRender, Redraw, ViewAlphaEffect and PlayAnim of the scripted flow. The
// view modifies build their scenes as these records; until the act engine is in, ActPlayer plays
// exactly those kinds on the map world, with the engine's timings (a camera flight of 1 s, a
// fade of 0.75 s).
namespace unbuilt::worldmap {

struct ActJson {
    std::string Type;
    float TimeScale = 1;
    std::string View;
    std::vector<std::string> Views;
    std::string Id;
    std::string Value;
    glm::vec3 CameraOffset{0};
    float CameraZoom = 0;
    std::vector<ActJson> Children;
};

class ActPlayer : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    ActPlayer(const ActJson& json, MapWorld& world);
    ~ActPlayer() override;

    // Calls on_complete once, maybe before returning.
    void Start(Action on_complete);
    // Ends without the completion; running children, tweens and loads stop.
    void Stop();
    bool Playing() const { return playing_; }
    const ActJson& Json() const { return json_; }

private:
    void Complete();
    void StartNextChild();
    void OnChildComplete();
    void OnTogetherChildComplete();
    void OnLoaded();
    void OnFaded();
    void OnFlown();
    void StartFade();
    void StartFly();
    void StartLoad();
    void StartPlayAnim();
    void ApplyAlpha(float alpha);
    void OnFadeStep(float alpha);

    ActJson json_;
    MapWorld& world_;
    Action on_complete_;
    bool playing_ = false;
    std::vector<std::unique_ptr<ActPlayer>> children_;
    size_t next_child_ = 0;
    size_t pending_ = 0;
    ResLoader* loader_ = nullptr;
    KivTween* tween_ = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> faded_;
};

} // namespace unbuilt::worldmap
} // namespace peaks
