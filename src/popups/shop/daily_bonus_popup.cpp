/*
 * Shows the bonus days as a row of cards, sends today's gift flying when the popup closes and
 * brings up the reward when that gift peaks. Open creates the reward popup first, because its
 * assets are loaded together with this popup's own. Appear rebuilds the cards, which stand beside
 * the popup's node while they fly in, inside it while it rests, and beside it again while they
 * scatter. On closing, the dark screen passes to the reward popup and the gift leaves its card, so
 * both outlive the row. Accepting the reward is what reports the bonus as taken and ends the link
 * between the two popups.
 */
#include "popups/shop/daily_bonus_popup.h"

#include <algorithm>
#include <utility>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/reward.h"
#include "engine/animation/vector_clip.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/shop/daily_bonus_gift.h"
#include "popups/shop/system_popups_common.h"
#include "tween/animation/anim_swf.h"
#include "tween/ease_names.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

template <class T>
T* DirectChild(engine::Node* root, std::string_view name) {
    // A null root or a missing node gives null, so the callers test only the final pointer.
    engine::Node* node = root ? root->Find(name) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

float Random(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

engine::VectorClip* GiftClip(const DailyBonusGift* gift) {
    // Null when the gift is missing or has no animation, as with past days and with today's card
    // once its gift has flown off.
    return gift && gift->Anim() ? gift->Anim()->SwfClip() : nullptr;
}

void SetTintAlpha(engine::VectorClip* clip, float alpha) {
    if (!clip) return;
    // Only the alpha is replaced; the clip keeps its own tint colour.
    engine::Color tint = clip->Tint();
    tint.a = alpha;
    clip->SetTint(tint);
}

// The canvas lays a card out from its anchored position: both move together.
void Place(engine::Node* node, const glm::vec3& position) {
    if (auto* rect = node->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({position.x, position.y});
    node->SetLocalPosition(position);
}

// Another parent, the card staying where it is on the screen.
void Reparent(engine::Node* node, engine::Node* parent, int index = -1) {
    node->SetParent(parent, true, index);
    Place(node, node->LocalPosition());
}

} // namespace

// Every call draws a new number, as do the two below, so a caller that needs one value for several
// tweens has to keep it.
float DailyBonusDayDisappearEffect::CalcDelay() const {
    return Random(DelayMin, DelayMax);
}

float DailyBonusDayDisappearEffect::CalcDuration() const {
    return Random(DurationMin, DurationMax);
}

float DailyBonusDayDisappearEffect::CalcRotation() const {
    return Random(RotateToMin, RotateToMax);
}

DailyBonusPopupDay::DailyBonusPopupDay() = default;

DailyBonusPopupDay::~DailyBonusPopupDay() {
    Destroy();
}

DailyBonusPopupDayType DailyBonusPopupDay::GetType(int32_t number, int32_t current_day_number) {
    // With day 3 as the current one, day 2 is Prev, day 3 is Today and day 4 is Next.
    if (number == current_day_number) return DailyBonusPopupDayType::Today;
    return number > current_day_number ? DailyBonusPopupDayType::Next : DailyBonusPopupDayType::Prev;
}

const char* DailyBonusPopupDay::GetPrefabName(DailyBonusPopupDayType type) {
    switch (type) {
        case DailyBonusPopupDayType::Prev: return "DailyBonusPopupDayPrev";
        case DailyBonusPopupDayType::Today: return "DailyBonusPopupDayToday";
        case DailyBonusPopupDayType::Next: return "DailyBonusPopupDayNext";
    }
    // Reached only by a value outside the enum; the card of a coming day stands in, so there is
    // still a template to make.
    engine::log::Error("Cant find Prefab for day type {0}", static_cast<int32_t>(type));
    return "DailyBonusPopupDayNext";
}

std::string DailyBonusPopupDay::GetTitle(DailyBonusPopupDayType type, int32_t number, int32_t current_day_number) {
    TextsManager& texts = Game::Texts();
    // On day 3, card 3 gets the title for today and card 4 the one for tomorrow, while cards 2 and
    // 5 get the numbered title.
    if (type == DailyBonusPopupDayType::Today) return texts.Get("DailyBonusPopup_DayTitleToday");
    if (number == current_day_number + 1) return texts.Get("DailyBonusPopup_DayTitleTomorrow");
    return ReplaceAll(texts.Get("DailyBonusPopup_DayTitle"), "[number]", std::to_string(number));
}

void DailyBonusPopupDay::Init(const DailyBonusDaySettings& settings, int32_t current_day_number, engine::Node* parent) {
    // Only the address is kept, so the settings must outlive the card.
    Settings = &settings;
    Type = GetType(settings.Number, current_day_number);
    engine::Node* node = ui_res::Instantiate(GetPrefabName(Type), parent);
    if (!node) return;
    ui_res::ReplaceImages(node);
    Transform = node;
    CanvasGroup = node->GetComponent<engine::CanvasGroup>();
    Title = DirectChild<engine::Text>(node, "Title");
    Count = DirectChild<engine::Text>(node, "Count");
    Icon = DirectChild<engine::Image>(node, "Icon");
    if (auto* t = Title.Peek()) t->SetText(GetTitle(Type, settings.Number, current_day_number));
    if (auto* t = Count.Peek()) {
        // The card names just the first item of the reward. An empty or missing reward gives an
        // empty text instead of reading past the list.
        const auto* reward = settings.Reward.get();
        t->SetText(reward && reward->ItemsCount() > 0 ? reward->GetItems()[0]->GetIconText() : std::string());
    }
    engine::Image* icon = Icon.Peek();
    if (!icon) {
        engine::log::Error("DailyBonusPopupDay: \"{}\" has no Icon", GetPrefabName(Type));
        return;
    }
    // A past day shows a completed mark in place of its gift and needs no animated box, so Gift
    // stays null for it.
    if (Type == DailyBonusPopupDayType::Prev) {
        icon->SetSprite(ui_res::FindSprite(CompletedSprite));
        icon->SetNativeSize();
        // Through its place on the card, which the canvas lays out from.
        engine::Node* mark = icon->GetNode();
        SetPlace(mark, PlaceOf(mark) + glm::vec3(0, MarkYOffset, 0));
        return;
    }
    engine::Node* holder = icon->GetNode();
    // The gift takes the icon's place: the image goes, but its node stays as the parent of the
    // box. The reference is cleared as well, because the component it named has been removed.
    holder->RemoveComponent(icon);
    Icon = nullptr;
    Gift = std::make_unique<DailyBonusGift>();
    Gift->CreateGameObject(settings.Gift, holder);
    // Only today's box shudders, which marks it out as the one to take; those of coming days rest
    // on a still frame.
    if (Type == DailyBonusPopupDayType::Today) {
        Gift->PlayShudder();
    } else {
        Gift->PlayStatic();
    }
}

void DailyBonusPopupDay::Destroy() {
    // The gift goes first, while the card it stands on still exists. A gift already moved out for
    // its flight is not touched from here, so the box outlives its card.
    if (Gift) Gift->Kill();
    Gift.reset();
    if (auto* node = Transform.Peek()) node->Destroy();
    Transform = nullptr;
}

DailyBonusPopup::DailyBonusPopup() = default;

DailyBonusPopup::~DailyBonusPopup() {
    // A listener is left on the reward popup only if the player never accepted. It is removed
    // while the game is still built; during the game's own teardown the reward popup is left
    // alone.
    if (reward_listening_ && RewardPopup && Game::Built())
        RewardPopup->OnAcceptListeners.Remove(this, &DailyBonusPopup::OnRewardDailyBonusAccept);
}

DailyBonusPopup* DailyBonusPopup::Open(const DailyBonusGroupSettings& settings, int32_t current_day_number) {
    // Checked before any popup is made, so a bad day number or a day without a reward opens
    // nothing. The caller gets null and has to allow for it.
    const DailyBonusDaySettings* day = settings.FindDay(current_day_number);
    if (!day || !day->Reward) {
        engine::log::Error("DailyBonusPopup: day {} has no reward", current_day_number);
        return nullptr;
    }
    auto* popup = CreateToOpen<DailyBonusPopup>(PopupName);
    // Kept by address and read again when the cards are built, so the group has to live as long as
    // the popup uses it.
    popup->Settings = &settings;
    popup->CurrentDayNumber = current_day_number;
    popup->SoundAppear.clear();
    popup->SoundDisappear.clear();
    popup->SetTextFile(TextsFile);
    // A reward of an earlier showing that never reported back no longer speaks for this one.
    if (popup->reward_listening_ && popup->RewardPopup)
        popup->RewardPopup->OnAcceptListeners.Remove(popup, &DailyBonusPopup::OnRewardDailyBonusAccept);
    popup->reward_listening_ = false;
    // Has to be set before LoadAndShow, since GetIdsToLoad asks the reward popup for its list.
    popup->RewardPopup = RewardDailyBonusPopup::Create(day->Reward.get());
    popup->LoadAndShow();
    return popup;
}

float DailyBonusPopup::CardX(int i, int n, float pitch) {
    // Centres the row on zero: five cards at a pitch of 100 stand at -200, -100, 0, 100 and 200,
    // and a single card stands at 0.
    return pitch * static_cast<float>(i) - pitch * static_cast<float>(n - 1) * 0.5f;
}

std::vector<std::string> DailyBonusPopup::GetIdsToLoad() const {
    // The reward popup's assets are loaded along with this one's, so they are at hand when the
    // gift peaks.
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    if (RewardPopup)
        for (auto& id : RewardPopup->GetIdsToLoad()) ids.push_back(std::move(id));
    if (Game::Sounds().EnabledPreloading()) ids.push_back(DailyBonusGift::SoundShudder);
    return ids;
}

void DailyBonusPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = DirectChild<engine::Text>(view, "Title");
    tap_to_take_ = DirectChild<engine::Text>(view, "TapToTake");
    days_container_ = view->Find("Days");
    appear_effect_ = view->GetComponent<DailyBonusDayAppearEffect>();
    disappear_effect_ = view->GetComponent<DailyBonusDayDisappearEffect>();
}

float DailyBonusPopup::Pitch() const {
    engine::Node* days = days_container_.Peek();
    auto* grid = days ? days->GetComponent<engine::GridLayout>() : nullptr;
    // The distance between the centres of two neighbours: a cell of 120 with a spacing of 10 gives
    // 130. Without a grid it is 0, and the cards all land in the middle.
    return grid ? grid->CellSize().x + grid->Spacing().x : 0.0f;
}

void DailyBonusPopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("DailyBonusPopup_Title"));
    if (auto* t = tap_to_take_.Peek()) t->SetText(texts.Get("DailyBonusPopup_TapToTake"));
    // Gifts from earlier showings are let go here once their box has been destroyed. One that is
    // still falling or vanishing is kept, since its tweens and clips call back into it.
    std::erase_if(spent_gifts_, [](const auto& gift) { return gift->Transform() == nullptr; });

    // The popup may be shown again with another current day, so the old cards are removed before
    // the row is built anew.
    DestroyDays();
    engine::Node* container = days_container_.Peek();
    if (Settings && container) {
        for (const DailyBonusDaySettings& day : Settings->Days) {
            auto card = std::make_unique<DailyBonusPopupDay>();
            card->Init(day, CurrentDayNumber, container);
            // A plain pointer into Days. It stays valid while the vector grows, because the vector
            // holds pointers to the cards and not the cards themselves.
            if (card->Type == DailyBonusPopupDayType::Today) Today = card.get();
            Days.push_back(std::move(card));
        }
    }
    Popup::Appear();
    AppearDays();
    for (engine::Text* t : {title_.Peek(), tap_to_take_.Peek()})
        if (t) Tween()->AlphaFromTo(t, 0.0f, 1.0f, TextsFadeDuration);
}

// Out of the popup, so that the popup's own pop-in scaling leaves the cards alone, and just
// below it, over the dark screen.
void DailyBonusPopup::DetachCard(engine::Node* card) {
    engine::Node* view = GameObject();
    // A popup that has no parent yet gives the card nowhere to go, so the card stays where it is.
    if (!card || !view || !view->Parent()) return;
    Reparent(card, view->Parent(), view->SiblingIndex());
}

void DailyBonusPopup::AppearDays() {
    // Default values serve when the popup's node carries no effect component of its own.
    const DailyBonusDayAppearEffect fallback;
    const DailyBonusDayAppearEffect& effect = appear_effect_.Peek() ? *appear_effect_.Peek() : fallback;
    const float pitch = Pitch();
    const int n = static_cast<int>(Days.size());
    KivTween* tween = Tween();
    engine::Node* view = GameObject();
    engine::Node* days = days_container_.Peek();
    // Adds the popup's place to that of the row inside it, because the cards are now laid out in
    // the popup's parent: a popup at 20 with its row at -50 gives -30.
    const float rest_y = (view ? view->LocalPosition().y : 0.0f) + (days ? days->LocalPosition().y : 0.0f);
    for (int i = 0; i < n; ++i) {
        DailyBonusPopupDay& day = *Days[i];
        engine::Node* card = day.Transform.Peek();
        if (!card) continue;
        DetachCard(card);
        // The row's height as the popup stands at full size, whatever its pop-in scale is now.
        const glm::vec3 target{CardX(i, n, pitch), rest_y, card->LocalPosition().z};
        const glm::vec3 start = target + effect.PositionOffsetFrom;
        // The cards come one after another: with a DelayBetween of 0.1 the third one starts 0.2
        // after the first, and CardsDelay holds back the whole row.
        const float delay = effect.DelayBetween * static_cast<float>(i) + CardsDelay;
        // The starting pose is set straight away, as the tweens wait for their delay and the card
        // would otherwise stand finished in its place until then.
        card->SetLocalScale({effect.ScaleFrom, effect.ScaleFrom, 1});
        card->SetLocalEuler({effect.RotateFrom, effect.RotateFrom, 0});
        Place(card, start);
        tween->ScaleFromTo3(card, {effect.ScaleFrom, effect.ScaleFrom, 1}, {1, 1, 1}, effect.Duration)
            ->SetDelay(delay)
            ->SetEase(effect.ScaleEase);
        tween->RotateFromTo(card, glm::vec3(effect.RotateFrom, effect.RotateFrom, 0), glm::vec3(0), effect.Duration)
            ->SetDelay(delay)
            ->SetEase(effect.RotateEase);
        // The setter holds a reference and checks it on each step, so a card destroyed in
        // mid-flight is simply skipped. The move goes through Place because the anchored and the
        // local position have to change together.
        engine::Ref<engine::Node> moved = card;
        tween
            ->FromTo({this,
                      [moved](glm::vec3 at) {
                          if (auto* node = moved.Peek()) Place(node, at);
                      }},
                     start, target, effect.Duration)
            ->SetDelay(delay)
            ->SetEase(effect.PositionEase);
        if (auto* group = day.CanvasGroup.Peek()) {
            group->SetAlpha(0);
            tween->AlphaTo(group, 1.0f, effect.Duration)->SetDelay(delay);
        }
        // The gift's clip is faded through its own tint, with the same delay and duration as the
        // card's group, so that the two show up together.
        if (engine::VectorClip* clip = GiftClip(day.Gift.get())) {
            SetTintAlpha(clip, 0);
            tween->AlphaTo(clip, 1.0f, effect.Duration)->SetDelay(delay);
        }
    }
}

void DailyBonusPopup::OnAppearComplete() {
    // With the pop-in over, the cards return to the popup's node and from now on follow it.
    // Reparent keeps each one where it stands on the screen.
    if (engine::Node* view = GameObject())
        for (auto& day : Days)
            if (auto* card = day->Transform.Peek()) Reparent(card, view);
    Popup::OnAppearComplete();
}

void DailyBonusPopup::Disappear() {
    // Read now, because the popup gives the dark screen up further down while the reward popup and
    // the gift both need it.
    BlackScreen* black_screen = GetBlackScreen();
    if (RewardPopup) RewardPopup->SetBlackScreen(black_screen);
    if (Today && Today->Gift && Today->Gift->Transform()) {
        // Taken out of its card, so that destroying the row does not kill the box in flight.
        // Today->Gift is null afterwards, and DisappearDays therefore leaves the clip alone.
        Gift = std::move(Today->Gift);
        // Under the canvas node the box no longer shrinks, turns or fades with the card it came
        // from.
        Gift->SetParent(Game::Interfaces().CanvasNode());
        // Added before the flight starts, so the peak cannot pass unheard.
        Gift->OnPeakListeners.Add(this, &DailyBonusPopup::OnGiftPeak);
        Gift->FlyOpenAndKill(black_screen, false);
    } else {
        // No gift to fly (the row never came up): the reward comes out at once.
        OnGiftPeak();
    }
    // The reward popup carries the dark screen from here; the closing neither fades nor frees it.
    SetBlackScreen(nullptr);
    Popup::Disappear();
    DisappearDays();
    for (engine::Text* t : {title_.Peek(), tap_to_take_.Peek()})
        if (t) Tween()->AlphaTo(t, 0.0f, TextsFadeDuration);
}

void DailyBonusPopup::DisappearDays() {
    const DailyBonusDayDisappearEffect fallback;
    const DailyBonusDayDisappearEffect& effect = disappear_effect_.Peek() ? *disappear_effect_.Peek() : fallback;
    KivTween* tween = Tween();
    for (auto& day : Days) {
        engine::Node* card = day->Transform.Peek();
        if (!card) continue;
        // Taken out of the popup again, so the popup's own closing animation does not add to the
        // scattering of the cards.
        DetachCard(card);
        // Drawn once for each card and shared by its tweens: the scale, the turn and the fade of
        // one card run in step while the cards differ from each other.
        const float delay = effect.CalcDelay();
        const float duration = effect.CalcDuration();
        const float angle = effect.CalcRotation();
        tween->ScaleTo(card, effect.ScaleTo, duration)->SetDelay(delay)->SetEase(effect.ScaleEase);
        tween->RotateTo(card, glm::vec3(0, 0, angle), duration)->SetDelay(delay)->SetEase(effect.RotateEase);
        if (auto* group = day->CanvasGroup.Peek()) tween->AlphaTo(group, 0.0f, duration)->SetDelay(delay);
        if (engine::VectorClip* clip = GiftClip(day->Gift.get())) tween->AlphaTo(clip, 0.0f, duration)->SetDelay(delay);
    }
}

void DailyBonusPopup::DestroyDays() {
    // Today points into Days, so it is cleared together with the cards and not left pointing at a
    // destroyed one.
    for (auto& day : Days) day->Destroy();
    Days.clear();
    Today = nullptr;
}

void DailyBonusPopup::Clear() {
    DestroyDays();
    Popup::Clear();
}

void DailyBonusPopup::OnGiftPeak() {
    // Gift is null when Disappear calls this directly for want of a box; the reward then opens
    // with nothing to put aside.
    if (Gift) {
        Gift->OnPeakListeners.Remove(this, &DailyBonusPopup::OnGiftPeak);
        // The gift is in the middle of raising this very event and still has to fall and vanish,
        // so it is put aside and not destroyed. Appear frees it at a later showing.
        spent_gifts_.push_back(std::move(Gift));
    }
    if (!RewardPopup) return;
    RewardPopup->Open();
    // The flag prevents a second listener and tells the destructor and the next Open whether there
    // is one to remove.
    if (!reward_listening_) {
        reward_listening_ = true;
        RewardPopup->OnAcceptListeners.Add(this, &DailyBonusPopup::OnRewardDailyBonusAccept);
    }
}

void DailyBonusPopup::OnRewardDailyBonusAccept() {
    // The bonus counts as taken only here, when the player accepts the reward, and not when the
    // popup closes or the gift opens.
    Game::DailyBonus().Accept();
    if (RewardPopup && reward_listening_)
        RewardPopup->OnAcceptListeners.Remove(this, &DailyBonusPopup::OnRewardDailyBonusAccept);
    // The listener is removed while the pointer is still known. Then both are cleared, so neither
    // the destructor nor a later Open tries to remove it again.
    reward_listening_ = false;
    RewardPopup = nullptr;
}

namespace {

void ReadAppear(DailyBonusDayAppearEffect& e, engine::TemplateFields& f) {
    // The current value is passed as the fallback, so a field the template leaves out keeps the
    // default from the type. The other readers work in the same way.
    e.Duration = f.Float("Duration", e.Duration);
    e.DelayBetween = f.Float("DelayBetween", e.DelayBetween);
    e.ScaleFrom = f.Float("ScaleFrom", e.ScaleFrom);
    e.ScaleEase = ReadEase(f, "ScaleEase", e.ScaleEase);
    e.RotateFrom = f.Float("RotateFrom", e.RotateFrom);
    e.RotateEase = ReadEase(f, "RotateEase", e.RotateEase);
    e.PositionOffsetFrom = f.Vec3("PositionOffsetFrom", e.PositionOffsetFrom);
    e.PositionEase = ReadEase(f, "PositionEase", e.PositionEase);
}

void ReadDisappear(DailyBonusDayDisappearEffect& e, engine::TemplateFields& f) {
    e.DurationMin = f.Float("DurationMin", e.DurationMin);
    e.DurationMax = f.Float("DurationMax", e.DurationMax);
    e.DelayMin = f.Float("DelayMin", e.DelayMin);
    e.DelayMax = f.Float("DelayMax", e.DelayMax);
    e.ScaleTo = f.Float("ScaleTo", e.ScaleTo);
    e.ScaleEase = ReadEase(f, "ScaleEase", e.ScaleEase);
    e.RotateToMin = f.Float("RotateToMin", e.RotateToMin);
    e.RotateToMax = f.Float("RotateToMax", e.RotateToMax);
    e.RotateEase = ReadEase(f, "RotateEase", e.RotateEase);
}

void ReadGrid(engine::GridLayout& g, engine::TemplateFields& f) {
    // The current sizes are the fallback here too. Pitch reads both values, so a change in the
    // template moves the cards of the flying row as well.
    g.SetCellSize(f.Vec2("CellSize", g.CellSize()));
    g.SetSpacing(f.Vec2("Spacing", g.Spacing()));
}

} // namespace

void RegisterDailyBonusKinds() {
    using engine::ComponentKinds;
    // Each kind is added only if it is not there yet, so calling this again, or after another
    // place has registered GridLayout, adds no second entry.
    if (!ComponentKinds::Has("DailyBonusDayAppearEffect"))
        ComponentKinds::Add<DailyBonusDayAppearEffect>("DailyBonusDayAppearEffect", &ReadAppear);
    if (!ComponentKinds::Has("DailyBonusDayDisappearEffect"))
        ComponentKinds::Add<DailyBonusDayDisappearEffect>("DailyBonusDayDisappearEffect", &ReadDisappear);
    if (!ComponentKinds::Has("GridLayout")) ComponentKinds::Add<engine::GridLayout>("GridLayout", &ReadGrid);
}

} // namespace peaks
