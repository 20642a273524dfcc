/*
 * Reads skeleton data from JSON and runs it on a node, with one child node per bone and an
 * attachment name and color per slot, all kept in the same order as the data so that one index
 * fits both. SetData builds the bones and comes first, since animations and slots have nothing to
 * act on before it. SetAnimation binds a clip with the skeleton as slot target, and Update moves
 * the track, which writes bone nodes directly and slots through SetSlotAttachment. Collect then
 * draws the slots from that state.
 */
#include "engine/animation/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/sprite_quad.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

struct BoneJson {
    std::string Name;
    // Empty for a bone that hangs directly under the skeleton's node.
    std::string Parent;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
};
BOOST_DESCRIBE_STRUCT(BoneJson, (), (Name, Parent, X, Y, Rotation, ScaleX, ScaleY))

struct SlotJson {
    std::string Name;
    std::string Bone;
    // What the slot shows in the setup pose; an empty name shows nothing.
    std::string Attachment;
    std::string Color = "#FFFFFFFF";
};
BOOST_DESCRIBE_STRUCT(SlotJson, (), (Name, Bone, Attachment, Color))

struct AttachmentJson {
    std::string Sprite;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
};
BOOST_DESCRIBE_STRUCT(AttachmentJson, (), (Sprite, X, Y, Rotation, ScaleX, ScaleY))

using SkinJson = OrderedMap<std::string, OrderedMap<std::string, AttachmentJson>>; // slot → name → attachment

struct SkeletonJson {
    std::string Name;
    std::vector<BoneJson> Bones;
    std::vector<SlotJson> Slots;
    OrderedMap<std::string, SkinJson> Skins;
    OrderedMap<std::string, boost::json::value> Animations;
};
BOOST_DESCRIBE_STRUCT(SkeletonJson, (), (Name, Bones, Slots, Skins, Animations))

glm::mat4 Place(const glm::mat4& base, glm::vec2 offset, float rotation, glm::vec2 scale) {
    // Points are scaled first, then turned, then moved. With offset (10, 0), 90 degrees and scale
    // 2, the point (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
    glm::mat4 m = glm::translate(base, glm::vec3(offset, 0));
    m = glm::rotate(m, glm::radians(rotation), glm::vec3(0, 0, 1));
    return glm::scale(m, glm::vec3(scale, 1));
}

} // namespace

const SkeletonAttachment* SkeletonSkin::Find(int slot, std::string_view name) const {
    for (const Entry& e : entries) {
        if (e.slot == slot && e.attachment.name == name) return &e.attachment;
    }
    return nullptr;
}

// Keeps one entry per slot and name: a second attachment with the same pair takes the first one's
// place, so Find never has to choose between two.
void SkeletonSkin::Set(int slot, SkeletonAttachment attachment) {
    for (Entry& e : entries) {
        if (e.slot == slot && e.attachment.name == attachment.name) {
            e.attachment = std::move(attachment);
            return;
        }
    }
    entries.push_back({slot, std::move(attachment)});
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

SkinPtr SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : skins) {
        if (skin->name == name) return skin;
    }
    return nullptr;
}

ClipPtr SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& clip : animations) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

SkeletonDataPtr ReadSkeleton(const boost::json::value& v, json::Reader& reader, const SpriteLookup& sprites) {
    size_t errors_before = reader.Errors().size();
    SkeletonJson record;
    reader.ReadInto(v, record);
    auto data = std::make_shared<SkeletonData>();
    data->name = record.Name;
    for (size_t i = 0; i < record.Bones.size(); ++i) {
        const BoneJson& b = record.Bones[i];
        std::string where = "Bones[" + std::to_string(i) + "]";
        if (b.Name.empty() || data->FindBone(b.Name) >= 0) reader.Fail(where + ": bones need distinct names");
        // The bone itself is not in the list yet, so a parent is always an earlier bone. This
        // rules out cycles and lets SetData create the nodes in a single pass.
        int parent = b.Parent.empty() ? -1 : data->FindBone(b.Parent);
        if (!b.Parent.empty() && parent < 0)
            reader.Fail(where + ": parent \"" + b.Parent + "\" is not an earlier bone");
        data->bones.push_back({b.Name, parent, {b.X, b.Y}, b.Rotation, {b.ScaleX, b.ScaleY}});
    }
    for (size_t i = 0; i < record.Slots.size(); ++i) {
        const SlotJson& s = record.Slots[i];
        int bone = data->FindBone(s.Bone);
        if (bone < 0) reader.Fail("Slots[" + std::to_string(i) + "]: no bone \"" + s.Bone + "\"");
        // A missing bone has already been reported, so index 0 here never reaches a finished
        // skeleton.
        data->slots.push_back({s.Name, std::max(bone, 0), s.Attachment, Color::FromHex(s.Color)});
    }
    if (!record.Skins.Contains("default")) reader.Fail("Skins: a skeleton has a \"default\" skin");
    auto read_skin = [&](const std::string& name, const SkinJson& in) {
        auto skin = std::make_shared<SkeletonSkin>();
        skin->name = name;
        for (const auto& [slot_name, attachments] : in) {
            int slot = data->FindSlot(slot_name);
            if (slot < 0) reader.Fail("Skins." + name + ": no slot \"" + slot_name + "\"");
            for (const auto& [attachment_name, a] : attachments) {
                SpritePtr sprite = sprites ? sprites(a.Sprite) : nullptr;
                if (!sprite) reader.Fail("Skins." + name + "." + slot_name + ": no sprite \"" + a.Sprite + "\"");
                skin->Set(slot, {attachment_name, sprite, {a.X, a.Y}, a.Rotation, {a.ScaleX, a.ScaleY}});
            }
        }
        return skin;
    };
    // The default skin goes to the front of the list wherever it stands in the JSON, and the loop
    // below leaves it out so it is not added twice.
    if (const SkinJson* skin = record.Skins.Find("default")) data->skins.push_back(read_skin("default", *skin));
    for (const auto& [name, skin] : record.Skins) {
        if (name != "default") data->skins.push_back(read_skin(name, skin));
    }
    for (const auto& [name, clip_json] : record.Animations) {
        ClipPtr clip = ReadClip(clip_json, reader, sprites);
        // ReadClip has put its errors in the same reader, so the count check at the end rejects
        // the whole skeleton; going on only gathers further errors.
        if (!clip) continue;
        // Clips are shared as const, so the name is changed on a copy. The key in Animations is
        // the name FindAnimation looks for, whatever Name the clip itself carries.
        auto named = std::make_shared<AnimationClip>(*clip);
        named->name = name;
        for (const ClipCurve& c : named->curves) {
            // Paths are plain bone or slot names here, not node paths. An empty path, which means
            // the root in other clips, matches no bone and is an error.
            bool known =
                c.property == ClipProperty::Attachment ? data->FindSlot(c.path) >= 0 : data->FindBone(c.path) >= 0;
            if (!known) reader.Fail("Animations." + name + ": no bone or slot \"" + c.path + "\"");
        }
        data->animations.push_back(std::move(named));
    }
    if (reader.Errors().size() != errors_before) return nullptr;
    return data;
}

void Skeleton::SetData(SkeletonDataPtr data) {
    if (!GetNode()) {
        log::Error("skeleton {}: its data is set once it is on a node", data ? data->name : "");
        return;
    }
    // The order matters: the track lets go of the old bones first, and DestroyBones still needs
    // the old data to tell which bones are roots.
    track_.Unbind();
    DestroyBones();
    data_ = std::move(data);
    skin_ = data_ ? data_->DefaultSkin() : nullptr;
    if (!data_) return;
    for (const SkeletonBoneData& bone : data_->bones) {
        // Parents come before their children in the data, so the parent's node is already in
        // bones_. The nodes take the bones' names, by which clips and Bind find them.
        Node* parent = bone.parent < 0 ? GetNode() : bones_[bone.parent].Peek();
        bones_.push_back(parent->CreateChild(bone.name));
    }
    slot_attachments_.assign(data_->slots.size(), {});
    slot_colors_.assign(data_->slots.size(), Color::White());
    SetToSetupPose();
}

void Skeleton::DestroyBones() {
    // Destroying the root bones takes the rest with them.
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (Node* bone = bones_[i].Peek(); bone && data_->bones[i].parent < 0) bone->Destroy();
    }
    bones_.clear();
}

// Only the references are dropped; the bone nodes themselves hang under the skeleton's node.
// Unbinding also ends an event walk that is still under way.
void Skeleton::OnDestroy() {
    bones_.clear();
    track_.Unbind();
}

Node* Skeleton::Bone(std::string_view name) const {
    int index = data_ ? data_->FindBone(name) : -1;
    return index < 0 ? nullptr : bones_[index].Peek();
}

bool Skeleton::SetSkin(std::string_view name) {
    SkinPtr skin = data_ ? data_->FindSkin(name) : nullptr;
    if (!skin) {
        log::Error("skeleton {}: no skin \"{}\"", data_ ? data_->name : "", name);
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

// Slots hold attachment names, not attachments, so the new skin shows at the next Collect without
// touching any slot. A null skin leaves just the default one.
void Skeleton::SetSkin(SkinPtr skin) {
    skin_ = std::move(skin);
}

// A skin needs to hold only what differs from the default one: if it has a head but no body, the
// body comes from the default skin. An empty name gives null, which is how a slot is hidden.
const SkeletonAttachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (const auto* found = skin_->Find(slot, name)) return found;
    }
    SkinPtr fallback = data_ ? data_->DefaultSkin() : nullptr;
    return fallback ? fallback->Find(slot, name) : nullptr;
}

// True means that the slot exists. Whether a skin has an attachment of that name is looked up only
// when drawing, and a slot with an unknown name draws nothing.
bool Skeleton::SetAttachment(std::string_view slot, const std::string& attachment) {
    int index = FindSlot(slot);
    if (index < 0) {
        log::Error("skeleton {}: no slot \"{}\"", data_ ? data_->name : "", slot);
        return false;
    }
    SetSlotAttachment(index, attachment);
    return true;
}

int Skeleton::FindSlot(std::string_view name) const {
    return data_ ? data_->FindSlot(name) : -1;
}

// The index is not checked, so it must come from FindSlot on the current data and not be -1.
void Skeleton::SetSlotAttachment(int slot, const std::string& attachment) {
    // Stepped curves write every frame; comparing first keeps the string's buffer.
    if (slot_attachments_[slot] != attachment) slot_attachments_[slot] = attachment;
}

// The track is left alone: an animation that is still playing writes its own values over this pose
// at its next step.
void Skeleton::SetToSetupPose() {
    if (!data_) return;
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        Node* node = bones_[i].Peek();
        if (!node) continue;
        const SkeletonBoneData& bone = data_->bones[i];
        node->SetLocalPosition({bone.position, 0});
        node->SetLocalEuler({0, 0, bone.rotation});
        node->SetLocalScale({bone.scale, 1});
    }
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        slot_attachments_[i] = data_->slots[i].attachment;
        slot_colors_[i] = data_->slots[i].color;
    }
}

// An unknown name leaves the current animation playing. Bones that the new clip does not animate
// stay where the last one left them, unless SetToSetupPose is called first.
bool Skeleton::SetAnimation(std::string_view name, bool loop) {
    ClipPtr clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) {
        log::Error("skeleton {}: no animation \"{}\"", data_ ? data_->name : "", name);
        return false;
    }
    loop_ = loop;
    track_.Bind(std::move(clip), GetNode(), this);
    // Has to follow Bind, which sets looping from the clip's own setting.
    track_.SetLoop(loop);
    // Shows the first pose at once instead of waiting for the next Update. Events at time 0 fire
    // here, before this method returns.
    track_.Seek(0, &events_);
    return true;
}

void Skeleton::SetTrackTime(float time) {
    track_.Seek(time, &events_);
}

float Skeleton::AnimationEnd() const {
    return track_.Clip() ? track_.Clip()->length : 0;
}

void Skeleton::Update(float dt) {
    // At scale 0 the pose is not written at all, so code may move the bones by hand. At scale 2, a
    // frame of 0.02 seconds moves the clip by 0.04. A negative scale holds the time, as Advance
    // takes no step back, but keeps writing the pose.
    if (track_.Clip() && time_scale_ != 0) track_.Advance(dt * time_scale_, &events_);
}

void Skeleton::Collect(DrawList& list, const Camera& camera) {
    if (!data_) return;
    // Quads are added in slot order, so the order of Slots in the data sets the order in which the
    // parts are drawn.
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const SkeletonAttachment* a = FindAttachment(static_cast<int>(i), slot_attachments_[i]);
        Node* bone = bones_[data_->slots[i].bone].Peek();
        if (!a || !a->sprite || !bone) continue;
        // The attachment's offset, rotation and scale apply within the bone's space, so it follows
        // the bone and the bones above it.
        glm::mat4 place = Place(bone->WorldMatrix(), a->offset, a->rotation, a->scale);
        Vertex* out = list.AddQuads(MakeState(a->sprite->texture), 1);
        // The skeleton's tint multiplies the slot's color, so fading the whole skeleton keeps the
        // differences between slots.
        WriteSpriteQuad(out, *a->sprite, place, a->sprite->uv, (color_ * slot_colors_[i]).Pack());
    }
}

} // namespace engine
