#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "popups/shop/sale_popup.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivButton;
class RaccoonAnim;
class SalePopupPack;
class SalePopupPackHuge;
class SalePopupPackLifebuoy;
class SalePopupPackSpecialOffer;
class SalePopupPackTriple;
class SaleSafe;
class SaleTriple;

// The popups of the six sale kinds. Each sale opens its own (Sale::TryShowPopup), on map entry
// and from its sidebar icon. The packs shown belong to one sale and one option: a pooled popup
// opened for another sale or option builds its packs again, so it always sells what it shows.

// A popup that sells one pack, made under its child "Pack" from the pack template of its kind.
class SaleSinglePackPopup : public SalePopup {
public:
    SalePopupPack* GetPack() const { return pack_.get(); }
    engine::Text* Title() const { return title_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;

    virtual std::unique_ptr<SalePopupPack> MakePack() const = 0;
    virtual const char* PackPrefab() const = 0;
    // The title's text id; empty for a kind without a title.
    virtual std::string TitleId() const { return {}; }
    virtual void BeforePackUpdate() {}

    std::unique_ptr<SalePopupPack> pack_;

private:
    void BuildPack();

    engine::Ref<engine::Text> title_;
    int32_t built_sale_ = 0;
    int32_t built_option_ = 0;
};

// The beginner pack: the packs of its option side by side and the happy raccoon.
class SaleNovicePopup : public SalePopup {
public:
    static constexpr const char* PopupName = "SaleNovicePopup";
    static constexpr const char* TextsFile = "sale_novice_popup_texts";
    static constexpr const char* PackPrefix = "SalePopupPack";
    static constexpr glm::vec3 OffsetSquareScreen{0.0f, -200.0f, 0.0f};

    SaleNovicePopup();
    ~SaleNovicePopup() override;
    static SaleNovicePopup* Open(const SaleSettings& settings, Action on_close);

    const std::vector<std::unique_ptr<SalePopupPack>>& Packs() const { return packs_; }
    engine::Text* Title() const { return title_.Peek(); }
    RaccoonAnim* GetRaccoonAnim() const { return raccoon_.get(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void Disappear() override;

private:
    void BuildPacks();
    void PlayRaccoonIdle();

    std::vector<std::unique_ptr<SalePopupPack>> packs_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Node> raccoon_object_;
    std::unique_ptr<RaccoonAnim> raccoon_;
    int32_t built_sale_ = 0;
    int32_t built_option_ = 0;
};

// The one-day sale: one big pack, in the template its settings name.
class SaleOneDayPopup : public SaleSinglePackPopup {
public:
    static constexpr const char* TextsFile = "sale_one_day_popup_texts";
    static SaleOneDayPopup* Open(const SaleSettings& settings, Action on_close);

protected:
    std::unique_ptr<SalePopupPack> MakePack() const override;
    const char* PackPrefab() const override;
    void BeforePackUpdate() override;
};

class SaleSpecialOfferPopup : public SaleSinglePackPopup {
public:
    static constexpr const char* TextsFile = "sale_special_offer_popup_texts";
    static constexpr const char* TitleTextId = "Sale_special_offer_title_text";
    static SaleSpecialOfferPopup* Open(const SaleSettings& settings, Action on_close);

protected:
    std::unique_ptr<SalePopupPack> MakePack() const override;
    const char* PackPrefab() const override;
    std::string TitleId() const override { return TitleTextId; }
};

// The lifebuoy: offered as the player leaves a level; the sale ends once its popup has gone.
class SaleLifebuoyPopup : public SaleSinglePackPopup {
public:
    static constexpr const char* TextsFile = "sale_lifebuoy_popup_texts";
    static constexpr const char* TitleTextId = "Sale_lifebuoy_title_text";
    static SaleLifebuoyPopup* Open(const SaleSettings& settings, Action on_close);

protected:
    std::unique_ptr<SalePopupPack> MakePack() const override;
    const char* PackPrefab() const override;
    std::string TitleId() const override { return TitleTextId; }
    void OnDisappearComplete() override;
};

// What both piggy-bank popups share: the sale, the title and the help and close buttons, and the
// detour through the information popup that comes back to the same kind of popup.
class SaleSafeBasePopup : public SalePopup {
public:
    static constexpr const char* TextsFile = "sale_safe_popup_texts";
    static constexpr const char* TitleTextId = "Sale_safe_title";

    SaleSafe* Sale() const { return sale_.Peek(); }
    KivButton* BtnBuy() const { return btn_buy_.Peek(); }
    engine::Text* CoinsText() const { return coins_text_.Peek(); }
    engine::Text* Text() const { return text_.Peek(); }
    Action OnCloseReOpen;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;
    virtual const char* CoinsName() const = 0;
    virtual const char* TextName() const = 0;
    // Opens this kind again for the sale, after the information popup.
    virtual void ReOpen(SaleSafe& sale, Action on_close) const = 0;
    void SetBuyCaption();

    void OnBtnHelpClick();
    void OnBtnCloseClick() { Close(); }

    engine::Ref<SaleSafe> sale_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> coins_text_;
    engine::Ref<engine::Text> text_;
    engine::Ref<KivButton> btn_buy_;
    engine::Ref<KivButton> btn_help_;

private:
    void OpenInfographic();
    void OnInfographicClose();
};

// The piggy bank while it fills: the coins so far on a bar to the target; nothing to buy yet.
class SaleSafePopup : public SaleSafeBasePopup {
public:
    static constexpr const char* PopupName = "SaleSafeEmptyPopup";
    static constexpr const char* TextTextId = "Sale_safe_popup_text";
    static SaleSafePopup* Open(SaleSafe& sale, Action on_close);

    engine::Image* ProgressBar() const { return progress_.Peek(); }
    engine::Text* HalfTargetText() const { return half_.Peek(); }
    engine::Text* FullTargetText() const { return full_.Peek(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    const char* CoinsName() const override { return "CoinsCurrent"; }
    const char* TextName() const override { return "TextEmpty"; }
    void ReOpen(SaleSafe& sale, Action on_close) const override;

private:
    engine::Ref<engine::Image> progress_;
    engine::Ref<engine::Text> half_;
    engine::Ref<engine::Text> full_;
};

// The full piggy bank: its coins are for sale at the discount on the arrow, until the time is up.
class SaleSafeFullPopup : public SaleSafeBasePopup {
public:
    static constexpr const char* PopupName = "SaleSafeFullPopup";
    static constexpr const char* TextTextId = "Sale_safe_full_popup_text";
    static constexpr const char* ArrowTextId = "Sale_safe_full_popup_arrow_text";
    static SaleSafeFullPopup* Open(SaleSafe& sale, Action on_close);

    engine::Text* ArrowText() const { return arrow_.Peek(); }
    void OnBtnBuyClick();

protected:
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    const char* CoinsName() const override { return "CoinsFull"; }
    const char* TextName() const override { return "TextFull"; }
    void ReOpen(SaleSafe& sale, Action on_close) const override;

private:
    engine::Ref<engine::Text> arrow_;
};

// How the piggy bank works, in three pictures; a tap goes back.
class SaleSafeInfographicPopup : public Popup {
public:
    static constexpr const char* PopupName = "SaleSafeInfographic";
    static constexpr const char* TextsFile = "sale_safe_infographic_popup_texts";
    static SaleSafeInfographicPopup* Open(engine::Callback<void()> on_close);

    engine::Callback<void()> OnClose;

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Hide(OnClose); }
    void OnBackClick() override { Hide(OnClose); }
    void Clear() override;

private:
    engine::Ref<engine::Text> texts_[3];
    engine::Ref<engine::Text> text_tap_;
};

// Three packs bought one after another; the packs still to come are locked and shaded.
class SaleTriplePopup : public SalePopup {
public:
    static constexpr const char* PopupName = "SaleTriplePopup";
    static constexpr const char* TextsFile = "sale_triple_popup_texts";
    static constexpr const char* TitleTextId = "Sale_popup_triple_title_text";

    SaleTriplePopup();
    ~SaleTriplePopup() override;
    static SaleTriplePopup* Open(SaleTriple& sale, int32_t current_pack_id, Action on_close);

    void OnBuyPackComplete(bool success, std::shared_ptr<Reward> reward) override;

    SaleTriple* Sale() const { return sale_.Peek(); }
    const std::map<int32_t, std::unique_ptr<SalePopupPackTriple>>& Packs() const { return packs_; }
    engine::Node* Shadows() const { return shadows_.Peek(); }
    int32_t CurrentPackId = 1;

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;

private:
    void BuildPacks();

    engine::Ref<SaleTriple> sale_;
    std::map<int32_t, std::unique_ptr<SalePopupPackTriple>> packs_;
    engine::Ref<engine::Node> shadows_;
    engine::Ref<engine::Text> title_;
    int32_t built_sale_ = 0;
    int32_t built_option_ = 0;
};

} // namespace peaks
