#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/base/object.h"
#include "worldmap/views/loc_view.h"

namespace engine {
class SpriteRenderer;
}

namespace peaks {

class Reward;

// A picture on the map: the sprite named by the view's id, drawn at the view's point in the
// view's order. Most of a map is these (huts, trees, fences, the ruined and restored stages of a
// building). The picture is never mirrored, whatever the file says.
class LocViewTexture : public LocView {
public:
    static constexpr const char* PrefabName = "SpriteRenderer";

    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    const std::vector<std::string>& GetIdsToLoad() override;
    engine::Node* GetSceneObject() const override;

    virtual engine::Node* CreateSceneObject(engine::Node* parent);
    virtual void SaveSceneObject(engine::Node* object);

    engine::SpriteRenderer* Renderer() const;

protected:
    engine::Ref<engine::SpriteRenderer> sprite_renderer_;
};

// A full-screen backdrop picture; the views file names no kind for it.
class LocViewBackground : public LocViewTexture {
public:
    static constexpr const char* PrefabName = "SpriteRendererMobile";

    engine::Node* CreateSceneObject(engine::Node* parent) override;
    void SaveSceneObject(engine::Node* object) override;
};

// A chest on the levels road: a picture that shows the reward of its level in a tooltip when
// tapped.
class LocViewChestTexture : public LocViewTexture {
public:
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;

    void SetLevelNumber(int number) { level_number_ = number; }
    // Rewards belong to the levels settings, which last the whole run.
    void SetReward(const Reward* reward) { reward_ = reward; }
    void SetIsPulseView(bool value) { is_pulse_view_ = value; }
    int LevelNumber() const { return level_number_; }
    const Reward* GetReward() const { return reward_; }
    bool IsPulseView() const { return is_pulse_view_; }

    // Where the tooltip stands above the chest.
    static constexpr glm::vec2 TooltipOffset{0, 1};

    void TooltipShow(glm::vec2 point);

private:
    bool is_pulse_view_ = false;
    int level_number_ = 0;
    const Reward* reward_ = nullptr;
    bool subscribed_ = false;
};

} // namespace peaks
