#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace peaks {

class KivTween;
class ResLoader;

// A spinner for waits: it shows only once the wait has lasted its delay and its own picture
// has loaded, so a quick load never flashes it. The image kind draws on the interface; kinds
// keep their own pools and scene objects between uses.
class LoadingIcon : public engine::Object {
public:
    static constexpr const char* Texture = "loading_icon";
    static constexpr float AppearDuration = 0.35f;
    static constexpr float DisappearDuration = 0.15f;
    static constexpr float SizeDefault = 175.0f;
    // One clockwise turn a second.
    static constexpr float TurnDuration = 1.0f;

    static class LoadingIconImage* CreateImage();
    ~LoadingIcon() override;

    LoadingIcon* SetSize(float size);
    LoadingIcon* SetLayer(int layer);
    LoadingIcon* Show(engine::Node* parent, glm::vec2 local_position, float delay);
    void HideAndKill();
    virtual void Kill();
    void StopLoading();
    void TryShowReally();

    engine::Node* GameObject() const { return game_object_.Peek(); }
    bool Visible() const;
    float Alpha() const { return alpha_; }
    float Size() const { return size_; }
    int Layer() const { return layer_; }

protected:
    explicit LoadingIcon(std::string prefab_name) : prefab_name_(std::move(prefab_name)) {}
    virtual void CreateGameObject();
    virtual void Appear();
    virtual void ApplyAlpha(float alpha) = 0;
    virtual void ApplySize(float size) = 0;
    void SetAlpha(float alpha);
    std::vector<std::string> Ids() const;

    std::string prefab_name_;
    engine::Ref<engine::Node> game_object_;

private:
    void OnWaitComplete();
    void OnLoadComplete();

    engine::Ref<engine::Node> parent_;
    glm::vec2 position_{0, 0};
    int layer_ = 0;
    float size_ = SizeDefault;
    ResLoader* loader_ = nullptr;
    KivTween* tween_ = nullptr;
    float alpha_ = 1.0f;
};

class LoadingIconImage : public LoadingIcon {
public:
    LoadingIconImage() : LoadingIcon("Image") {}
    void Kill() override;
    engine::Image* GetImage() const { return image_.Peek(); }
    static size_t PoolSize();

protected:
    void CreateGameObject() override;
    void ApplyAlpha(float alpha) override;
    void ApplySize(float size) override;

private:
    engine::Ref<engine::Image> image_;
};

} // namespace peaks
