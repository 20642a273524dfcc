#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/color.h"

namespace engine {

struct SkeletonBoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, or -1 for a root
    glm::vec2 position{0, 0};
    float rotation = 0; // degrees
    glm::vec2 scale{1, 1};
};

// A place in the drawing order, fixed to a bone, showing at most one attachment at a time.
struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the setup pose; empty for none
    Color color;
};

// A picture that a slot can show, placed relative to the slot's bone.
struct SkeletonAttachment {
    std::string name;
    SpritePtr sprite;
    glm::vec2 offset{0, 0};
    float rotation = 0;
    glm::vec2 scale{1, 1};
};

// A set of attachments by slot and name. A skeleton looks an attachment up in its current skin
// first and then in the default skin, so a skin need only hold what it changes.
struct SkeletonSkin {
    std::string name;
    struct Entry {
        int slot;
        SkeletonAttachment attachment;
    };
    std::vector<Entry> entries;

    const SkeletonAttachment* Find(int slot, std::string_view name) const;
    // Adds or replaces the attachment of that slot and name.
    void Set(int slot, SkeletonAttachment attachment);
};

using SkinPtr = std::shared_ptr<const SkeletonSkin>;

// Everything a skeleton is made from: bones, slots in drawing order, skins (the first is the
// default) and named animations. Animation curves name bones, and Attachment curves name slots.
struct SkeletonData {
    std::string name;
    std::vector<SkeletonBoneData> bones;
    std::vector<SkeletonSlotData> slots;
    std::vector<SkinPtr> skins;
    std::vector<ClipPtr> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    SkinPtr FindSkin(std::string_view name) const;
    SkinPtr DefaultSkin() const { return skins.empty() ? nullptr : skins.front(); }
    ClipPtr FindAnimation(std::string_view name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Reads a skeleton from its JSON form (see docs/content.md); null, with the errors in the
// reader, when it is broken.
SkeletonDataPtr ReadSkeleton(const boost::json::value& v, json::Reader& reader, const SpriteLookup& sprites);

} // namespace engine
