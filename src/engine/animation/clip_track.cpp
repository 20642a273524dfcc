/*
 * Plays one clip on a node tree by turning its curves into writes on nodes, renderables and
 * skeleton slots. Bind looks up the targets and rewinds; after that Advance goes through Seek,
 * which moves the time, writes the pose and then fires the events in the span just crossed. The
 * time runs on without wrapping, and LocalTime folds it into one run for sampling. Bind, Unbind,
 * Restart and Halt raise a generation counter, and an event walk that sees it change stops at
 * once.
 */
#include "engine/animation/clip_track.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/animation/vector_clip.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace engine {

namespace {

// A long frame over a short looping clip would otherwise fire its events many times at once;
// past this many runs in one step only the last runs' events fire.
constexpr int kMaxRunsPerStep = 2;

// The property's place in the enum is its bit, so ClipProperty has to stay within 32 entries for
// the mask to hold them.
constexpr uint32_t Bit(ClipProperty p) {
    return 1u << static_cast<uint32_t>(p);
}
constexpr uint32_t kColorBits =
    Bit(ClipProperty::ColorR) | Bit(ClipProperty::ColorG) | Bit(ClipProperty::ColorB) | Bit(ClipProperty::Alpha);
constexpr uint32_t kPositionBits =
    Bit(ClipProperty::PositionX) | Bit(ClipProperty::PositionY) | Bit(ClipProperty::PositionZ);
constexpr uint32_t kRotationBits =
    Bit(ClipProperty::RotationX) | Bit(ClipProperty::RotationY) | Bit(ClipProperty::RotationZ);
constexpr uint32_t kScaleBits = Bit(ClipProperty::ScaleX) | Bit(ClipProperty::ScaleY) | Bit(ClipProperty::ScaleZ);

// The tint of whatever draws the node, in the order a node is most likely to carry them.
bool ReadColor(const Node& node, Color& out) {
    if (auto* clip = node.GetComponent<VectorClip>()) {
        out = clip->Tint();
    } else if (auto* skeleton = node.GetComponent<Skeleton>()) {
        out = skeleton->GetColor();
    } else if (auto* sprite = node.GetComponent<SpriteRenderer>()) {
        out = sprite->GetColor();
    } else if (auto* graphic = node.GetComponent<Graphic>()) {
        out = graphic->GetColor();
    } else if (auto* text = node.GetComponent<WorldText>()) {
        out = text->GetColor();
    } else {
        return false;
    }
    return true;
}

// The order of the tests must match ReadColor. Otherwise a node with two of these components would
// have one's color read, changed in a single channel and written to the other.
void WriteColor(Node& node, const Color& color) {
    if (auto* clip = node.GetComponent<VectorClip>()) {
        clip->SetTint(color);
    } else if (auto* skeleton = node.GetComponent<Skeleton>()) {
        skeleton->SetColor(color);
    } else if (auto* sprite = node.GetComponent<SpriteRenderer>()) {
        sprite->SetColor(color);
    } else if (auto* graphic = node.GetComponent<Graphic>()) {
        graphic->SetColor(color);
    } else if (auto* text = node.GetComponent<WorldText>()) {
        text->SetColor(color);
    }
}

// The entry a stepped index curve picks, kept inside the list.
size_t Pick(float value, size_t count) {
    // With three entries, a value of 5 picks index 2 and a value of -1 picks index 0.
    return static_cast<size_t>(Clamp<int32_t>(ToInt32(value), 0, static_cast<int32_t>(count) - 1));
}

// Values of one node while a pose is put together: read from the node, changed axis by axis by the
// curves, then written back a whole group at a time.
struct Work {
    glm::vec3 position{0}, euler{0}, scale{1};
    Color color;
};

} // namespace

// Writes no pose itself; the first Seek, Advance or Apply does. The curve targets point into the
// clip's own curve list, which clip_ keeps alive, so the two must be replaced together. The slot
// target is a plain pointer and has to outlive the binding.
void ClipTrack::Bind(ClipPtr clip, Node* root, ClipSlotTarget* slots) {
    Unbind();
    clip_ = std::move(clip);
    slots_ = slots;
    if (!clip_ || !root) return;
    loop_ = clip_->loop;
    for (const ClipCurve& curve : clip_->curves) {
        CurveTarget target{&curve, 0};
        if (curve.property == ClipProperty::Attachment) {
            // A curve whose slot is not found stays in the list with slot -1, and WritePose passes
            // over it.
            target.slot = slots_ ? slots_->FindSlot(curve.path) : -1;
            if (target.slot < 0) log::Warn("clip {}: no slot \"{}\"", clip_->name, curve.path);
            curves_.push_back(std::move(target));
            continue;
        }
        Node* node = root->Find(curve.path);
        // A bare name that is not a child's finds the node of that name deeper down (bones).
        if (!node && curve.path.find('/') == std::string::npos) node = root->FindDeep(curve.path);
        if (!node) {
            // A template without the animated child still plays the rest of the clip.
            log::Warn("clip {}: no node \"{}\" under {}", clip_->name, curve.path, root->Path());
            continue;
        }
        size_t index = 0;
        while (index < nodes_.size() && nodes_[index].node.Peek() != node) ++index;
        // Curves on the same node share one entry. With an entry each, a PositionX and a PositionY
        // curve would both start from the old position, and the second write would undo the first
        // one's axis.
        if (index == nodes_.size()) {
            nodes_.push_back({node});
        }
        nodes_[index].written |= Bit(curve.property);
        target.node = index;
        if (curve.property == ClipProperty::Material) target.renderable = node->GetComponent<Renderable>();
        curves_.push_back(std::move(target));
    }
    Restart();
}

void ClipTrack::Unbind() {
    Halt();
    clip_.reset();
    nodes_.clear();
    curves_.clear();
    // The next Seek measures its span from here, so a newly bound clip must not inherit the old
    // clip's time.
    time_ = 0;
    fresh_ = true;
}

void ClipTrack::Restart() {
    Halt();
    time_ = 0;
    fresh_ = true;
}

float ClipTrack::LocalTime() const {
    if (!clip_ || clip_->length <= 0) return 0;
    if (!loop_) return std::min(time_, clip_->length);
    // For a clip of length 2, time 5 gives 1, and time 4 gives 2 because of the case below.
    float local = std::fmod(time_, clip_->length);
    // The end of the last step of a finished run shows the run's end, not the next start.
    return (local == 0 && time_ > 0) ? clip_->length : local;
}

float ClipTrack::NormalizedTime() const {
    // Having nothing to play counts as played through, so a wait for a share of the clip is not
    // held up by a missing or zero-length clip.
    if (!clip_ || clip_->length <= 0) return 1;
    return time_ / clip_->length;
}

// Without a clip this is false, although NormalizedTime reads 1 then. A clip of length 0 that does
// not loop is finished from the start.
bool ClipTrack::Finished() const {
    return clip_ && !loop_ && time_ >= clip_->length;
}

void ClipTrack::Advance(float dt, ClipEventSink* sink) {
    if (!clip_) return;
    // A negative step counts as 0: the time stands still, but the pose is written again. Going
    // back takes a Seek.
    Seek(time_ + std::max(dt, 0.0f), sink);
}

void ClipTrack::Seek(float time, ClipEventSink* sink) {
    if (!clip_) return;
    if (!std::isfinite(time)) time = 0;
    // Only a looping clip with a length may run past its end. Others stop there, which is what
    // Finished tests for.
    if (!loop_ || clip_->length <= 0) time = std::min(time, clip_->length);
    time = std::max(time, 0.0f);
    float from = time_;
    // Right after Bind or Restart, a seek to 0 does not move the time but still counts as forward,
    // because the events at 0 are due.
    bool forward = time > from || fresh_;
    time_ = time;
    // The pose comes before the events, so a handler finds the nodes as the clip has them at the
    // new time.
    WritePose(LocalTime());
    if (forward) FireEvents(from, time, sink);
    fresh_ = false;
}

void ClipTrack::Apply() {
    if (clip_) WritePose(LocalTime());
}

void ClipTrack::FireEvents(float from, float to, ClipEventSink* sink) {
    if (!sink || clip_->events.empty()) return;
    // Handlers may stop or rebind this track; hold the clip while walking its events.
    ClipPtr clip = clip_;
    const uint32_t generation = generation_;
    const float length = clip->length;
    const bool include_from = fresh_;
    auto fire_span = [&](float run_start, float a, float b, bool inclusive) {
        for (const ClipEvent& e : clip->events) {
            float at = run_start + e.time;
            // The span leaves out its start and takes in its end, so an event on the edge between
            // two steps fires once: steps from 0 to 1 and from 1 to 2 fire an event at 1 in the
            // first step only. The inclusive form is for spans that no earlier step led up to.
            if ((inclusive ? at >= a : at > a) && at <= b) {
                sink->OnClipEvent(e);
                if (generation_ != generation) return false; // the handler moved the track on
            }
        }
        return true;
    };
    if (!loop_ || length <= 0) {
        fire_span(0, from, to, include_from);
        return;
    }
    // With length 2, a step from 1.5 to 2.5 covers runs 0 and 1. An event at 1.8 fires from run 0,
    // then one at 0.2 fires from run 1, at time 2.2.
    int first_run = ToInt32(std::floor(from / length));
    int last_run = ToInt32(std::floor(to / length));
    bool inclusive = include_from;
    // With length 1, a step from 0.5 to 5.5 would cover runs 0 to 5. It is cut to start at 3, so
    // runs 3 and 4 fire in full and run 5 up to 5.5. The start is included to keep the events at 0
    // of run 3.
    if (last_run - first_run > kMaxRunsPerStep) {
        first_run = last_run - kMaxRunsPerStep;
        from = static_cast<float>(first_run) * length;
        inclusive = true;
    }
    for (int run = first_run; run <= last_run; ++run) {
        if (!fire_span(static_cast<float>(run) * length, from, to, inclusive)) return;
    }
}

void ClipTrack::WritePose(float t) {
    // Axes and channels that no curve animates keep whatever the node has now, so code may move
    // a node on one axis while a clip moves it on another.
    static std::vector<Work> work;
    work.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i].node.Peek();
        if (!node) continue;
        uint32_t bits = nodes_[i].written;
        Work& w = work[i];
        // Each group is read whole, even if one axis is animated, because the setters below take
        // whole vectors and the other axes need their present values.
        if (bits & kPositionBits) {
            w.position = node->LocalPosition();
            // An interface node's place is its anchored position: the layout puts the local one back.
            if (const auto* rect = node->GetComponent<RectTransform>()) {
                w.position.x = rect->AnchoredPosition().x;
                w.position.y = rect->AnchoredPosition().y;
            }
        }
        if (bits & kRotationBits) w.euler = node->LocalEuler();
        if (bits & kScaleBits) w.scale = node->LocalScale();
        if (bits & kColorBits) ReadColor(*node, w.color);
    }
    // Curves run in clip order, so when two write the same property of a node the later one wins.
    // Transforms and colors are only gathered here, while active state, sprites, material values
    // and attachments are written at once.
    for (CurveTarget& target : curves_) {
        const ClipCurve& c = *target.curve;
        float v = c.Sample(t);
        if (c.property == ClipProperty::Attachment) {
            if (target.slot >= 0) slots_->SetSlotAttachment(target.slot, c.names[Pick(v, c.names.size())]);
            continue;
        }
        Node* node = nodes_[target.node].node.Peek();
        if (!node) continue;
        Work& w = work[target.node];
        switch (c.property) {
            case ClipProperty::PositionX: w.position.x = v; break;
            case ClipProperty::PositionY: w.position.y = v; break;
            case ClipProperty::PositionZ: w.position.z = v; break;
            case ClipProperty::RotationX: w.euler.x = v; break;
            case ClipProperty::RotationY: w.euler.y = v; break;
            case ClipProperty::RotationZ: w.euler.z = v; break;
            case ClipProperty::ScaleX: w.scale.x = v; break;
            case ClipProperty::ScaleY: w.scale.y = v; break;
            case ClipProperty::ScaleZ: w.scale.z = v; break;
            case ClipProperty::ColorR: w.color.r = v; break;
            case ClipProperty::ColorG: w.color.g = v; break;
            case ClipProperty::ColorB: w.color.b = v; break;
            case ClipProperty::Alpha: w.color.a = v; break;
            case ClipProperty::Active: node->SetActive(v > 0.5f); break;
            case ClipProperty::Sprite:
                if (auto* sprite = node->GetComponent<SpriteRenderer>(); sprite && !c.sprites.empty()) {
                    sprite->SetSprite(c.sprites[Pick(v, c.sprites.size())]);
                }
                break;
            case ClipProperty::Material:
                if (auto* r = target.renderable.Peek()) r->Properties().SetFloat(c.name, v);
                break;
            case ClipProperty::Attachment: break;
        }
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i].node.Peek();
        if (!node) continue;
        uint32_t bits = nodes_[i].written;
        if (bits & kPositionBits) {
            if (auto* rect = node->GetComponent<RectTransform>()) {
                rect->SetAnchoredPosition({work[i].position.x, work[i].position.y});
                // Read again after the anchored position is set, so that writing z puts back the x
                // and y the node has now and not those from before.
                const glm::vec3 local = node->LocalPosition();
                if (local.z != work[i].position.z) node->SetLocalPosition({local.x, local.y, work[i].position.z});
            } else {
                node->SetLocalPosition(work[i].position);
            }
        }
        if (bits & kRotationBits) node->SetLocalEuler(work[i].euler);
        if (bits & kScaleBits) node->SetLocalScale(work[i].scale);
        if (bits & kColorBits) WriteColor(*node, work[i].color);
    }
}

} // namespace engine
