/*
 * Runs the sidebar icons of timed events: it loads their view, shows the time left and the
 * player's standing, and reports when the time is up. Loading takes two steps, first the icon's
 * prefab and extra resources, then the base class's own load. CreateComponents finds the labels
 * and subscribes to the managers, UpdateTimer reads the event anew at each call, and Disappear and
 * the destructors take the subscriptions back. The icons share the Adventure reference and cast it
 * to their own event type, so they must cope with a null result. The season pass icon replaces the
 * common timer with a cycle of season and pause, and adds an animated mission preview.
 */
#include "ui/panels/hud/event_icons.h"

#include <algorithm>
#include <stdexcept>

#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/adventure.h"
#include "events/adventure_settings.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/effects/code_effects.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
// Serves both as the resource id to load and as the table name for ReadTexts, so the two uses must
// stay the same.
constexpr const char* kLeaderboardTexts = "golden_cards_leaderboard_popup_texts";

engine::Text* TextAt(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<engine::Text>() : nullptr;
}
} // namespace

// ---- adventure icon ----

AdventureIcon::~AdventureIcon() {
    // The loader's callback is bound to this icon, so a load still under way must not outlive it.
    if (template_loader_) template_loader_->Kill();
    // The sidebar may outlive the managers at exit; their events then hold nothing of ours.
    if (Game::Built()) Game::Currencies().OnChangeListeners.Remove(this, &AdventureIcon::OnCurrenciesChange);
}

// A second call kills the load under way and replaces its callback, so only the latest on_complete
// is kept. It waits in on_loaded_ until the template is there and the base class can take it over.
void AdventureIcon::Load(Action on_complete) {
    if (template_loader_) template_loader_->Kill();
    on_loaded_ = std::move(on_complete);
    template_loader_ = ResLoader::Create();
    template_loader_->Add(Prefab);
    template_loader_->Add(GetIdsToLoad());
    template_loader_->Load({this, &AdventureIcon::OnTemplateLoaded}, nullptr);
}

void AdventureIcon::OnTemplateLoaded() {
    if (template_loader_) template_loader_->Kill();
    template_loader_ = nullptr;
    SidebarIconWithTimer::Load(std::move(on_loaded_));
    // Moving from a callable does not promise to leave it empty, so the field is cleared by hand.
    on_loaded_ = nullptr;
}

void AdventureIcon::CreateComponents() {
    SidebarIconWithTimer::CreateComponents();
    Game::Currencies().OnChangeListeners.Add(this, &AdventureIcon::OnCurrenciesChange);
}

// The destructor removes the same listener again, for icons that are destroyed without
// disappearing. Remove is therefore also called for a listener that is already gone.
void AdventureIcon::Disappear() {
    Game::Currencies().OnChangeListeners.Remove(this, &AdventureIcon::OnCurrenciesChange);
    SidebarIconWithTimer::Disappear();
}

void AdventureIcon::UpdateTimer() {
    peaks::Adventure* adventure = Adventure.Peek();
    Duration = adventure ? adventure->GetRemainingTime() : 0;
    // A missing adventure gives a Duration of 0, so the first test fails before the pointer is
    // used. An adventure with 90 seconds left that is no longer active counts as ended too.
    if (Duration > 0 && adventure->IsActive()) {
        if (engine::Text* label = Timer()) label->SetText(ServerTime::SecsToText(Duration));
        return;
    }
    StopTimer();
    // Taken out first, so that the end is reported once.
    Action done = std::move(OnTimerCompleteCallback);
    OnTimerCompleteCallback = nullptr;
    // The last step, called through a local: nothing in this method touches the icon after the
    // callback has run.
    if (done) done();
}

glm::vec3 AdventureIcon::GetWorldPosition() const {
    engine::Node* node = GameObject();
    return node ? node->WorldPosition() : glm::vec3(0.0f);
}

void AdventureIcon::PlayPulse() {
    engine::Node* node = GameObject();
    if (!node) return;
    // The assignment destroys the previous pulse, so it is gone before the new one starts to play
    // on the same node.
    pulse_ = std::make_unique<PulseEffect>(node);
    pulse_->Play();
}

// ---- chests ----

ChestsIcon::ChestsIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete)
    : AdventureIcon(std::move(id), duration, std::move(on_appear), std::move(on_timer_complete)) {
    // Load passes Prefab to the loader, so it has to be set before that. Each icon class here does
    // it in its constructor.
    Prefab = PrefabName;
}

// ---- tournament ----

TournamentGoldCardsIcon::TournamentGoldCardsIcon(std::string id, int64_t duration, Action on_appear,
                                                 Action on_timer_complete)
    : AdventureIcon(std::move(id), duration, std::move(on_appear), std::move(on_timer_complete)) {
    Prefab = PrefabName;
}

TournamentGoldCardsIcon::~TournamentGoldCardsIcon() {
    // Goes through subscribed_, the tournament really listened to; Tournament() may by now give
    // another one or none.
    if (auto* tournament = subscribed_.Peek())
        tournament->OnScoreUpdateListeners.Remove(this, &TournamentGoldCardsIcon::UpdatePlace);
}

TournamentGoldCardsAdventure* TournamentGoldCardsIcon::Tournament() const {
    // Null both when there is no adventure and when it is of another type. The callers test for
    // it.
    return dynamic_cast<TournamentGoldCardsAdventure*>(Adventure.Peek());
}

void TournamentGoldCardsIcon::CreateComponents() {
    AdventureIcon::CreateComponents();
    // Holds the icon in the sidebar after the tournament ends, until a tap lets CheckCanBeRemoved
    // release it.
    CanBeRemoved = false;
    // Must be found before UpdateComponents, which ends in UpdatePlace and writes to this label.
    rating_ = TextAt(GameObject(), "Rating");
    UpdateComponents();
}

void TournamentGoldCardsIcon::UpdateComponents() {
    if (engine::Node* bg = TimerBg()) {
        if (auto* image = bg->GetComponent<engine::Image>()) {
            engine::Color color = image->GetColor();
            // Only the alpha is cleared: the timer's background turns invisible, but its node and
            // what hangs on it stay active.
            color.a = 0;
            image->SetColor(color);
        }
    }
    TournamentGoldCardsAdventure* tournament = Tournament();
    // Can be called repeatedly: the same tournament is not subscribed to twice, and a new one
    // first releases the old.
    if (tournament && subscribed_.Peek() != tournament) {
        if (auto* old = subscribed_.Peek())
            old->OnScoreUpdateListeners.Remove(this, &TournamentGoldCardsIcon::UpdatePlace);
        tournament->OnScoreUpdateListeners.Add(this, &TournamentGoldCardsIcon::UpdatePlace);
        subscribed_ = tournament;
    }
    UpdatePlace();
}

// The place is shown only if it is not 0, the network is reachable and the player holds at least
// one gold card. Place 7 with 3 cards online gives "7"; with no cards, or offline, the label is
// emptied.
void TournamentGoldCardsIcon::UpdatePlace() {
    engine::Text* rating = rating_.Peek();
    if (!rating) return;
    TournamentGoldCardsAdventure* tournament = Tournament();
    const int32_t place = tournament ? tournament->Place() : 0;
    const bool shown = place != 0 && engine::Services::Network().InternetReachable() &&
                       Game::Currencies().GetCount(CurrencyType::GoldCards) > 0;
    rating->SetText(shown ? std::to_string(place) : std::string());
}

void TournamentGoldCardsIcon::UpdateTimer() {
    TournamentGoldCardsAdventure* tournament = Tournament();
    // The results text replaces the time here. The base call below leaves the label alone for an
    // inactive tournament, so the text stays.
    if (!tournament || !tournament->IsActive()) PrepareTimerText();
    AdventureIcon::UpdateTimer();
}

void TournamentGoldCardsIcon::PrepareTimerText() {
    // Read once and kept, as this runs at each timer update after the end.
    if (ResultsString.empty()) {
        // The results text is in the table that comes in with the icon's template, after its view
        // was made; it joins the texts when first needed.
        ui_res::ReadTexts(kLeaderboardTexts, PrefabName);
        ResultsString = Game::Texts().Get(ResultsTextId);
    }
    if (engine::Text* label = Timer()) label->SetText(ResultsString);
}

void TournamentGoldCardsIcon::Disappear() {
    if (auto* tournament = subscribed_.Peek())
        tournament->OnScoreUpdateListeners.Remove(this, &TournamentGoldCardsIcon::UpdatePlace);
    // Cleared so that the destructor does not remove the listener a second time, and so that
    // UpdateComponents would subscribe afresh.
    subscribed_ = nullptr;
    if (TournamentGoldCardsAdventure* tournament = Tournament()) tournament->IsIconVisible = false;
    AdventureIcon::Disappear();
}

// Releases the icon only when the tournament is over and its IsIconVisible is down. While it runs,
// or when there is none, the icon stays held; once released it stays so until CreateComponents
// runs again.
void TournamentGoldCardsIcon::CheckCanBeRemoved() {
    if (CanBeRemoved) return;
    TournamentGoldCardsAdventure* tournament = Tournament();
    if (tournament && !tournament->IsActive() && !tournament->IsIconVisible) CanBeRemoved = true;
}

void TournamentGoldCardsIcon::OnClick() {
    // Checked before the base class handles the tap, so that the handling already sees the new
    // CanBeRemoved.
    CheckCanBeRemoved();
    AdventureIcon::OnClick();
}

// Answers no while the icon is held and puts the results text in place of the time, so a finished
// tournament stays on the sidebar for the player to open.
bool TournamentGoldCardsIcon::PrepareToRemove() {
    if (CanBeRemoved) return true;
    PrepareTimerText();
    return false;
}

std::vector<std::string> TournamentGoldCardsIcon::GetIdsToLoad() const {
    // The second id brings in the table that PrepareTimerText reads.
    return {SidebarIcon::PrefabName, kLeaderboardTexts};
}

// ---- fortune wheel ----

FortuneWheelIcon::FortuneWheelIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete)
    : AdventureIcon(std::move(id), duration, std::move(on_appear), std::move(on_timer_complete)) {
    Prefab = PrefabName;
}

void FortuneWheelIcon::CreateComponents() {
    AdventureIcon::CreateComponents();
    tickets_ = TextAt(GameObject(), "TimerBg/Tickets");
    UpdateView();
}

void FortuneWheelIcon::UpdateView() {
    if (engine::Text* tickets = tickets_.Peek())
        tickets->SetText(std::to_string(Game::Currencies().GetCount(CurrencyType::FortuneTickets)));
    UpdateAttentionIcon();
}

std::vector<std::string> FortuneWheelIcon::GetIdsToLoad() const {
    return {SidebarIcon::PrefabName, kLeaderboardTexts};
}

// ---- levels road ----

LevelsRoadIcon::LevelsRoadIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete)
    : AdventureIcon(std::move(id), duration, std::move(on_appear), std::move(on_timer_complete)) {
    Prefab = PrefabName;
}

LevelsRoadIcon::~LevelsRoadIcon() {
    Unsubscribe();
}

LevelsRoadAdventure* LevelsRoadIcon::LevelsRoad() const {
    return dynamic_cast<LevelsRoadAdventure*>(Adventure.Peek());
}

void LevelsRoadIcon::CreateComponents() {
    AdventureIcon::CreateComponents();
    levels_text_ = TextAt(GameObject(), "TimerBg/Levels");
    if (LevelsRoadAdventure* road = LevelsRoad()) {
        // Dropped before adding, so building the components again leaves one subscription and not
        // two.
        Unsubscribe();
        road->LevelsManager->OnChangeListeners.Add(this, &LevelsRoadIcon::UpdateLevels);
        subscribed_ = road->LevelsManager.get();
    }
    UpdateLevels();
}

void LevelsRoadIcon::UpdateLevels() {
    LevelsRoadAdventure* road = LevelsRoad();
    // Shows the level the player is on, not the number done: with 4 completed the label reads "5",
    // and with none "1".
    if (engine::Text* text = levels_text_.Peek(); text && road)
        text->SetText(std::to_string(road->NumLevelsCompleted() + 1));
}

// Clears the reference after removing, so CreateComponents, Disappear and the destructor can all
// call it in any order.
void LevelsRoadIcon::Unsubscribe() {
    if (auto* levels = subscribed_.Peek()) levels->OnChangeListeners.Remove(this, &LevelsRoadIcon::UpdateLevels);
    subscribed_ = nullptr;
}

void LevelsRoadIcon::Disappear() {
    Unsubscribe();
    AdventureIcon::Disappear();
}

// ---- season pass ----

BattlepassIcon::BattlepassIcon(std::string id, int64_t duration, Action on_appear, Action on_timer_complete)
    : AdventureIcon(std::move(id), duration, std::move(on_appear), std::move(on_timer_complete)) {
    // Starts as if a preview had been shown, which keeps UpdateTimer from trying one until
    // UpdateAttentionIcon clears the flag.
    IsIconShown = true;
    Prefab = PrefabName;
}

BattlepassIcon::~BattlepassIcon() {
    Unsubscribe();
    // The tween's callbacks are bound to this icon and would otherwise run on a destroyed object.
    if (preview_tween_) preview_tween_->Kill();
}

BattlepassAdventure* BattlepassIcon::Battlepass() const {
    return dynamic_cast<BattlepassAdventure*>(Adventure.Peek());
}

void BattlepassIcon::CreateComponents() {
    AdventureIcon::CreateComponents();
    BattlepassAdventure* pass = Battlepass();
    IsBattlepassFinished = pass && pass->Finished();
    engine::Node* root = GameObject();
    auto find = [root](const char* path) { return root ? root->Find(path) : nullptr; };
    daily_task_ = find(BattlepassDailyTaskName);
    progress_bar_ = find(ProgressBarStatusName);
    icon_background_ = find(IconBackgroundName);
    task_icon_ = find(IconName);
    active_icon_ = find(ActiveIconName);
    inactive_icon_ = find(InactiveIconName);
    active_timer_ = TextAt(root, ActiveTimerName);
    inactive_timer_ = TextAt(root, InactiveTimerName);
    // The preview stays active but has no size until ShowMission lets it grow. Only x and y are
    // zero; z stays 1.
    if (engine::Node* task = daily_task_.Peek()) task->SetLocalScale(glm::vec3(0, 0, 1));
    AttentionStatusFunc = {&Game::Battlepass(), &BattlepassManager::HaveSmthToShow};
    UpdateAttentionIcon();
}

void BattlepassIcon::Appear(const glm::vec2& position) {
    AdventureIcon::Appear(position);
    UpdateActivity();
}

// Exactly one of the two faces is on: the active one during a season, the other in the pause
// before the next.
void BattlepassIcon::UpdateActivity() {
    if (engine::Node* on = active_icon_.Peek()) on->SetActive(!IsBattlepassFinished);
    if (engine::Node* off = inactive_icon_.Peek()) off->SetActive(IsBattlepassFinished);
}

void BattlepassIcon::OnAppearComplete() {
    AdventureIcon::OnAppearComplete();
    // Appearing can complete more than once, and the flag keeps it to one subscription.
    if (!subscribed_) {
        Game::Battlepass().OnChangeListeners.Add(this, &BattlepassIcon::UpdateAttentionIcon);
        subscribed_ = true;
    }
}

void BattlepassIcon::Unsubscribe() {
    // Without a built Game there is no manager left to unsubscribe from.
    if (!subscribed_ || !Game::Built()) return;
    Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassIcon::UpdateAttentionIcon);
    subscribed_ = false;
}

void BattlepassIcon::Disappear() {
    // The view goes now: the next change of the pass must not redraw a destroyed mark.
    Unsubscribe();
    AdventureIcon::Disappear();
}

void BattlepassIcon::UpdateAttentionIcon() {
    AdventureIcon::UpdateAttentionIcon();
    // A change of the pass re-arms the preview: the next UpdateTimer that finds the season running
    // and the icon on screen calls ShowMission once.
    IsIconShown = false;
}

std::vector<std::string> BattlepassIcon::GetIdsToLoad() const {
    return Game::Battlepass().GetIconsNames();
}

// Leaves the callback in place, unlike AdventureIcon::UpdateTimer, because it is needed at the end
// of the season and again at the end of the pause.
void BattlepassIcon::CallTimerComplete() {
    if (OnTimerCompleteCallback) OnTimerCompleteCallback();
}

// Stands in for the common timer and does not call it. During a season it counts to the season's
// end, afterwards to the next start: with 0 seconds left and 7200 to the start, the labels show
// 7200 as text, while Duration stays 0. Both labels get the text, and UpdateActivity decides which
// face is seen.
void BattlepassIcon::UpdateTimer() {
    BattlepassAdventure* pass = Battlepass();
    if (!pass) return;
    int64_t secs = pass->GetRemainingTime();
    Duration = secs;
    if (secs <= 0 || !pass->IsActive()) {
        if (!IsBattlepassFinished) OnBattlepassComplete();
        secs = pass->GetRemainingTimeToStart();
        if (secs <= 0) OnCooldownComplete();
    } else if (!IsIconShown && GameObject() && GameObject()->ActiveInHierarchy() &&
               Game::Battlepass().CanShowMissions()) {
        // Set before the call, so the mission is looked at once per change of the pass and not at
        // each tick.
        IsIconShown = true;
        ShowMission();
    }
    const std::string text = ServerTime::SecsToTextDays(secs);
    if (engine::Text* label = active_timer_.Peek()) label->SetText(text);
    if (engine::Text* label = inactive_timer_.Peek()) label->SetText(text);
}

// Between previews the mission preview is shrunk to nothing, and it grows back right of the icon
// whenever a mission moves on: while the season runs with missions to show, that place is the
// icon's too. It is measured at its full size, whatever its scale now.
std::optional<engine::ScreenRect> BattlepassIcon::OverlayArea() const {
    engine::Node* task = daily_task_.Peek();
    const BattlepassAdventure* pass = Battlepass();
    if (!task || !task->ActiveInHierarchy() || IsBattlepassFinished || !pass || !pass->IsActive() ||
        !Game::Battlepass().CanShowMissions())
        return std::nullopt;
    const glm::vec3 scale = task->LocalScale();
    // Full size only for the measuring; the old scale is put back before returning, so a preview
    // in mid-growth goes on from where it was.
    task->SetLocalScale(glm::vec3(1));
    std::optional<engine::ScreenRect> area = engine::ScreenRectOf(*task);
    task->SetLocalScale(scale);
    return area;
}

void BattlepassIcon::OnBattlepassComplete() {
    // Set first: UpdateActivity reads it to switch faces, and it keeps the next tick from
    // reporting the same end again. CanBeFinished is also raised before the callback, which can
    // then rely on it.
    IsBattlepassFinished = true;
    if (BattlepassAdventure* pass = Battlepass()) pass->CanBeFinished = true;
    UpdateActivity();
    CallTimerComplete();
}

void BattlepassIcon::OnCooldownComplete() {
    IsBattlepassFinished = false;
    UpdateActivity();
    CallTimerComplete();
}

// Compares the mission with the copy kept from the last call and plays the preview only if it has
// moved on. The first call merely stores the copy. Going from 2 to 3 on the same mission plays it;
// an unchanged value or one of 0 does not, though the copy is renewed all the same.
void BattlepassIcon::ShowMission() {
    BattlepassManager& manager = Game::Battlepass();
    DailyMission* source = manager.TrackedMission ? manager.TrackedMission : manager.GetExecutableMission();
    if (!source) {
        // Forgets the old copy, so the next mission found is again only stored and not previewed.
        Mission = nullptr;
        return;
    }
    // A copy, because the manager's mission changes in place: a kept pointer would be compared
    // with itself and never show progress.
    auto mission = std::make_shared<DailyMission>(*source);
    std::shared_ptr<DailyMission> previous = std::move(Mission);
    Mission = mission;
    if (!previous) return;
    if (previous->GetFullType() == mission->GetFullType() && previous->CurrentValue == mission->CurrentValue) return;
    if (mission->CurrentValue <= 0) return;
    engine::Node* task = daily_task_.Peek();
    if (!task) return;
    preview_tween_ = KivTween::Reset(preview_tween_, nullptr);
    if (engine::Node* icon = task_icon_.Peek()) {
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(ui_res::FindSprite(manager.GetIconByCondition(*mission)));
            // Follows SetSprite, since the native size is that of the sprite now set.
            image->SetNativeSize();
        }
    }
    if (engine::Node* bg = icon_background_.Peek()) {
        if (auto* image = bg->GetComponent<engine::Image>())
            image->SetSprite(ui_res::FindSprite(manager.GetIconBGByCondition(*mission)));
    }
    engine::Image* bar = progress_bar_.Peek() ? progress_bar_.Peek()->GetComponent<engine::Image>() : nullptr;
    float from = bar ? bar->FillAmount() : 0.0f;
    const float to = mission->GetPercentageOfCompletance();
    // The bar fills on from where it stands, unless the new value is lower, as after a switch of
    // missions. From 0.4 to 0.6 it just grows; from 0.8 to 0.25 it is emptied first and filled
    // from 0.
    if (to < from) {
        from = 0;
        if (bar) bar->SetFillAmount(0);
    }
    // Kept in members because OnPreviewShown needs them later, when the growing is done and these
    // locals are gone.
    preview_from_ = from;
    preview_to_ = to;
    const float d = PreviewStep;
    if (auto* group = task->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        preview_tween_->AlphaTo(group, 1, d)->SetDelay(d)->SetEase(EaseType::SineInOut);
    }
    task->SetLocalScale(glm::vec3(0, 0, 1));
    // The completion callback hangs on the scaling and not on the fade, as the fade is skipped
    // when the node has no CanvasGroup.
    preview_tween_->ScaleTo(task, 1.0f, d)
        ->SetDelay(d)
        ->SetEase(EaseType::SineInOut)
        ->SetOnComplete({this, &BattlepassIcon::OnPreviewShown});
}

// Second stage: once the preview has grown, the bar runs from the old fill to the new, and
// OnPreviewFilled follows.
void BattlepassIcon::OnPreviewShown() {
    if (!preview_tween_) return;
    preview_tween_->FromTo({this, &BattlepassIcon::SetPreviewFill}, preview_from_, preview_to_, PreviewStep)
        ->SetEase(EaseType::SineInOut)
        ->SetOnComplete({this, &BattlepassIcon::OnPreviewFilled});
}

void BattlepassIcon::SetPreviewFill(float value) {
    engine::Node* bar = progress_bar_.Peek();
    if (auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(value);
}

void BattlepassIcon::OnPreviewFilled() {
    engine::Node* task = daily_task_.Peek();
    if (!task || !preview_tween_) return;
    const float d = PreviewStep;
    // Last stage: the filled preview stands for three steps, then fades and shrinks together over
    // one. If PreviewStep were 0.5, that is a delay of 1.5 and 0.5 for the shrinking. It ends at
    // scale 0, as CreateComponents left it.
    if (auto* group = task->GetComponent<engine::CanvasGroup>())
        preview_tween_->AlphaTo(group, 0, d)->SetDelay(3 * d)->SetEase(EaseType::SineInOut);
    preview_tween_->ScaleTo(task, 0.0f, d)->SetDelay(3 * d)->SetEase(EaseType::SineInOut);
}

// ---- factory ----

AdventureIcon* AdventureIconsFactory::Create(const std::string& adventure_id, const std::string& id, int64_t duration,
                                             SidebarIcon::Action on_appear, SidebarIcon::Action on_timer_complete) {
    // The caller owns the new icon. The callbacks are moved inside the branch that matches, so
    // they are still whole when a later comparison is reached.
    if (adventure_id == AdventureIds::Chests)
        return new ChestsIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
    if (adventure_id == AdventureIds::TournamentGoldCards)
        return new TournamentGoldCardsIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
    if (adventure_id == AdventureIds::FortuneWheel)
        return new FortuneWheelIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
    if (adventure_id == AdventureIds::LevelsRoad)
        return new LevelsRoadIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
    if (adventure_id == AdventureIds::Battlepass)
        return new BattlepassIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
    // An unknown id throws, so the caller never gets null; a new kind of event needs its own
    // branch above.
    throw std::invalid_argument("Unknown adventure type " + adventure_id);
}

} // namespace peaks
