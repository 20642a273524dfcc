#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"

namespace engine {
struct VectorClipData;
}

namespace peaks {

class AnimsLogic;
enum class LocationId : int32_t;

struct EmotionVectorJson {
    float x = 0.0f;
    float y = 0.0f;
};
BOOST_DESCRIBE_STRUCT(EmotionVectorJson, (), (x, y))

struct TutorialEmotionJson {
    std::string Name;
    std::string SpriteName;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
};
BOOST_DESCRIBE_STRUCT(TutorialEmotionJson, (), (Name, SpriteName, OffsetX, OffsetY))

struct TutorialEmotionsSetJson {
    std::string Name;
    std::string NameText;
    bool HiddenName = false;
    EmotionVectorJson ArrowOffset;
    EmotionVectorJson SpriteOffset;
    std::vector<TutorialEmotionJson> Emotions;
};
BOOST_DESCRIBE_STRUCT(TutorialEmotionsSetJson, (), (Name, NameText, HiddenName, ArrowOffset, SpriteOffset, Emotions))

// The root of a heads file: the location its sets belong to (empty: any) and the sets.
// Animations: the animated heads' clip programs, each named after its head.
struct TutorialHeadsFileJson {
    std::string LocName;
    std::vector<engine::json::value> Animations;
    std::vector<TutorialEmotionsSetJson> Emotions;
};
BOOST_DESCRIBE_STRUCT(TutorialHeadsFileJson, (), (LocName, Animations, Emotions))

struct TutorialEmotionSettings {
    std::string Name;
    std::string SpriteName;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    void Init(const TutorialEmotionJson& json);
};

// One speaking head's faces as the heads file gives them, before their sprites are loaded.
struct TutorialEmotionsSetSettings {
    std::string Name;
    std::string NameText;
    bool HiddenName = false;
    glm::vec2 ArrowOffset{0.0f};
    glm::vec2 SpriteOffset{0.0f};
    std::vector<TutorialEmotionSettings> Emotions;
    // 0: the set belongs to every location.
    LocationId Location{};

    void Init(const TutorialEmotionsSetJson& json);
};

struct Emotion {
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    engine::SpritePtr Sprite;
};

// A head's faces with their sprites loaded, and what the dialogues show beside them: the text
// id of its name, whether the name plate is hidden, and where its portrait and arrow stand.
class EmotionsSet {
public:
    bool Has(const std::string& name) const { return Dict.Contains(name); }
    // Throws std::out_of_range for a face the set lacks; ask Has first.
    const Emotion& operator[](const std::string& name) const { return Dict.At(name); }
    // Throws std::invalid_argument for a face already there.
    void Add(const std::string& name, Emotion emotion);

    std::string Name;
    std::string NameText;
    bool HiddenName = false;
    glm::vec2 ArrowOffset{0.0f};
    glm::vec2 SpriteOffset{0.0f};
    engine::OrderedMap<std::string, Emotion> Dict;
};

// The emotion sets of every speaking head, shared by the tutorial heads and the dialogues. The
// story maps read their heads files into it and preload the sprites with the map; a set is built
// the first time a head asks for it and kept for the rest of the run.
class CharactersEmotions {
public:
    static constexpr const char* DefaultEmotion = "default";
    using OnSet = engine::Callback<void(EmotionsSet&)>;

    // Throws for a LocName that names no location.
    static void Read(const std::string& content);
    // Throws std::invalid_argument for a name already read.
    static void AddNew(const TutorialEmotionsSetJson& json, LocationId location);
    // The sprites of the sets of that location and of every location, in reading order.
    static std::vector<std::string> GetIdsToLoad(LocationId location);
    // Calls back with the set, at once when it is built or its sprites are loaded. A request
    // while the set's sprites still load waits for the same set. Throws std::out_of_range for a
    // name that was neither read nor built.
    static void GetEmotionsSet(const std::string& name, OnSet on_complete);
    // Builds, without loading, every set of that location or of any location not built yet.
    static void SetEmotions(LocationId location);
    // Forgets the settings; the built sets stay.
    static void Clear();

    static engine::OrderedMap<std::string, std::unique_ptr<EmotionsSet>>& Characters();
    static engine::OrderedMap<std::string, TutorialEmotionsSetSettings>& CharactersData();
    // Forgets everything, built sets included, and stops waiting loads: for a fresh registry.
    static void Reset();

    // Builds one set from its settings and its loaded sprites.
    static EmotionsSet& SetEmotions(const TutorialEmotionsSetSettings& settings);
};

// The animated heads: a clip program per head, read from the heads files, and the clips it
// plays, loaded the first time a head asks for them.
class HeadsAnimations {
public:
    using Clips = std::vector<std::shared_ptr<const engine::VectorClipData>>;
    using OnClips = engine::Callback<void(const Clips&)>;

    // A later program of the same head replaces the earlier one.
    static void Add(const std::string& name, std::unique_ptr<AnimsLogic> logic);
    // Calls back with the head's clips in playing order, at once when they are loaded; an
    // empty list for a head without a program or whose clips did not load, which then plays
    // nothing.
    static void GetAnimation(const std::string& name, OnClips on_complete);
    // Forgets the programs; loaded clip lists stay.
    static void Clear();
    // Forgets everything: for a fresh registry.
    static void Reset();
};

} // namespace peaks
