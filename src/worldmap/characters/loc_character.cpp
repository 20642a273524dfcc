/*
 * Turns a character record into views, behaviours and spawns, then swaps which of those views the
 * world draws. Init must come first: it stores the world pointer that SetView and UnsetView use
 * without a check. Start and Stop pass on to the behaviour manager, which exists only for records
 * with behaviours, so calls to it are guarded.
 */
#include "worldmap/characters/loc_character.h"

#include "core/access/access.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "worldmap/characters/loc_character_json.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

bool LocCharacterView::IsEnabled() const {
    // No access object means no condition, so the view is enabled.
    return !Access || Access->IsEnabled();
}

bool LocCharacterSpawn::IsEnabled() const {
    return !Access || Access->IsEnabled();
}

std::optional<LocCharacterSpawnPoint> LocCharacterSpawn::FindPoint() const {
    if (Points.empty()) return std::nullopt;
    // The index is used unchecked, so the upper bound must be exclusive: 3 points need 0, 1 or 2.
    // An empty list has already returned.
    const int32_t index = engine::Services::Random().Range(0, static_cast<int32_t>(Points.size()));
    return Points[static_cast<size_t>(index)];
}

void LocCharacterSpawnManager::Init(const std::vector<LocCharacterSpawnJson>& records) {
    List.clear();
    for (const LocCharacterSpawnJson& record : records) {
        LocCharacterSpawn& spawn = List.emplace_back();
        spawn.Access = Access::TryCreate(&record.Access);
        for (const LocCharacterSpawnPointJson& point : record.Points)
            spawn.Points.push_back({{point.Position.x, point.Position.y, point.Position.z}, point.Angle, point.Wander});
    }
}

std::optional<LocCharacterSpawnPoint> LocCharacterSpawnManager::FindPoint() const {
    // The first enabled spawn decides alone. If it has no points the answer is none, and later
    // spawns are not tried.
    for (const LocCharacterSpawn& spawn : List)
        if (spawn.IsEnabled()) return spawn.FindPoint();
    return std::nullopt;
}

LocCharacter::LocCharacter() = default;
LocCharacter::~LocCharacter() {
    // The behaviours' acts look their neighbours up through the manager while they stop; by the
    // time they go the manager must already be out of reach.
    std::unique_ptr<LocCharBehaviourManager> behaviours = std::move(behaviour_manager_);
}

void LocCharacter::Init(MapWorld& world, const LocCharacterJson& json) {
    world_ = &world;
    id_ = json.Id;
    access_ = Access::TryCreate(&json.Access);
    for (const LocCharacterViewJson& record : json.Views) {
        auto view = std::make_unique<LocCharacterView>();
        view->Id = record.Id;
        view->Access = Access::TryCreate(&record.Access);
        // View is null when the lookup finds nothing, and the entry is kept all the same; ids to
        // hide that are not found are dropped.
        view->View = world.FindView(record.Id);
        for (const std::string& id : record.ViewsToHide)
            if (LocView* hidden = world.FindView(id)) view->ViewsToHide.push_back(hidden);
        views_.push_back(std::move(view));
    }
    if (!json.Behaviours.empty()) {
        behaviour_manager_ = std::make_unique<LocCharBehaviourManager>();
        behaviour_manager_->Init(this, json.Behaviours);
    }
    spawn_manager_.Init(json.Spawn);
}

void LocCharacter::Show() {
    showed_ = true;
}

void LocCharacter::Start() {
    started_ = true;
    if (behaviour_manager_) behaviour_manager_->Start();
}

void LocCharacter::Stop() {
    started_ = false;
    if (behaviour_manager_) behaviour_manager_->Stop();
}

// The old view goes first. If both hide the same view, unsetting puts it back and setting takes it
// out again; in the other order it would end up drawn, and current_view_ would end null.
void LocCharacter::ChangeCurrentView(LocCharacterView* new_view) {
    if (current_view_) UnsetView(current_view_);
    if (new_view) SetView(new_view);
}

// The views go into the render list of the world the character lives in, which is the current
// map's whenever this map is shown.
void LocCharacter::SetView(LocCharacterView* view) {
    current_view_ = view;
    world_->AddToRender(view->Id);
    for (LocView* hidden : view->ViewsToHide) world_->RemoveFromRender(hidden->Id());
}

void LocCharacter::UnsetView(LocCharacterView* view) {
    current_view_ = nullptr;
    world_->RemoveFromRender(view->Id);
    for (LocView* hidden : view->ViewsToHide) world_->AddToRender(hidden->Id());
}

void LocCharacter::SetBehaviourEnabled(bool value) {
    if (behaviour_manager_) behaviour_manager_->SetEnabled(value);
}

std::string LocCharacter::GetCurrentView() const {
    return current_view_ ? current_view_->Id : std::string();
}

glm::vec3 LocCharacter::GetCurrentViewPosition() const {
    if (!current_view_ || !current_view_->View) return glm::vec3(0);
    return current_view_->View->Position();
}

bool LocCharacter::IsEnabled() const {
    // The hard switch wins: while it is set the access condition is not even asked.
    return !hard_disenabled_ && (!access_ || access_->IsEnabled());
}

} // namespace peaks
