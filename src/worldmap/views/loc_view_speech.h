#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "worldmap/views/loc_view.h"

namespace engine {
class Node;
class SortingGroup;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {

class KivTween;

// A character's speech bubble on the map, placed in the views file beside the spot it belongs
// to. The view draws the bubble, sizes it to its text and grows it in and shrinks it out; what is
// said and when is the map speeches' and the scripts' business. The bubble template is loaded
// with the map, so the render never loads anything for it.
class LocViewSpeech : public LocView {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.45f;
    // The pause between the old text shrinking away and the new one growing in.
    static constexpr float ChangeTextDelay = 0.1f;
    static constexpr const char* PrefabName = "LocViewSpeech";

    ~LocViewSpeech() override;

    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    void SetPosition(const glm::vec3& position) override;
    void SetFile() override;
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    engine::Node* GetSceneObject() const override { return scene_object_.Peek(); }

    virtual std::string ConvertText(const std::string& text);
    virtual void UpdateArea();

    void SetText(const std::string& text);
    void UpdateBgSprite();
    // Where on the map the bubble stands once it has grown in with that text at its scale, frame
    // and tail; it can only be measured while the bubble is in the scene.
    std::optional<LocRect> FrameArea(const std::string& text);
    float Scale() const { return scale_value_; }
    void SetScale(float scale);
    void UpdateScale();
    void SetTimeScale(float time_scale) { time_scale_ = time_scale; }
    float TimeScale() const { return time_scale_; }

    // A bubble that is not shown holds nothing to animate: the completion comes at once.
    void PlayShowAnim(engine::Callback<void()> on_complete, float delay);
    void PlayHideAnim(engine::Callback<void()> on_complete);
    void PlayChangeTextAnim(const std::string& text, engine::Callback<void()> on_complete);

    bool IsActive() const { return is_active_; }
    void SetIsActive(bool value) { is_active_ = value; }
    const std::string& TextToShow() const { return text_to_show_; }
    bool Left() const { return left_; }
    const glm::vec2& LeftOffset() const { return left_offset_; }
    engine::WorldText* Label() const { return text_.Peek(); }
    engine::SpriteRenderer* Background() const { return bg_sprite_.Peek(); }
    engine::SpriteRenderer* Arrow() const { return arrow_.Peek(); }
    KivTween* Tween() const { return tween_; }

protected:
    virtual const char* TemplateName() const { return PrefabName; }
    // The pool's key for the bubble's object, whatever kind the file named.
    virtual LocViewType PoolKind() const { return LocViewType::Speech; }
    glm::vec2 LabelPreferredSize() const;
    // The view's area becomes the frame as drawn; false while there is nothing to measure.
    bool FitAreaToFrame();
    void OnShowAnimComplete();
    void OnChangeTextHidden();

    engine::Ref<engine::Node> scene_object_;
    engine::Ref<engine::SortingGroup> sorting_group_;
    engine::Ref<engine::WorldText> text_;
    engine::Ref<engine::SpriteRenderer> bg_sprite_;
    engine::Ref<engine::SpriteRenderer> arrow_;
    std::string text_to_show_;
    float time_scale_ = 1;
    bool left_ = false;
    glm::vec2 left_offset_{0, 0};
    KivTween* tween_ = nullptr;
    bool is_active_ = false;
    float scale_value_ = 1;
    engine::Callback<void()> on_show_complete_;
    std::string pending_text_;
    engine::Callback<void()> on_change_complete_;
};

// A bubble that shows an emoji picture in its text and draws its frame and tail only when the
// text asks for it with "[BORDER]".
class LocViewEmojiSpeech : public LocViewSpeech {
public:
    static constexpr const char* PrefabName = "LocViewEmojiSpeech";
    static constexpr float MinWidth = 1;
    static constexpr const char* BorderTag = "[BORDER]";

    void SetFile() override;
    std::string ConvertText(const std::string& text) override;
    void UpdateArea() override;
    bool ShowBorder() const { return show_border_; }

protected:
    const char* TemplateName() const override { return PrefabName; }
    LocViewType PoolKind() const override { return LocViewType::EmojiSpeech; }

private:
    bool show_border_ = false;
};

} // namespace peaks
