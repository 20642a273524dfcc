#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "devtools/cheats/nodes/kiv_nodes.h"
#include "devtools/cheats/popups/cheat_popups_common.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/canvas/recycling_list.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;
class LoadingIcon;
class ProgressResourcesLoader;
class QuestSettings;
enum class LocationId : int32_t;

// The quests of the current story map with their marks. A quest's node is on when it is marked
// completed, and a quest sits under every quest its access condition wants completed.
class QuestsCheatPopupData : public engine::Object {
public:
    QuestsCheatPopupData();
    ~QuestsCheatPopupData() override;

    // Reads the map's quests and their stored states afresh. Outside a story map the list is
    // empty. A condition on a quest of another map raises "Undefined quest with id=N".
    void Fill();
    bool GetSelected(const QuestSettings* quest);
    void SetSelected(const QuestSettings* quest, bool completed);
    void SelectParents(const QuestSettings* quest);
    void DeselectChildren(const QuestSettings* quest);
    // Rebuilds the map's quests, chapters and upgrades from the marks, grants the marked quests'
    // rewards and enters the map again. Does nothing when the list was filled outside a map.
    void Apply();
    void OnExtResLoaded();

    KivBondedNodes<const QuestSettings*> QuestsNodes;
    std::unordered_map<int32_t, const QuestSettings*> QuestsDict;
    std::vector<const QuestSettings*> Quests;
    // The map the list was filled on; none outside a story map.
    bool OnMap = false;
    LocationId Location{};
    std::unique_ptr<ProgressResourcesLoader> ResourcesLoader;
    engine::Ref<LoadingIcon> ResLoadingIcon;
};

// A row of the quests list: the quest's pictures, its chapter and id, its name and the mark.
class QuestsCheatPopupItem : public engine::CellView {
public:
    static constexpr const char* PrefabName = "QuestsCheatPopupItem";
    // The height of a row, measured once from the template's "Bg".
    static glm::vec2 Size();

    void SetQuest(const QuestSettings* quest, bool selected);
    void SetSelected(bool selected);
    const QuestSettings* Quest() const { return quest_; }
    bool Selected() const { return selected_; }
    void SetMouseListening(bool on);
    InteractiveObject* MarkCompleted() const { return mark_.Peek(); }

    engine::Event<QuestsCheatPopupItem*> OnMarkClickListeners;

protected:
    void Awake() override;

private:
    void FindChildren();
    void OnMarkClick();
    void Redraw();

    inline static glm::vec2 SizeValue{0};
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> icon_add_;
    engine::Ref<engine::Image> mark_image_;
    engine::Ref<InteractiveObject> mark_;
    engine::Ref<engine::Text> quest_id_;
    engine::Ref<engine::Text> quest_name_;
    glm::vec2 icon_box_{0};
    glm::vec2 icon_add_box_{0};
    const QuestSettings* quest_ = nullptr;
    bool selected_ = false;
    bool listening_ = false;
};

// The list's data source: one row per quest; a mark click switches the quest and keeps its
// prerequisites marked with it and its followers unmarked with it.
class QuestsCheatPopupScrollArea : public engine::Object, public engine::ListDataSource {
public:
    void Init(engine::RecyclingList* scroller, QuestsCheatPopupData* data);
    void Reload();
    void OnMarkClick(QuestsCheatPopupItem* item);

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    engine::RecyclingList* Scroller() const { return scroller_.Peek(); }
    std::vector<engine::Ref<QuestsCheatPopupItem>> Items;

private:
    engine::Ref<engine::RecyclingList> scroller_;
    QuestsCheatPopupData* data_ = nullptr;
};

// Lists every quest of the current story map and lets a developer mark which are completed;
// Apply rebuilds the map's progress from the marks once the popup has gone.
class QuestsCheatPopup : public CheatPopup {
public:
    static constexpr const char* kName = "QuestsCheatPopup";
    static constexpr const char* QuestsTexts = "quests_texts";

    QuestsCheatPopup();
    ~QuestsCheatPopup() override;

    static QuestsCheatPopup* Open();

    const std::unique_ptr<QuestsCheatPopupScrollArea> ScrollArea;
    const std::unique_ptr<QuestsCheatPopupData> Data;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void Appear() override;
    void InitList(engine::RecyclingList* list) override;
    void ApplyData() override;
};

} // namespace peaks
