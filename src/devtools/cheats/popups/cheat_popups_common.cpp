/*
 * Holds what the cheat popups share: a shell that finds its buttons and builds the scrolling list,
 * and helpers that measure, make and lay out rows, show sprites and read a text table. The shell
 * hands its list to InitList while the view is being created, before there is any data to show.
 */
#include "devtools/cheats/popups/cheat_popups_common.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "devtools/cheats/popups/quests_cheat_popup.h"
#include "devtools/cheats/popups/upgrades_cheat_popup.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "popups/level/level_exit_popups_common.h"
#include "ui/buttons/listen_click.h"
#include "ui/elements/vertical_list.h"
#include "ui/ui_resources.h"

namespace peaks {

void CheatPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_close_ = level_popups::ComponentDeep<KivButton>(view, "BtnClose");
    btn_apply_ = level_popups::ComponentDeep<KivButton>(view, "BtnApply");
    InitList(cheat_popups::MakeScroller(view->FindDeep("ScrollArea")));
}

// Asking for the current state again does nothing, which keeps the click handlers added and
// removed in pairs. The comparison has to come before the base class is told the new value.
void CheatPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    ListenClick(btn_close_.Peek(), value, this, &CheatPopup::OnCloseClick);
    ListenClick(btn_apply_.Peek(), value, this, &CheatPopup::OnApplyClick);
}

} // namespace peaks

namespace peaks::cheat_popups {

namespace {
constexpr float kRowSpacing = 8.0f;
}

// Runs on every opening, so each kind is checked first and added once. The field readers are empty
// because the rows take no values from their templates.
void RegisterKinds() {
    if (!engine::ComponentKinds::Has(QuestsCheatPopupItem::PrefabName)) {
        engine::ComponentKinds::Add<QuestsCheatPopupItem>(QuestsCheatPopupItem::PrefabName,
                                                          [](QuestsCheatPopupItem&, engine::TemplateFields&) {});
    }
    if (!engine::ComponentKinds::Has(UpgradesCheatPopupItem::PrefabName)) {
        engine::ComponentKinds::Add<UpgradesCheatPopupItem>(UpgradesCheatPopupItem::PrefabName,
                                                            [](UpgradesCheatPopupItem&, engine::TemplateFields&) {});
    }
}

// The copy hangs under a local holder and goes away with it. A missing template, "Bg" or rect
// gives a zero size, which the rows' Size() takes as not measured yet.
glm::vec2 MeasureRow(const std::string& prefab) {
    engine::Node holder("CheatRowMeasure");
    engine::Node* row = ui_res::Instantiate(prefab, &holder);
    engine::Node* bg = row ? row->Find("Bg") : nullptr;
    auto* rect = bg ? bg->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->SizeDelta() : glm::vec2(0);
}

// Detach passes ownership to the caller before the holder is destroyed. The result is null if the
// template could not be made.
std::unique_ptr<engine::Node> MakeRow(const std::string& prefab) {
    engine::Node holder("CheatRowHolder");
    engine::Node* row = ui_res::Instantiate(prefab, &holder);
    return row ? row->Detach() : std::unique_ptr<engine::Node>();
}

engine::RecyclingList* MakeScroller(engine::Node* area) {
    engine::RecyclingList* list = MakeVerticalRecyclingList(area);
    if (list) list->SetSpacing(kRowSpacing);
    return list;
}

void LayOut(engine::RecyclingList* list) {
    std::vector<engine::RectTransform*> chain;
    for (engine::Node* node = list->GetNode(); node; node = node->Parent()) {
        if (auto* rect = node->GetComponent<engine::RectTransform>()) chain.push_back(rect);
    }
    // The chain was collected from the list upwards, so it is walked backwards: for root, panel,
    // list it holds list, panel, root and lays out root first. Each child then works from a parent
    // that already has its size.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Layout();
    if (engine::ScrollView* scroll = list->Scroller(); scroll && scroll->Content()) scroll->Content()->Layout();
}

void ShowSprite(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    // An empty name is treated like a missing sprite, without a lookup.
    engine::SpritePtr found = sprite.empty() ? nullptr : ui_res::FindSprite(sprite);
    image->GetNode()->SetActive(found != nullptr);
    image->SetSprite(std::move(found));
    if (image->GetSprite()) image->SetNativeSize();
}

void ReadTextTable(const std::string& id) {
    // A table that is not loaded is skipped silently. One that fails to parse is logged and the
    // popup still opens.
    if (!Res::TextFiles().Has(id)) return;
    try {
        Game::Texts().Read(*Res::TextFiles().Find(id));
    } catch (const DuplicateTextId&) {
        // Read before, by the quests popup.
    } catch (const std::exception& e) {
        engine::log::Error("cheat popups: bad text table {}: {}", id, e.what());
    }
}

} // namespace peaks::cheat_popups
