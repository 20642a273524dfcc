/*
 * Turns the JSON form of a frame clip into VectorClipData and plays that data on a node.
 * ReadVectorClip carries on past faults so that one pass gathers them in the reader, and only a
 * clip without any is handed out. A VectorClip keeps a time and a frame index in step: SetFrame
 * works out the time from the frame, Update works out the frame from the time, and Collect draws
 * the parts of the current frame.
 */
#include "engine/animation/vector_clip.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/animation/sprite_quad.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/json_reader.h"
#include "engine/base/numbers.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// A part that gives only Sprite sits at the node's origin, unturned and at its own size.
struct PartJson {
    std::string Sprite;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    std::string Color = "#FFFFFFFF";
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(PartJson, (), (Sprite, X, Y, Rotation, ScaleX, ScaleY, Color))

struct FrameJson {
    std::string Sprite;
    std::vector<PartJson> Parts;
};
BOOST_DESCRIBE_STRUCT(FrameJson, (), (Sprite, Parts))

struct ClipJson {
    std::string Name;
    float Rate = 24;
    std::vector<boost::json::value> Frames; // a sprite name, or an object with Parts
};
BOOST_DESCRIBE_STRUCT(ClipJson, (), (Name, Rate, Frames))

} // namespace

std::shared_ptr<const VectorClipData> ReadVectorClip(const boost::json::value& v, json::Reader& reader,
                                                     const SpriteLookup& sprites) {
    // The reader may already hold errors from earlier reads, so failure is judged by whether the
    // count grew, not by whether there are any.
    size_t errors_before = reader.Errors().size();
    ClipJson record;
    reader.ReadInto(v, record);
    auto data = std::make_shared<VectorClipData>();
    data->name = record.Name;
    data->rate = record.Rate;
    // Playback divides by the rate. Writing the test as a negated comparison refuses NaN along
    // with 0 and negative rates.
    if (!(record.Rate > 0)) reader.Fail("Rate: must be above 0");
    if (record.Frames.empty()) reader.Fail("Frames: a clip has at least one frame");
    auto find = [&](const std::string& name, const std::string& where) {
        SpritePtr sprite = sprites ? sprites(name) : nullptr;
        if (!sprite) reader.Fail(where + ": no sprite \"" + name + "\"");
        return sprite;
    };
    for (size_t i = 0; i < record.Frames.size(); ++i) {
        std::string where = "Frames[" + std::to_string(i) + "]";
        VectorClipFrame frame;
        const auto& item = record.Frames[i];
        FrameJson f;
        if (item.is_string()) {
            f.Sprite = std::string(item.get_string());
        } else if (item.is_object()) {
            reader.ReadInto(item, f);
        } else {
            reader.Fail(where + ": expected a sprite name or an object");
        }
        // With both Sprite and Parts given, Sprite goes in first and so is drawn beneath the
        // parts. An object with neither makes an empty frame, which shows nothing.
        if (!f.Sprite.empty()) frame.parts.push_back({find(f.Sprite, where)});
        for (size_t p = 0; p < f.Parts.size(); ++p) {
            const PartJson& in = f.Parts[p];
            frame.parts.push_back({find(in.Sprite, where + ".Parts[" + std::to_string(p) + "]"),
                                   {in.X, in.Y},
                                   in.Rotation,
                                   {in.ScaleX, in.ScaleY},
                                   Color::FromHex(in.Color)});
        }
        data->frames.push_back(std::move(frame));
    }
    if (reader.Errors().size() != errors_before) return nullptr;
    return data;
}

void VectorClip::SetClip(std::shared_ptr<const VectorClipData> clip) {
    clip_ = std::move(clip);
    time_ = 0;
    // The frame index carries over to the new clip, clamped to its length: frame 7 becomes 4 on a
    // clip of five frames.
    SetFrame(frame_);
}

void VectorClip::SetFrame(int frame) {
    int count = FrameCount();
    frame_ = count == 0 ? 0 : Clamp(frame, 0, count - 1);
    // Moving the time along with the frame lets playback go on from here; otherwise the next
    // Update would jump back to the old time.
    time_ = clip_ ? frame_ / clip_->rate : 0;
}

int VectorClip::FrameCount() const {
    return clip_ ? static_cast<int>(clip_->frames.size()) : 0;
}

float VectorClip::FrameRate() const {
    return clip_ ? clip_->rate : 0;
}

// Keeps the current time, so playing resumes where it stood; call SetFrame(0) first to begin at
// the first frame.
void VectorClip::Play(bool loop) {
    loop_ = loop;
    playing_ = FrameCount() > 0;
}

void VectorClip::Stop() {
    playing_ = false;
}

void VectorClip::Update(float dt) {
    if (!playing_ || !clip_) return;
    int count = FrameCount();
    time_ += dt;
    int frame = ToInt32(std::floor(time_ * clip_->rate));
    if (frame >= count) {
        if (loop_) {
            float length = count / clip_->rate;
            // Keeping the remainder, not restarting at 0, holds the rhythm across the seam. With 8
            // frames at 16 a second the length is 0.5, so a time of 0.625 (frame 10) wraps to
            // 0.125, frame 2. The clamp catches a product that rounds up to the count.
            time_ = std::fmod(time_, length);
            frame = Clamp(ToInt32(std::floor(time_ * clip_->rate)), 0, count - 1);
        } else {
            frame = count - 1;
            playing_ = false;
        }
    }
    frame_ = frame;
}

void VectorClip::Collect(DrawList& list, const Camera& camera) {
    if (!clip_ || clip_->frames.empty()) return;
    const VectorClipFrame& frame = clip_->frames[frame_];
    const glm::mat4& world = GetNode()->WorldMatrix();
    for (const VectorClipPart& part : frame.parts) {
        if (!part.sprite) continue;
        // The matrices multiply on the right, so a corner is scaled first, then turned, then moved
        // by the offset, and last placed by the node. Another order would let the scale or the
        // turn distort the offset.
        glm::mat4 place = glm::translate(world, glm::vec3(part.offset, 0));
        place = glm::rotate(place, glm::radians(part.rotation), glm::vec3(0, 0, 1));
        place = glm::scale(place, glm::vec3(part.scale, 1));
        Vertex* out = list.AddQuads(MakeState(part.sprite->texture), 1);
        WriteSpriteQuad(out, *part.sprite, place, part.sprite->uv, (part.color * tint_).Pack());
    }
}

} // namespace engine
