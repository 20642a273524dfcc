#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace peaks {

// One portrait of a dialogue: whose emotion set it shows and on which side it stands.
class DialogueCharacterSettings {
public:
    static constexpr int32_t Left = 0;
    static constexpr int32_t Right = 1;

    std::string Name;
    // Anything but Left stands on the right.
    int32_t Position = Left;
};
BOOST_DESCRIBE_STRUCT(DialogueCharacterSettings, (), (Name, Position))

// One line: who speaks (an index into the dialogue's characters), the text id, the face.
class DialogueLineSettings {
public:
    int32_t CharacterId = 0;
    std::string Text;
    // Empty means the "default" face.
    std::string Emotion;
};
BOOST_DESCRIBE_STRUCT(DialogueLineSettings, (), (CharacterId, Text, Emotion))

// One conversation of a map's dialogues file; scripts name it by Id. IdNext above 0 chains the
// dialogue shown as soon as this one has hidden.
class DialogueSettings {
public:
    int32_t Id = 0;
    int32_t IdNext = 0;
    std::vector<DialogueCharacterSettings> Characters;
    std::vector<DialogueLineSettings> Lines;
};
BOOST_DESCRIBE_STRUCT(DialogueSettings, (), (Id, IdNext, Characters, Lines))

// The root of a dialogues file.
class DialogueSettingsArray {
public:
    std::vector<DialogueSettings> Dialogues;
};
BOOST_DESCRIBE_STRUCT(DialogueSettingsArray, (), (Dialogues))

} // namespace peaks
