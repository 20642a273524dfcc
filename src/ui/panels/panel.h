#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "tween/ease.h"

namespace engine {
class Node;
class RectTransform;
} // namespace engine

namespace peaks {

class KivTween;

enum class PanelHidingAlign { Auto = 0, Top = 1, Left = 2, Right = 3, Bottom = 4 };

struct PanelsSettings {
    static constexpr float AppearDuration = 0.25f;
    static constexpr EaseType AppearEase = EaseType::QuadOut;
    static constexpr float DisappearDuration = 0.15f;
    static constexpr EaseType DisappearEase = EaseType::QuadIn;
    static constexpr const char* AppearSound = "panels_sound";
    static constexpr const char* DisappearSound = "panels_sound";
};

// One piece of the HUD at a screen edge that slides in and out: a counter, the play button, a
// sidebar, the in-level boosters. Its view is made once from its template and then only moved,
// shown and hidden; it hides behind the edge it sits at. Subclasses subscribe their buttons in
// SetMouseListening, which is on only between the end of the slide-in and the start of the
// slide-out. Panels live in a PanelsList, which shows them together.
class Panel : public engine::Object {
public:
    explicit Panel(std::string prefab_name);
    ~Panel() override;

    void SetPrefabName(std::string prefab_name) { PrefabName = std::move(prefab_name); }
    void SetTextsFile(std::string texts_file_name) { TextsFileName = std::move(texts_file_name); }
    void SetShowedPositionOffset(const glm::vec3& offset) { ShowedPositionOffset = offset; }
    void SetHidingAlign(PanelHidingAlign align) { HidingAlign = align; }

    virtual std::vector<std::string> GetIdsToLoad() const;
    void Show(float duration);
    void Hide(float duration);
    void SetParent(engine::Node* parent);
    glm::vec3 CalcHiddenPosition() const;
    PanelHidingAlign GetHidingAlign() const;

    engine::Node* GameObject() const { return game_object_.Peek(); }
    engine::RectTransform* Transform() const { return transform_.Peek(); }
    engine::Node* Parent() const { return parent_.Peek(); }
    KivTween* Tween() const { return tween_; }
    bool Showed() const { return showed_; }
    bool MouseListening() const { return mouse_listening_; }

    std::string PrefabName;
    std::string TextsFileName;
    glm::vec3 ShowedPosition{0.0f};
    glm::vec3 ShowedPositionOffset{0.0f};
    glm::vec3 HiddenPosition{0.0f};
    PanelHidingAlign HidingAlign = PanelHidingAlign::Auto;

protected:
    virtual void Appear(float duration);
    virtual void OnAppearComplete();
    virtual void SetMouseListening(bool value) { mouse_listening_ = value; }
    virtual void Disappear(float duration);
    virtual void OnDisappearComplete();
    virtual void CreateGameObject();

private:
    // The view's place: its anchored position on the canvas (z from the node).
    glm::vec3 Place() const;
    void ReadTexts() const;
    void SlideTo(const glm::vec3& to, float duration, EaseType ease);

    engine::Ref<engine::Node> parent_;
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::RectTransform> transform_;
    KivTween* tween_ = nullptr;
    bool mouse_listening_ = false;
    bool showed_ = false;
};

} // namespace peaks
