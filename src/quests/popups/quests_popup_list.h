#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/canvas/recycling_list.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class KivTween;
class QuestSettings;
struct QuestsPopupSettings;

// Shows a quest's picture at its own proportions, scaled down to fit the box its template gave
// the image; a missing picture hides the image rather than draw an empty box.
void ShowQuestPicture(engine::Image* image, const std::string& sprite, glm::vec2 box);

// One row of the quests popup's list: the quest's picture, its name and the buy button with its
// price. The list recycles rows as it scrolls, so a row is told which quest it shows each time
// it is handed out.
class QuestsPopupItem : public engine::CellView {
public:
    static constexpr const char* PrefabName = "QuestsPopupItem";

    // The row's size, from the "Bg" of the loaded row template, worked out once.
    static glm::vec2 Size();
    static glm::vec2 GetSize() { return Size(); }
    // Forgets the cached size (a test loads another template).
    static void ResetSize() { SizeValue = glm::vec2(0); }

    void SetQuest(QuestSettings* quest);
    QuestSettings* Quest() const { return quest_; }
    void SetMouseListening(bool value);
    // Where the buy button is, on the interface canvas.
    glm::vec3 GetItemBtnBuyPosition() const;

    KivButton* BtnBuy() const { return btn_buy_.Peek(); }
    engine::Image* Icon() const { return icon_.Peek(); }
    engine::Image* IconAdd() const { return icon_add_.Peek(); }
    engine::Text* Tmp() const { return tmp_.Peek(); }

    engine::Event<QuestsPopupItem*> OnBtnBuyClickListeners;

protected:
    void Awake() override;

private:
    void OnBtnBuyClick();
    void FindChildren();

    inline static glm::vec2 SizeValue{0};
    engine::Ref<KivButton> btn_buy_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> icon_add_;
    engine::Ref<engine::Text> tmp_;
    glm::vec2 icon_box_{0};
    glm::vec2 icon_add_box_{0};
    QuestSettings* quest_ = nullptr;
    bool listening_ = false;
};

// Takes a bought row out of the list: the row slides off to the left, the rows below it move up
// one place, and the row that left comes back at the bottom with the next quest, if any.
class QuestsPopupScrollAreaEffects : public engine::Object {
public:
    using Done = engine::Callback<void(QuestSettings*)>;

    void Init(const QuestsPopupSettings* settings, std::vector<QuestSettings*>* quests,
              std::vector<engine::Ref<QuestsPopupItem>>* items);
    void Disappear(QuestsPopupItem* item, Done callback);
    // Kills the animation and forgets it without calling back.
    void Stop();
    // Top row first.
    static int SortByY(const QuestsPopupItem* a, const QuestsPopupItem* b);
    bool Playing() const { return tween_ != nullptr; }

    ~QuestsPopupScrollAreaEffects() override;

private:
    void MoveUp();
    void OnComplete();

    std::vector<QuestSettings*>* quests_ = nullptr;
    std::vector<engine::Ref<QuestsPopupItem>>* items_ = nullptr;
    const QuestsPopupSettings* settings_ = nullptr;
    engine::Ref<QuestsPopupItem> item_;
    QuestSettings* quest_ = nullptr;
    KivTween* tween_ = nullptr;
    Done on_complete_;
};

// The quests popup's list of offered quests. It answers the recycling list's questions, forwards
// the rows' buy buttons and runs the removal of a bought row, holding the input meanwhile so that
// no second row is bought before the list has settled.
class QuestsPopupScrollArea : public engine::Object, public engine::ListDataSource {
public:
    QuestsPopupScrollArea();
    ~QuestsPopupScrollArea() override;

    void Init(engine::RecyclingList* scroller, const QuestsPopupSettings* settings);
    void Start();
    void FillQuests();
    bool HasQuests() const { return !Quests.empty(); }
    void Disappear(QuestsPopupItem* item, engine::Callback<void()> callback);
    // Newest start first.
    static int SortByStartedTime(const QuestSettings* a, const QuestSettings* b);

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    engine::RecyclingList* Scroller() const { return scroller_.Peek(); }
    std::vector<QuestSettings*> Quests;
    // Every row view the list has handed out so far.
    std::vector<engine::Ref<QuestsPopupItem>> Items;
    const std::unique_ptr<QuestsPopupScrollAreaEffects> Effects;
    MouseLocker Mouse{"QuestsPopupScrollArea"};
    engine::Event<QuestsPopupItem*> OnBtnBuyClickListeners;

private:
    void OnItemBuyClick(QuestsPopupItem* item);
    void OnEffectComplete(QuestSettings* quest);

    engine::Ref<engine::RecyclingList> scroller_;
    const QuestsPopupSettings* settings_ = nullptr;
    engine::Callback<void()> on_effect_complete_;
};

} // namespace peaks
