/*
 * Three flags, Free, Infin and Selected, decide how the toggle looks, and Redraw turns them into
 * badge, glow and closed label. StartListeningBooster works the flags out for a level and
 * subscribes to clicks and to the boosters manager; a click then flips Selected or opens the
 * purchase popup. While infinite use lasts the button also follows the server clock, and
 * UpdateInfin drops that subscription once the time is over. Init has to run first, because Redraw
 * does nothing until the badge exists.
 */
#include "ui/panels/level/btn_prestart_booster.h"

#include "core/access/access.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/shop/buy_booster_popup.h"
#include "scripted/tooltip_manager.h"
#include "ui/labels.h"
#include "ui/panels/level/btn_booster.h"

namespace peaks {

namespace {
void SetInfinTimer(BtnBoosterMark& mark, int64_t secs, bool show_timer) {
    if (!mark.InfinText) return;
    SetLabel(FindLabel(mark.InfinText), show_timer ? ServerTime::SecsToText(secs) : BtnBoosterMark::FreeWord(true));
}
} // namespace

// The clock subscription can outlast StopListeningBooster, so it is dropped here as well in case
// Clear was not called.
BtnPrestartBooster::~BtnPrestartBooster() {
    StopListeningToClock();
}

void BtnPrestartBooster::Init() {
    KivButton::Init();
    Mark = std::make_unique<BtnBoosterMark>(GetNode());
    SelectGlow = GetNode()->Find("SelectGlow");
    Mark->TrySetInfinBg(PrestartBooster);
}

void BtnPrestartBooster::Clear() {
    KivButton::Clear();
    StopListeningBooster();
    StopListeningToClock();
    Mark.reset();
}

void BtnPrestartBooster::SetMouseDown(bool value) {
    // Neither press nor release reaches the base button while the booster is free or infinite.
    if (Free || Infin) return;
    KivButton::SetMouseDown(value);
}

void BtnPrestartBooster::StartListeningBooster(int32_t level_number, bool on_main_road) {
    PrestartBoostersManager& boosters = Game::PrestartBoosters();
    Settings = boosters.Settings.Find(PrestartBooster);
    OnMainRoad = on_main_road;
    Free = Settings && Settings->IsFreeAtLevel(level_number);
    // Infinite use counts only on the main road; elsewhere the button falls back to the owned
    // count. When no settings are found, Free is false and a booster that is not infinite is drawn
    // as closed.
    Infin = boosters.IsInfin(PrestartBooster) && OnMainRoad;
    // A choice made by hand is forgotten on every call: the button starts chosen only when the
    // booster is free or infinite.
    Selected = Free || Infin;
    Redraw();
    // A repeated call refreshes the flags above but must not add the handlers a second time.
    if (!listening_) {
        listening_ = true;
        OnClickListeners.Add(this, &BtnPrestartBooster::OnClick);
        OnClickDisabledListeners.Add(this, &BtnPrestartBooster::OnClickDisabled);
        boosters.OnChangeListeners.Add(this, &BtnPrestartBooster::OnPrestartBoosterChange);
    }
    if (Infin) ListenToClock();
}

void BtnPrestartBooster::StopListeningBooster() {
    if (!listening_) return;
    listening_ = false;
    OnClickListeners.Remove(this, &BtnPrestartBooster::OnClick);
    OnClickDisabledListeners.Remove(this, &BtnPrestartBooster::OnClickDisabled);
    if (Game::Built())
        Game::PrestartBoosters().OnChangeListeners.Remove(this, &BtnPrestartBooster::OnPrestartBoosterChange);
    // The clock stays subscribed until UpdateInfin finds the infinite use over.
}

void BtnPrestartBooster::ListenToClock() {
    if (ListeningServerTime) return;
    Game::ServerTime().OnChangeListeners.Add(this, &BtnPrestartBooster::OnServerTimeChange);
    ListeningServerTime = true;
}

void BtnPrestartBooster::StopListeningToClock() {
    if (!ListeningServerTime) return;
    if (Game::Built()) Game::ServerTime().OnChangeListeners.Remove(this, &BtnPrestartBooster::OnServerTimeChange);
    ListeningServerTime = false;
}

void BtnPrestartBooster::SetSelected(bool value) {
    Selected = value;
    Redraw();
}

void BtnPrestartBooster::ShowSelectGlow(bool on) {
    if (SelectGlow) SelectGlow->SetActive(on);
}

void BtnPrestartBooster::ShowLocked(bool locked) {
    engine::Node* label = GetNode()->FindDeep(LockedName);
    if (!label) return;
    label->SetActive(locked);
    if (!locked || !Settings) return;
    engine::Node* text_node = label->FindDeep(LockedTextName);
    if (auto* text = text_node ? text_node->GetComponent<engine::Text>() : nullptr)
        text->SetText(Settings->GetLockedText(LockedTextId));
}

void BtnPrestartBooster::Redraw() {
    if (!Mark) return;
    // The label is hidden before anything else, since the free and infinite branches return
    // without reaching the access check that would hide it.
    ShowLocked(false);
    PrestartBoostersManager& boosters = Game::PrestartBoosters();
    // The order of the checks is the precedence: free, infinite, closed, chosen, none owned,
    // owned. A free booster therefore shows as free even while its access is closed.
    if (Free) {
        SetDisabled(false);
        Mark->ShowFree();
        ShowSelectGlow(true);
        return;
    }
    if (Infin) {
        // Taken along like a free or chosen one, so it glows as they do, whatever the pooled
        // view showed before.
        SetDisabled(false);
        Mark->ShowInfin();
        ShowSelectGlow(true);
        SetInfinTimer(*Mark, boosters.CalcInfinLeftSecs(PrestartBooster), boosters.IsTimerVisible(PrestartBooster));
        return;
    }
    // Settings without an access condition mean open; no settings at all mean closed.
    const bool accessible = Settings && (!Settings->Access || Settings->Access->IsEnabled());
    SetDisabled(!accessible);
    ShowLocked(!accessible);
    if (!accessible) {
        Mark->Hide();
        ShowSelectGlow(false);
    } else if (Selected) {
        Mark->ShowSelected();
        ShowSelectGlow(true);
    } else if (boosters.GetCount(PrestartBooster) <= 0) {
        Mark->ShowPlus();
        ShowSelectGlow(false);
    } else {
        Mark->ShowCount(boosters.GetCount(PrestartBooster));
        ShowSelectGlow(false);
    }
}

void BtnPrestartBooster::UpdateInfin() {
    if (Game::PrestartBoosters().IsInfin(PrestartBooster) && OnMainRoad) {
        // Granted while the popup is open (a purchase in the shop): the button must count as
        // chosen and follow the timer, as it does when it starts with infinite use.
        Infin = true;
        Selected = true;
        ListenToClock();
        return;
    }
    Infin = false;
    // Infinite use is over or never applied, so only a free booster stays chosen. This also runs
    // when the manager reports a change of this booster, and a choice made by hand is dropped then
    // too.
    Selected = Free;
    StopListeningToClock();
}

void BtnPrestartBooster::OnServerTimeChange() {
    UpdateInfin();
    // While infinite use lasts, a tick changes nothing but the timer text; the tick that finds it
    // over redraws the whole button.
    if (!Infin) {
        Redraw();
    } else if (Mark) {
        PrestartBoostersManager& boosters = Game::PrestartBoosters();
        SetInfinTimer(*Mark, boosters.CalcInfinLeftSecs(PrestartBooster), boosters.IsTimerVisible(PrestartBooster));
    }
}

void BtnPrestartBooster::OnPrestartBoosterChange(PrestartBoosterId id) {
    if (id != PrestartBooster) return;
    UpdateInfin();
    Redraw();
}

void BtnPrestartBooster::OnClick() {
    if (Free) return;
    if (Selected) {
        Selected = false;
    } else if (Game::PrestartBoosters().GetCount(PrestartBooster) <= 0) {
        // With none owned, the click does not select by itself: only a completed purchase does,
        // through SetSelected, which also redraws. Otherwise the button stays as it was.
        BuyPrestartBoosterPopup::Open(PrestartBooster, {this, [this](bool bought) {
                                                            if (bought) SetSelected(true);
                                                        }});
        return;
    } else {
        Selected = true;
    }
    Redraw();
}

void BtnPrestartBooster::OnClickDisabled() {
    if (Settings && Game::Built()) Game::Tooltip().Show(Settings->GetLockedTooltipText(), GetNode(), TooltipOffset);
}

} // namespace peaks
