#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/render/color.h"
#include "scripted/dialogue_settings.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {
class EmotionsSet;
class KivTween;
} // namespace peaks

// The parts of the dialogue scene, each over named children of its template. The tutorials have
// a characters controller of their own; this one only places a dialogue's portraits.
namespace peaks::dialogues {

// The bubble: its picture and the text that types itself out line by line.
class TextBubble : public engine::Object {
public:
    // Characters typed per second.
    static constexpr float TypeSpeed = 60.0f;

    TextBubble(engine::Node* bubble);
    ~TextBubble() override;
    // Looks the text id up and starts typing it; a missing id types nothing.
    void SetText(const std::string& text_id);

    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Image;

private:
    static constexpr int AllCharacters = 1 << 30;
    void OnType(float progress);
    void OnTyped();

    KivTween* tween_ = nullptr;
    int length_ = 0;
};

// One portrait slot. Its place and scale in the template are where a portrait stands when it
// speaks; a listener is dimmed and a little smaller. Left slots are mirrored, so portraits are
// drawn facing left and always face the middle of the screen.
class Character : public engine::Object {
public:
    static constexpr float ActiveScaleFactor = 1.0f;
    static constexpr float InactiveScaleFactor = 0.85f;
    static inline const engine::Color ActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color InactiveColor{0.6f, 0.6f, 0.6f, 1.0f};

    explicit Character(engine::Image* image);

    // Asks the emotions registry for the set; it may come later, while its sprites load.
    void Request(const std::string& set_name);
    void SetEmotionsSet(EmotionsSet& set);
    void SetEmotion(const std::string& name);
    bool IsActive() const { return IsActiveField; }
    void SetIsActive(bool value);
    void Clear();
    void UpdateView();

    const EmotionsSet* Emotions() const { return emotions_; }
    engine::Node* Transform() const;
    engine::RectTransform* Rect() const;

    glm::vec3 StartScale{1.0f};
    glm::vec3 StartPosition{0.0f};
    glm::vec2 SpriteOffset{0.0f};
    bool IsFlipped = false;
    float Width = 0.0f;
    bool IsActiveField = false;
    engine::Ref<engine::Image> Image;
    // Raised when a set that was still loading has arrived.
    engine::Event<> OnSetListeners;

private:
    const EmotionsSet* emotions_ = nullptr;
    std::string requested_;
    // The face asked for before the set arrived.
    std::string wanted_emotion_;
};

// The portrait slots of both sides and the portraits of the dialogue now shown, by its order.
class CharactersController {
public:
    explicit CharactersController(engine::Node* characters);
    ~CharactersController();

    void Clear();
    void AddCharacters(const std::vector<DialogueCharacterSettings>& settings);
    void AddCharacter(const DialogueCharacterSettings& settings);
    void ActivateCharacterById(int index);
    // Null for an index outside the dialogue's characters, or one that found no free slot.
    Character* operator[](int index) const;
    glm::vec3 GetPositionById(int index) const;
    std::string GetNameTextById(int index) const;
    bool GetNameIsHidden(int index) const;

    std::vector<std::unique_ptr<Character>> LeftCharacters;
    std::vector<std::unique_ptr<Character>> RightCharacters;
    std::vector<Character*> Characters;
    int CurrentLeftChar = 0;
    int CurrentRightChar = 0;
};

// The speaker's name on its plate.
class CharacterName {
public:
    explicit CharacterName(engine::Node* plate);
    void SetText(const std::string& text_id);
    void SetPosition(const glm::vec3& world_position);
    void SetHidden(bool hidden);

    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Node> Transform;
};

// The bubble's tail, at the inner edge of the speaker's portrait.
class CharacterArrow {
public:
    explicit CharacterArrow(engine::Node* arrow);
    void SetPositionByCharacter(const Character& character);

    engine::Ref<engine::RectTransform> Transform;
    engine::Ref<engine::Image> Image;
    glm::vec3 StartScale{1.0f};
};

} // namespace peaks::dialogues
