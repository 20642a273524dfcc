/*
 * Shows the map's upgrades as rows of stage buttons and writes the chosen stages back on Apply.
 * The popup owns the data and the list; Appear has the data filled and the rows rebuilt. A click
 * travels from the stage button to its row, which redraws itself, and on to the list, which
 * records the stage in the data. The upgrades manager is changed only by Apply.
 */
#include "devtools/cheats/popups/upgrades_cheat_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "devtools/cheats/popups/cheat_popups_common.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/upgrades_manager.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {
using level_popups::ComponentAt;
using level_popups::ComponentDeep;
} // namespace

// ---- data ----

void UpgradesCheatPopupData::Fill() {
    if (Filled) return;
    for (const UpgradeSettings* upgrade :
         Game::Upgrades().Settings.GetByLoc(Game::Locations().GetCurrentLocationId())) {
        Upgrades.push_back(upgrade);
        Stages.Set(upgrade->Id, Game::Upgrades().GetStage(upgrade->Id));
    }
    // Opened where there are no upgrades (the card table, say), the popup stays to be filled on
    // a map rather than empty for the rest of the run.
    Filled = !Upgrades.empty();
}

// An upgrade with no recorded stage counts as stage 0.
int32_t UpgradesCheatPopupData::GetStage(int32_t upgrade) const {
    const int32_t* stage = Stages.Find(upgrade);
    return stage ? *stage : 0;
}

void UpgradesCheatPopupData::SetStage(int32_t upgrade, int32_t stage) {
    Stages.Set(upgrade, stage);
}

// Every listed upgrade is written, whether or not its stage was changed. The redraw follows the
// writes so that it shows the new stages, and is skipped when the current location is not a
// ThemedLocation.
void UpgradesCheatPopupData::Apply() {
    for (const UpgradeSettings* upgrade : Upgrades) Game::Upgrades().SetStage(upgrade->Id, GetStage(upgrade->Id));
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Current())) map->RedrawFast();
}

// ---- stage button ----

UpgradesCheatPopupStage::UpgradesCheatPopupStage(engine::Node* parent, int32_t stage) : stage_(stage) {
    engine::Node* node = ui_res::Instantiate(PrefabName, parent);
    // Without the template the references stay empty, and the other methods check them before use.
    if (!node) return;
    ui_res::ReplaceImages(node);
    node_ = node;
    image_ = node->GetComponent<engine::Image>();
    click_ = node->GetComponent<InteractiveObject>();
    mark_ = node->Find("Mark");
    if (auto* num = ComponentAt<engine::Text>(node, "Num")) num->SetText(std::to_string(stage));
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
        // Buttons stand in a row by stage number: stage 0 at FirstStageX, stage 2 two steps of
        // StageStep further along.
        rect->SetAnchoredPosition(
            {UpgradesCheatPopupItem::StageStep * static_cast<float>(stage) + UpgradesCheatPopupItem::FirstStageX,
             0.0f});
    }
    if (auto* click = click_.Peek()) click->OnClickListeners.Add(this, &UpgradesCheatPopupStage::OnClick);
    // Puts the mark and tint into a known state, whatever the template had.
    SetSelected(false);
}

// The node may already be gone along with the row that holds it, in which case there is nothing
// left to destroy.
UpgradesCheatPopupStage::~UpgradesCheatPopupStage() {
    if (auto* node = node_.Peek()) node->Destroy();
}

void UpgradesCheatPopupStage::SetSelected(bool selected) {
    selected_ = selected;
    if (auto* mark = mark_.Peek()) mark->SetActive(selected);
    if (auto* image = image_.Peek()) {
        // White leaves the picture in its own colours.
        const glm::vec4 c = selected ? SelectedColor : glm::vec4(1.0f);
        image->SetColor(engine::Color{c.r, c.g, c.b, c.a});
    }
}

void UpgradesCheatPopupStage::OnClick() {
    OnClickListeners.Invoke(this);
}

// ---- row ----

UpgradesCheatPopupItem::UpgradesCheatPopupItem() = default;
UpgradesCheatPopupItem::~UpgradesCheatPopupItem() = default;

glm::vec2 UpgradesCheatPopupItem::Size() {
    if (SizeValue.y <= 0.0f) SizeValue = cheat_popups::MeasureRow(PrefabName);
    return SizeValue;
}

// A row is reused for upgrades with different numbers of stages, so its buttons are made as needed
// and kept. A row with 3 buttons that gets 5 stages makes buttons 3 and 4; given 2 stages next, it
// hides buttons 2 to 4.
void UpgradesCheatPopupItem::SetUpgrade(const UpgradeSettings* upgrade, int32_t stage) {
    upgrade_ = upgrade;
    if (!upgrade) return;
    const size_t count = upgrade->Stages.size();
    engine::Node* buttons = GetNode()->Find("Stages");
    // Without a "Stages" child the buttons go directly under the row.
    if (!buttons) buttons = GetNode();
    while (stages_.size() < count) {
        // The button's index in the vector is also its stage number, so buttons must only be added
        // at the end and never reordered.
        auto button = std::make_unique<UpgradesCheatPopupStage>(buttons, static_cast<int32_t>(stages_.size()));
        // Added only when the button is made, so reusing the row does not add it again.
        button->OnClickListeners.Add(this, &UpgradesCheatPopupItem::OnStageClick);
        stages_.push_back(std::move(button));
    }
    for (size_t k = 0; k < stages_.size(); ++k) {
        if (engine::Node* node = stages_[k]->GameObject()) node->SetActive(k < count);
    }
    if (auto* name = ComponentAt<engine::Text>(GetNode(), "Name")) {
        // Upgrade 12 named Bench reads "12.  Bench", with the number at its own text size.
        name->SetText(fmt::format("<size=50>{0}.</size>  {1}", upgrade->Id, upgrade->Name));
    }
    // Comes last because new buttons must exist by now, and kept ones still show the stage of the
    // former upgrade.
    SetStage(stage);
}

// Lights every button up to the given stage: with stage 2, buttons 0, 1 and 2 are lit and 3 is
// not. Hidden buttons are updated too, which does not show.
void UpgradesCheatPopupItem::SetStage(int32_t stage) {
    stage_ = stage;
    for (auto& button : stages_) button->SetSelected(button->Stage() <= stage);
}

// The row redraws itself first, so listeners find it already on the new stage.
void UpgradesCheatPopupItem::OnStageClick(UpgradesCheatPopupStage* stage) {
    SetStage(stage->Stage());
    OnStageClickListeners.Invoke(this, stage->Stage());
}

// ---- list ----

void UpgradesCheatPopupScrollArea::Init(engine::RecyclingList* scroller, UpgradesCheatPopupData* data) {
    scroller_ = scroller;
    data_ = data;
    // Rows are tracked per list; emptying this lets those of a new list be set up in CellAt.
    Items.clear();
    if (scroller) scroller->SetDataSource(this, this);
}

// Fill comes before ReloadData, which asks for the number of rows, and LayOut gives the list its
// size in between.
void UpgradesCheatPopupScrollArea::Reload() {
    data_->Fill();
    if (engine::RecyclingList* list = scroller_.Peek()) {
        cheat_popups::LayOut(list);
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
}

// Only the data needs changing here, as the row has already redrawn itself. A row with no upgrade
// yet is ignored.
void UpgradesCheatPopupScrollArea::OnStageClick(UpgradesCheatPopupItem* item, int32_t stage) {
    if (item && item->Upgrade() && data_) data_->SetStage(item->Upgrade()->Id, stage);
}

int UpgradesCheatPopupScrollArea::NumberOfCells(engine::RecyclingList&) {
    return data_ ? static_cast<int>(data_->Upgrades.size()) : 0;
}

float UpgradesCheatPopupScrollArea::CellSize(engine::RecyclingList&, int) {
    return UpgradesCheatPopupItem::Size().y;
}

// Rows are recycled while scrolling. A row seen for the first time gets its images and its
// handler, and one already in Items is just given another upgrade.
engine::CellView* UpgradesCheatPopupScrollArea::CellAt(engine::RecyclingList& list, int data_index, int) {
    auto* item = static_cast<UpgradesCheatPopupItem*>(list.GetCellView(
        UpgradesCheatPopupItem::PrefabName, [] { return cheat_popups::MakeRow(UpgradesCheatPopupItem::PrefabName); }));
    const bool known = std::any_of(Items.begin(), Items.end(), [item](auto& ref) { return ref.Peek() == item; });
    if (!known) {
        Items.emplace_back(item);
        ui_res::ReplaceImages(item->GetNode());
        item->OnStageClickListeners.Add(this, &UpgradesCheatPopupScrollArea::OnStageClick);
    }
    if (data_ && data_index >= 0 && data_index < static_cast<int>(data_->Upgrades.size())) {
        const UpgradeSettings* upgrade = data_->Upgrades[static_cast<size_t>(data_index)];
        // The stage is read from the data, so a choice made earlier is still there when its row
        // scrolls back into view.
        item->SetUpgrade(upgrade, data_->GetStage(upgrade->Id));
    }
    return item;
}

// ---- popup ----

UpgradesCheatPopup::UpgradesCheatPopup()
    : ScrollArea(std::make_unique<UpgradesCheatPopupScrollArea>()), Data(std::make_unique<UpgradesCheatPopupData>()) {}

UpgradesCheatPopup::~UpgradesCheatPopup() = default;

UpgradesCheatPopup* UpgradesCheatPopup::Open() {
    // Must come first, so that the row template's kind is known when rows are built.
    cheat_popups::RegisterKinds();
    auto* popup = CreateToOpen<UpgradesCheatPopup>(kName);
    popup->LoadAndShow();
    return popup;
}

// The rows and their stage buttons are separate templates, and both have to be loaded.
std::vector<std::string> UpgradesCheatPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(QuestsTexts);
    ids.emplace_back(UpgradesCheatPopupItem::PrefabName);
    ids.emplace_back(UpgradesCheatPopupStage::PrefabName);
    return ids;
}

void UpgradesCheatPopup::InitList(engine::RecyclingList* list) {
    // The data outlives this call because the popup owns it; the list only points to it.
    ScrollArea->Init(list, Data.get());
}

void UpgradesCheatPopup::Appear() {
    // Rows are filled before the base class brings the popup on screen.
    ScrollArea->Reload();
    Popup::Appear();
}

void UpgradesCheatPopup::ApplyData() {
    Data->Apply();
}

} // namespace peaks
