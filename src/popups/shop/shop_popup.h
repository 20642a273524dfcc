#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/canvas/recycling_list.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class ClosePanel;
class PanelsList;
class ShopSlot;
class ShopSlotSettings;
enum class ShopSlotType : int32_t;

// One block of the shop: the name its slots give, where it stands, and its view's template.
struct ShopPopupBlockSettings {
    std::string Name;
    int32_t Order = 0;
    std::string PrefabName;
};

// The shop's slots and the block layout of "ShopItems".
class ShopPopupSettings {
public:
    // Raises std::runtime_error for a layout that is not the expected JSON.
    void ReadSettings(std::string_view shop_items_json);
    std::vector<const ShopSlotSettings*> Items;
    std::vector<ShopPopupBlockSettings> Blocks;
};

// The slots grouped by block, in block order.
class ShopPopupBlocksDict {
public:
    using Slots = std::vector<const ShopSlotSettings*>;

    void SetBlockSettings(const std::vector<ShopPopupBlockSettings>* block_settings) { BlockSettings = block_settings; }
    // A name already there is kept with its slots.
    void Add(const std::string& name, Slots slots);
    // Stable: blocks with equal orders keep the order they were added in.
    void OrderBy();
    int32_t GetOrder(const std::string& name) const;
    int Count() const { return static_cast<int>(Blocks.Size()); }
    const Slots& GetValue(int data_index) const;
    const ShopPopupBlockSettings* GetBlockSettings(int data_index) const;
    // The block's width along the list, from the grid of its loaded template: whole columns of
    // the grid's constraint count, a remainder dropped.
    float GetSize(int data_index) const;

    engine::OrderedMap<std::string, Slots> Blocks;
    const std::vector<ShopPopupBlockSettings>* BlockSettings = nullptr;
};

// The view of one block: a cell of the shop's list, on the root of each block template.
class ShopPopupBlock : public engine::CellView {
public:
    ~ShopPopupBlock() override;
    // A view already built keeps its slots.
    void Init(const std::vector<const ShopSlotSettings*>& slots);
    ShopSlot* GetSlot(ShopSlotType type);

    std::vector<const ShopSlotSettings*> Slots;
    std::vector<ShopSlot*> SlotViews;
    engine::Event<bool, const ShopSlotSettings*> OnBuyCompleteListeners;

private:
    void OnSlotBuyComplete(bool success, const ShopSlotSettings* settings) {
        OnBuyCompleteListeners(success, settings);
    }
};

// The list's data source: a cell per block.
class ShopPopupBlocks : public engine::Object, public engine::ListDataSource {
public:
    void Init(engine::RecyclingList* scroller, std::vector<const ShopSlotSettings*> items,
              const std::vector<ShopPopupBlockSettings>* block_settings);
    void Show();
    void Hide();
    // Whether the slots of every block made so far, and of those made later, take purchases.
    void SetSelling(bool value);

    int NumberOfCells(engine::RecyclingList& list) override;
    float CellSize(engine::RecyclingList& list, int data_index) override;
    engine::CellView* CellAt(engine::RecyclingList& list, int data_index, int cell_index) override;

    engine::RecyclingList* Scroller() const { return scroller_.Peek(); }
    ShopPopupBlocksDict Blocks;
    engine::Event<bool, const ShopSlotSettings*> OnBuyCompleteListeners;

private:
    void OnBlockBuyComplete(bool success, const ShopSlotSettings* settings) {
        OnBuyCompleteListeners(success, settings);
    }
    engine::Ref<engine::RecyclingList> scroller_;
    std::vector<engine::Ref<ShopPopupBlock>> views_;
    bool selling_ = false;
};

// The shop: coins and packs for real money, in blocks side by side in a scrolling list. It
// shows only when the store can take a purchase at once, and gives way to the lost-connection
// notice when the store cannot be had. A purchase closes it and shows how it went; leaving
// without buying after a while on the map starts the sales that wait for that.
class ShopPopup : public Popup {
public:
    static constexpr const char* PopupName = "ShopPopup";
    static constexpr const char* TextsFile = "shop_popup_texts";
    static constexpr const char* IdSettings = "ShopItems";
    static constexpr const char* PanelsName = "ShopPopupPanels";
    static constexpr const char* CoinsPanelPrefab = "CoinsPanel_TopLeft";
    static constexpr int64_t SaleActiveCooldown = 5;
    static constexpr float TablePanelsDuration = 0.2f;
    static constexpr float PanelsCloseDuration = 0.15f;
    // The gap between blocks, and before the first and after the last.
    static constexpr float BlockSpacing = 40.0f;

    ShopPopup();
    ~ShopPopup() override;

    static ShopPopup* Open();
    static bool Opened() { return opened_; }
    static void SetOpened(bool value);
    static engine::Event<>& OnChangeListeners();

    void OnClosePanelClick();
    void OnBuyComplete(bool success, const ShopSlotSettings* slot_settings);

    bool ExitWithoutBuy = false;
    int64_t StartPopupTime = 0;
    ShopPopupSettings Settings;
    const std::unique_ptr<PanelsList> Panels;
    ClosePanel* GetClosePanel() const { return close_panel_; }
    ShopPopupBlocks Blocks;
    const ShopSlotSettings* LastActiveSlotSlotSettings = nullptr;

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override;
    void OnBackClick() override { OnBlackScreenClick(); }
    void Disappear() override;
    void OnDisappearComplete() override;

private:
    void OnInitialized(bool success);
    void OnLoadError();
    void ShowTablePanels(bool show);

    static bool opened_;
    engine::Ref<engine::Text> title_;
    ClosePanel* close_panel_ = nullptr;
    bool waiting_store_ = false;
};

// The component kinds of the shop's templates.
void RegisterShopKinds();

} // namespace peaks
