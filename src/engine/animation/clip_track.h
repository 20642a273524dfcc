#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/object.h"
#include "engine/render/color.h"

namespace engine {

class Node;
class Renderable;

// Who hears a clip's events as its time passes them.
class ClipEventSink {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipEventSink() = default;
};

// Where Attachment curves go: the skeleton that owns the slots named by the curves' paths.
class ClipSlotTarget {
public:
    virtual int FindSlot(std::string_view name) const = 0;
    virtual void SetSlotAttachment(int slot, const std::string& attachment) = 0;

protected:
    ~ClipSlotTarget() = default;
};

// One clip playing on a node tree. Binding resolves each curve's node and component once, so
// sampling each frame only writes values. Time is counted without wrapping (1.5 lengths into a
// looping clip is half-way through its second run), so events are found by the span a step
// crosses: each fires once per run, also when a long frame skips over it. Values that no curve
// animates keep what the node has.
class ClipTrack {
public:
    void Bind(ClipPtr clip, Node* root, ClipSlotTarget* slots = nullptr);
    void Unbind();
    const ClipPtr& Clip() const { return clip_; }
    // Whether the time wraps at the clip's end; the clip's own setting until changed.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Back to time 0; the events at 0 fire with the next step.
    void Restart();
    // Stops delivering the events of a step in progress (its owner has moved on or died).
    void Halt() { ++generation_; }
    // Moves the time on by dt (clip seconds) and writes the pose there.
    void Advance(float dt, ClipEventSink* sink);
    // Jumps to a time: moving forward fires the events passed, moving back fires none.
    void Seek(float time, ClipEventSink* sink);
    // Writes the pose at the current time again, firing nothing.
    void Apply();

    float Time() const { return time_; }
    // The time within the current run.
    float LocalTime() const;
    // Time over length, unwrapped: 2.25 is a quarter into the third run of a looping clip.
    float NormalizedTime() const;
    // A clip that does not loop has reached its end.
    bool Finished() const;

private:
    struct NodeTarget {
        Ref<Node> node;
        uint32_t written = 0; // a bit per ClipProperty that some curve animates
    };
    struct CurveTarget {
        const ClipCurve* curve;
        size_t node;
        Ref<Renderable> renderable; // Material curves
        int slot = -1;              // Attachment curves
    };
    void FireEvents(float from, float to, ClipEventSink* sink);
    void WritePose(float local_time);

    ClipPtr clip_;
    ClipSlotTarget* slots_ = nullptr;
    std::vector<NodeTarget> nodes_;
    std::vector<CurveTarget> curves_;
    float time_ = 0;
    bool loop_ = false;
    bool fresh_ = true; // nothing fired since Restart: the events at 0 are still due
    uint32_t generation_ = 0;
};

} // namespace engine
