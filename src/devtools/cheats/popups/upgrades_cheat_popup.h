#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "devtools/cheats/popups/cheat_popups_common.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/canvas/recycling_list.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;
class UpgradeSettings;

// The upgrades of the current story map with the stage chosen for each. Read once per pooled
// popup: later openings show the stages as they were left, applied or not.
class UpgradesCheatPopupData {
public:
    void Fill();
    int32_t GetStage(int32_t upgrade) const;
    void SetStage(int32_t upgrade, int32_t stage);
    // Every listed upgrade to its chosen stage, then the map redrawn at once.
    void Apply();

    std::vector<const UpgradeSettings*> Upgrades;
    engine::OrderedMap<int32_t, int32_t> Stages;
    bool Filled = false;
};

// One stage button of a row: a picture with its number and, when chosen, a mark.
class UpgradesCheatPopupStage : public engine::Object {
public:
    static constexpr const char* PrefabName = "UpgradesCheatPopupStage";
    static constexpr glm::vec4 SelectedColor{0.6f, 1.0f, 0.66f, 1.0f};

    // Made from its template under parent, labelled with its stage.
    UpgradesCheatPopupStage(engine::Node* parent, int32_t stage);
    ~UpgradesCheatPopupStage() override;

    void SetSelected(bool selected);
    bool Selected() const { return selected_; }
    int32_t Stage() const { return stage_; }
    engine::Node* GameObject() const { return node_.Peek(); }
    InteractiveObject* Clickable() const { return click_.Peek(); }

    engine::Event<UpgradesCheatPopupStage*> OnClickListeners;

private:
    void OnClick();

    int32_t stage_ = 0;
    bool selected_ = false;
    engine::Ref<engine::Node> node_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Node> mark_;
    engine::Ref<InteractiveObject> click_;
};

// A row of the upgrades list: the upgrade's id and name and a button for each of its stages.
class UpgradesCheatPopupItem : public engine::CellView {
public:
    static constexpr const char* PrefabName = "UpgradesCheatPopupItem";
    static glm::vec2 Size();
    // Stage button k stands at (StageStep·k + FirstStageX, 0).
    static constexpr float FirstStageX = -200.0f;
    static constexpr float StageStep = 80.0f;

    UpgradesCheatPopupItem();
    ~UpgradesCheatPopupItem() override;

    void SetUpgrade(const UpgradeSettings* upgrade, int32_t stage);
    void SetStage(int32_t stage);
    const UpgradeSettings* Upgrade() const { return upgrade_; }
    int32_t Stage() const { return stage_; }
    const std::vector<std::unique_ptr<UpgradesCheatPopupStage>>& StagesViews() const { return stages_; }

    engine::Event<UpgradesCheatPopupItem*, int32_t> OnStageClickListeners;

private:
    void OnStageClick(UpgradesCheatPopupStage* stage);

    inline static glm::vec2 SizeValue{0};
    std::vector<std::unique_ptr<UpgradesCheatPopupStage>> stages_;
    const UpgradeSettings* upgrade_ = nullptr;
    int32_t stage_ = 0;
};

class UpgradesCheatPopupScrollArea : public engine::Object, public engine::ListDataSource {
public:
    void Init(engine::RecyclingList* scroller, UpgradesCheatPopupData* data);
    void Reload();
    void OnStageClick(UpgradesCheatPopupItem* item, int32_t stage);

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    std::vector<engine::Ref<UpgradesCheatPopupItem>> Items;

private:
    engine::Ref<engine::RecyclingList> scroller_;
    UpgradesCheatPopupData* data_ = nullptr;
};

// Lists every upgrade of the current story map with a button per stage; Apply sets the stages.
class UpgradesCheatPopup : public CheatPopup {
public:
    static constexpr const char* kName = "UpgradesCheatPopup";
    static constexpr const char* QuestsTexts = "quests_texts";

    UpgradesCheatPopup();
    ~UpgradesCheatPopup() override;

    static UpgradesCheatPopup* Open();

    const std::unique_ptr<UpgradesCheatPopupScrollArea> ScrollArea;
    const std::unique_ptr<UpgradesCheatPopupData> Data;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void Appear() override;
    void InitList(engine::RecyclingList* list) override;
    void ApplyData() override;
};

} // namespace peaks
