// UNBUILT: the mascot's clip player; until it is in, nothing is drawn and a clip ends at once.
#include "popups/level/raccoon_anim.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace peaks {

RaccoonAnim::RaccoonAnim(RaccoonAnimSetType set_type) : set_type_(set_type) {}
RaccoonAnim::~RaccoonAnim() = default;

const std::map<RaccoonAnimSetType, RaccoonAnimSet>& RaccoonAnim::AnimSets() {
    static const std::map<RaccoonAnimSetType, RaccoonAnimSet> sets{
        {RaccoonAnimSetType::Happy,
         {RaccoonAnimSet::HappyAnimAppear, RaccoonAnimSet::HappyAnimIdle, RaccoonAnimSet::HappyAnimDisappear}},
        {RaccoonAnimSetType::Sad,
         {RaccoonAnimSet::SadAnimAppear, RaccoonAnimSet::SadAnimIdle, RaccoonAnimSet::SadAnimDisappear}}};
    return sets;
}

std::string RaccoonAnim::SelectAnim(RaccoonAnimSetType set, RaccoonAnimType anim_type) {
    const RaccoonAnimSet& clips = AnimSets().at(set);
    switch (anim_type) {
        case RaccoonAnimType::Appear: return clips.AppearAnim;
        case RaccoonAnimType::Idle: return clips.IdleAnim;
        case RaccoonAnimType::Disappear: return clips.DisappearAnim;
        default: throw std::out_of_range("animType");
    }
}

void RaccoonAnim::SetGameObject(engine::Node*) {}
std::vector<std::string> RaccoonAnim::GetIdsToLoad() const {
    return {};
}
void RaccoonAnim::PlayAnim(RaccoonAnimType, Done on_complete) {
    if (on_complete) on_complete();
}
void RaccoonAnim::PlayAnimLoop(RaccoonAnimType) {}
void RaccoonAnim::StopAnim() {}
void RaccoonAnim::SetSortingOrder(int) {}
engine::VectorClip* RaccoonAnim::Anim() const {
    return nullptr;
}
void RaccoonAnim::Play(RaccoonAnimType, bool, Done) {}
void RaccoonAnim::OnFrame() {}

} // namespace peaks
