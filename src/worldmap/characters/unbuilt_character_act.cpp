/*
 * Plays one act described by a small record on a map character, and lists of acts one after
 * another. Start picks the branch by Type; a walk ends through the move behaviour's listener, a
 * timed act through a tween, and both arrive at Complete. A queue hands StartNextChild to each
 * child as its completion, so children drive the queue forward. Stop takes the same things down
 * but drops the completion.
 */
#include "worldmap/characters/unbuilt_character_act.h"

#include "core/game.h"
#include "engine/base/log.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/location/themed_location.h"

namespace peaks::unbuilt::worldmap {

namespace {

// AnimByName casts the index to LocCharacter3DAnimState, so the order here must follow that enum:
// "Run" is index 2.
constexpr const char* kAnimStateNames[] = {"Idle",       "Walk",    "Run",          "Happy",   "Greeting",
                                           "Surprised",  "Angry",   "Dissatisfied", "Sad",     "Scared",
                                           "Thoughtful", "Arround", "Show",         "Scared_2"};

LocCharacter3DAnimState AnimByName(const std::string& name) {
    for (size_t k = 0; k < std::size(kAnimStateNames); ++k)
        if (name == kAnimStateNames[k]) return static_cast<LocCharacter3DAnimState>(k);
    return LocCharacter3DAnimState::Idle;
}

const LocArea* FindArea(const std::string& id) {
    if (!Game::Built()) return nullptr;
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    return map ? map->Areas().Find(id) : nullptr;
}

} // namespace

CharacterAct::CharacterAct(const CharacterActJson& json, LocCharacter& owner) : json_(json), owner_(owner) {}

CharacterAct::~CharacterAct() {
    Stop();
}

void CharacterAct::Start(Action on_complete) {
    // A restart drops the earlier run together with its callback, which is then not called.
    Stop();
    on_complete_ = std::move(on_complete);
    playing_ = true;
    auto* character = dynamic_cast<LocCharacter3D*>(&owner_);
    if (json_.Type == "Queue") {
        children_.clear();
        for (const CharacterActJson& child : json_.Children)
            children_.push_back(std::make_unique<CharacterAct>(child, owner_));
        next_child_ = 0;
        StartNextChild();
    } else if (json_.Type == "MoveCharacterToArea") {
        const LocArea* area = FindArea(json_.Value);
        auto* move = owner_.FindBehaviour<LocCharMoveBehaviour>();
        // An act that cannot walk completes at once, so a queue goes on to its next child.
        if (!area || !move || !character) {
            if (!area) engine::log::Error("Cant find area = {}", json_.Value);
            Complete();
            return;
        }
        // Listening starts before WalkTo, so an arrival reported inside that call is heard too.
        listening_ = true;
        move->OnMoveCompleteListeners.Add(this, &CharacterAct::OnMoveComplete);
        move->WalkTo(area->GetRandomPointInsideArea(), character->TimeScale());
    } else if (json_.Type == "PlayCharacterAnim" || json_.Type == "Wait") {
        if (character && json_.Type == "PlayCharacterAnim") character->PlayAnim(AnimByName(json_.Value));
        tween_ = KivTween::Reset(tween_, {this, &CharacterAct::Complete});
        tween_->Wait(json_.Duration);
    } else {
        Complete();
    }
}

void CharacterAct::StartNextChild() {
    if (!playing_) return;
    if (next_child_ >= children_.size()) {
        Complete();
        return;
    }
    // The index moves on before Start, since a child that completes at once calls back in here
    // before Start returns. With two children it goes 0, 1, 2, and at 2 the queue completes.
    CharacterAct* child = children_[next_child_++].get();
    child->Start({this, &CharacterAct::StartNextChild});
}

void CharacterAct::OnMoveComplete() {
    Complete();
}

void CharacterAct::Stop() {
    if (listening_) {
        listening_ = false;
        if (auto* move = owner_.FindBehaviour<LocCharMoveBehaviour>()) {
            // The listener goes before StopMove, so halting the walk cannot count as arriving.
            move->OnMoveCompleteListeners.Remove(this, &CharacterAct::OnMoveComplete);
            if (playing_) move->StopMove();
        }
    }
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    for (auto& child : children_) child->Stop();
    playing_ = false;
    on_complete_ = nullptr;
}

void CharacterAct::Complete() {
    if (!playing_) return;
    if (listening_) {
        listening_ = false;
        if (auto* move = owner_.FindBehaviour<LocCharMoveBehaviour>())
            move->OnMoveCompleteListeners.Remove(this, &CharacterAct::OnMoveComplete);
    }
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    playing_ = false;
    // The callback is moved out and the state cleared first, so it may start this same act again.
    Action done = std::move(on_complete_);
    on_complete_ = nullptr;
    if (done) done();
}

} // namespace peaks::unbuilt::worldmap
