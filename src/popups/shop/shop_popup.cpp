/*
 * Shows the shop as a sideways list of blocks and carries a purchase's result back out of it. Load
 * waits for the store, CreateGameObject reads the layout and groups the slots by block, and the
 * list then asks ShopPopupBlocks for the number, width and view of its cells. A finished purchase
 * climbs by events from slot to block, to the data source and to the popup, which hides and opens
 * a result popup. The slot settings are passed as plain pointers all the way, so they must outlive
 * the views that hold them. The opened flag and its change event are static, shared by the whole
 * program.
 */
#include "popups/shop/shop_popup.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/server/game_links.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy/shop_manager.h"
#include "engine/base/json_reader.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/purchase_popups.h"
#include "popups/shop/shop_scroll_hints.h"
#include "popups/shop/shop_slot.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_level_panels.h"
#include "ui/panels/level/solitaire_options_panel.h"
#include "ui/panels/panels_list.h"
#include "ui/ui_resources.h"

namespace peaks {

// The shape of one block in the layout text. ReadSettings copies it field by field into
// ShopPopupBlockSettings, so a new field has to be added to both structs, to the described list
// and to that copy.
struct ShopPopupBlockSettingsJson {
    std::string Name;
    int32_t Order = 0;
    std::string PrefabName;
};
BOOST_DESCRIBE_STRUCT(ShopPopupBlockSettingsJson, (), (Name, Order, PrefabName))
struct ShopPopupBlocksSettingsJson {
    std::vector<ShopPopupBlockSettingsJson> Blocks;
};
BOOST_DESCRIBE_STRUCT(ShopPopupBlocksSettingsJson, (), (Blocks))

namespace {

// What a block's width is made of, read once from a copy of its template.
struct BlockGrid {
    int constraint_count = 1;
    float cell_width = 0;
    float spacing = 0;
};

// Searches depth first and looks at a node before its children, so the outermost grid on the first
// matching branch wins. A null root is allowed, because GridOf passes on whatever Instantiate gave
// it.
engine::GridLayout* FindGrid(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* grid = root->GetComponent<engine::GridLayout>()) return grid;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        if (auto* grid = FindGrid(root->Child(i))) return grid;
    }
    return nullptr;
}

const BlockGrid* GridOf(const std::string& prefab) {
    // Entries of a std::map do not move when others are added, so the pointers handed out stay
    // valid while the cache grows.
    static std::map<std::string, BlockGrid> grids;
    if (auto it = grids.find(prefab); it != grids.end()) return &it->second;
    // The copy exists only to be measured and is destroyed on return; just three numbers of its
    // grid are kept.
    std::unique_ptr<engine::Node> probe = Res::Prefabs().Instantiate(prefab);
    engine::GridLayout* grid = FindGrid(probe.get());
    // A failure is not cached, so a template that becomes available later is still measured then.
    if (!grid) return nullptr;
    return &(grids[prefab] = {grid->ConstraintCount(), grid->CellSize().x, grid->Spacing().x});
}

} // namespace

// Throws before Items or Blocks is touched if the text cannot be read. Blocks is added to and not
// cleared, so this is meant to run once per object.
void ShopPopupSettings::ReadSettings(std::string_view shop_items_json) {
    engine::json::Reader reader(ShopPopup::IdSettings);
    ShopPopupBlocksSettingsJson json;
    if (!engine::json::ReadText(shop_items_json, json, reader)) throw std::runtime_error(reader.ErrorText());
    Items = Game::Shop().GetAllSettings();
    for (const auto& block : json.Blocks) Blocks.push_back({block.Name, block.Order, block.PrefabName});
}

void ShopPopupBlocksDict::Add(const std::string& name, Slots slots) {
    if (!Blocks.Contains(name)) Blocks.Set(name, std::move(slots));
}

// A block the layout does not name gets order 0, so it stands level with those given 0 and ahead
// of any with a positive order.
int32_t ShopPopupBlocksDict::GetOrder(const std::string& name) const {
    if (!BlockSettings) return 0;
    for (const auto& block : *BlockSettings) {
        if (block.Name == name) return block.Order;
    }
    return 0;
}

// The map lists its entries in the order they were set, so sorting means copying them out,
// clearing the map and setting them again. With A at 2, B not named and C at 1, the result is B,
// C, A.
void ShopPopupBlocksDict::OrderBy() {
    std::vector<std::pair<std::string, Slots>> blocks(Blocks.begin(), Blocks.end());
    std::stable_sort(blocks.begin(), blocks.end(),
                     [this](const auto& a, const auto& b) { return GetOrder(a.first) < GetOrder(b.first); });
    Blocks.Clear();
    for (auto& [name, slots] : blocks) Blocks.Set(name, std::move(slots));
}

// There is no range check: data_index must be at least 0 and below Count().
const ShopPopupBlocksDict::Slots& ShopPopupBlocksDict::GetValue(int data_index) const {
    return (Blocks.begin() + data_index)->second;
}

// Goes from the index to the block's name and from the name to its layout entry, since after
// OrderBy the index no longer matches a place in the layout.
const ShopPopupBlockSettings* ShopPopupBlocksDict::GetBlockSettings(int data_index) const {
    if (!BlockSettings || data_index < 0 || data_index >= Count()) return nullptr;
    const std::string& name = (Blocks.begin() + data_index)->first;
    for (const auto& block : *BlockSettings) {
        if (block.Name == name) return &block;
    }
    return nullptr;
}

// For example, 7 slots with a constraint count of 2 make 3 columns; with cells 300 wide and
// spacing 20 the width is 3 * 300 + 2 * 20 = 940. A block that cannot be measured gets 0 but still
// counts as a cell.
float ShopPopupBlocksDict::GetSize(int data_index) const {
    if (data_index < 0 || data_index >= Count()) return 0;
    const Slots& slots = GetValue(data_index);
    if (slots.empty()) return 0;
    const ShopPopupBlockSettings* settings = GetBlockSettings(data_index);
    // A block the layout does not name has no template to show it with: it takes no room.
    const BlockGrid* grid = settings ? GridOf(settings->PrefabName) : nullptr;
    if (!grid) return 0;
    // The constraint count is raised to at least 1, since a zero from the template would divide by
    // zero.
    const int columns = static_cast<int>(slots.size()) / std::max(1, grid->constraint_count);
    // Fewer slots than the constraint count give no whole column. Without this return the formula
    // would yield minus one spacing.
    if (columns <= 0) return 0;
    return columns * grid->cell_width + (columns - 1) * grid->spacing;
}

ShopPopupBlock::~ShopPopupBlock() = default;

// A filled Slots marks the view as built, which keeps a reused cell from getting a second set of
// slot nodes and listeners. It is set last, after the slot views are made.
void ShopPopupBlock::Init(const std::vector<const ShopSlotSettings*>& slots) {
    if (!Slots.empty()) return;
    for (const ShopSlotSettings* settings : slots) {
        ShopSlot* slot = GetSlot(settings->Type);
        // A slot whose template gave no node is skipped, so SlotViews can be shorter than Slots
        // and their indices need not match.
        if (!slot) continue;
        slot->Init(*settings);
        slot->OnBuyCompleteListeners.Add(this, &ShopPopupBlock::OnSlotBuyComplete);
        slot->SetMouseListening(true);
        SlotViews.push_back(slot);
    }
    Slots = slots;
}

namespace {

template <class T>
ShopSlot* MakeSlot(engine::Node* parent, const char* prefab) {
    // The new node hangs under the block, while the returned pointer is only borrowed. A component
    // already on the template is used as it is; otherwise one is added.
    engine::Node* node = ui_res::Instantiate(prefab, parent);
    if (!node) return nullptr;
    if (auto* slot = node->GetComponent<T>()) return slot;
    return node->AddComponent<T>();
}

} // namespace

// Both special coin types share one view. A value outside the listed types falls through the
// switch and throws, so a new slot type needs a case here.
ShopSlot* ShopPopupBlock::GetSlot(ShopSlotType type) {
    engine::Node* parent = GetNode();
    switch (type) {
        case ShopSlotType::Coins: return MakeSlot<ShopSlotCoins>(parent, "ShopSlotCoins");
        case ShopSlotType::CoinsChoice:
        case ShopSlotType::CoinsBest: return MakeSlot<ShopSlotCoinsSpecial>(parent, "ShopSlotCoinsSpecial");
        case ShopSlotType::PackSlight: return MakeSlot<ShopSlotPack>(parent, "ShopSlotPackSlight");
        case ShopSlotType::PackHuge: return MakeSlot<ShopSlotPackHuge>(parent, "ShopSlotPackHuge");
    }
    throw std::invalid_argument("ShopPopupBlock: no slot view for ShopSlotType " +
                                std::to_string(static_cast<int32_t>(type)));
}

// The layout is kept by pointer, so block_settings must live as long as this object uses it;
// ShopPopup passes its own Settings.Blocks. Without a scroller the blocks are still grouped and
// sorted.
void ShopPopupBlocks::Init(engine::RecyclingList* scroller, std::vector<const ShopSlotSettings*> items,
                           const std::vector<ShopPopupBlockSettings>* block_settings) {
    scroller_ = scroller;
    if (scroller) scroller->SetDataSource(this, this);
    Blocks.Blocks.Clear();
    Blocks.SetBlockSettings(block_settings);
    engine::OrderedMap<std::string, ShopPopupBlocksDict::Slots> groups;
    // The first slot of a block creates its group, so groups start in the order their names first
    // appear and slots keep their order within a group. OrderBy then falls back on that order for
    // ties.
    for (const ShopSlotSettings* slot : items) groups[slot->Block].push_back(slot);
    for (auto& [name, slots] : groups) Blocks.Add(name, std::move(slots));
    Blocks.OrderBy();
}

void ShopPopupBlocks::Show() {
    if (auto* list = scroller_.Peek()) {
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
}

// Returns the list to its first block as the popup leaves.
void ShopPopupBlocks::Hide() {
    if (auto* list = scroller_.Peek()) list->JumpToDataIndex(0);
}

int ShopPopupBlocks::NumberOfCells(engine::RecyclingList&) {
    return Blocks.Count();
}

float ShopPopupBlocks::CellSize(engine::RecyclingList&, int data_index) {
    return Blocks.GetSize(data_index);
}

engine::CellView* ShopPopupBlocks::CellAt(engine::RecyclingList& list, int data_index, int) {
    const ShopPopupBlockSettings* settings = Blocks.GetBlockSettings(data_index);
    const std::string prefab = settings ? settings->PrefabName : std::string();
    // Cells are asked for by template name, and the factory makes a node under that name. The
    // static_cast relies on the factory putting a ShopPopupBlock on each node it returns.
    auto* block = static_cast<ShopPopupBlock*>(list.GetCellView(prefab, [&]() -> std::unique_ptr<engine::Node> {
        std::unique_ptr<engine::Node> node = Res::Prefabs().Instantiate(prefab);
        // An unnamed block, or one whose template is missing, shows as an empty cell.
        if (!node) node = std::make_unique<engine::Node>("ShopPopupBlock");
        if (!node->GetComponent<ShopPopupBlock>()) node->AddComponent<ShopPopupBlock>();
        return node;
    }));
    // This has to be read before Init, which fills Slots. It limits the setup below to new views:
    // adding the listener again on a reused cell could report one purchase twice.
    const bool fresh = block->Slots.empty();
    block->Init(Blocks.GetValue(data_index));
    if (fresh) {
        block->OnBuyCompleteListeners.Add(this, &ShopPopupBlocks::OnBlockBuyComplete);
        ui_res::ReplaceImages(block->GetNode());
        views_.emplace_back(block);
        // A cell can be made long after SetSelling was called, as the list scrolls, so it takes
        // over the current state here.
        for (ShopSlot* slot : block->SlotViews) slot->Selling = selling_;
    }
    return block;
}

// The value is stored for cells still to be made and passed on to those already made. Views are
// held by Ref, and one that yields null is skipped.
void ShopPopupBlocks::SetSelling(bool value) {
    selling_ = value;
    for (auto& view : views_) {
        if (auto* block = view.Peek()) {
            for (ShopSlot* slot : block->SlotViews) slot->Selling = value;
        }
    }
}

bool ShopPopup::opened_ = false;

ShopPopup::ShopPopup() : Panels(std::make_unique<PanelsList>(PanelsName, false)) {
    Panels->Add(std::make_unique<CoinsPanel>(CoinsPanelPrefab, false, true));
    // The panel list owns the panel; close_panel_ is a borrowed pointer that is good only as long
    // as Panels is.
    close_panel_ = Panels->Add(std::make_unique<ClosePanel>(ClosePanel::PrefabId));
}

ShopPopup::~ShopPopup() {
    // Only a popup destroyed while still waiting has a listener to take back. Game::Built() is
    // asked first, because the popup may be destroyed when the game's managers are not there to be
    // used.
    if (waiting_store_ && Game::Built())
        Game::Purchases().OnInitializedListeners.Remove(this, &ShopPopup::OnInitialized);
}

ShopPopup* ShopPopup::Open() {
    auto* popup = CreateToOpen<ShopPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// The flag changes before the event fires, so a listener that asks Opened() gets the new value.
void ShopPopup::SetOpened(bool value) {
    opened_ = value;
    OnChangeListeners()();
}

engine::Event<>& ShopPopup::OnChangeListeners() {
    static engine::Event<> event;
    return event;
}

// Has three ways out: a ready store goes on to the normal load, a reachable but uninitialized one
// is started and waited for, and the rest end in the lost-connection notice. While waiting, the
// popup stays in its loading stage and OnInitialized takes over.
void ShopPopup::Load() {
    PurchasesManager& purchases = Game::Purchases();
    if (purchases.ReadyToExecute()) {
        SetOpened(true);
        Popup::Load();
        return;
    }
    if (links::InternetReachable() && !purchases.Initialized()) {
        // The listener is added once even if Load runs again during the wait, and before Init, so
        // an answer given inside that call is not missed.
        if (!waiting_store_) {
            waiting_store_ = true;
            purchases.OnInitializedListeners.Add(this, &ShopPopup::OnInitialized);
        }
        purchases.Init();
        return;
    }
    OnLoadError();
}

void ShopPopup::OnInitialized(bool success) {
    // Unsubscribes before anything else, so the call to Load below may subscribe afresh if it has
    // to wait again.
    if (waiting_store_) {
        waiting_store_ = false;
        Game::Purchases().OnInitializedListeners.Remove(this, &ShopPopup::OnInitialized);
    }
    // The answer can come after the popup has left its loading stage; it must not then be loaded
    // or replaced.
    if (GetStage() != Stage::Loading) return;
    if (success) {
        // Load checks the store again. One that is initialized but still not ready to execute ends
        // in the notice there, not in another wait.
        Load();
    } else {
        OnLoadError();
    }
}

void ShopPopup::OnLoadError() {
    ReplaceWithLostConnection(*this, nullptr);
}

// Adds to the base popup's ids those of the panels, the layout text and the slots' resources,
// which CreateGameObject and the block cells ask for by name later.
std::vector<std::string> ShopPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    for (const char* id : {IdSettings, "ShopSlotCoins", "ShopItem", ShopSlotCoinsSpecial::BestBg,
                           ShopSlotCoinsSpecial::ChoiceBg, "ShopSlotPackSlight", "ShopSlotPackHuge"})
        ids.push_back(id);
    return ids;
}

void ShopPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    if (auto text = Res::TextFiles().Find(IdSettings)) {
        Settings.ReadSettings(*text);
    } else {
        // Without a layout text the slots are still taken from the shop, but Settings.Blocks stays
        // empty, so each block is unnamed and gets width 0.
        Settings.Items = Game::Shop().GetAllSettings();
    }
    title_ = level_popups::ComponentAt<engine::Text>(view, "Title");
    engine::RecyclingList* scroller = nullptr;
    if (engine::Node* area = view->Find("ScrollArea")) {
        scroller = area->GetComponent<engine::RecyclingList>();
        if (!scroller) {
            // The list scrolls sideways inside the area's rectangle, over a content strip.
            if (!area->GetComponent<engine::RectMask>()) area->AddComponent<engine::RectMask>();
            // An unseen backdrop takes the presses between and around the slots, so a drag
            // anywhere in the area scrolls.
            if (!area->GetComponent<engine::Image>()) area->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
            auto* scroll = area->GetComponent<engine::ScrollView>();
            if (!scroll) scroll = area->AddComponent<engine::ScrollView>();
            scroll->SetHorizontal(true);
            scroll->SetVertical(false);
            engine::Node* content = area->Find("Content");
            if (!content) {
                content = area->AddChild(std::make_unique<engine::Node>("Content"));
                auto* rect = content->AddComponent<engine::RectTransform>();
                // The strip is anchored along the area's left edge over its full height and starts
                // with no width. With the pivot on the left edge, widening it extends it to the
                // right.
                rect->SetAnchors({0, 0}, {0, 1});
                rect->SetPivot({0, 0.5f});
                rect->SetSizeDelta({0, 0});
            }
            scroll->SetContent(content->GetComponent<engine::RectTransform>());
            scroller = area->AddComponent<engine::RecyclingList>();
            scroller->SetAxis(engine::RecyclingList::Axis::Horizontal);
            scroller->SetSpacing(BlockSpacing);
            // Half a gap at each end: with a BlockSpacing of 40, blocks stand 40 apart and the row
            // has 20 before and after it.
            scroller->SetPadding(BlockSpacing / 2, BlockSpacing / 2);
        }
        if (!area->GetComponent<ShopScrollHints>()) {
            // Bound here because the scroll view has to be on the area first when this method
            // builds it. Each of the two arrows may be missing from the template, which Bind
            // allows for.
            area->AddComponent<ShopScrollHints>()->Bind(area->GetComponent<engine::ScrollView>(),
                                                        level_popups::ComponentAt<KivButton>(view, "ScrollLeft"),
                                                        level_popups::ComponentAt<KivButton>(view, "ScrollRight"));
        }
    }
    // Runs even without a scroll area; the scroller is null then, and Show and Hide do nothing to
    // it.
    Blocks.Init(scroller, Settings.Items, &Settings.Blocks);
}

void ShopPopup::Appear() {
    if (auto* t = title_.Peek()) t->SetText(Game::Texts().Get("ShopPopup_Title"));
    Panels->Open();
    ShowTablePanels(false);
    Blocks.Show();
    // OnDisappearComplete measures from this moment how long the shop was open.
    StartPopupTime = Game::ServerTime().Now();
    Game::Statistics().TrackInterfacesEvent("Shop", StatEventInterfaces::Open);
    Popup::Appear();
}

// Clears the solitaire table's own panels away while the shop is up: Appear hides them and
// Disappear brings them back. Outside a solitaire location, or when it has no panels, nothing
// happens.
void ShopPopup::ShowTablePanels(bool show) {
    LocationsManager& locations = Game::Locations();
    if (!locations.IsSolitaire()) return;
    SolitaireLevelPanels* panels = locations.Solitaire().Panels.get();
    if (!panels) return;
    auto apply = [show](Panel* panel) {
        if (!panel) return;
        if (show) {
            panel->Show(TablePanelsDuration);
        } else {
            panel->Hide(TablePanelsDuration);
        }
    };
    apply(panels->Coins);
    // The vault is hidden in any case but shown again only if enabled, so closing the shop does
    // not reveal a vault that is switched off.
    if (!show || (panels->Vault && panels->Vault->Enabled)) apply(panels->Vault);
    apply(panels->Options);
}

void ShopPopup::SetMouseListening(bool value) {
    // A repeated value returns early, which keeps each Add below matched by one Remove. Otherwise
    // turning listening on twice would subscribe the handlers twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    Blocks.SetSelling(value);
    if (value) {
        if (close_panel_) close_panel_->OnClickListener.Add(this, &ShopPopup::OnClosePanelClick);
        Blocks.OnBuyCompleteListeners.Add(this, &ShopPopup::OnBuyComplete);
    } else {
        if (close_panel_) close_panel_->OnClickListener.Remove(this, &ShopPopup::OnClosePanelClick);
        Blocks.OnBuyCompleteListeners.Remove(this, &ShopPopup::OnBuyComplete);
    }
}

// The shared way out without a purchase: the backdrop, the back action and the close panel all end
// here. The flag is read in OnDisappearComplete, once the popup has gone.
void ShopPopup::OnBlackScreenClick() {
    ExitWithoutBuy = true;
    Hide();
}

void ShopPopup::OnClosePanelClick() {
    OnBlackScreenClick();
}

// Clearing ExitWithoutBuy keeps a purchase attempt, even a failed one, from counting as leaving
// the shop without buying. With no slot settings there is nothing to report, so the popup just
// hides.
void ShopPopup::OnBuyComplete(bool success, const ShopSlotSettings* slot_settings) {
    LastActiveSlotSlotSettings = slot_settings;
    ExitWithoutBuy = false;
    if (!slot_settings) {
        Hide();
        return;
    }
    if (success) {
        // The result popup is opened from the callback given to Hide. The lambda captures only the
        // settings pointer, so it needs nothing from this popup's members.
        Hide({this, [slot_settings] { PurchaseShopItemSuccessfulPopup::Open(*slot_settings, nullptr); }});
    } else {
        Hide({this, [slot_settings] { PurchaseShopCancelledPopup::Open(*slot_settings); }});
    }
}

void ShopPopup::Disappear() {
    Panels->Close();
    ShowTablePanels(true);
    Blocks.Hide();
    Popup::Disappear();
}

void ShopPopup::OnDisappearComplete() {
    // Copied before the base call, so nothing that runs inside it can change which way the code
    // below goes.
    const bool exit_without_buy = ExitWithoutBuy;
    Popup::OnDisappearComplete();
    SetOpened(false);
    // After a purchase attempt the method stops here, so neither the sale trigger nor the Close
    // event below is sent.
    if (!exit_without_buy) return;
    LocationsManager& locations = Game::Locations();
    // The comparison is strict: with a cooldown of 5, a shop opened at time 100 does not trigger
    // sales at 105 but does at 106. The player must also be on the map or the levels road.
    if (Game::ServerTime().Now() - StartPopupTime > SaleActiveCooldown &&
        (locations.IsMap() || locations.IsLevelsRoad())) {
        Game::Sales().StartByTrigger(SaleTriggerType::OnShopExit);
    }
    Game::Statistics().TrackInterfacesEvent("Shop", StatEventInterfaces::Close);
}

} // namespace peaks
