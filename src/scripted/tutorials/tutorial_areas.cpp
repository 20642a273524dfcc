/*
 * Turns the settings of a tutorial area into a highlighted scene object, and later undoes the
 * highlight. Set fills the model, finds the object, lifts it above the shade by sorting layer or
 * by a new parent, and hooks up its click. The click handlers only raise IsPointOnArea and drop
 * their listeners, so the tutorial has to look at that flag. FollowLayout keeps a lifted object
 * and its arrow in place while the screen changes, and Destroy ends the cycle. The shade, the
 * scaler and the coordinate translator share the screen size that TutorialScreenUnits gives.
 */
#include "scripted/tutorials/tutorial_areas.h"

#include <algorithm>
#include <limits>

#include "cardgame/display/card_view.h"
#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "scripted/tutorials/tutorial_arrows.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_resources.h"

namespace peaks::tutorials {

namespace {

// The design screen is 19.2 by 10.8 units: 1920 and 1080 pixels at 100 to the unit.
constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
constexpr float kPixelsPerUnit = 100.0f;

// Gives null for an empty name or when no scene is current, so callers must test the result. The
// root is compared on its own before the search below it.
engine::Node* FindInScene(const std::string& name) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene || name.empty()) return nullptr;
    engine::Node* root = scene->Root();
    if (root->Name() == name) return root;
    return root->FindDeep(name);
}

// The first clickable component on the node or, failing that, on an active node below it.
peaks::InteractiveObject* FindClickable(engine::Node* node) {
    if (auto* own = node->GetComponent<peaks::InteractiveObject>()) return own;
    return node->GetComponentInChildren<peaks::InteractiveObject>(false);
}

} // namespace

// The tutorial layer's screen in its own units: the interface canvas's size at 100 canvas units
// to one, so the overlay lines up with the interface on every screen shape.
glm::vec2 TutorialScreenUnits() {
    if (Game::Built()) {
        if (engine::Node* canvas = Game::Interfaces().CanvasNode()) {
            if (auto* rect = canvas->GetComponent<engine::RectTransform>()) {
                const glm::vec2 size = rect->Size();
                // A canvas with no extent yet falls through to the design size, so callers get a
                // positive size. A canvas of 2400 by 1080 gives 24 by 10.8 units.
                if (size.x > 0.0f && size.y > 0.0f) return size / kPixelsPerUnit;
            }
        }
    }
    return {kDesignWidth / kPixelsPerUnit, kDesignHeight / kPixelsPerUnit};
}

// ---- areas ----

AreaPresenter::AreaPresenter() = default;

// Only the listeners are dropped here. Putting the object back and removing the arrow's node in
// good order is the work of Destroy, which should run first.
AreaPresenter::~AreaPresenter() {
    StopListening();
}

// Neither argument is used: the kind of area comes from the settings given to Set.
void AreaPresenter::Init(engine::Node*, AreaType) {
    Model = std::make_unique<AreaModel>();
}

// The area type becomes three flags, at most one of them true; with none set, Reposition does
// nothing.
void AreaPresenter::Set(const TutorialAreaSettings& area_data) {
    if (!Model) Model = std::make_unique<AreaModel>();
    AreaModel& model = *Model;
    model.X = area_data.X;
    model.Y = area_data.Y;
    model.Width = area_data.Width;
    model.Height = area_data.Height;
    model.IsActive = area_data.IsActive;
    model.RelativeSceneObjectName = area_data.RelativeSceneObjectName;
    model.RelativeParentName = area_data.RelativeParentName;
    model.SpecCoords = area_data.SpecCoords;
    model.IdCard = area_data.IdCard;
    model.IsWorldArea = area_data.Type == AreaType::WorldArea;
    model.IsCanvasArea = area_data.Type == AreaType::CanvasArea;
    model.IsSolitaireArea = area_data.Type == AreaType::SolitaireArea;
    Reposition();
    // The arrow becomes a child of the object, so this must follow Reposition, and an area whose
    // object wasn't found gets no arrow.
    if (area_data.Arrow && object_) AddArrow(*area_data.Arrow);
}

// Init has to come first, since it creates the view and the model that Set and Scale work on.
void AreaPresenter::AddArrow(const TutorialArrowSettings& arrow) {
    ArrowPresenterField = std::make_unique<ArrowPresenter>();
    ArrowPresenterField->Init(arrow.Type, object_.Peek());
    ArrowPresenterField->Set(arrow, this);
    if (Model->IsCanvasArea) ArrowPresenterField->Scale(CanvasArrowScale, CanvasArrowScale);
}

// With a parent name the object is looked up from that parent, which tells apart objects of the
// same name. If the parent is missing the result is null; there is no second search through the
// whole scene.
engine::Node* AreaPresenter::FindObject() const {
    if (Model->RelativeParentName.empty()) return FindInScene(Model->RelativeSceneObjectName);
    engine::Node* parent = FindInScene(Model->RelativeParentName);
    return parent ? parent->Find(Model->RelativeSceneObjectName) : nullptr;
}

// Finds the object and highlights it by area type. When nothing is found object_ stays empty, and
// the other methods take that as nothing to highlight, restore or click.
void AreaPresenter::Reposition() {
    if (Model->IsWorldArea || Model->IsCanvasArea) {
        engine::Node* node = FindObject();
        if (!node) return;
        object_ = node;
        if (Model->IsWorldArea) {
            SetLayersTo(TutorialLayer);
            return;
        }
        // Must be read before LiftOnto, which changes the parent; OnBackHierarchy and Relift both
        // return the object to this one.
        OldParent = node->Parent();
        if (engine::Node* canvas = FindInScene(TutorialView::CanvasTemplate)) LiftOnto(canvas);
        InteractiveObject = FindClickable(node);
        peaks::InteractiveObject* clickable = InteractiveObject.Peek();
        if (!clickable) return;
        if (Model->IsActive) {
            clickable->OnClickListeners.Add(this, &AreaPresenter::OnClickToCanvasArea);
            listening_click_ = true;
            if (dynamic_cast<KivButton*>(clickable)) {
                if (engine::Image* image = ButtonImage()) {
                    const engine::MaterialPtr& current = image->GetMaterial();
                    // A button that already wears the highlight is left alone, or the highlight
                    // itself would be saved as the old material and put back at the end. A missing
                    // material is saved as the default one, because OnBackHierarchy skips a null
                    // OldMaterial and the highlight would stay on.
                    if (!current || current->name != HighlightMaterial) {
                        OldMaterial = current ? current : engine::DefaultMaterial(engine::ShaderKind::Sprite);
                        image->SetMaterial(ui_res::FindMaterial(HighlightMaterial));
                    }
                }
            }
        } else {
            // The component stops taking taps, but the button keeps its look: disabling the
            // button itself would grey it out under the tip, and would enable a locked one
            // when the tip ends.
            if (clickable->Enabled()) {
                clickable->SetEnabled(false);
                // Remembered only when this area did the switching, so a component that was off
                // before stays off afterwards.
                switched_off_ = true;
            }
        }
        return;
    }
    if (Model->IsSolitaireArea) {
        if (!Game::Built()) return;
        auto* card = dynamic_cast<CardView*>(Game::Locations().Solitaire().FindViewOnFieldById(Model->IdCard));
        if (!card) return;
        object_ = card->GetNode();
        SetInteractiveObject(card);
    }
}

// Looked up anew on each call, for both setting and restoring the material. Null when the
// clickable is gone or has no such child.
engine::Image* AreaPresenter::ButtonImage() const {
    peaks::InteractiveObject* clickable = InteractiveObject.Peek();
    if (!clickable) return nullptr;
    engine::Node* image = clickable->GetNode()->Find(ButtonImageChild);
    return image ? image->GetComponent<engine::Image>() : nullptr;
}

// Runs from Reposition and again from the card's own event, so it first drops the earlier
// subscription; otherwise a card that waits twice would be subscribed twice. An active area needs
// a running clickable before it raises the card, while an inactive one raises it at once.
void AreaPresenter::SetInteractiveObject(CardView* card_view) {
    if (listening_card_) {
        if (auto* card = card_view_.Peek())
            card->OnInteractiveObjectEnabledListeners.Remove(this, &AreaPresenter::SetInteractiveObject);
        listening_card_ = false;
    }
    card_view_ = card_view;
    if (Model->IsActive) {
        peaks::InteractiveObject* clickable = nullptr;
        for (auto* candidate : card_view->GetNode()->GetComponentsInChildren<peaks::InteractiveObject>(false)) {
            if (candidate->Running()) {
                clickable = candidate;
                break;
            }
        }
        InteractiveObject = clickable;
        if (!clickable) {
            // The card raises this once its input is on; the search runs again then.
            card_view->OnInteractiveObjectEnabledListeners.Add(this, &AreaPresenter::SetInteractiveObject);
            listening_card_ = true;
            // Leaves before the layer change: the card stays under the shade until it can be
            // clicked.
            return;
        }
        clickable->OnClickListeners.Add(this, &AreaPresenter::OnClickToSolitaireArea);
        listening_click_ = true;
    }
    SetLayersTo(TutorialLayer);
}

// The object goes back to its panel at the click itself, without waiting for Destroy. The later
// call from Destroy then finds put_back_ set and changes nothing.
void AreaPresenter::OnClickToCanvasArea() {
    OnBackHierarchy();
    StopListening();
    IsPointOnArea = true;
}

// Unlike the canvas handler, this leaves the card on the tutorial layer until Destroy.
void AreaPresenter::OnClickToSolitaireArea() {
    StopListening();
    IsPointOnArea = true;
}

// The two flags make repeated calls harmless. Which of the two click handlers was added depends on
// the area type, so both are removed. If the clickable or the card is already gone, only the flag
// is cleared.
void AreaPresenter::StopListening() {
    if (listening_click_) {
        if (auto* clickable = InteractiveObject.Peek()) {
            clickable->OnClickListeners.Remove(this, &AreaPresenter::OnClickToCanvasArea);
            clickable->OnClickListeners.Remove(this, &AreaPresenter::OnClickToSolitaireArea);
        }
        listening_click_ = false;
    }
    if (listening_card_) {
        if (auto* card = card_view_.Peek())
            card->OnInteractiveObjectEnabledListeners.Remove(this, &AreaPresenter::SetInteractiveObject);
        listening_card_ = false;
    }
}

// Touches sorting groups, sprite renderers and world texts in the object's tree; other components
// keep their layer. Parents and positions don't change, which is why map objects and cards need no
// saved place.
void AreaPresenter::SetLayersTo(const char* layer) {
    engine::Node* node = object_.Peek();
    if (!node) return;
    node->Walk(true, [layer](const engine::Node& n) {
        for (size_t i = 0; i < n.ComponentCount(); ++i) {
            engine::Component* component = n.ComponentAt(i);
            if (auto* group = dynamic_cast<engine::SortingGroup*>(component)) group->SetSortingLayer(layer);
            if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(component)) sprite->SetSortingLayer(layer);
            if (auto* text = dynamic_cast<engine::WorldText*>(component)) text->SetSortingLayer(layer);
        }
        return true;
    });
}

// Map objects and cards go to the default layer, whichever layer they had before. A canvas object
// is restored once only: a second pass would move it again to its old sibling index and undo any
// change made since.
void AreaPresenter::OnBackHierarchy() {
    engine::Node* node = object_.Peek();
    if (!node || put_back_) return;
    if (Model->IsWorldArea || Model->IsSolitaireArea) {
        SetLayersTo(DefaultLayer);
        return;
    }
    if (!Model->IsCanvasArea) return;
    put_back_ = true;
    if (auto* clickable = InteractiveObject.Peek()) {
        if (switched_off_) clickable->SetEnabled(true);
        switched_off_ = false;
        if (OldMaterial) {
            if (engine::Image* image = ButtonImage()) image->SetMaterial(OldMaterial);
        }
    }
    if (engine::Node* parent = OldParent.Peek()) PutBack(parent);
}

// Moves the object under the tutorial canvas without changing its place or size on screen, and
// records in old_place_ what PutBack and Relift need.
void AreaPresenter::LiftOnto(engine::Node* canvas) {
    engine::Node* node = object_.Peek();
    auto* rect = node->GetComponent<engine::RectTransform>();
    old_place_ = {};
    // Taken before SetParent, after which the index would refer to the tutorial canvas. A node
    // without a rectangle keeps only this.
    old_place_.sibling_index = node->SiblingIndex();
    if (rect) {
        old_place_ = {rect->AnchorMin(), rect->AnchorMax(),        rect->AnchoredPosition(),
                      rect->SizeDelta(), old_place_.sibling_index, true};
    }
    // Measured where the interface stands now, not where its last drawing left it.
    if (Game::Built()) {
        if (engine::Canvas* root = Game::Interfaces().Canvas()) root->Layout();
    }
    // Measured while still under the old parent, because a stretched rectangle takes its size from
    // there. With anchors 0 to 1 and a size delta of -40 by -20 in an 800 by 600 panel it is 760
    // by 580; with both anchors on one point, that size becomes the delta.
    const glm::vec2 size = rect ? rect->Size() : glm::vec2{0, 0};
    node->SetParent(canvas, true);
    if (!rect) return;
    // Anchored where it stands, at the size it had: a rectangle that stretched over its old parent
    // would stretch over the whole screen otherwise.
    const auto* canvas_rect = canvas->GetComponent<engine::RectTransform>();
    // Local positions count from the parent's pivot. With both anchors on that pivot, the anchored
    // position equals the local position, so the latter can be copied below.
    const glm::vec2 anchor = canvas_rect ? canvas_rect->Pivot() : glm::vec2{0.5f, 0.5f};
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({node->LocalPosition().x, node->LocalPosition().y});
    lifted_position_ = rect->AnchoredPosition();
}

// Lifting again comes before the arrow's turn, so that the arrow sees the object's new place in
// the same call. An object already put back is left to its own panel.
void AreaPresenter::FollowLayout(bool screen_changed) {
    if (screen_changed && Model && Model->IsCanvasArea && !put_back_) Relift();
    if (ArrowPresenterField) ArrowPresenterField->Follow();
}

void AreaPresenter::Relift() {
    engine::Node* node = object_.Peek();
    engine::Node* parent = OldParent.Peek();
    engine::Node* canvas = node ? node->Parent() : nullptr;
    auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
    // A canvas equal to the old parent means that the object isn't lifted, and without a saved
    // rectangle there is no place to return to.
    if (!parent || !canvas || canvas == parent || !rect || !old_place_.has_rect) return;
    // Back into its panel at the place it was lifted from, with what its animation did since,
    // and lifted again from there once the interface has laid itself out for the screen.
    const RectPlace place = old_place_;
    // What the animation added since the lift: lifted at (300, -50) and now at (300, -30) gives
    // (0, 20). A saved panel position of (10, 5) then becomes (10, 25) for the new measurement.
    const glm::vec2 moved = rect->AnchoredPosition() - lifted_position_;
    node->SetParent(parent, true, place.sibling_index);
    rect->SetAnchors(place.anchor_min, place.anchor_max);
    rect->SetSizeDelta(place.size_delta);
    rect->SetAnchoredPosition(place.anchored_position + moved);
    LiftOnto(canvas);
    // LiftOnto has just recorded the place with the animation's shift in it. The clean one is
    // restored, or each change of screen would add the shift once more.
    old_place_ = place;
    // The new reference is taken back by the same shift, so the next call still measures (0, 20)
    // and not zero.
    lifted_position_ -= moved;
}

// Gives the object its old parent, order, anchors and size, then works out the anchored position
// from where it stands now.
void AreaPresenter::PutBack(engine::Node* parent) {
    engine::Node* node = object_.Peek();
    node->SetParent(parent, true, old_place_.sibling_index);
    if (!old_place_.has_rect) return;
    auto* rect = node->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchors(old_place_.anchor_min, old_place_.anchor_max);
    rect->SetSizeDelta(old_place_.size_delta);
    const auto* parent_rect = parent->GetComponent<engine::RectTransform>();
    if (!parent_rect) {
        rect->SetAnchoredPosition(old_place_.anchored_position);
        return;
    }
    // Where it stands now, in its own parent's terms: an animation that moved it meanwhile
    // keeps what it did.
    const glm::vec2 size = parent_rect->Size();
    const glm::vec2 span = old_place_.anchor_max - old_place_.anchor_min;
    // The point in the parent from which the anchored position counts. For a centred pivot, a 400
    // by 200 parent and both anchors at (0, 1) it is (-200, 100), so a local position of (-150,
    // 60) becomes (50, -40).
    const glm::vec2 reference = -parent_rect->Pivot() * size + size * (old_place_.anchor_min + span * rect->Pivot());
    rect->SetAnchoredPosition(glm::vec2(node->LocalPosition()) - reference);
}

void AreaPresenter::Destroy() {
    // Nothing of a finished tutorial may answer a later click or a card's input.
    StopListening();
    OnBackHierarchy();
    // Cleared only after OnBackHierarchy, which still needs it to restore the button.
    OldMaterial = nullptr;
    if (ArrowPresenterField) {
        // The arrow is a child of the highlighted object and would otherwise go back into the
        // interface or the map with it.
        ArrowPresenterField->Kill();
        ArrowPresenterField.reset();
    }
}

// Stays true once a click was seen. Before that a canvas area needs a live clickable with a
// listener on it, so an inactive one gives false, and a card still waiting for its input counts as
// able. Map areas give false.
bool AreaPresenter::CanReportClick() const {
    if (IsPointOnArea) return true;
    if (!object_ || !Model) return false;
    if (Model->IsCanvasArea) return InteractiveObject && listening_click_;
    if (Model->IsSolitaireArea) return listening_click_ || listening_card_;
    return false;
}

// Gives the middle of the edge opposite to the arrow's direction, in the object's local
// coordinates. A centred rectangle of 200 by 100 has its corner at (-100, 50): Up gives (0, -50),
// the bottom edge, and Left gives (100, 0), the right edge.
glm::vec2 AreaPresenter::GetArrowPosition(ArrowDirection dir) const {
    engine::Node* node = object_.Peek();
    if (!node) return {0.0f, 0.0f};
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        const glm::vec2 size = rect->Size();
        const float w = size.x;
        const float h = size.y;
        // Places are measured from the rectangle's upper left corner; a child stands relative
        // to its parent's pivot.
        const glm::vec2 corner{-rect->Pivot().x * w, (1.0f - rect->Pivot().y) * h};
        switch (dir) {
            case ArrowDirection::Up: return corner + glm::vec2(w / 2, -h);
            case ArrowDirection::Down: return corner + glm::vec2(w / 2, 0.0f);
            case ArrowDirection::Left: return corner + glm::vec2(w, -h / 2);
            case ArrowDirection::Right: return corner + glm::vec2(0.0f, -h / 2);
            default: return {0.0f, 0.0f};
        }
    }
    // A card without a rectangle has fixed distances from its origin. Other objects without one
    // get the origin, so just the arrow's offsets move it from there.
    if (Model && Model->IsSolitaireArea) {
        switch (dir) {
            case ArrowDirection::Up: return {0.0f, -1.5f};
            case ArrowDirection::Down: return {0.0f, 1.5f};
            case ArrowDirection::Left: return {1.0f, 0.0f};
            case ArrowDirection::Right: return {-1.0f, 0.0f};
            default: return {0.0f, 0.0f};
        }
    }
    return {0.0f, 0.0f};
}

// ---- shade ----

void Shadow::Init(engine::Node* transform) {
    Container = transform;
    Renderer = transform ? transform->GetComponent<engine::SpriteRenderer>() : nullptr;
    Collider = transform ? transform->GetComponent<engine::BoxCollider2D>() : nullptr;
    // Read before the shade is made transparent below. GetTransparency returns this stored value
    // and not the current one, so it stays usable as the target of a fade.
    if (auto* renderer = Renderer.Peek()) DefaultTransparency = renderer->GetColor().a;
    Size = {0.0f, 0.0f};
    constexpr float kFar = std::numeric_limits<float>::max();
    AreasBoundsPosition = {kFar, kFar};
    AreasBoundsSize = {-kFar, -kFar};
    SetTransparency(0.0f);
}

void Shadow::Scale(float width, float height) {
    auto* renderer = Renderer.Peek();
    if (!renderer) return;
    // The last argument lets width and height scale apart, so the shade can cover a screen of any
    // shape.
    SpriteScaler::Scale(Container.Peek(), width, height, renderer->Size(), true);
}

void Shadow::SetTransparency(float transparency) {
    if (auto* renderer = Renderer.Peek()) renderer->SetColor(renderer->GetColor().WithAlpha(transparency));
}

// Only lets go of the references; unlike Arrow::Kill it doesn't destroy the node.
void Shadow::Kill() {
    Collider = nullptr;
    Renderer = nullptr;
    Container = nullptr;
    PointerLockPanels.clear();
}

// ---- sizes and places in design pixels ----

void SpriteScaler::Scale(engine::Node* transform, float width_in_pixels, float height_in_pixels, glm::vec2 bounds,
                         bool scale_to_aspect) {
    if (!transform) return;
    if (MobileAdaptationScreen::IsMatch3()) {
        width_in_pixels *= MobileAdaptationScreen::RatioCameraSizeMatch3ToDefault();
        height_in_pixels *= MobileAdaptationScreen::RatioCameraSizeMatch3ToDefault();
    }
    const glm::vec2 units = TutorialScreenUnits();
    // A stretched sprite (the shade) fills the screen; one fitted by height keeps the size the
    // interface would give it, also on a tall screen.
    const float height = scale_to_aspect ? units.y : std::min(units.y, units.x * kDesignHeight / kDesignWidth);
    // On a 19.2 by 10.8 screen 540 pixels make 5.4 units, and a sprite 2.7 units high gets the
    // scale 2. On a screen 10.8 wide and 19.2 high, a sprite fitted by height uses 6.075 as the
    // full height, so 540 pixels make about 3.04 units.
    float sy = height_in_pixels / kPixelsPerUnit / (kDesignHeight / kPixelsPerUnit) * height;
    float sx = width_in_pixels / kPixelsPerUnit / (kDesignWidth / kPixelsPerUnit) * units.x;
    // A sprite without extent skips the division; its scale is then the wanted size itself.
    if (bounds.x != 0.0f && bounds.y != 0.0f) {
        sy /= bounds.y;
        sx /= bounds.x;
    }
    // When fitted by height, both axes take the vertical scale: the sprite keeps its proportions
    // and the given width has no effect.
    transform->SetLocalScale({scale_to_aspect ? sx : sy, sy, 1.0f});
}

// The last two parameters are ignored. On a 19.2 by 10.8 screen (960, 540) gives the centre (0, 0)
// and (1920, 0) gives (9.6, -5.4).
glm::vec3 CoordinatesTranslator::PixelCoordsToUnits(float x, float y, float, float) {
    glm::vec2 units = TutorialScreenUnits();
    // The card table lays its field out in the design's screen whatever the window's shape, so
    // what points at the field does so too: wider or taller views only show more around it.
    if (MobileAdaptationScreen::IsSolitaire()) units = {kDesignWidth / kPixelsPerUnit, kDesignHeight / kPixelsPerUnit};
    return {x / kDesignWidth * units.x - units.x / 2, y / kDesignHeight * units.y - units.y / 2, 0.0f};
}

// The orthographic size is half the view's height, so a value of twice that size gives 1080
// pixels.
float CoordinatesTranslator::UnitsToPixels(float value) {
    // The tutorial layer is framed as the design's camera (TutorialView::FitToCamera).
    return value * kDesignHeight / (2 * engine::Camera::kDefaultOrthographicSize);
}

} // namespace peaks::tutorials
