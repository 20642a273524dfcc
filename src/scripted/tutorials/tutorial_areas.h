#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/material.h"
#include "scripted/tutorials/tutorial_presenter.h"

namespace engine {
class BoxCollider2D;
class Image;
class Node;
class SpriteRenderer;
} // namespace engine

namespace peaks {
class CardView;
class InteractiveObject;
struct TutorialArrowSettings;
struct TutorialAreaSettings;
} // namespace peaks

namespace peaks::tutorials {

class ArrowPresenter;

// The screen in the tutorial layer's units: the interface canvas's size, 100 canvas units to one.
glm::vec2 TutorialScreenUnits();

// What an area lifts and whether it takes the tutorial's click.
class AreaModel {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    std::string MaskSpritePath;
    bool IsWorldArea = false;
    bool IsCanvasArea = false;
    bool IsSolitaireArea = false;
    std::string RelativeSceneObjectName;
    std::string RelativeParentName;
    bool IsActive = false;
    std::string SpecCoords;
    int32_t IdCard = 0;
};

// One highlighted object: an interface object lifted onto the tutorial canvas, a map object or a
// card drawn on the "Tutorial" layer above the shade. An active one reports its click. Destroy
// puts everything back and lets go of every event it listened to.
class AreaPresenter : public engine::Object {
public:
    static constexpr const char* TutorialLayer = "Tutorial";
    static constexpr const char* DefaultLayer = "Default";
    static constexpr const char* HighlightMaterial = "SpriteHighlight";
    static constexpr const char* ButtonImageChild = "Image";
    // Interface arrows are sized in canvas pixels.
    static constexpr float CanvasArrowScale = 100.0f;

    AreaPresenter();
    ~AreaPresenter() override;

    void Init(engine::Node* transform, AreaType area_type);
    void Set(const TutorialAreaSettings& area_data);
    void Destroy();

    bool IsActive() const { return Model && Model->IsActive; }
    // A click on its object was seen; never cleared.
    bool IsPointOnArea = false;
    glm::vec2 GetArrowPosition(ArrowDirection dir) const;
    // Whether this area can still report a click: it has an object, lies on the interface or
    // the field, and has something to click (a card may get it when its input comes on).
    bool CanReportClick() const;
    // Keeps what the area shows where the screen's layout puts it now: after a change of the
    // screen's shape a lifted interface object stands again where its own panel has moved it, and
    // the arrow points at the object anew whenever the object has moved (a resized window moves
    // the interface, the map and the table). Called every frame while the overlay is up.
    void FollowLayout(bool screen_changed);

    void OnClickToCanvasArea();
    void OnClickToSolitaireArea();
    void SetInteractiveObject(CardView* card_view);

    engine::Node* Object() const { return object_.Peek(); }
    ArrowPresenter* Arrow() const { return ArrowPresenterField.get(); }

    engine::Ref<engine::Node> OldParent;
    engine::Ref<peaks::InteractiveObject> InteractiveObject;
    std::unique_ptr<AreaModel> Model;
    std::unique_ptr<tutorials::ArrowPresenter> ArrowPresenterField;
    engine::MaterialPtr OldMaterial;

private:
    void Reposition();
    engine::Node* FindObject() const;
    void SetLayersTo(const char* layer);
    void OnBackHierarchy();
    void AddArrow(const TutorialArrowSettings& arrow);
    void StopListening();
    engine::Image* ButtonImage() const;
    void LiftOnto(engine::Node* canvas);
    void PutBack(engine::Node* parent);
    void Relift();

    // Where a lifted interface object stood in its own parent's layout.
    struct RectPlace {
        glm::vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f}, anchored_position{0, 0}, size_delta{0, 0};
        int sibling_index = -1;
        bool has_rect = false;
    };
    RectPlace old_place_;
    // The lifted object's place on the tutorial canvas when it was lifted: what it moved from
    // there since is its own animation's.
    glm::vec2 lifted_position_{0.0f};

    engine::Ref<engine::Node> object_;
    engine::Ref<CardView> card_view_;
    bool listening_click_ = false;
    bool listening_card_ = false;
    bool put_back_ = false;
    // An inactive area switched its clickable component off, and switches it on again.
    bool switched_off_ = false;
};

// The full-screen shade. Its collider keeps taps away from the world below it.
class Shadow : public ITransparent {
public:
    void Init(engine::Node* transform);
    void Scale(float width, float height);
    void SetTransparency(float transparency) override;
    float GetTransparency() const override { return DefaultTransparency; }
    void Kill();
    void ResetColliders() {}
    void AddAreaToCollider(AreaPresenter*) {}
    void ResetPointerLockPanels() {}
    void UpdatePointerLockPanels(AreaPresenter*) {}

    engine::Ref<engine::BoxCollider2D> Collider;
    engine::Ref<engine::SpriteRenderer> Renderer;
    std::vector<engine::Node*> PointerLockPanels;
    glm::vec2 Size{0.0f};
    glm::vec2 AreasBoundsPosition{0.0f};
    glm::vec2 AreasBoundsSize{0.0f};
    engine::Ref<engine::Node> Container;
    float DefaultTransparency = 1.0f;
};

// Sizes a sprite by a rectangle of design pixels (1920 x 1080, 100 to a world unit).
class SpriteScaler {
public:
    // bounds: the sprite's current size in world units.
    static void Scale(engine::Node* transform, float width_in_pixels, float height_in_pixels, glm::vec2 bounds,
                      bool scale_to_aspect);
};

class CoordinatesTranslator {
public:
    // Design pixels from the bottom left to world units around the screen's centre.
    static glm::vec3 PixelCoordsToUnits(float x, float y, float width = 0.0f, float height = 0.0f);
    static float UnitsToPixels(float value);
};

} // namespace peaks::tutorials
