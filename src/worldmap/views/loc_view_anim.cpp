/*
 * Supplies animated views with clip data, scene objects and the order in which clips play. Parsed
 * vector clips are cached by id and shared between views. Within a view, the anims logic names the
 * resources to load and fills the queue that NextRegularClip draws from. TakeSceneObject has to
 * come before MakeWrapper, which wraps the taken object in a spine or swf player according to the
 * view's type; DropWrapper stops and frees that player.
 */
#include "worldmap/views/loc_view_anim.h"

#include <unordered_map>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "tween/animation/anim_spine.h"
#include "tween/animation/anim_swf.h"
#include "worldmap/views/anims_logic_reach.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {
namespace {

struct ParsedClip {
    engine::BundleBlobPtr blob; // the bytes it was read from: a reloaded bundle reads again
    std::shared_ptr<const engine::VectorClipData> data;
};

// One cache for the whole process; entries stay until ClearSwfClips.
std::unordered_map<std::string, ParsedClip>& Clips() {
    static std::unordered_map<std::string, ParsedClip> clips;
    return clips;
}

} // namespace

std::shared_ptr<const engine::VectorClipData> FindSwfClip(const std::string& id) {
    const engine::BundleBlobPtr* blob = Res::SwfClips().Find(id);
    if (!blob || !*blob) return nullptr;
    auto& cached = Clips()[id];
    if (cached.blob == *blob) return cached.data;
    // Recorded before parsing, so a failed read is remembered as null and is neither parsed nor
    // logged again until the blob changes.
    cached.blob = *blob;
    cached.data = nullptr;
    std::string error;
    auto parsed = engine::json::Parse(
        std::string_view(reinterpret_cast<const char*>((*blob)->bytes.data()), (*blob)->bytes.size()), &error);
    if (!parsed) {
        engine::log::Error("Cant read clip {}: {}", id, error);
        return nullptr;
    }
    engine::json::Reader reader(id);
    cached.data = engine::ReadVectorClip(*parsed, reader,
                                         [](std::string_view name) { return Res::Sprites().Find(std::string(name)); });
    if (!cached.data) engine::log::Error("Cant read clip {}", reader.ErrorText());
    return cached.data;
}

void ClearSwfClips() {
    Clips().clear();
}

LocViewAnim::LocViewAnim() = default;
LocViewAnim::~LocViewAnim() = default;

void LocViewAnim::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocView::Init(model, loc_touch, sorting_order);
    // The render tests the shifted rectangle; the object stays at the file's point.
    area_.SetX(area_.X() + model.OffsetX);
    area_.SetY(area_.Y() + model.OffsetY);
    // Kept apart because the base camera position is worked out from position_, which does not
    // include the offset.
    camera_position_offset_ = {model.OffsetX, model.OffsetY};
    prefab_id_ = model.PrefabId;
}

const std::vector<std::string>& LocViewAnim::GetIdsToLoad() {
    // Collected on first use and then kept; a list that came out empty is collected again on the
    // next call.
    if (ids_to_load_.empty()) CollectIdsToLoad(ids_to_load_);
    return ids_to_load_;
}

void LocViewAnim::CollectIdsToLoad(std::vector<std::string>& out) {
    if (anims_logic_) anims_logic_->GetIdsToLoad(out);
}

void LocViewAnim::SetFile() {
    const auto& ids = GetIdsToLoad();
    if (ids.empty()) {
        res_file_ = nullptr;
        return;
    }
    // The first id decides the view's file, and Loaded then asks that file alone.
    SetFileOf(ids.front());
}

glm::vec2 LocViewAnim::GetCameraPosition() const {
    return LocView::GetCameraPosition() + camera_position_offset_;
}

// Answers from the player, so it is null before MakeWrapper and after DropWrapper, while
// SceneObject gives the taken object with or without a player.
engine::Node* LocViewAnim::GetSceneObject() const {
    if (swf_) {
        auto* clip = swf_->SwfClip();
        return clip ? clip->GetNode() : nullptr;
    }
    if (spine_) {
        auto* skeleton = spine_->Skeleton();
        return skeleton ? skeleton->GetNode() : nullptr;
    }
    return nullptr;
}

engine::Node* LocViewAnim::SceneObject() const {
    return scene_object_.Peek();
}

void LocViewAnim::StopAnimObject() {
    loc_audio_->Stop();
}

void LocViewAnim::InitAnimation(const AnimsLogicJson& record) {
    anims_logic_ = AnimsLogicFactory::TryCreateByData(&record);
    // The list came from the previous logic; once emptied, GetIdsToLoad collects it from the new
    // one.
    ids_to_load_.clear();
}

bool LocViewAnim::IsSpine() const {
    return type_ == LocViewType::AnimInfinSpine || type_ == LocViewType::AnimSometimesSpine ||
           type_ == LocViewType::AnimModifySpine;
}

engine::Node* LocViewAnim::TakeSceneObject(engine::Node* parent) {
    // Spine objects are requested by prefab id. All other kinds are requested as AnimInfin,
    // whatever the view's own type.
    engine::Node* object = IsSpine() ? LocViewsPool::InstantiateSpine(prefab_id_, parent)
                                     : LocViewsPool::Instantiate(LocViewType::AnimInfin, parent);
    scene_object_ = object;
    if (!object) return nullptr;
    object->SetLocalPosition(position_);
    object->SetName(id_);
    // Only the map's camera draws the map's layer.
    object->SetLayer(LocViewLayer(), true);
    return object;
}

void LocViewAnim::PlaySound(const AnimsLogicMc& entry, bool loop) {
    // An entry without a sound leaves the current one playing, since Play with an empty name would
    // stop it.
    if (!entry.Sound().empty()) loc_audio_->Play(entry.Sound(), loop);
}

// Takes entries off the front until one is not a tap reaction, refilling the queue when it runs
// out. From two tap entries followed by a regular one, all three leave the queue and the third is
// returned. The caller keeps the queue between calls, so the rest of a fill is played before the
// next is drawn.
AnimsLogicMc* LocViewAnim::NextRegularClip(McsQueue& queue) {
    if (!anims_logic_) {
        engine::log::Error("LocViewAnim has no anims logic: {}", id_);
        return nullptr;
    }
    // Skipping tap reactions ends only if some fill can hold a regular clip; a fill that by
    // chance held none is drawn again.
    bool checked = false;
    while (true) {
        if (queue.empty()) {
            anims_logic_->FillMcsQueue(queue);
            // The tree is examined once per call, after the first fill, while an empty fill ends
            // the search in any round.
            if (queue.empty() || (!checked && !CanGiveRegularClip(anims_logic_.get()))) {
                engine::log::Error("LocViewAnim anims logic gives no clip to play: {}", id_);
                queue.clear();
                return nullptr;
            }
            checked = true;
        }
        AnimsLogicMc* entry = queue.front();
        queue.pop_front();
        if (!entry->OnClick()) return entry;
    }
}

void LocViewAnim::MakeWrapper() {
    engine::Node* object = scene_object_.Peek();
    if (IsSpine()) {
        spine_ = std::make_unique<AnimSpine>(object);
        // The player is kept even without a skeleton, and GetSceneObject then gives null.
        if (spine_->Skeleton()) spine_->SetSortingOrder(sorting_order_);
    } else {
        swf_ = std::make_unique<AnimSwf>(object);
        if (swf_->SwfClip()) swf_->SetSortingOrder(sorting_order_);
    }
}

// Either player may be absent, so a second call does nothing. The taken object stays in
// scene_object_, which is not touched here.
void LocViewAnim::DropWrapper() {
    if (swf_) {
        swf_->Stop();
        if (swf_->SwfClip()) swf_->SetMc(nullptr);
    }
    if (spine_) spine_->Stop();
    swf_.reset();
    spine_.reset();
}

} // namespace peaks
