#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

#include "engine/base/object.h"

namespace engine {
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {

class ChapterSettings;
class InteractiveObject;
class KivTween;
struct ChapterRewardSettings;
struct QuestsPopupSettings;

// The chapter's bar in the quests popup: a rectangle that grows from a stub to its full width.
class QuestsPopupProgressBar {
public:
    static constexpr float MinX = 30.0f;

    void Init(engine::RectTransform* bar);
    void SetProgress(float progress);
    void SetVisible(bool value);
    glm::vec2 Min{0};
    glm::vec2 Max{0};

private:
    engine::Ref<engine::RectTransform> bar_;
};

// The quests popup's header: the current chapter's title, how much of it is bought, and its bar,
// which fills up after a purchase while the bought row slides away.
class QuestsPopupChapter : public engine::Object {
public:
    QuestsPopupChapter();
    ~QuestsPopupChapter() override;

    void Init(engine::Text* title, engine::Text* percent, engine::RectTransform* bar,
              const QuestsPopupSettings* settings);
    void Start();
    void SetProgress(float progress);
    void UpdateProgress();

    float Progress = 0.0f;
    ChapterSettings* Chapter = nullptr;
    const std::unique_ptr<QuestsPopupProgressBar> Bar;

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> percent_;
    const QuestsPopupSettings* settings_ = nullptr;
    KivTween* tween_ = nullptr;
};

// A gift of the chapter, sitting on the bar where it falls due; a tap shows what is inside. It
// goes once enough of the chapter's quests are bought or the gift was taken.
class QuestsChapterGiftIcon : public engine::Object {
public:
    static constexpr const char* NamePrefix = "QuestsChapterGiftIcon_";

    ~QuestsChapterGiftIcon() override;

    void Init(int32_t chapter_id, const ChapterRewardSettings& reward, engine::Node* parent,
              const QuestsPopupSettings* settings);
    void CheckVisibility();
    void Clear();
    engine::Node* GameObject() const { return game_object_.Peek(); }

    glm::vec2 TooltipOffset{0};
    int32_t ChapterId = 0;
    const ChapterRewardSettings* RewardSettings = nullptr;

private:
    void UpdatePosition();
    void OnClick();

    engine::Ref<engine::Node> game_object_;
    engine::Ref<InteractiveObject> interactive_;
};

} // namespace peaks
