#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "scripted/tutorials/tutorial_presenter.h"

namespace engine {
struct ScreenRect;
class Node;
class SpriteRenderer;
class VectorClip;
struct VectorClipData;
} // namespace engine

namespace peaks {
class AnimSwf;
class EmotionsSet;
class KivTween;
class ResLoader;
} // namespace peaks

// The tutorial's speaking heads and figures. The dialogues have a characters controller of their
// own (peaks::dialogues); this one belongs to the tutorial overlay.
namespace peaks::tutorials {

class BubblePresenter;

// A character's place in design pixels of the 1920 x 1080 screen (X from the left, Y from the
// top, as the settings give them).
class CharacterModel {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    std::unique_ptr<BubblePresenter> Bubble;
    bool IsFlipped = false;
    CharacterType Type = CharacterType::Unknown;
    // How far the character stands above its place, in design pixels, so that it and its bubble
    // keep clear of what the player needs to see.
    float ShiftY = 0.0f;
};

// Where a character's picture lies: its centre and size in the tutorial layer's units.
struct CharacterBounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

// A character's picture: a sprite, a vector clip, or a head with faces.
class CharacterView : public engine::Object, public ITransparent {
public:
    // A shrinking character ends at this scale.
    static constexpr float EndScaleFactor = 0.2f;
    static constexpr const char* Template = "Character";
    using Done = engine::Callback<void()>;

    ~CharacterView() override;
    void SetTransparency(float transparency) override;
    float GetTransparency() const override { return DefaultTransparency; }
    virtual void Kill();
    virtual void Init(engine::Node* parent);
    virtual CharacterBounds GetBounds();
    virtual void Reposition(float x, float y, float w, float h, bool flipped);
    virtual void LoadSprite(const std::string& path, Done callback);

    void Reset();
    void FadeIn(float duration);
    void FadeOut(float duration);
    engine::Node* GameObject() const { return object_.Peek(); }
    // Kills the loader once its picture is in.
    void DropLoader();

    engine::Ref<engine::SpriteRenderer> Renderer;
    glm::vec3 ScaleMovePos{0.0f};
    KivTween* Tween = nullptr;
    ResLoader* Loader = nullptr;
    std::string TemplateName = Template;
    float DefaultTransparency = 1.0f;

protected:
    void OnSpriteLoaded();
    void CalculateScaleMovePos();
    void Finish(Done& callback);

    engine::Ref<engine::Node> object_;
    std::string path_;
    Done loaded_;
};

class SwfCharacterView : public CharacterView {
public:
    static constexpr const char* Template = "CharacterSwf";
    static constexpr const char* ClipChild = "Clip";

    ~SwfCharacterView() override;
    void SetTransparency(float transparency) override;
    void Kill() override;
    void Init(engine::Node* parent) override;
    CharacterBounds GetBounds() override;
    void Reposition(float x, float y, float w, float h, bool flipped) override;
    void LoadSprite(const std::string& path, Done callback) override;

    std::unique_ptr<AnimSwf> Swf;

protected:
    void OnClipLoaded();
    engine::VectorClip* Clip() const;
};

class CountryCharacterView : public CharacterView {
public:
    static constexpr const char* HeadSprite = "tutorial_quenla_head";
    void LoadSprite(const std::string& path, Done callback) override;
};

class AnimHeadCharacterView : public SwfCharacterView {
public:
    void LoadSprite(const std::string& path, Done callback) override;
    void PlayAnim();

    std::deque<std::shared_ptr<const engine::VectorClipData>> Anims;

private:
    void OnAnims(const std::vector<std::shared_ptr<const engine::VectorClipData>>& anims);
};

class EmotionCharacterView : public CharacterView {
public:
    void LoadSprite(const std::string& path, Done callback) override;
    void Reposition(float x, float y, float w, float h, bool flipped) override;
    void SetEmotion(const std::string& emotion_name);

    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    const EmotionsSet* Emotions = nullptr;

private:
    void OnEmotionsSet(EmotionsSet& set);
};

class CharacterPresenter : public engine::Object {
public:
    static constexpr float BubbleOffsetX = 0.15f;
    using Done = engine::Callback<void()>;

    CharacterPresenter();
    ~CharacterPresenter() override;
    // Throws std::invalid_argument for a kind that has no view.
    void Init(engine::Node* transform, CharacterType char_type);
    void Set(const TutorialCharacterSettings& char_data);
    void Reset();
    void Kill();
    void LoadSprite(const std::string& sprite_name, Done on_complete);
    void Reposition();
    void SetBubble(const TutorialBubbleSettings& bubble_data);
    void ShowBubble(Done on_complete);
    void HideBubble(Done on_complete);
    void ShowBubbleFast();
    void HideBubbleFast();
    bool HasBubble() const;
    bool IsBubbleActive() const;
    void SetEmotion(const std::string& emotion);
    // Moves the character up or down, the least it can, until it and its bubble (set, not yet
    // shown) stand clear of those boxes on the screen; where no such room is, it stays.
    void KeepClear(const std::vector<engine::ScreenRect>& keep);
    CharacterType Type() const { return CharacterModel ? CharacterModel->Type : CharacterType::Unknown; }
    bool IsLoading() const { return IsLoadingField; }

    ResLoader* Loader = nullptr;
    std::unique_ptr<tutorials::CharacterView> CharacterView;
    std::unique_ptr<tutorials::CharacterModel> CharacterModel;
    bool IsLoadingField = false;

private:
    void OnLoaded();
    void OnViewLoaded();
    void CheckAndSetCharacterCoords();
    glm::vec2 GetBubblePosition();
    engine::ScreenRect GuideOnScreen() const;
    engine::ScreenRect BubbleOnScreen() const;
    float ScreenPixelsPerDesignPixel() const;

    std::optional<TutorialBubbleSettings> pending_bubble_;
    Done on_loaded_;
};

// Builds a tutorial's characters, keeps the speech step and shows the bubble of its speaker.
class CharactersController {
public:
    using Done = engine::Callback<void()>;

    ~CharactersController();
    void Init(engine::Node* container);
    void SetData(const std::vector<TutorialCharacterSettings>& characters_data,
                 const std::vector<TutorialStepSettings>& steps_data);
    void Clear();
    bool IsLoading() const;
    int32_t CurrentStep() const { return CurrentStepField; }
    bool AreStepsCompleted() const;
    void NextStep();
    void FadeIn(float duration);
    void FadeOut(float duration);
    // Places every loaded character again, where its settings put it, after the screen changed
    // its shape.
    void Reposition();
    // The speaker with its bubble up makes room again, as when it began to speak.
    void KeepSpeakerClear();
    void ShowBubble(Done on_complete);
    void HideBubble(Done on_complete);
    bool HasBubble() const;
    // Places the current step's speaker clear of what the player needs before the characters
    // come in, so that it does not jump when its bubble shows.
    void PlaceSpeaker();

    // What the speakers keep clear of on the screen now; none when unset.
    std::function<std::vector<engine::ScreenRect>()> KeepClearOf;
    engine::Ref<engine::Node> Container;
    std::vector<std::unique_ptr<CharacterPresenter>> Characters;
    std::vector<TutorialStepSettings> Steps;
    int32_t CurrentStepField = 0;

private:
    CharacterPresenter* Speaker();
    void KeepClear(CharacterPresenter& speaker);
};

} // namespace peaks::tutorials
