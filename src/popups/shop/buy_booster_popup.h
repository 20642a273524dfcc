#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/callback.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace peaks {

class BoosterSettings;
class BoostersManager;
class BuyingSettings;
class KivButton;
class PanelsList;
class PrestartBoosterSettings;

// Sells one pack of a booster for coins: its picture, what it does, the pack size and the price,
// with the coins counter above. When the coins are short the shop opens on top and the offer
// stays, so that the player can come back and buy.
class BuyItemPopup : public Popup {
public:
    static constexpr const char* Prefab = "BuyItemPopup";
    static constexpr const char* TextsFile = "buy_booster_popup_texts";
    static constexpr const char* PanelsName = "BuyItemPopupPanels";
    static constexpr const char* CoinsPanelPrefab = "CoinsPanel_TopLeft";
    static constexpr const char* BuySound = "buy_item_sound";
    static constexpr const char* BtnBuyTextId = "BuyBoosterPopup_BtnBuy";

    BuyItemPopup();
    ~BuyItemPopup() override;

    // "x<size=110>3</size>"; empty for a pack of one, which shows no count.
    static std::string CountCaption(int32_t count);

    virtual void OnBtnBuyClick() = 0;
    void OnBtnCloseClick() { Hide(); }

    int32_t Count = 0;
    const std::unique_ptr<PanelsList> Panels;

    engine::Text* Title() const { return title_.Peek(); }
    engine::Text* Desc() const { return desc_.Peek(); }
    engine::Text* CountText() const { return count_text_.Peek(); }
    engine::Image* Icon() const { return icon_.Peek(); }
    KivButton* BtnBuy() const { return btn_buy_.Peek(); }
    KivButton* BtnClose() const { return btn_close_.Peek(); }

    // Every kind shares one template; the pool still keys on the kind's own name.
    void Reborn(const std::string& name) override;

protected:
    void Load() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    // Fills the view from the item's texts, picture and price, then pops in.
    void AppearFor(const std::string& title_id, const std::string& desc_id, const std::string& icon,
                   const BuyingSettings& buying);
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;
    // Whether a tap on buy may still buy: only while open, so a second tap as it closes buys nothing.
    bool CanBuyNow() const { return GetStage() == Stage::Open; }

private:
    void OnBtnBuy() { OnBtnBuyClick(); }

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::Text> count_text_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_buy_;
};

// The in-level booster's offer. The booster buttons buy without it; the popup itself is a public
// entry point.
class BuyBoosterPopup : public BuyItemPopup {
public:
    static constexpr const char* PopupName = "BuyBoosterPopup";
    static constexpr const char* IconFormat = "popup_icon_booster_{0}";

    static BuyBoosterPopup* Open(BoosterId id);

    // Buys one pack into the given manager (the table shown alone keeps boosters of its own) at
    // `price` coins, or at the booster's own price when `price` is 0 or less, then calls
    // on_complete. When it cannot be paid the shop opens and nothing is called.
    static void BuyWithoutPopup(BoostersManager& boosters, BoosterId id, int32_t price,
                                engine::Callback<void()> on_complete);

    void OnBtnBuyClick() override;
    const BoosterSettings* Settings = nullptr;

protected:
    void Appear() override;
};

// The prestart booster's offer from the level start popup; after a purchase the callback gets true.
class BuyPrestartBoosterPopup : public BuyItemPopup {
public:
    static constexpr const char* PopupName = "BuyPrestartBoosterPopup";
    static constexpr const char* IconFormat = "popup_icon_prestart_booster_{0}";

    // Closing without buying calls nothing.
    static BuyPrestartBoosterPopup* Open(PrestartBoosterId id, engine::Callback<void(bool)> on_bought);

    void OnBtnBuyClick() override;
    const PrestartBoosterSettings* Settings = nullptr;
    engine::Callback<void(bool)> Callback;

protected:
    void Appear() override;
    void Clear() override;
};

} // namespace peaks
