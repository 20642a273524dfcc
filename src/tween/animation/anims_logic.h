#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "engine/base/ordered_map.h"

namespace engine::json {
class Reader;
}

namespace peaks {

enum class AnimsLogicType : int { None = 0, Mc = 1, Dict = 2, Queue = 3, Random = 4, RandomOne = 5, OnClick = 6 };

// One node of an animation-logic tree as the animated views' settings write it.
struct AnimsLogicJson {
    std::string Type;
    std::string Name;
    int Repeat = 0;
    int Mass = 0;
    std::string Sound;
    int SoundCountPlay = 0;
    std::string Mc;
    int Fps = 0;
    int StartFrame = 0;
    int EndFrame = 0;
    bool OnClick = false;
    std::vector<AnimsLogicJson> Children;
};

class AnimsLogicMc;
using McsQueue = std::deque<AnimsLogicMc*>;

// A small program of clips that an animated view plays: leaves name clips, containers decide
// which of their children play next and how often. Players call FillMcsQueue when their queue
// runs dry and play the queued leaves one by one.
class AnimsLogic {
public:
    virtual ~AnimsLogic() = default;
    virtual void Init(const AnimsLogicJson& data);
    // The first node of the subtree, itself first and then each child's subtree, with that name.
    virtual AnimsLogic* Find(const std::string& name);
    // Every leaf's clip id in the same order, duplicates included, for preloading.
    virtual void GetIdsToLoad(std::vector<std::string>& out) const = 0;
    // Appends the leaves to play next; never clears the queue.
    virtual void FillMcsQueue(McsQueue& queue) = 0;

    AnimsLogic* SetType(AnimsLogicType type) {
        type_ = type;
        return this;
    }
    AnimsLogicType Type() const { return type_; }
    const std::string& Name() const { return name_; }
    int Mass() const { return mass_; }
    bool OnClick() const { return on_click_; }

protected:
    AnimsLogicType type_ = AnimsLogicType::None;
    std::string name_;
    int mass_ = 0;
    bool on_click_ = false;
};

class AnimsLogicMc : public AnimsLogic {
public:
    void Init(const AnimsLogicJson& data) override;
    void GetIdsToLoad(std::vector<std::string>& out) const override { out.push_back(mc_); }
    void FillMcsQueue(McsQueue& queue) override;

    const std::string& Sound() const { return sound_; }
    int SoundCountPlay() const { return sound_count_play_; }
    const std::string& Mc() const { return mc_; }
    int Fps() const { return fps_; }
    int StartFrame() const { return start_frame_; }
    int EndFrame() const { return end_frame_; }
    int Repeat() const { return repeat_; }

private:
    std::string sound_;
    int sound_count_play_ = 0;
    std::string mc_;
    int fps_ = 0;
    int start_frame_ = 0;
    int end_frame_ = 0;
    int repeat_ = 0;
};

class AnimsLogicWithChildren : public AnimsLogic {
public:
    void Init(const AnimsLogicJson& data) override;
    AnimsLogic* Find(const std::string& name) override;
    void GetIdsToLoad(std::vector<std::string>& out) const override;
    const std::vector<AnimsLogic*>& Children() const { return children_; }
    int SumMass() const { return sum_mass_; }

protected:
    std::vector<std::unique_ptr<AnimsLogic>> owned_;
    std::vector<AnimsLogic*> children_;
    int sum_mass_ = 0;
};

// Holds named subtrees (states) for the players to look up; plays nothing itself.
class AnimsLogicDict : public AnimsLogicWithChildren {
public:
    void Init(const AnimsLogicJson& data) override;
    void FillMcsQueue(McsQueue& queue) override {}
    // The child entered under that state name; an unknown name throws.
    AnimsLogic* FindState(const std::string& state) const;

private:
    engine::OrderedMap<std::string, AnimsLogic*> dict_;
};

// Each child in order, as many times as its mass; a container child once more.
class AnimsLogicQueue : public AnimsLogicWithChildren {
public:
    void FillMcsQueue(McsQueue& queue) override;
};

// Every child as many times as its mass, in a shuffled order.
class AnimsLogicRandom : public AnimsLogicWithChildren {
public:
    void Init(const AnimsLogicJson& data) override;
    void FillMcsQueue(McsQueue& queue) override;

private:
    std::vector<AnimsLogic*> children_by_masses_;
};

// One child, picked with a chance in proportion to its mass.
class AnimsLogicRandomOne : public AnimsLogicWithChildren {
public:
    void FillMcsQueue(McsQueue& queue) override;
};

// The reactions to a tap: one of them, picked evenly, ignoring masses.
class AnimsLogicOnClick : public AnimsLogicWithChildren {
public:
    void FillMcsQueue(McsQueue& queue) override;
    // Collects every node of another tree that is marked as a tap reaction.
    void Init(AnimsLogic* logic);
    using AnimsLogicWithChildren::Init;
    void Clear() { children_.clear(); }
    bool Empty() const { return children_.empty(); }
};

// Builds nodes from records. Broken records throw: a tree that cannot be built is not used.
struct AnimsLogicFactory {
    // Null for a missing record or an empty Type; an unknown Type throws.
    static std::unique_ptr<AnimsLogic> TryCreateByData(const AnimsLogicJson* data);
    static std::unique_ptr<AnimsLogic> Create(AnimsLogicType type);
};

// Reads a record tree from settings JSON; false, with the errors in the reader, when broken.
bool ReadAnimsLogicJson(const boost::json::value& v, engine::json::Reader& reader, AnimsLogicJson& out);

} // namespace peaks
