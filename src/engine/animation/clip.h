#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

#include "engine/render/sprite.h"

namespace engine {

namespace json {
class Reader;
}

// What one curve of a clip writes on its target node.
enum class ClipProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX, // Euler degrees
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active, // on above 0.5
    Sprite, // index into the curve's sprites, stepped
    ColorR, // the tint of the node's sprite, clip, skeleton, image or text
    ColorG,
    ColorB,
    Alpha,
    Material,   // a named per-object shader value of the node's renderable
    Attachment, // index into the curve's names, stepped: the skeleton slot's attachment
};

struct ClipKey {
    float time = 0;
    float value = 0;
};

// One animated value: keys sorted by time, interpolated linearly or held until the next key.
// Before the first key the first value holds, after the last the last.
struct ClipCurve {
    std::string path; // node path from the animated root; empty for the root itself
    ClipProperty property = ClipProperty::PositionX;
    std::string name; // the material value's name for Material curves
    bool step = false;
    std::vector<ClipKey> keys;
    std::vector<SpritePtr> sprites; // Sprite curves
    std::vector<std::string> names; // Attachment curves ("" hides the slot)

    float Sample(float time) const;
};

// A named moment of a clip at which the animated node's handler of that name is called.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
};

// A keyframed animation over node properties: the one clip format behind animator states,
// skeleton animations and character motion. Clips are immutable once read and shared.
struct AnimationClip {
    std::string name;
    float length = 0; // seconds; at least the last key or event
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events; // sorted by time
};

using ClipPtr = std::shared_ptr<const AnimationClip>;
// Finds a sprite by name for Sprite curves; null when it has none of that name.
using SpriteLookup = std::function<SpritePtr(std::string_view)>;

// Reads a clip from its JSON form (see docs/content.md). Errors go to the reader, named by
// resource and path; the result is null when anything was wrong.
ClipPtr ReadClip(const boost::json::value& v, json::Reader& reader, const SpriteLookup& sprites = {});

} // namespace engine
