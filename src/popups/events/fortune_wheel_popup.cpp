/*
 * Runs the fortune wheel popup: it lays out rewards by bet, takes payment, grants the prize and
 * then turns the arrow to the sector already drawn. The right panel chooses the ratio, which
 * selects the unit, its price and the reward in each sector. A click goes from the panel to
 * OnSpinClick, through payment to Spin, and the spinner's end opens the reward popup. The prize is
 * granted before the arrow moves, so the animation only shows a settled result. A spin bought
 * beforehand comes in through OpenToAutoSpin, is granted there once, and keeps the popup from
 * being closed by hand.
 */
#include "popups/events/fortune_wheel_popup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/purchases/purchases_manager.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission_data.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/system_popups_common.h"
#include "scripted/tooltip_manager.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

// Shows a sector's picture with its shape kept, its height ruling the width.
void FitSprite(engine::Image* image, const std::string& sprite_id) {
    if (!image) return;
    image->SetSprite(ui_res::FindSprite(sprite_id));
    image->SetPreserveAspect(true);
}

// The tickets' picture from the interface's own icons, which every label can draw.
constexpr const char* kTicketsIcon = "<sprite=3>";

// Only the currency's own icon tag is replaced, so a cash price passes through unchanged.
std::string WithTicketsIcon(std::string text) {
    return ReplaceAll(std::move(text), CurrencyHelper::GetFontIcon(CurrencyType::FortuneTickets), kTicketsIcon);
}

// A missing price does not count as cash, so such a unit is treated as a ticket spin.
bool IsCash(const Price* price) {
    return price && price->Type == PriceType::Cash;
}

} // namespace

// A sector.

FortuneWheelPopupSector::FortuneWheelPopupSector(engine::Node* transform, engine::Node* highlight)
    : Transform(transform), Highlight(highlight) {
    // Only a sector with a Chest child that can be clicked gets a listener; elsewhere the
    // reference stays empty and the destructor has nothing to remove.
    engine::Node* chest = transform ? transform->Find("Chest") : nullptr;
    InteractiveObject = chest ? chest->GetComponent<peaks::InteractiveObject>() : nullptr;
    if (peaks::InteractiveObject* click = InteractiveObject.Peek())
        click->OnClickListeners.Add(this, &FortuneWheelPopupSector::OnChestClick);
}

// The chest's node can outlive this object, for instance when the popup rebuilds its sectors, so
// the listener bound to it has to go first.
FortuneWheelPopupSector::~FortuneWheelPopupSector() {
    if (peaks::InteractiveObject* click = InteractiveObject.Peek())
        click->OnClickListeners.Remove(this, &FortuneWheelPopupSector::OnChestClick);
}

void FortuneWheelPopupSector::OnChestClick() {
    engine::Node* chest = Transform ? Transform.Peek()->Find("Chest") : nullptr;
    // Shows the reward of the last Redraw, so the tooltip follows the chosen bet.
    if (CurrentReward && chest) Game::Tooltip().Show(*CurrentReward, chest, glm::vec2(0.0f, 1.0f));
}

void FortuneWheelPopupSector::Redraw(const std::string& ratio) {
    // Every sector needs a reward for the chosen ratio; a gap in the wheel's data stops here with
    // an exception instead of showing an old prize.
    const auto* reward = Rewards.Find(ratio);
    if (!reward) throw std::out_of_range("the wheel has no reward at a sector for the bet \"" + ratio + "\"");
    CurrentReward = *reward;
    engine::Node* node = Transform.Peek();
    if (!node) return;
    engine::Node* chest = node->Find("Chest");
    engine::Node* item = node->Find("Item");
    const std::string* icon = Icons.Find(ratio);
    const std::string sprite = icon ? *icon : std::string();
    // A reward of three items shows the chest, whose tap lists them; one item shows its own
    // picture and value; a reward without items shows the item place with an empty value.
    const bool several = CurrentReward && CurrentReward->ItemsCount() > 1;
    if (chest) chest->SetActive(several);
    if (item) item->SetActive(!several);
    if (several) {
        FitSprite(chest ? chest->GetComponent<engine::Image>() : nullptr, sprite);
    } else if (item) {
        FitSprite(item->GetComponent<engine::Image>(), sprite);
        if (engine::Text* value = ComponentAt<engine::Text>(item, "Value"))
            value->SetText(CurrentReward && CurrentReward->ItemsCount() > 0 ? CurrentReward->First().GetIconText()
                                                                            : "");
    }
}

void FortuneWheelPopupSector::SetHighlight(bool on) {
    if (engine::Node* highlight = Highlight.Peek()) highlight->SetActive(on);
}

// The right panel.

FortuneWheelRightPanel::FortuneWheelRightPanel(engine::Node* transform) {
    TicketsText = ComponentAt<engine::Text>(transform, "Text");
    BtnSpin = ComponentAt<KivButton>(transform, "BtnSpin");
    SpinText = ComponentAt<engine::Text>(transform, "SpinText");
}

FortuneWheelRightPanel::~FortuneWheelRightPanel() {
    // The currencies are reached through Game, so they are asked only while Game is still built.
    if (Game::Built()) StopFollowingCurrencies();
}

void FortuneWheelRightPanel::StopFollowingCurrencies() {
    // The flag makes this harmless to repeat: the popup calls it when closing, and the destructor
    // calls it again.
    if (!following_) return;
    following_ = false;
    Game::Currencies().OnChangeListeners.Remove(this, &FortuneWheelRightPanel::SetTicketsText);
}

// Runs at each opening. The listener is guarded by following_ and the ratio lists are filled only
// while both are empty, so a second call does not double them.
void FortuneWheelRightPanel::Init(peaks::ChallengeFortuneWheel* challenge) {
    ChallengeFortuneWheel = challenge;
    if (!following_) {
        Game::Currencies().OnChangeListeners.Add(this, &FortuneWheelRightPanel::SetTicketsText);
        following_ = true;
    }
    SetTicketsText();
    if (RatiosByTickets.empty() && RatiosByCash.empty()) {
        for (const FortuneWheelUnit& unit : challenge->Units) {
            // Whatever is not priced in a currency goes to the cash list, a unit without a price
            // included.
            const bool tickets = unit.Price && unit.Price->Type == PriceType::Currency;
            (tickets ? RatiosByTickets : RatiosByCash).push_back(unit.Ratio);
        }
    }
    // A cash spin takes the first cash ratio. Otherwise the last choice is kept if it is a ticket
    // ratio; after a cash spin it is not in that list, so it goes back to the first ticket ratio.
    if (challenge->CanSpinByCash() && !RatiosByCash.empty()) {
        CurrentRatio = RatiosByCash.front();
    } else if (CurrentRatio.empty() ||
               std::find(RatiosByTickets.begin(), RatiosByTickets.end(), CurrentRatio) == RatiosByTickets.end()) {
        ResetCurrentRatio();
    }
    SetBtnTexts();
    if (engine::Text* text = SpinText.Peek()) text->SetText(Game::Texts().Get(kSpinTextId));
    SetBetBtnDisabled(false);
}

void FortuneWheelRightPanel::ResetCurrentRatio() {
    // Without ticket units the ratio is left empty, and FindUnit then normally finds no unit to
    // spin.
    CurrentRatio = RatiosByTickets.empty() ? std::string() : RatiosByTickets.front();
}

// Also the listener for currency changes, so it can run at any time while following and has to
// cope with a wheel or label that is gone. Holding 3 tickets with 5 needed puts 3 for [Count] and
// 5 for [Total].
void FortuneWheelRightPanel::SetTicketsText() {
    const peaks::ChallengeFortuneWheel* challenge = ChallengeFortuneWheel.Peek();
    engine::Text* text = TicketsText.Peek();
    if (!challenge || !text) return;
    std::string line = Game::Texts().Get(kCountTextId);
    line = ReplaceAll(line, "[Count]", std::to_string(challenge->TicketsCount()));
    line = ReplaceAll(line, "[Total]", std::to_string(challenge->GetCurrentTicketsToSpin()));
    text->SetText(std::string(kTicketsIcon) + " " + line);
}

void FortuneWheelRightPanel::SetBtnTexts() {
    peaks::ChallengeFortuneWheel* challenge = ChallengeFortuneWheel.Peek();
    KivButton* button = BtnSpin.Peek();
    if (!challenge || !button) return;
    // The wheel hands out a const price, but the ticket count is written into that very object,
    // the one the click will spend. It must be updated before the caption and CanSpend read it.
    auto* price = const_cast<Price*>(challenge->GetPriceByRatio(CurrentRatio));
    if (!price) return;
    // The caption shows what the click will charge.
    if (auto* tickets = dynamic_cast<PriceCurrency*>(price)) tickets->ChangeCount(challenge->GetCurrentTicketsToSpin());
    button->SetText(WithTicketsIcon(ReplaceAll(Game::Texts().Get(kSpinCashTextId), "[Price]", price->GetBtnText())));
    button->SetDisabled(!price->CanSpend());
}

void FortuneWheelRightPanel::SetBetBtnDisabled(bool value) {
    if (KivButton* button = BtnSpin.Peek()) button->SetDisabled(value);
}

void FortuneWheelRightPanel::SetMouseListening(bool value) {
    // The button is not handed to the popup directly: the click goes to OnSpinClick of this panel,
    // and the popup listens to OnSpinClickListeners.
    if (KivButton* button = BtnSpin.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &FortuneWheelRightPanel::OnSpinClick);
}

// The top panel.

FortuneWheelTopPanel::FortuneWheelTopPanel(engine::Node* transform) {
    Title = ComponentAt<engine::Text>(transform, "Title");
    Premium = transform ? transform->Find("Premium") : nullptr;
    BtnClose = ComponentAt<KivButton>(transform, "BtnClose");
}

void FortuneWheelTopPanel::Draw(bool premium) {
    if (engine::Text* title = Title.Peek()) title->SetText(Game::Texts().Get(kTitleTextId));
    if (engine::Node* mark = Premium.Peek()) mark->SetActive(premium);
}

void FortuneWheelTopPanel::SetMouseListening(bool value) {
    KivButton* close = BtnClose.Peek();
    // Keeps its own flag because the popup passes its listening state combined with CanClose(), so
    // the same value can arrive twice in a row.
    if (!close || value == close_listening_) return;
    close_listening_ = value;
    system_popups::Listen(&close->OnClickListeners, value, this, &FortuneWheelTopPanel::OnCloseClick);
}

// The spinner.

FortuneWheelSpinner::FortuneWheelSpinner(std::vector<std::unique_ptr<FortuneWheelPopupSector>>* sectors,
                                         engine::Node* arrow)
    : sectors_(sectors), arrow_(arrow) {}

FortuneWheelSpinner::~FortuneWheelSpinner() {
    // The tweens call back into this object, so they must end with it.
    Clear();
}

float FortuneWheelSpinner::SectorSize() const {
    // Eight sectors give 45 degrees each; an empty wheel counts as one full circle, which avoids a
    // division by zero.
    return sectors_->empty() ? 360.0f : 360.0f / static_cast<float>(sectors_->size());
}

// Sector i is centred on i times the sector size, so sector 0 lies on both sides of zero. With
// eight sectors, 100 falls in 67.5 to 112.5 and gives 2, while 350 is past the last range, which
// ends at 337.5, and falls through to the 0 returned below.
int32_t FortuneWheelSpinner::SectorAt(float value) const {
    const float size = SectorSize();
    for (size_t i = 0; i < sectors_->size(); ++i) {
        const float centre = static_cast<float>(i) * size;
        if (value >= centre - size / 2.0f && value < centre + size / 2.0f) return static_cast<int32_t>(i);
    }
    return 0;
}

void FortuneWheelSpinner::SpinWheel(float value) {
    // Whole turns are taken off before the angle is stored, so 1575 is kept as 135 and the next
    // spin starts from a small value.
    if (value > 360.0f) value = std::fmod(value, 360.0f);
    if (engine::Node* arrow = arrow_.Peek()) arrow->SetLocalEuler({0.0f, 0.0f, -value});
    CurrentArrowValue = value;
    const int32_t lit = SectorAt(value);
    // Sets every sector, not just the new one, so the light left behind by the previous step goes
    // out.
    for (size_t i = 0; i < sectors_->size(); ++i) (*sectors_)[i]->SetHighlight(static_cast<int32_t>(i) == lit);
}

void FortuneWheelSpinner::IdlePlay() {
    IdleSpin = KivTween::Reset(IdleSpin, nullptr);
    // The ends of the range are the same direction, so the loop repeats without a visible jump
    // until Play or Clear kills it.
    IdleSpin->FromTo({this, &FortuneWheelSpinner::SpinWheel}, 0.0f, 360.0f, IdleTurnDuration)
        ->SetRepeat(-1, RepeatType::Loop);
}

// WinningSector must be set before this call, because the rest angle is worked out here. The idle
// tween is killed first, since both tweens drive SpinWheel and would pull the arrow two ways.
void FortuneWheelSpinner::Play(OnComplete on_complete) {
    if (IdleSpin) IdleSpin->Kill();
    IdleSpin = nullptr;
    on_complete_ = std::move(on_complete);
    auto& random = engine::Services::Random();
    const int turns = random.Range(kMinTurns, kMaxTurns + 1);
    const float offset = random.Range(-1.0f, 1.0f);
    // Starts where the idle turn left the arrow, so it does not jump.
    from_ = CurrentArrowValue;
    to_ = RestAngle(turns, offset);
    // One tween covers the spin and both parts of the win effect; OnSpinStep tells them apart by
    // the time passed.
    const float total = SpinDuration + StartWinEffectDuration + FinishWinEffectDuration;
    Spin = KivTween::Reset(Spin, {this, &FortuneWheelSpinner::OnSpinEnd});
    Spin->DoProgress({this, &FortuneWheelSpinner::OnSpinStep}, total);
}

// Adds the winning sector's centre, the whole turns and a shift inside the sector. With eight
// sectors, sector 3, four turns and no offset this is 135 + 1440 = 1575, which comes to rest at
// 135. The margin shortens the reach, so the arrow does not stop on the border with a neighbour.
float FortuneWheelSpinner::RestAngle(int turns, float offset) const {
    const float half = SectorSize() / 2.0f;
    const float reach = half * (1.0f - kRestEdgeMargin);
    const float clamped = std::clamp(offset, -1.0f, 1.0f);
    return SectorSize() * static_cast<float>(WinningSector) + 360.0f * static_cast<float>(turns) + clamped * reach;
}

void FortuneWheelSpinner::OnSpinStep(float progress) {
    const float total = SpinDuration + StartWinEffectDuration + FinishWinEffectDuration;
    const float time = progress * total;
    if (time < SpinDuration) {
        // A cubic ease-out: at half the time 1 - 0.125 = 0.875 of the way is done, so the arrow
        // slows towards its rest.
        const float p = 1.0f - std::pow(1.0f - time / SpinDuration, 3.0f);
        SpinWheel(from_ + (to_ - from_) * p);
        return;
    }
    // The last step of the spin seldom falls exactly on its end, so the arrow is put on the rest
    // angle here. Once there the comparison holds, and later steps do not turn it again.
    if (CurrentArrowValue != std::fmod(to_, 360.0f)) SpinWheel(to_);
    // The win effect is skipped for an index outside the wheel, while the tween still runs on to
    // its end and the callback.
    if (WinningSector < 0 || static_cast<size_t>(WinningSector) >= sectors_->size()) return;
    FortuneWheelPopupSector& sector = *(*sectors_)[static_cast<size_t>(WinningSector)];
    if (time < SpinDuration + StartWinEffectDuration) {
        const float p = (time - SpinDuration) / StartWinEffectDuration;
        // The time is cut into kBlinks equal parts; even ones, counted from 0, are lit and odd
        // ones dark.
        sector.SetHighlight(static_cast<int>(std::floor(kBlinks * p)) % 2 == 0);
    } else {
        sector.SetHighlight(true);
    }
}

void FortuneWheelSpinner::OnSpinEnd() {
    if (Spin) Spin->Kill();
    Spin = nullptr;
    // Moved out and cleared before the call, so the callback may start another spin or clear the
    // spinner without its own callback being lost or run twice.
    OnComplete callback = std::move(on_complete_);
    on_complete_ = nullptr;
    if (callback) callback(WinningSector);
}

// Leaves both pointers null, so it can be called again, as the destructor does. It does not run
// the completion callback: a spin cut short here reports nothing.
void FortuneWheelSpinner::Clear() {
    for (KivTween** tween : {&IdleSpin, &Spin}) {
        if (*tween) (*tween)->Kill();
        *tween = nullptr;
    }
}

// The popup.

FortuneWheelPopup::FortuneWheelPopup() : RaccoonAnim(std::make_unique<peaks::RaccoonAnim>(RaccoonAnimSetType::Happy)) {}

FortuneWheelPopup::~FortuneWheelPopup() = default;

FortuneWheelPopup* FortuneWheelPopup::Open(peaks::ChallengeFortuneWheel* wheel, Action on_close) {
    auto* popup = CreateToOpen<FortuneWheelPopup>(PopupName);
    popup->ChallengeFortuneWheel = wheel;
    popup->OnClose = std::move(on_close);
    // CreateToOpen may hand back a popup used before, so the flags of an earlier bought spin are
    // reset here.
    popup->AutoSpin = false;
    popup->auto_spin_granted_ = false;
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

FortuneWheelPopup* FortuneWheelPopup::OpenToAutoSpin(peaks::ChallengeFortuneWheel* wheel, const FortuneWheelUnit& unit,
                                                     Action on_close) {
    auto* popup = CreateToOpen<FortuneWheelPopup>(PopupName);
    popup->ChallengeFortuneWheel = wheel;
    // Keeps the address of the caller's unit, which must therefore live as long as the popup uses
    // it.
    popup->CurrentUnit = &unit;
    popup->OnClose = std::move(on_close);
    popup->AutoSpin = true;
    // Paid for already: what it wins is the player's now, before the wheel has loaded or turned,
    // so that no saving can hold the payment without its prize.
    popup->auto_spin_granted_ = false;
    // Needs the wheel, the unit and AutoSpin set above. There may be no view yet, so GrantSpin
    // draws the sector and keeps it in winning_sector_ until the spinner exists.
    popup->GrantSpin();
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

const std::vector<FortuneWheelUnit>& FortuneWheelPopup::Units() const {
    return ChallengeFortuneWheel->Units;
}

const std::string& FortuneWheelPopup::CurrentRatio() const {
    return RightPanel->CurrentRatio;
}

// The sector icons are listed only if the wheel is already set, which is why both ways of opening
// assign it before LoadAndShow.
std::vector<std::string> FortuneWheelPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(TextsFile);
    ids.emplace_back(kSectorChest);
    ids.emplace_back(kSectorItem);
    for (auto& id : RaccoonAnim->GetIdsToLoad()) ids.push_back(std::move(id));
    if (const peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek()) {
        for (const FortuneWheelUnit& unit : wheel->Units)
            for (const auto& sector : unit.Sectors)
                if (!sector.Icon.empty()) ids.push_back(sector.Icon);
    }
    return ids;
}

void FortuneWheelPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    Arrow = view->Find("Wheel/Arrow");
    TopPanel = std::make_unique<FortuneWheelTopPanel>(view->Find("TopPanel"));
    RightPanel = std::make_unique<FortuneWheelRightPanel>(view->Find("RightPanel"));
    engine::Node* sectors = view->Find("Wheel/Sectors");
    engine::Node* highlights = view->Find("Wheel/SectorHighlight");
    Sectors.clear();
    Sectors.reserve(sectors ? sectors->ChildCount() : 0);
    for (size_t i = 0; sectors && i < sectors->ChildCount(); ++i) {
        // With fewer highlights than sectors, the remaining sectors get none and SetHighlight does
        // nothing for them.
        engine::Node* highlight = highlights && i < highlights->ChildCount() ? highlights->Child(i) : nullptr;
        Sectors.push_back(std::make_unique<FortuneWheelPopupSector>(sectors->Child(i), highlight));
    }
    // The new sectors hold no rewards yet, so the next Appear has to fill them again.
    built_sectors_ = false;
    Spinner = std::make_unique<FortuneWheelSpinner>(&Sectors, Arrow.Peek());
    // Binding also moves the mascot down on square screens.
    level_popups::BindMascot(*RaccoonAnim, view);
}

// The pointer leads into the wheel's own list and lasts only as long as that list is unchanged;
// null means no unit has this ratio.
const FortuneWheelUnit* FortuneWheelPopup::FindUnit(const std::string& ratio) const {
    for (const FortuneWheelUnit& unit : ChallengeFortuneWheel->Units)
        if (unit.Ratio == ratio) return &unit;
    return nullptr;
}

// A bought spin cannot be closed and a cash spin can. A ticket wheel can be left only when a spin
// cannot be paid for: with 2 tickets of 5 needed this is true, with 5 of 5 false.
bool FortuneWheelPopup::CanClose() const {
    if (AutoSpin) return false;
    if (IsCashSpin) return true;
    // Offline with too few tickets, the ticket wheel can be neither spun nor left otherwise.
    const peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    return wheel && wheel->TicketsCount() < wheel->GetCurrentTicketsToSpin();
}

void FortuneWheelPopup::Appear() {
    peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    if (!built_sectors_ && wheel) {
        for (const FortuneWheelUnit& unit : wheel->Units) {
            for (const auto& sector : unit.Sectors) {
                // Sector numbers start at 1, so on a wheel of eight places 1 to 8 are valid and
                // map to indexes 0 to 7.
                if (sector.Number < 1 || static_cast<size_t>(sector.Number) > Sectors.size())
                    throw std::out_of_range("a fortune-wheel sector lies outside the wheel");
                FortuneWheelPopupSector& place = *Sectors[static_cast<size_t>(sector.Number - 1)];
                // If two entries name the same place for one ratio, the first one stays.
                if (place.Rewards.Contains(unit.Ratio)) continue;
                place.Rewards.Set(unit.Ratio, sector.Reward);
                place.Icons.Set(unit.Ratio, sector.Icon);
            }
        }
        built_sectors_ = true;
    }
    if (AutoSpin) {
        if (!spin_lock_.Locked()) spin_lock_.Lock();
        // Init picks a ratio by its own rules, so the bought unit's ratio has to be set after it
        // and the button's text drawn once more.
        RightPanel->Init(wheel);
        if (CurrentUnit) RightPanel->SetCurrentRatio(*CurrentUnit);
        RightPanel->SetBtnTexts();
        IsCashSpin = true;
        TopPanel->Draw(true);
    } else {
        RightPanel->Init(wheel);
        // The unit follows the ratio that Init has just chosen, and the kind of its price decides
        // whether this is a cash spin.
        CurrentUnit = FindUnit(RightPanel->CurrentRatio);
        IsCashSpin = CurrentUnit && IsCash(CurrentUnit->Price.get());
        TopPanel->Draw(IsCashSpin);
    }
    // Comes after IsCashSpin is set in either branch, because CanClose() reads it.
    if (KivButton* close = TopPanel->BtnClose.Peek()) close->GetNode()->SetActive(CanClose());
    for (auto& sector : Sectors) sector->Redraw(RightPanel->CurrentRatio);
    Spinner->IdlePlay();
    RaccoonAnim->PlayAnim(RaccoonAnimType::Appear, {this, &FortuneWheelPopup::OnAppearClipEnd});
    Popup::Appear();
}

void FortuneWheelPopup::OnAppearClipEnd() {
    RaccoonAnim->PlayAnimLoop(RaccoonAnimType::Idle);
}

void FortuneWheelPopup::IdleSpin() {
    Spinner->IdlePlay();
}

void FortuneWheelPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    // The bought spin turns only once the popup is fully shown. Its prize was granted at opening,
    // so Spin here just plays the result.
    if (AutoSpin) {
        if (!spin_lock_.Locked()) spin_lock_.Lock();
        Spin();
    }
    TutorialsManager& tutorials = Game::Tutorial();
    if (!tutorials.IsShowed(TutorialId::AdventureFortuneWheelStart))
        tutorials.Show(TutorialId::AdventureFortuneWheelStart);
}

void FortuneWheelPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    // Without a view there are no panels, and the base state is still kept up to date.
    if (!RightPanel || !TopPanel) return;
    RightPanel->SetMouseListening(value);
    system_popups::Listen(&RightPanel->OnSpinClickListeners, value, this, &FortuneWheelPopup::OnSpinClick);
    system_popups::Listen(&TopPanel->OnCloseClickListeners, value, this, &FortuneWheelPopup::OnCloseClick);
    // Turned on only while closing is allowed, so the close button stays deaf during a ticket spin
    // that can be paid for.
    TopPanel->SetMouseListening(value && CanClose());
}

// The order matters: the ticket count is brought up to date before CanSpend tests it, and the lock
// is taken before Spend, since the answer comes through OnPaid and a second click must not pay
// again meanwhile.
void FortuneWheelPopup::OnSpinClick() {
    peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    if (!wheel || !CurrentUnit || !CurrentUnit->Price) return;
    Price& price = *CurrentUnit->Price;
    if (auto* tickets = dynamic_cast<PriceCurrency*>(&price)) tickets->ChangeCount(wheel->GetCurrentTicketsToSpin());
    if (!price.CanSpend()) return;
    if (!spin_lock_.Locked()) spin_lock_.Lock();
    winning_sector_ = wheel->GetWinningSector(*CurrentUnit);
    price.Spend({this, &FortuneWheelPopup::OnPaid});
}

// A refused payment only gives the input back; the sector drawn before it is not used, and the
// next click draws anew.
void FortuneWheelPopup::OnPaid(bool success) {
    if (!success) {
        if (spin_lock_.Locked()) spin_lock_.Unlock();
        return;
    }
    Spin();
}

// The lock taken before the payment stays on while the arrow turns and is released in
// OnSpinComplete or Clear.
void FortuneWheelPopup::Spin() {
    if (!GrantSpin()) return;
    RightPanel->SetBetBtnDisabled(true);
    Spinner->Play({this, &FortuneWheelPopup::OnSpinComplete});
}

// Draws if needed, pays out and records one spin, and returns false only when there is no wheel or
// unit. For a ticket or ordinary cash spin the sector was drawn in OnSpinClick; the spinner is
// told of it here, before Play works out the rest angle.
bool FortuneWheelPopup::GrantSpin() {
    peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    if (!wheel || !CurrentUnit) return false;
    // A late-delivered spin is paid out once, when it is asked for; the wheel then only shows it.
    if (AutoSpin && auto_spin_granted_) {
        if (Spinner) Spinner->SetWinningSector(winning_sector_);
        return true;
    }
    // It draws its sector by the weights too.
    if (AutoSpin) winning_sector_ = wheel->GetWinningSector(*CurrentUnit);
    // Stays false for ordinary spins, so each of those is paid out in full.
    auto_spin_granted_ = AutoSpin;
    if (Spinner) Spinner->SetWinningSector(winning_sector_);
    const Price* price = CurrentUnit->Price.get();
    const bool cash = IsCash(price);
    if (std::shared_ptr<Reward> reward = wheel->GetRewardByWinningSector(*CurrentUnit, winning_sector_))
        reward->TakeWithStatisticsTrack(cash ? kStatSourcePaid : kStatSource);
    // Only ticket spins are recorded as spent tickets; the count is the one written into the price
    // before the payment.
    if (!cash && price) Game::Statistics().TrackSpendFortuneTickets(price->Count, &CurrentUnit->Ratio);
    DailyMissionData mission;
    mission.FortuneWheel = 1;
    Game::Battlepass().UpdateMissionsValue(mission);
    wheel->OnSpin();
    return true;
}

// The reward is looked up again just to be shown; GrantSpin has already given it, so nothing is
// taken here.
void FortuneWheelPopup::OnSpinComplete(int32_t position) {
    if (spin_lock_.Locked()) spin_lock_.Unlock();
    peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    std::shared_ptr<Reward> reward =
        wheel && CurrentUnit ? wheel->GetRewardByWinningSector(*CurrentUnit, position) : nullptr;
    // Only a ticket spin leads back to the wheel; after a cash or bought spin the opener's
    // callback runs instead.
    const bool reopen = !AutoSpin && !IsCashSpin;
    Action on_close = reopen ? Action(this, &FortuneWheelPopup::ReOpen) : OnClose;
    // The next step waits for the reward popup to close; with no reward to show, it runs at once.
    // Hide gets no callback, as it has already been passed on.
    if (reward) {
        RewardPopup::Open(std::string(), reward, std::move(on_close));
    } else if (on_close) {
        on_close();
    }
    Hide();
}

// Opens the wheel again after a ticket spin, as the same opener asked.
void FortuneWheelPopup::ReOpen() {
    // The opener's callback is passed on to the new showing, so it runs only when the player
    // finally leaves. If purchases are not ready the wheel is not opened again and the callback
    // runs now, so the opener is not left waiting.
    peaks::ChallengeFortuneWheel* wheel = ChallengeFortuneWheel.Peek();
    if (wheel && Game::Purchases().ReadyToExecute()) {
        Open(wheel, OnClose);
    } else if (OnClose) {
        OnClose();
    }
}

void FortuneWheelPopup::OnCloseClick() {
    // Asked again at the click, because the ticket count may have changed since the button was
    // shown.
    if (!CanClose()) return;
    Hide(OnClose);
}

void FortuneWheelPopup::OnBlackScreenClick() {
    if (CanClose()) Hide();
}

void FortuneWheelPopup::OnBackClick() {
    if (CanClose()) Hide();
}

void FortuneWheelPopup::Disappear() {
    if (!Spinner) {
        // Without its view the wheel cannot turn: a bought spin is still granted, and the
        // opener goes on.
        if (AutoSpin) GrantSpin();
        // Copied before the base closing, so it can still be called whatever that does to the
        // member.
        Action on_close = OnClose;
        Popup::Disappear();
        if (on_close) on_close();
        return;
    }
    // The arrow and the ticket label stop at once, while the base closing waits for the mascot's
    // clip to end in OnMascotGone.
    Spinner->Clear();
    RightPanel->StopFollowingCurrencies();
    RaccoonAnim->PlayAnim(RaccoonAnimType::Disappear, {this, &FortuneWheelPopup::OnMascotGone});
}

void FortuneWheelPopup::OnMascotGone() {
    RaccoonAnim->StopAnim();
    Popup::Disappear();
}

void FortuneWheelPopup::Clear() {
    // Releases the input if the popup goes away in the middle of a spin, when OnSpinComplete will
    // not do it.
    if (spin_lock_.Locked()) spin_lock_.Unlock();
    Popup::Clear();
    AutoSpin = false;
    auto_spin_granted_ = false;
}

} // namespace peaks
