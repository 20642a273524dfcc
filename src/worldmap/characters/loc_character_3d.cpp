/*
 * Drives a character shown as an animated model. Show picks the view, starts the idle animation
 * and applies the spawn point; calls that touch the model reach it through Char3DView, which looks
 * at the current view afresh each time. Without such a view they do nothing or return a neutral
 * value. Animation speeds and the time scale are stored on the character, so they outlast a change
 * of view.
 */
#include "worldmap/characters/loc_character_3d.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/characters/loc_character_json.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_views_render.h"

namespace peaks {

namespace {

// A spawn depth this close to 0 means "take it from the depth behaviour".
constexpr float kSpawnDepthEpsilon = 0.001f;

// Indexed by the enum value, so the order must match LocCharacter3DAnimState entry for entry:
// "Happy" is at index 3 and Happy is 3. Records must use these exact spellings, "Arround"
// included.
constexpr const char* kAnimStateNames[] = {"Idle",       "Walk",    "Run",          "Happy",   "Greeting",
                                           "Surprised",  "Angry",   "Dissatisfied", "Sad",     "Scared",
                                           "Thoughtful", "Arround", "Show",         "Scared_2"};

// The match is exact, case included; an unknown name throws out of Init, after the base part has
// already run.
LocCharacter3DAnimState ParseAnimStateStrict(const std::string& name) {
    for (size_t k = 0; k < std::size(kAnimStateNames); ++k)
        if (name == kAnimStateNames[k]) return static_cast<LocCharacter3DAnimState>(k);
    throw std::invalid_argument("Unknown LocCharacter3DAnimState: " + name);
}

} // namespace

void LocCharacter3D::Init(MapWorld& world, const LocCharacterJson& json) {
    LocCharacter::Init(world, json);
    anims_settings_.clear();
    for (const LocCharacterAnimJson& anim : json.Animations)
        anims_settings_.push_back({ParseAnimStateStrict(anim.AnimState), anim.Speed});
}

LocCharacterView* LocCharacter3D::FindEnabledView() const {
    for (const auto& view : views_)
        if (view->IsEnabled()) return view.get();
    return nullptr;
}

// Null in three cases: no current view, a view id the world did not resolve, or a view of another
// kind.
LocCharacter3DView* LocCharacter3D::Char3DView() const {
    return current_view_ ? dynamic_cast<LocCharacter3DView*>(current_view_->View) : nullptr;
}

void LocCharacter3D::Show() {
    showed_ = true;
    ChangeCurrentView(FindEnabledView());
    if (!current_view_) return;
    PlayAnim(LocCharacter3DAnimState::Idle);
    const std::optional<LocCharacterSpawnPoint> point = spawn_manager_.FindPoint();
    if (!point) return;
    SetPosition({point->Position.x, point->Position.y});
    Rotate(point->Angle);
    if (auto* wander = FindBehaviour<LocCharWanderBehaviour>()) wander->SetNextByName(point->Wander);
    // Depth is settled last because SetPosition keeps the old z. A z of -2 is used as given,
    // 0.0005 goes to the depth behaviour, and without that behaviour the old z remains.
    if (std::abs(point->Position.z) > kSpawnDepthEpsilon)
        SetZ(point->Position.z);
    else if (auto* depth = FindBehaviour<LocCharCalcZBehaviour>())
        depth->UpdateZ();
}

void LocCharacter3D::SetView(LocCharacterView* view) {
    LocCharacter::SetView(view);
    // The base call must come first, as it sets the current_view_ that Char3DView reads.
    // SetTimeScale reaches the current view alone, so a new one gets the stored scale here.
    if (LocCharacter3DView* view3d = Char3DView()) view3d->SetTimeScale(time_scale_);
}

float LocCharacter3D::GetAnimSpeed(LocCharacter3DAnimState state) const {
    for (const LocCharacter3DAnimSettings& settings : anims_settings_)
        if (settings.AnimState == state) return settings.Speed;
    return 1;
}

void LocCharacter3D::PlayAnim(LocCharacter3DAnimState state) {
    LocCharacter3DView* view = Char3DView();
    if (!view) return;
    // Set on every play so that no speed carries over: after Walk at 1.5, an Idle without a
    // setting goes back to 1.
    view->SetAnimSpeed(GetAnimSpeed(state));
    view->PlayAnim(state);
}

void LocCharacter3D::SetPosition(glm::vec2 position) {
    LocCharacter3DView* view = Char3DView();
    if (!view) return;
    // The area has to move before UpdateDrawOrder reads it.
    view->Area().SetX(position.x);
    view->Area().SetY(position.y);
    const engine::Node* object = view->GetSceneObject();
    const float z = object ? object->LocalPosition().z : view->Position().z;
    view->MoveTo({position.x, position.y, z});
    UpdateDrawOrder();
}

void LocCharacter3D::SetZ(float z) {
    LocCharacter3DView* view = Char3DView();
    if (!view) return;
    const engine::Node* object = view->GetSceneObject();
    const glm::vec3 at = object ? object->LocalPosition() : view->Position();
    view->MoveTo({at.x, at.y, z});
}

// Sprites draw by order, not by depth: a walker draws over every view whose foot stands higher
// on the map than its own and that it overlaps, and under the rest.
void LocCharacter3D::UpdateDrawOrder() {
    LocCharacter3DView* view = Char3DView();
    if (!view || !world_) return;
    const LocRect& area = view->Area();
    const float feet = area.Min.y;
    int order = 0;
    for (LocView* other : world_->GetRenderingViews()) {
        if (other == view || other->Type() == LocViewType::Character3DView) continue;
        const LocRect& rect = other->Area();
        // Overlap is tested in x alone; touching edges count.
        if (rect.Max.x < area.Min.x || rect.Min.x > area.Max.x) continue;
        // With feet at 10, overlapping views with feet at 14 (order 5), 12 (order 8) and 6 (order
        // 9) give 8: the first two stand higher and the larger order counts. Equal feet do not
        // count, and 0 is the floor.
        if (rect.Min.y > feet) order = std::max(order, other->SortingOrder());
    }
    view->SetDrawOrder(order);
}

void LocCharacter3D::Rotate(float angle) {
    if (LocCharacter3DView* view = Char3DView()) view->Rotate(angle);
}

float LocCharacter3D::GetCurrentViewAngle() const {
    LocCharacter3DView* view = Char3DView();
    return view ? view->GetAngle() : 0;
}

void LocCharacter3D::SetCurrentViewScale(float scale) {
    if (LocCharacter3DView* view = Char3DView()) view->SetScale(scale);
}

float LocCharacter3D::GetCurrentViewScale() const {
    LocCharacter3DView* view = Char3DView();
    return view ? view->GetScale() : 1;
}

void LocCharacter3D::SetHardInPreload(bool value) {
    if (LocCharacter3DView* view = Char3DView()) view->SetHardInPreload(value);
}

void LocCharacter3D::UpdateCameraState() {
    LocCharacter3DView* view = Char3DView();
    if (view && world_) world_->Render().UpdateViewState(view);
}

void LocCharacter3D::Appear(bool fast, Action callback) {
    LocCharacter3DView* view = Char3DView();
    if (!view) {
        // With no model the callback runs at once, so a caller waiting for it still goes on.
        if (callback) callback();
        return;
    }
    view->Appear(fast, std::move(callback));
}

void LocCharacter3D::Disappear(bool fast, Action callback) {
    LocCharacter3DView* view = Char3DView();
    if (!view) {
        if (callback) callback();
        return;
    }
    view->Disappear(fast, std::move(callback));
}

void LocCharacter3D::SetTimeScale(float time_scale) {
    time_scale_ = time_scale;
    if (LocCharacter3DView* view = Char3DView()) view->SetTimeScale(time_scale);
}

} // namespace peaks
