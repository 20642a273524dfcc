/*
 * Turns the JSON form of a clip into a shared AnimationClip and samples its curves. ReadClip fills
 * plain record structs through the reader, then builds each curve with its keys sorted, its index
 * values checked and its sprites looked up. The sorting is what lets Sample search the keys by
 * halves. Problems are gathered in the reader instead of stopping at the first, and a single one
 * makes the result null.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/json_reader.h"
#include "engine/base/numbers.h"

namespace engine {

BOOST_DESCRIBE_ENUM(ClipProperty, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY,
                    ScaleZ, Active, Sprite, ColorR, ColorG, ColorB, Alpha, Material, Attachment)

namespace {

struct CurveJson {
    std::string Path;
    ClipProperty Property = ClipProperty::PositionX;
    std::string Name;
    bool Step = false;
    std::vector<std::vector<float>> Keys; // [time, value] pairs
    std::vector<std::string> Sprites;
    std::vector<std::string> Names;
};
BOOST_DESCRIBE_STRUCT(CurveJson, (), (Path, Property, Name, Step, Keys, Sprites, Names))

struct EventJson {
    float Time = 0;
    std::string Name;
    std::string Argument;
};
BOOST_DESCRIBE_STRUCT(EventJson, (), (Time, Name, Argument))

struct ClipJson {
    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<CurveJson> Curves;
    std::vector<EventJson> Events;
};
BOOST_DESCRIBE_STRUCT(ClipJson, (), (Name, Length, Loop, Curves, Events))

bool Stepped(ClipProperty p) {
    // Blending these makes no sense: half-way between sprite 0 and sprite 2 would show sprite 1,
    // which neither key asked for.
    return p == ClipProperty::Active || p == ClipProperty::Sprite || p == ClipProperty::Attachment;
}

} // namespace

float ClipCurve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The tests above leave the time strictly between the first and last key, so next is never
    // begin or end and next - 1 exists. Where two inner keys share a time, the later one becomes
    // a, which makes the value jump there.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (step || b.time <= a.time) return a.value;
    // With keys (1, 10) and (3, 20), time 1.5 is a quarter of the way and gives 12.5.
    return LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
}

ClipPtr ReadClip(const boost::json::value& v, json::Reader& reader, const SpriteLookup& sprites) {
    ClipJson record;
    // The reader may already hold errors from other content, so only those added during this call
    // fail the clip.
    size_t errors_before = reader.Errors().size();
    reader.ReadInto(v, record);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = record.Name;
    clip->loop = record.Loop;
    float end = 0;
    for (size_t i = 0; i < record.Curves.size(); ++i) {
        const CurveJson& in = record.Curves[i];
        std::string where = "Curves[" + std::to_string(i) + "]";
        ClipCurve curve;
        curve.path = in.Path;
        curve.property = in.Property;
        curve.name = in.Name;
        curve.step = in.Step || Stepped(in.Property);
        curve.names = in.Names;
        for (const auto& key : in.Keys) {
            if (key.size() != 2) {
                reader.Fail(where + ".Keys: each key is [time, value]");
                continue;
            }
            curve.keys.push_back({key[0], key[1]});
        }
        // Keys out of order would make sampling look up the wrong span.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        if (curve.property == ClipProperty::Material && curve.name.empty()) {
            reader.Fail(where + ": a Material curve names its value");
        }
        size_t choices = curve.property == ClipProperty::Sprite ? in.Sprites.size() : curve.names.size();
        if (curve.property == ClipProperty::Sprite || curve.property == ClipProperty::Attachment) {
            for (const auto& key : curve.keys) {
                // With three entries, 0 to 2 pass, while 3 or -1 is an error.
                if (key.value < 0 || ToInt32(key.value) >= static_cast<int32_t>(choices)) {
                    reader.Fail(where + ".Keys: value " + FormatShortest(key.value) + " picks no entry");
                }
            }
        }
        for (const auto& name : in.Sprites) {
            // Without a lookup, every sprite name counts as missing.
            SpritePtr sprite = sprites ? sprites(name) : nullptr;
            if (!sprite) reader.Fail(where + ".Sprites: no sprite \"" + name + "\"");
            curve.sprites.push_back(std::move(sprite));
        }
        if (!curve.keys.empty()) end = std::max(end, curve.keys.back().time);
        clip->curves.push_back(std::move(curve));
    }
    for (const auto& e : record.Events) {
        clip->events.push_back({e.Time, e.Name, e.Argument});
        end = std::max(end, e.Time);
    }
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A Length of 1 with a last key at 1.5 becomes 1.5, so no key or event lies past the clip's
    // end.
    clip->length = std::max(record.Length, end);
    if (reader.Errors().size() != errors_before) return nullptr;
    return clip;
}

} // namespace engine
