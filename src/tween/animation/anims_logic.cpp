/*
 * Builds a tree of clip nodes from settings records and turns it into a queue of leaves to play.
 * The factory makes a node from its type text and calls its Init, which in containers repeats this
 * for the children, so one unknown type deep down stops the whole build with an exception.
 * FillMcsQueue then walks down from a node until leaves append themselves. Queues hold plain
 * pointers, so the tree must outlive the queues filled from it.
 */
#include "tween/animation/anims_logic.h"

#include <cctype>
#include <stdexcept>

#include "engine/base/json_reader.h"
#include "tween/animation/unbuilt_tween.h"

namespace peaks {

// Boost.Describe sees just the members listed here, so a new field of the record must be added to
// this list too.
BOOST_DESCRIBE_STRUCT(AnimsLogicJson, (),
                      (Type, Name, Repeat, Mass, Sound, SoundCountPlay, Mc, Fps, StartFrame, EndFrame, OnClick,
                       Children))

namespace {

// Indexed by the enum's value: the order must match AnimsLogicType, and the 7 in ParseType and
// Create must match the length.
constexpr const char* kTypeNames[] = {"None", "Mc", "Dict", "Queue", "Random", "RandomOne", "OnClick"};

bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        // tolower is undefined for most negative values, which a plain char may hold, hence the
        // casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // Both texts must end together, so a prefix such as "Que" does not match "Queue".
    return i == a.size() && !b[i];
}

AnimsLogicType ParseType(const std::string& text) {
    for (int i = 0; i < 7; ++i) {
        if (SameIgnoringCase(text, kTypeNames[i])) return static_cast<AnimsLogicType>(i);
    }
    throw std::invalid_argument("Requested value '" + text + "' was not found in AnimsLogicType");
}

} // namespace

bool ReadAnimsLogicJson(const boost::json::value& v, engine::json::Reader& reader, AnimsLogicJson& out) {
    // The reader may already hold errors from earlier reads, so only a grown count means that this
    // one failed.
    size_t before = reader.Errors().size();
    reader.ReadInto(v, out);
    return reader.Errors().size() == before;
}

std::unique_ptr<AnimsLogic> AnimsLogicFactory::TryCreateByData(const AnimsLogicJson* data) {
    if (!data || data->Type.empty()) return nullptr;
    auto node = Create(ParseType(data->Type));
    node->Init(*data);
    return node;
}

std::unique_ptr<AnimsLogic> AnimsLogicFactory::Create(AnimsLogicType type) {
    std::unique_ptr<AnimsLogic> node;
    switch (type) {
        case AnimsLogicType::Mc: node = std::make_unique<AnimsLogicMc>(); break;
        case AnimsLogicType::Dict: node = std::make_unique<AnimsLogicDict>(); break;
        case AnimsLogicType::Queue: node = std::make_unique<AnimsLogicQueue>(); break;
        case AnimsLogicType::Random: node = std::make_unique<AnimsLogicRandom>(); break;
        case AnimsLogicType::RandomOne: node = std::make_unique<AnimsLogicRandomOne>(); break;
        case AnimsLogicType::OnClick: node = std::make_unique<AnimsLogicOnClick>(); break;
        // None lands here: ParseType accepts the text, but there is no node class for it.
        default: {
            int value = static_cast<int>(type);
            std::string name = value >= 0 && value < 7 ? kTypeNames[value] : std::to_string(value);
            throw std::invalid_argument("Cant create AnimLogic. Unknown AnimsLogicType " + name);
        }
    }
    node->SetType(type);
    return node;
}

void AnimsLogic::Init(const AnimsLogicJson& data) {
    name_ = data.Name;
    mass_ = data.Mass;
    on_click_ = data.OnClick;
}

AnimsLogic* AnimsLogic::Find(const std::string& name) {
    return name_ == name ? this : nullptr;
}

void AnimsLogicMc::Init(const AnimsLogicJson& data) {
    AnimsLogic::Init(data);
    sound_ = data.Sound;
    sound_count_play_ = data.SoundCountPlay;
    mc_ = data.Mc;
    fps_ = data.Fps;
    start_frame_ = data.StartFrame;
    end_frame_ = data.EndFrame;
    repeat_ = data.Repeat;
}

void AnimsLogicMc::FillMcsQueue(McsQueue& queue) {
    int times = repeat_ < 2 ? 1 : repeat_;
    for (int i = 0; i < times; ++i) queue.push_back(this);
}

void AnimsLogicWithChildren::Init(const AnimsLogicJson& data) {
    AnimsLogic::Init(data);
    for (const AnimsLogicJson& child : data.Children) {
        auto node = AnimsLogicFactory::TryCreateByData(&child);
        if (!node) continue;
        sum_mass_ += node->Mass();
        children_.push_back(node.get());
        owned_.push_back(std::move(node));
    }
}

AnimsLogic* AnimsLogicWithChildren::Find(const std::string& name) {
    if (name_ == name) return this;
    for (AnimsLogic* child : children_) {
        if (AnimsLogic* found = child->Find(name)) return found;
    }
    return nullptr;
}

void AnimsLogicWithChildren::GetIdsToLoad(std::vector<std::string>& out) const {
    for (const AnimsLogic* child : children_) child->GetIdsToLoad(out);
}

void AnimsLogicDict::Init(const AnimsLogicJson& data) {
    AnimsLogicWithChildren::Init(data);
    for (AnimsLogic* child : children_) {
        // Two children with no name count as duplicates too.
        if (dict_.Contains(child->Name())) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + child->Name());
        }
        dict_.Set(child->Name(), child);
    }
}

AnimsLogic* AnimsLogicDict::FindState(const std::string& state) const {
    if (AnimsLogic* const* found = dict_.Find(state)) return *found;
    throw std::out_of_range("State " + state + " not found in dict");
}

void AnimsLogicQueue::FillMcsQueue(McsQueue& queue) {
    for (AnimsLogic* child : children_) {
        // A leaf of mass 2 is filled twice and one of mass 0 not at all, while a container of mass
        // 2 is filled three times and one of mass 0 once. Random containers choose anew at each
        // pass.
        for (int i = 0; i < child->Mass(); ++i) child->FillMcsQueue(queue);
        if (child->Type() != AnimsLogicType::Mc) child->FillMcsQueue(queue);
    }
}

void AnimsLogicRandom::Init(const AnimsLogicJson& data) {
    AnimsLogicWithChildren::Init(data);
    for (AnimsLogic* child : children_) {
        for (int i = 0; i < child->Mass(); ++i) children_by_masses_.push_back(child);
    }
}

void AnimsLogicRandom::FillMcsQueue(McsQueue& queue) {
    // Shuffles the stored list in place. Its entries stay the same, so masses 1 and 2 give three
    // entries at each fill, in a new order.
    SeamRandom::Shuffle(children_by_masses_);
    for (AnimsLogic* child : children_by_masses_) child->FillMcsQueue(queue);
}

void AnimsLogicRandomOne::FillMcsQueue(McsQueue& queue) {
    if (sum_mass_ <= 0) return;
    int r = SeamRandom::Range(0, sum_mass_);
    int sum = 0;
    for (AnimsLogic* child : children_) {
        // The first child whose running sum passes r wins: with masses 1 and 3, r runs from 0 to
        // 3, where 0 picks the first child and 1 to 3 the second. A child of mass 0 is not picked.
        sum += child->Mass();
        if (sum > r) {
            child->FillMcsQueue(queue);
            return;
        }
    }
}

void AnimsLogicOnClick::FillMcsQueue(McsQueue& queue) {
    if (children_.empty()) return;
    children_[SeamRandom::Range(0, static_cast<int>(children_.size()))]->FillMcsQueue(queue);
}

void AnimsLogicOnClick::Init(AnimsLogic* logic) {
    if (!logic) return;
    // The nodes stay owned by the other tree, which must outlive their use here. A marked
    // container is collected and so are its marked descendants, and a repeated call appends to
    // what is there unless Clear comes first.
    if (logic->OnClick()) children_.push_back(logic);
    if (auto* container = dynamic_cast<AnimsLogicWithChildren*>(logic)) {
        for (AnimsLogic* child : container->Children()) Init(child);
    }
}

} // namespace peaks
