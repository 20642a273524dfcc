#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class ResLoader;

// When a tutorial may show, once asked for.
enum class StartCondition : int32_t { Unknown = 0, None = 1, OnLevelStart = 2, OnFieldCalm = 3, OnWaitSecond = 4 };
BOOST_DESCRIBE_ENUM(StartCondition, Unknown, None, OnLevelStart, OnFieldCalm, OnWaitSecond)

// What the player does to end a tutorial (or to advance its speech).
enum class EndCondition : int32_t {
    Unknown = 0,
    OnClickAnywhere = 1,
    OnActiveAreaClick = 2,
    OnPressAndRelease = 3,
    OnActiveAreaOver = 4,
    OnMatch = 5,
    OnTimeout = 6,
};
BOOST_DESCRIBE_ENUM(EndCondition, Unknown, OnClickAnywhere, OnActiveAreaClick, OnPressAndRelease, OnActiveAreaOver,
                    OnMatch, OnTimeout)

// What a highlighted area lifts: an interface object, a map object or a card of the field.
enum class AreaType : int32_t {
    Unknown = 0,
    CanvasArea = 1,
    WorldArea = 2,
    SolitaireArea = 3,
    Rect = 4,
    Custom = 5,
    Field = 6
};
BOOST_DESCRIBE_ENUM(AreaType, Unknown, CanvasArea, WorldArea, SolitaireArea, Rect, Custom, Field)

enum class ArrowType : int32_t { Single = 0, Double = 1 };
BOOST_DESCRIBE_ENUM(ArrowType, Single, Double)

// The way an arrow points.
enum class ArrowDirection : int32_t { UNKNOWN = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
BOOST_DESCRIBE_ENUM(ArrowDirection, UNKNOWN, Up, Down, Left, Right)

// The side of its speaker on which a bubble opens.
enum class BubbleDirection : int32_t { Unknown = 0, Left = 1, Right = 2 };
BOOST_DESCRIBE_ENUM(BubbleDirection, Unknown, Left, Right)

enum class CharacterType : int32_t { Unknown = 0, Sprite = 1, Swf = 2, Country = 3, AnimHead = 4, EmotionHead = 5 };
BOOST_DESCRIBE_ENUM(CharacterType, Unknown, Sprite, Swf, Country, AnimHead, EmotionHead)

// ---- the records of a tutorials file, as written ----

struct TutorialArrowJson {
    std::optional<std::string> Type;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    std::optional<std::string> Direction;
};
BOOST_DESCRIBE_STRUCT(TutorialArrowJson, (), (Type, OffsetX, OffsetY, Direction))

struct TutorialAreaJson {
    std::string Type;
    std::string Mask;
    std::string GameObjectName;
    std::string ParentName;
    std::string SpecCoords;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool Active = false;
    int32_t IdCard = 0;
    TutorialArrowJson Arrow;
};
BOOST_DESCRIBE_STRUCT(TutorialAreaJson, (),
                      (Type, Mask, GameObjectName, ParentName, SpecCoords, X, Y, Width, Height, Active, IdCard, Arrow))

struct TutorialBubbleJson {
    // A bubble exists only where its record has a text.
    std::optional<std::string> Text;
    std::string Direction;
};
BOOST_DESCRIBE_STRUCT(TutorialBubbleJson, (), (Text, Direction))

struct TutorialCharacterJson {
    std::string Type;
    std::string Sprite;
    TutorialBubbleJson Bubble;
    bool Flip = false;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};
BOOST_DESCRIBE_STRUCT(TutorialCharacterJson, (), (Type, Sprite, Bubble, Flip, X, Y, Width, Height))

struct TutorialStepJson {
    int32_t HeadId = 0;
    TutorialBubbleJson Bubble;
    std::string Emotion;
};
BOOST_DESCRIBE_STRUCT(TutorialStepJson, (), (HeadId, Bubble, Emotion))

struct TutorialJson {
    int32_t Id = 0;
    int32_t NextTutorial = 0;
    bool CanBeSkipped = false;
    std::string StartCondition;
    std::string EndCondition;
    float EndTimeout = 0.0f;
    std::string StartLevel;
    float WaitSecond = 0.0f;
    float SourceWidth = 0.0f;
    float SourceHeight = 0.0f;
    std::vector<TutorialAreaJson> Areas;
    std::vector<TutorialStepJson> Steps;
    TutorialCharacterJson Character;
    std::vector<TutorialCharacterJson> Characters;
};
BOOST_DESCRIBE_STRUCT(TutorialJson, (),
                      (Id, NextTutorial, CanBeSkipped, StartCondition, EndCondition, EndTimeout, StartLevel, WaitSecond,
                       SourceWidth, SourceHeight, Areas, Steps, Character, Characters))

struct TutorialsFileJson {
    std::vector<TutorialJson> Tutorials;
};
BOOST_DESCRIBE_STRUCT(TutorialsFileJson, (), (Tutorials))

// ---- the settings the runtime reads ----

struct TutorialArrowSettings {
    ArrowType Type = ArrowType::Single;
    ArrowDirection Direction = ArrowDirection::Down;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    // Throws std::invalid_argument for a type or direction that names no value (a missing type
    // counts as such).
    void Init(const TutorialArrowJson& json);
};

struct TutorialAreaSettings {
    AreaType Type = AreaType::Unknown;
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool IsActive = false;
    std::optional<TutorialArrowSettings> Arrow;
    std::string MaskSpritePath;
    std::string SpecCoords;
    std::string RelativeSceneObjectName;
    std::string RelativeParentName;
    int32_t IdCard = 0;

    void Init(const TutorialAreaJson& json);
};

struct TutorialBubbleSettings {
    // The text id shown.
    std::string Text;
    BubbleDirection Direction = BubbleDirection::Left;
    // 0: the bubble's own widest.
    float MaxWidth = 0.0f;

    void Init(const TutorialBubbleJson& json);
};

struct TutorialCharacterSettings {
    CharacterType Type = CharacterType::Unknown;
    // Design pixels of the 1920 x 1080 screen, from its left and its top.
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    std::string Sprite;
    std::optional<TutorialBubbleSettings> Bubble;
    bool IsFlipped = false;

    void Init(const TutorialCharacterJson& json);
};

struct TutorialStepSettings {
    // The index of the speaking character.
    int32_t HeadId = 0;
    TutorialBubbleSettings Bubble;
    std::string Emotion;

    void Init(const TutorialStepJson& json);
};

// One tutorial: when it starts, how it ends, what it lifts and who says what; NextTutorial
// follows it when it ends normally.
struct TutorialSettings {
    int32_t Id = 0;
    int32_t NextTutorial = 0;
    peaks::StartCondition StartCondition = peaks::StartCondition::None;
    std::string StartLevel;
    // Seconds.
    float WaitSecond = 0.0f;
    peaks::EndCondition EndCondition = peaks::EndCondition::OnActiveAreaClick;
    // Milliseconds.
    float EndTimeout = 0.0f;
    float SourceWidth = 0.0f;
    float SourceHeight = 0.0f;
    bool CanBeSkipped = false;
    std::vector<TutorialAreaSettings> Areas;
    std::vector<TutorialCharacterSettings> Characters;
    std::vector<TutorialStepSettings> Steps;

    // Throws std::invalid_argument for an enum name that names no value.
    void Init(const TutorialJson& json);
    // The characters' own non-empty bubble text ids, in order.
    std::vector<std::string> GetRequiredTextsIds() const;
};

// Every tutorial read from the tutorials files, by id, and which tutorial each level starts
// with. A file is read once per run, even after Clear.
class TutorialSettingsDict : public engine::Object {
public:
    // A name read before is skipped; a text that is not loaded adds nothing; a bad enum name
    // ends the reading of that file (logged), keeping what came before it.
    void Read(const std::string& file_name);
    bool Has(int32_t id) const { return ByIds.Contains(id); }
    const TutorialSettings* Find(int32_t id) const;
    // 0 when no tutorial starts with that level.
    int32_t GetOnLevelStart(const std::string& level_name) const;
    // Forgets the tutorials and the heads, not which files were read.
    void Clear();
    // Adds a heads file to the loader, to be read by ReadHeads once loaded; nothing when the
    // name is empty or its text is loaded already.
    void TryLoadHeads(ResLoader& loader, const std::string& file_name);
    void ReadHeads(const std::string& json_text);
    std::vector<const TutorialSettings*> CheatGetAll() const;

    // Reads one file's text as if it were the named file (the files themselves and tests).
    void ReadText(const std::string& file_name, const std::string& json_text);

    engine::OrderedMap<int32_t, TutorialSettings> ByIds;
    std::map<std::string, int32_t> ByLevelStart;
    std::map<std::string, bool> FileRead;
};

} // namespace peaks
