#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "tween/ease.h"

namespace engine {
class HorizontalLayout;
class Image;
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class TmpCounterEffect;
class ResLoader;

// Writes a time left into a label and shifts short strings right, so that "00:59", "1:00:00"
// and "10:00:00" all look centred in the same box; a day or more is shown centred as it is.
class TimerView {
public:
    static constexpr float Offset5Share = 0.17f;
    static constexpr float Offset7Share = 0.05f;
    static constexpr int64_t SecondsInDay = 86400;

    void Init(engine::Text* label);
    bool Inited() const { return label_.Valid(); }
    void SetTime(int64_t secs);
    void SetText(const std::string& text);
    // Where the label stands after the last write.
    glm::vec3 LabelPosition() const;

private:
    void Place(const glm::vec3& position);

    engine::Ref<engine::Text> label_;
    glm::vec3 position_{0.0f};
    glm::vec3 offset5_{0.0f};
    glm::vec3 offset7_{0.0f};
    glm::vec3 placed_{0.0f};
};

// A progress bar: a rectangle stretched between a stub of 30 and its full width.
class FillBar {
public:
    static constexpr float MinX = 30.0f;

    void Init(engine::Node* transform);
    void Init(engine::RectTransform* rect_transform);
    void SetProgress(float progress);
    void SetPosition(float width);
    void SetVisible(bool value);
    glm::vec2 Min() const { return min_; }
    glm::vec2 Max() const { return max_; }

private:
    engine::Ref<engine::RectTransform> rect_;
    glm::vec2 min_{MinX, 0};
    glm::vec2 max_{MinX, 0};
};

// One goal of a level: its icon, a counter, and a tick once it is done.
class LevelTaskView : public engine::Component {
public:
    static constexpr float CountDuration = 0.3f;

    ~LevelTaskView() override;
    void SetVisible(bool value);
    void SetTexture(const std::string& texture);
    void SetCount(int count, bool with_effect);
    void SetCompleted(bool value);
    void Redraw();
    bool Completed() const { return completed_; }
    TmpCounterEffect* CounterEffect() const { return counter_.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> mark_completed_;
    engine::Ref<engine::Node> count_node_;
    std::unique_ptr<TmpCounterEffect> counter_;
    bool completed_ = false;
};

// The row of a level's goals; its left padding follows the number of goals shown.
class LevelTasksViews : public engine::Component {
public:
    std::vector<int> LeftPaddings;

    void Init();
    void SetCountVisible(int count);
    LevelTaskView* FindTaskView(int index) const;
    int ChoosePadding(int tasks_visible_count) const;

protected:
    void Awake() override { Init(); }

private:
    engine::Ref<engine::HorizontalLayout> layout_;
    std::vector<engine::Ref<LevelTaskView>> tasks_;
};

// The tuning of the locked-area message, set on its template.
class LockedAreaEffectSettings : public engine::Component {
public:
    float AppearDuration = 1.0f;
    EaseType AppearEase = EaseType::SineIn;
    float MoveUpDuration = 2.0f;
    float MoveUpDelay = 0.0f;
    EaseType MoveUpEase = EaseType::SineInOut;
    float MoveUpDeltaY = 100.0f;
    float DisappearDuration = 1.0f;
    float DisappearDelay = 2.5f;
    EaseType DisappearEase = EaseType::SineIn;
    float BorderLeft = 250.0f;
    float BorderRight = 250.0f;
    float BorderTop = 200.0f;
    float BorderBottom = 100.0f;
};

// The message that rises from where the player touched a locked part of the map and fades.
// One instance serves every touch; any popup that opens ends it at once.
class LockedAreaEffect : public engine::Object {
public:
    static constexpr const char* PrefabName = "LockedAreaEffect";
    static constexpr const char* TextsFile = "locked_area_effect_texts";
    static constexpr const char* Text = "Au18_LockedArea";

    ~LockedAreaEffect() override;
    static bool IsPlaying();
    static void Play(glm::vec2 click_position);
    static LockedAreaEffect* Instance();
    // Drops the shared instance (tests and the end of the run).
    static void Reset();

    engine::Node* GameObject() const { return game_object_.Peek(); }
    bool Playing() const { return playing_; }

private:
    void Start(glm::vec2 click_position);
    void OnLoaded();
    void Show();
    void OnPopupsChange();
    void Complete();

    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Text> text_field_;
    engine::Ref<LockedAreaEffectSettings> settings_;
    KivTween* tween_ = nullptr;
    ResLoader* loader_ = nullptr;
    glm::vec2 click_position_{0, 0};
    bool playing_ = false;
    bool listening_ = false;
};

} // namespace peaks
