/*
 * Runs the booster buttons of a level: what the badge shows, what a click does, and the hop, glint
 * and flash effects. Init finds the child nodes and builds the badge, then StartListeningBooster
 * reads the settings and free flag and hooks the listeners. State changes pass through Redraw to
 * RedrawState, which picks one badge face. A click reports the booster through
 * OnClickToTakeListeners at once if it is free or owned, and otherwise after a purchase. A
 * highlight is a tween that restarts itself and calls HopParts, where each kind of button moves
 * its own nodes.
 */
#include "ui/panels/level/btn_booster.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

#include <algorithm>
#include <cctype>

#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include "core/access/access.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/price.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "popups/shop/buy_booster_popup.h"
#include "scripted/tooltip_manager.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/interfaces_manager.h"
#include "ui/labels.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
constexpr float kFlashDuration = 0.4f;
constexpr float kGlowSweep = 0.4f;
// Two hops are four legs, 0.8 s in all. HopOffset, HopScale and the rocking angle all divide time
// by this leg, so they stay in step when it changes.
constexpr float kHopLeg = 0.2f;
constexpr float kHopHeight = 10.0f;

// The glint shows only while it sweeps: it fades in and out as it goes, so it never lies on the
// icon at rest.
void SetGlintAlpha(engine::Node* glint, float alpha) {
    auto* image = glint ? glint->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

// Passes null through, so lookups can be chained: if "Circle" is absent, the search for
// "TmpCircle" under it gives null too, and SetText and SetActive then skip it.
engine::Node* FindChild(engine::Node* node, const char* path) {
    return node ? node->Find(path) : nullptr;
}

void SetText(engine::Node* node, const std::string& text) {
    if (node) SetLabel(FindLabel(node), text);
}

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}
} // namespace

BoostersManager* BtnBooster::Manager = nullptr;

// Manager, when set, takes precedence over the game's own manager. With neither the result is
// null, so callers check it and fall back to no settings, a count of 0 and not free.
BoostersManager* BtnBooster::Boosters() {
    if (Manager) return Manager;
    return Game::Built() ? &Game::Boosters() : nullptr;
}

// ---- badge ----

BtnBoosterMark::BtnBoosterMark(engine::Node* button) {
    ImageCircle = FindChild(button, "Circle");
    TmpCircle = FindChild(ImageCircle, "TmpCircle");
    ImageFree = FindChild(button, "Free");
    TmpFree = FindChild(ImageFree, "TmpFree");
    InfinBg = FindChild(button, "InfinBg");
    InfinText = FindChild(InfinBg, "InfinText");
    ImagePrice = FindChild(button, "Price");
    TmpPrice = FindChild(ImagePrice, "TmpPrice");
}

// The circle needs both flags off, and buy hides the free badge. The text goes to one label only,
// with free tested first, then infin, which writes none, then buy.
void BtnBoosterMark::UpdateView(bool free, const std::string& texture, const std::string& text, bool buy, bool infin) {
    SetActive(ImageCircle, !buy && !free);
    SetActive(ImageFree, free && !buy);
    SetActive(ImagePrice, buy);
    SetActive(InfinBg, infin);
    if (free) {
        SetText(TmpFree, text);
    } else if (infin) {
        return;
    } else if (buy) {
        SetText(TmpPrice, text);
    } else {
        // An empty texture keeps the sprite the circle already has.
        if (ImageCircle && !texture.empty())
            if (auto* image = ImageCircle->GetComponent<engine::Image>()) image->SetSprite(ui_res::FindSprite(texture));
        SetText(TmpCircle, text);
    }
}

// The wording comes from the game's texts when the game is built and has the id; otherwise a
// built-in word stands in, so the badge still reads when the table is shown alone.
std::string BtnBoosterMark::FreeWord(bool infin) {
    const std::string id = infin ? "Booster_FreeInfin" : "Booster_Free";
    if (Game::Built() && Game::Texts().Has(id)) return Game::Texts().Get(id);
    return infin ? "Free" : "free";
}

void BtnBoosterMark::ShowFree() {
    UpdateView(true, {}, FreeWord(false), false, false);
}
void BtnBoosterMark::ShowCount(int32_t count) {
    UpdateView(false, MarkCount, std::to_string(count), false, false);
}
void BtnBoosterMark::ShowBuy(int32_t price) {
    UpdateView(false, {}, "<sprite=1>" + std::to_string(price), true, false);
}
// The empty text replaces any count left in the circle, so no number shows over the selected mark.
void BtnBoosterMark::ShowSelected() {
    UpdateView(false, MarkSelected, {}, false, false);
}
void BtnBoosterMark::ShowPlus() {
    UpdateView(false, MarkPlus, {}, false, false);
}
void BtnBoosterMark::ShowInfin() {
    UpdateView(false, {}, {}, true, true);
}
void BtnBoosterMark::TrySetInfinBg(PrestartBoosterId id) {
    auto* image = InfinBg ? InfinBg->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    std::string name = boost::describe::enum_to_string(id, "");
    // The cast to unsigned char in the lambda's parameter matters: tolower is undefined for
    // negative values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // A booster without a background sprite of its own keeps the current one.
    if (auto sprite = ui_res::FindSprite(InfinBgPrefix + name)) image->SetSprite(sprite);
}

void BtnBoosterMark::Hide() {
    for (engine::Node* node : {ImageCircle, ImageFree, ImagePrice, InfinBg}) SetActive(node, false);
}

// ---- booster button ----

void BtnBooster::Init() {
    KivButton::Init();
    Mark = std::make_unique<BtnBoosterMark>(GetNode());
    UnlockEffect = FindChild(GetNode(), "UnlockEffect");
    SetActive(UnlockEffect, false);
    FrontGlow = FindChild(GetNode(), "Image/Highlight/HighlightImage");
    SetGlintAlpha(FrontGlow, 0.0f);
}

// Ends both effects before dropping the badge. With Mark gone RedrawState returns at once, so a
// change notice that comes later redraws nothing.
void BtnBooster::Clear() {
    KivButton::Clear();
    ClearHighlightEffect();
    if (UnlockTween) UnlockTween->Kill();
    UnlockTween = nullptr;
    SetActive(UnlockEffect, false);
    Mark.reset();
}

const BoosterSettings* BtnBooster::FindSettings() const {
    BoostersManager* boosters = Boosters();
    return boosters ? boosters->Settings.Find(Booster) : nullptr;
}

// Settings without an Access condition are open to the player; missing settings count as not
// accessible, which disables the button unless it is free.
bool BtnBooster::Accessible() const {
    return Settings && (!Settings->Access || Settings->Access->IsEnabled());
}

int32_t BtnBooster::OwnedCount() const {
    BoostersManager* boosters = Boosters();
    return boosters ? boosters->GetCount(Booster) : 0;
}

int32_t BtnBooster::CurrentPrice() const {
    return Settings && Settings->Buying.Price ? Settings->Buying.Price->Count : 0;
}

void BtnBooster::StartListeningBooster(int32_t /*level_number*/) {
    Settings = FindSettings();
    Selected = false;
    BoostersManager* boosters = Boosters();
    // Find gives a pointer to the flag, or null when the booster has no entry; no entry means not
    // free.
    const bool* free = boosters ? boosters->IsFree.Find(Booster) : nullptr;
    Free = free && *free;
    Redraw();
    // A second call still refreshes the settings, selection and free flag above, but must not add
    // the listeners again, or one click would be handled twice.
    if (listening_) return;
    listening_ = true;
    OnClickListeners.Add(this, &BtnBooster::OnClick);
    OnClickDisabledListeners.Add(this, &BtnBooster::OnClickDisabled);
    if (boosters) boosters->OnChangeListeners.Add(this, &BtnBooster::OnBoosterChange);
}

void BtnBooster::StopListeningBooster() {
    if (!listening_) return;
    listening_ = false;
    OnClickListeners.Remove(this, &BtnBooster::OnClick);
    OnClickDisabledListeners.Remove(this, &BtnBooster::OnClickDisabled);
    if (BoostersManager* boosters = Boosters()) boosters->OnChangeListeners.Remove(this, &BtnBooster::OnBoosterChange);
}

void BtnBooster::OnBoosterChange() {
    BoostersManager* boosters = Boosters();
    const bool* free = boosters ? boosters->IsFree.Find(Booster) : nullptr;
    Free = free && *free;
    Redraw();
}

void BtnBooster::SetSelected(bool value) {
    Selected = value;
    Redraw();
}

void BtnBooster::SetMouseDown(bool value) {
    // A selected booster is already handed over: pressing it again does nothing.
    if (Selected) return;
    KivButton::SetMouseDown(value);
}

void BtnBooster::Redraw() {
    RedrawState(false);
}

// The order of the checks is the priority: free beats locked, locked or inaccessible beats
// selected, and selected beats the count. A free booster therefore stays enabled even while
// locked. Without a badge, before Init or after Clear, nothing is drawn or enabled.
void BtnBooster::RedrawState(bool locked) {
    if (!Mark) return;
    if (Free) {
        SetDisabled(false);
        Mark->ShowFree();
        return;
    }
    const int32_t count = OwnedCount();
    if (locked || !Accessible()) {
        SetDisabled(true);
        Mark->Hide();
        return;
    }
    SetDisabled(false);
    if (Selected) {
        Mark->ShowSelected();
    } else if (count <= 0) {
        Mark->ShowBuy(CurrentPrice());
    } else {
        Mark->ShowCount(count);
    }
}

void BtnBooster::OnClick() {
    if (!Settings) return;
    if (Free || OwnedCount() > 0) {
        // Price 0 tells the listeners that nothing was paid for this use.
        OnClickToTake(0);
        return;
    }
    if (BoostersManager* boosters = Boosters())
        BuyBoosterPopup::BuyWithoutPopup(*boosters, Settings->Id, CurrentPrice(),
                                         {this, &BtnBooster::UseAfterPurchase});
}

void BtnBooster::UseAfterPurchase() {
    // The count is read again after the purchase, so the booster is taken only if one is really
    // owned by then.
    if (OwnedCount() > 0) OnClickToTake(CurrentPrice());
}

// This only reports the use; the owned count is not lowered here.
void BtnBooster::OnClickToTake(int32_t modified_price) {
    OnClickToTakeListeners.Invoke(Settings, modified_price);
}

void BtnBooster::OnClickDisabled() {
    // Without the game (the table shown alone) there is no one to explain it.
    if (Settings && Game::Built()) Game::Tooltip().Show(Settings->GetLockedTooltipText(), GetNode(), TooltipOffset);
}

void BtnBooster::ShowUnlockEffect() {
    // While a flash is running UnlockTween is set, and a second call is dropped; starting anew
    // would overwrite the pointer and lose the running tween.
    if (!UnlockEffect || UnlockTween) return;
    UnlockEffect->SetActive(true);
    UnlockTween = KivTween::Create();
    UnlockTween->Reset({this, [this]() {
                            SetActive(UnlockEffect, false);
                            // A finished tween goes back to the free list; dropped, it is lost.
                            UnlockTween->Kill();
                            UnlockTween = nullptr;
                        }});
    UnlockTween->Wait(kFlashDuration);
}

void BtnBooster::Highlight(bool is_highlighted) {
    if (!is_highlighted) {
        // Stopping only raises a flag that the next cycle reads, so the hop under way ends at rest
        // instead of breaking off in mid-air.
        if (HighlightTween) WantsToStopHighlight = true;
        return;
    }
    if (HighlightTween) return;
    HighlightTween = KivTween::Create();
    PlayHighlightCycle();
}

void BtnBooster::PlayHighlightCycle() {
    if (WantsToStopHighlight) {
        ClearHighlightEffect();
        return;
    }
    HighlightTween->Reset(nullptr);
    if (FrontGlow) {
        // The canvas lays its nodes out from their anchored positions every frame, so the glint
        // is moved by its place, not by its local position. Its path keeps it whole inside the
        // icon's clip, so the clip's straight edges never cut it.
        SetPlace(FrontGlow, glow_start_);
        SetGlintAlpha(FrontGlow, 0.0f);
        HighlightTween->DoProgress({FrontGlow,
                                    [this](float t) {
                                        // The eased value drives both place and brightness. The
                                        // sine is 0 at either end and 1 at the middle of the path.
                                        // As the easing starts fast, the middle is reached after a
                                        // third of the time: about 0.13 s of the 0.4 s sweep.
                                        const float eased = EaseFunctions::SineOut(t);
                                        SetPlace(FrontGlow, glow_start_ + (glow_end_ - glow_start_) * eased);
                                        SetGlintAlpha(FrontGlow, std::sin(3.14159265f * eased));
                                    }},
                                   kGlowSweep);
    }
    // The tween hands over progress from 0 to 1, while HopParts expects seconds, hence the
    // multiplication.
    HighlightTween->DoProgress({this, [this](float t) { HopParts(t * BtnLockableBooster::HighlightDuration); }},
                               BtnLockableBooster::HighlightDuration);
    HighlightTween->DoAfter({this, &BtnBooster::PlayHighlightCycle}, BtnLockableBooster::HighlightRepeatDelay);
}

void BtnBooster::ClearHighlightEffect() {
    if (HighlightTween) HighlightTween->Kill();
    HighlightTween = nullptr;
    // The flag must be lowered here, or the next Highlight(true) would be cleared in its first
    // cycle.
    WantsToStopHighlight = false;
    if (FrontGlow) SetPlace(FrontGlow, glow_start_);
    SetGlintAlpha(FrontGlow, 0.0f);
    ResetParts();
}

namespace {
// The two hops of a highlight: up and back in 0.2 s legs, growing to 1.1, 1.05, 1.1 and back.
float HopOffset(float t) {
    // At t = 0.3 the remainder is 0.3 and leg is 1.5, past the top, so the offset is 10 * (2 -
    // 1.5) = 5 on the way down.
    const float leg = std::fmod(t, 2 * kHopLeg) / kHopLeg; // 0..2 within one hop
    return kHopHeight * (leg < 1 ? leg : 2 - leg);
}
float HopScale(float t) {
    if (t < kHopLeg) return 1 + 0.1f * t / kHopLeg;
    if (t < 2 * kHopLeg) return 1.1f - 0.05f * (t - kHopLeg) / kHopLeg;
    if (t < 3 * kHopLeg) return 1.05f + 0.05f * (t - 2 * kHopLeg) / kHopLeg;
    // The last leg shrinks from 1.1 to 1, so t = 0.7 gives 1.05. The max holds the scale at 1 for
    // times past 0.8 s.
    return std::max(1.0f, 1.1f - 0.1f * (t - 3 * kHopLeg) / kHopLeg);
}
void Hop(engine::Node* node, const glm::vec3& rest, float t) {
    if (!node) return;
    // The offset is added to the fixed rest place, not to the current one, so frames do not pile
    // up.
    SetPlace(node, rest + glm::vec3(0, HopOffset(t), 0));
    node->SetLocalScale(glm::vec3(HopScale(t), HopScale(t), 1));
}
void Rest(engine::Node* node, const glm::vec3& rest) {
    if (!node) return;
    SetPlace(node, rest);
    node->SetLocalScale(glm::vec3(1));
}
} // namespace

// ---- undo and joker ----

void BtnLockableBooster::Init() {
    BtnBooster::Init();
    Fg = FindChild(GetNode(), "Image");
    Bg = FindChild(GetNode(), "Background");
    // Taken once, before any hop moves the image. The background and the undo arrow are placed
    // from this same value, so all three must share one rest place.
    if (Fg) rest_ = PlaceOf(Fg);
}

int32_t BtnLockableBooster::CountBought() const {
    BoostersManager* boosters = Boosters();
    // The added one is the purchase about to be made, so the first on a level counts as 1.
    return (boosters ? boosters->GetBuyCountOnCurrentLevel(Booster) : 0) + 1;
}

void BtnLockableBooster::UpdatePrice() {
    // Looked up each time: settings read again (the drive tool's table does) leave a kept one behind.
    Settings = FindSettings();
    const int32_t base = Settings && Settings->Buying.Price ? Settings->Buying.Price->Count : 0;
    // Each purchase on the level raises the price by one base price up to the cap: with a base of
    // 100 and two bought, the next costs 3 * 100 = 300 if the cap allows 3. The cap must be at
    // least 1, since std::clamp needs ordered bounds.
    ModifyPrice = std::clamp(CountBought(), 1, MaxPriceMultiplier()) * base;
}

void BtnLockableBooster::Redraw() {
    if (!Free) UpdatePrice();
    RedrawState(IsLocked);
}

void BtnLockableBooster::Lock() {
    IsLocked = true;
    Redraw();
}

void BtnLockableBooster::Unlock() {
    // Tested before the flag is lowered, so the flash marks a real change from locked to unlocked
    // and repeated calls do not replay it.
    if (IsLocked && Accessible()) ShowUnlockEffect();
    IsLocked = false;
    Redraw();
}

void BtnLockableBooster::OnClick() {
    ShowUnlockEffect();
    if (!Settings) return;
    if (Free || OwnedCount() > 0) {
        OnClickToTake(0);
        return;
    }
    if (BoostersManager* boosters = Boosters()) {
        BuyBoosterPopup::BuyWithoutPopup(*boosters, Settings->Id, ModifyPrice, {this, [this]() {
                                                                                    UseAfterPurchase();
                                                                                    // Runs after the booster is used, so the next price
                                                                                    // is worked out from a freshly read buy count.
                                                                                    UpdatePrice();
                                                                                }});
    }
}

void BtnLockableBooster::OnClickDisabled() {
    // Locked by the card game: no tooltip; only an unmet condition explains itself.
    if (!Accessible()) BtnBooster::OnClickDisabled();
}

void BtnLockableBooster::HopParts(float t) {
    Hop(Fg, rest_, t);
    Hop(Bg, rest_, t);
}

void BtnLockableBooster::ResetParts() {
    Rest(Fg, rest_);
    Rest(Bg, rest_);
}

void BtnJoker::Highlight(bool is_highlighted) {
    if (IsLocked || !Accessible()) return;
    BtnBooster::Highlight(is_highlighted);
}

void BtnUndo::Init() {
    Booster = BoosterId::Undo;
    BtnLockableBooster::Init();
    // The arrow lies over the disc as a sibling, so it hops with the icon rather than on top of it.
    BtnUndoArrow = FindChild(GetNode(), "Arrow");
    // Replaces the glint that BtnBooster::Init found under the image, so the sweep runs over the
    // arrow. With no arrow this is null and the highlight hops without a sweep.
    FrontGlow = FindChild(BtnUndoArrow, "Highlight/HighlightImage");
    SetGlintAlpha(FrontGlow, 0.0f);
    if (auto* arrow = BtnUndoArrow ? BtnUndoArrow->GetComponent<engine::Image>() : nullptr) {
        ArrowEffect = KivButtonEffect::Create();
        ArrowEffect->Init(arrow, 1.0f, 0.0f);
    }
    UpdateView();
}

void BtnUndo::Clear() {
    BtnLockableBooster::Clear();
    if (ArrowEffect) ArrowEffect->Kill();
    ArrowEffect = nullptr;
}

void BtnUndo::UpdateView() {
    BtnLockableBooster::UpdateView();
    // The arrow has an effect of its own, so its grey must be set here to follow the button's
    // disabled state.
    if (ArrowEffect) ArrowEffect->SetGrayscale(Disabled() ? 1.0f : 0.0f);
}

void BtnUndo::Highlight(bool is_highlighted) {
    if (IsLocked || !Accessible()) return;
    BtnBooster::Highlight(is_highlighted);
}

void BtnUndo::OnClickToTake(int32_t modified_price) {
    BtnBooster::OnClickToTake(modified_price);
    // The use has already been reported above; only a second spin is held back while one is
    // running.
    if (!BtnUndoArrow || arrow_tween_) return;
    arrow_tween_ = KivTween::Create();
    arrow_tween_->Reset({this, [this]() {
                             // Sets the arrow exactly upright after the full turn, leaving no
                             // rounding error to build up.
                             if (BtnUndoArrow) BtnUndoArrow->SetLocalRotation(glm::quat(1, 0, 0, 0));
                             arrow_tween_->Kill();
                             arrow_tween_ = nullptr;
                         }});
    arrow_tween_->RotateFromTo(BtnUndoArrow, 0.0f, 360.0f, ArrowSpinDuration);
}

void BtnUndo::HopParts(float t) {
    BtnLockableBooster::HopParts(t);
    Hop(BtnUndoArrow, rest_, t);
}

void BtnUndo::ResetParts() {
    BtnLockableBooster::ResetParts();
    Rest(BtnUndoArrow, rest_);
}

// ---- additional cards ----

void BtnAdditionalCards::Init() {
    BtnBooster::Init();
    ImageTransform = FindChild(GetNode(), "Image");
}

void BtnAdditionalCards::Clear() {
    // The flash may still hang under the canvas, so it is brought home before the base class
    // clears the button.
    ReturnFlash();
    BtnBooster::Clear();
}

void BtnAdditionalCards::OnClick() {
    BtnBooster::OnClick();
    ShowFlashOverCanvas();
}

void BtnAdditionalCards::ShowFlashOverCanvas() {
    if (!UnlockEffect || UnlockTween) return;
    engine::Canvas* canvas = Game::Built() ? Game::Interfaces().Canvas() : nullptr;
    if (canvas) {
        // Moved under the canvas, it keeps the spot it was at.
        UnlockEffect->SetParent(canvas->GetNode(), true);
        SetWorldPlace(UnlockEffect, UnlockEffect->WorldPosition());
    }
    UnlockEffect->SetActive(true);
    UnlockTween = KivTween::Create();
    UnlockTween->Reset({this, [this]() {
                            UnlockTween->Kill();
                            UnlockTween = nullptr;
                            ReturnFlash();
                        }});
    UnlockTween->Wait(kFlashDuration);
}

void BtnAdditionalCards::ReturnFlash() {
    if (!UnlockEffect) return;
    // Works whether or not the flash was moved: it is reparented only if it left the button, then
    // centred and hidden either way.
    if (UnlockEffect->Parent() != GetNode()) UnlockEffect->SetParent(GetNode(), false);
    SetPlace(UnlockEffect, glm::vec3(0));
    UnlockEffect->SetActive(false);
}

void BtnAdditionalCards::HopParts(float t) {
    if (!ImageTransform) return;
    // This image rests at zero, unlike the lockable buttons, which hop from a stored place.
    // ResetParts has to undo place, scale and angle alike.
    SetPlace(ImageTransform, glm::vec3(0, HopOffset(t), 0));
    ImageTransform->SetLocalScale(glm::vec3(HopScale(t), HopScale(t), 1));
    // It rocks as it hops: 0 to 2 degrees, over to -2 and back.
    float angle = 0;
    if (t < kHopLeg) {
        angle = 2 * t / kHopLeg;
    } else if (t < 3 * kHopLeg) {
        // Crosses from 2 to -2 over two legs: 0 degrees at t = 0.4 and -2 at t = 0.6.
        angle = 2 - 4 * (t - kHopLeg) / (2 * kHopLeg);
    } else {
        // Comes back from -2, so t = 0.7 gives -1; the min stops it at 0 when t runs past 0.8.
        angle = std::min(0.0f, -2 + 2 * (t - 3 * kHopLeg) / kHopLeg);
    }
    ImageTransform->SetLocalEuler({0, 0, angle});
}

void BtnAdditionalCards::ResetParts() {
    if (!ImageTransform) return;
    SetPlace(ImageTransform, glm::vec3(0));
    ImageTransform->SetLocalScale(glm::vec3(1));
    ImageTransform->SetLocalEuler(glm::vec3(0));
}

} // namespace peaks
