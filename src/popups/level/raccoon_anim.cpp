/*
 * Turns a mood and a kind of animation into a clip id and plays that clip through a player bound
 * to a scene node. Both play methods go through SetClip, which finds the data, stops the player
 * and swaps the clip in before playback starts. SetGameObject has to run first: until then nothing
 * is shown, though a completion callback passed to PlayAnim still runs.
 */
#include "popups/level/raccoon_anim.h"

#include <stdexcept>

#include "engine/animation/vector_clip.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "tween/animation/anim_swf.h"
#include "ui/ui_names.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

RaccoonAnim::RaccoonAnim(RaccoonAnimSetType set_type) : AnimSetType(set_type) {}

RaccoonAnim::~RaccoonAnim() = default;

const std::map<RaccoonAnimSetType, RaccoonAnimSet>& RaccoonAnim::AnimSets() {
    static const std::map<RaccoonAnimSetType, RaccoonAnimSet> sets{
        {RaccoonAnimSetType::Happy,
         {RaccoonAnimSet::HappyAnimAppear, RaccoonAnimSet::HappyAnimIdle, RaccoonAnimSet::HappyAnimDisappear}},
        {RaccoonAnimSetType::Sad,
         {RaccoonAnimSet::SadAnimAppear, RaccoonAnimSet::SadAnimIdle, RaccoonAnimSet::SadAnimDisappear}},
    };
    return sets;
}

// The kind is checked before the mood is looked up, so the default branch below can only mean
// Disappear.
std::string RaccoonAnim::SelectAnim(RaccoonAnimSetType set, RaccoonAnimType anim_type) {
    if (anim_type != RaccoonAnimType::Appear && anim_type != RaccoonAnimType::Idle &&
        anim_type != RaccoonAnimType::Disappear) {
        throw std::out_of_range("animType");
    }
    const auto found = AnimSets().find(set);
    if (found == AnimSets().end()) throw std::out_of_range("RaccoonAnim: no clips for this mood");
    switch (anim_type) {
        case RaccoonAnimType::Appear: return found->second.AppearAnim;
        case RaccoonAnimType::Idle: return found->second.IdleAnim;
        default: return found->second.DisappearAnim;
    }
}

// Binding again drops the old player first, and a null object leaves the mascot unbound.
void RaccoonAnim::SetGameObject(engine::Node* object) {
    anim_.reset();
    current_.clear();
    if (!object) return;
    auto* clip = object->GetComponent<engine::VectorClip>();
    if (!clip) clip = object->AddComponent<engine::VectorClip>();
    // The mascot belongs to its popup: it draws in the interface's layer, over the popup's shade
    // and over scene sprites that the interface camera also draws (the mini-games' cards).
    clip->SetSortingLayer(SortingLayerName::Interfaces);
    anim_ = std::make_unique<AnimSwf>(clip);
}

std::vector<std::string> RaccoonAnim::GetIdsToLoad() const {
    return {SelectAnim(AnimSetType, RaccoonAnimType::Idle)};
}

// The checks come before the player is touched, so a clip that is not loaded leaves the earlier
// one and its id in place. A kind such as Unknown throws from SelectAnim even when nothing is
// bound.
bool RaccoonAnim::SetClip(RaccoonAnimType type) {
    const std::string id = SelectAnim(AnimSetType, type);
    if (!anim_ || !anim_->SwfClip()) return false;
    auto data = FindSwfClip(id);
    if (!data) {
        engine::log::Error("RaccoonAnim: clip \"{}\" is not loaded", id);
        return false;
    }
    anim_->Stop();
    anim_->SetMc(std::move(data));
    current_ = id;
    return true;
}

// On failure the callback runs inside this call, before it returns, so the caller must have its
// state ready beforehand.
void RaccoonAnim::PlayAnim(RaccoonAnimType type, Done on_complete) {
    if (!SetClip(type)) {
        // A mascot that cannot show still lets its popup go on.
        if (on_complete) on_complete();
        return;
    }
    anim_->Play(std::move(on_complete));
}

void RaccoonAnim::PlayAnimLoop(RaccoonAnimType type) {
    if (!SetClip(type)) return;
    anim_->PlayLoop();
}

// The id is cleared even when there is no player to stop.
void RaccoonAnim::StopAnim() {
    current_.clear();
    if (!anim_ || !anim_->SwfClip()) return;
    anim_->Stop();
    anim_->SetMc(nullptr);
}

void RaccoonAnim::SetSortingOrder(int order) {
    if (anim_ && anim_->SwfClip()) anim_->SetSortingOrder(order);
}

} // namespace peaks
