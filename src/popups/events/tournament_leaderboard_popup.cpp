/*
 * Shows a tournament's standings in a recycling list and, when time runs out, lets the player take
 * the reward and finish the tournament. The popup copies scores and place from the tournament into
 * its Scoreboard, which serves as the list's data source and fills rows on request. Appear must
 * refresh that data before Scoreboard->Show, which reloads the list and jumps near the player's
 * row. Server time changes drive UpdateTimer, which swaps the timer and its buttons for the reward
 * button. The close callback leaves the popup by one of three routes: Hide, the tournament's
 * Finish, or the information page that reopens the leaderboard.
 */
#include "popups/events/tournament_leaderboard_popup.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/access/access.h"
#include "core/access/access_event_kinds.h"
#include "core/game.h"
#include "core/player/profiles_manager.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/distributor.h"
#include "popups/events/tournament_start_popups.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/system_popups_common.h"
#include "scripted/tooltip_manager.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/vertical_list.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {
constexpr const char* kRewardTooltip = "RewardTooltip";

// Accepts a null node, so callers can pass the result of a lookup or a Peek unchecked.
void SetShown(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}
// Switches the component's whole node rather than the component, and does nothing when the
// reference is empty.
template <class T>
void SetShown(const engine::Ref<T>& component, bool on) {
    if (T* c = component.Peek()) SetShown(c->GetNode(), on);
}
} // namespace

// ---- row ----

GoldCardLeaderboardItem::GoldCardLeaderboardItem() = default;
GoldCardLeaderboardItem::~GoldCardLeaderboardItem() = default;

// Looks the parts up by their paths below the row's root. The setters test each reference before
// use, so a template may lack some of them. The gift listener is added here and not in SetRewards,
// because a recycled row is filled many times and would gather a listener with each filling.
void GoldCardLeaderboardItem::Bind() {
    engine::Node* root = GetNode();
    place_text_ = ComponentAt<engine::Text>(root, "TextPlayerNumber");
    name_ = ComponentAt<engine::Text>(root, "TextNamePlayer");
    avatar_ = ComponentAt<engine::Image>(root, "Avatar");
    score_ = ComponentAt<engine::Text>(root, "TextScore");
    gift_ = ComponentAt<engine::Image>(root, "Gift");
    single_reward_ = ComponentAt<engine::Image>(root, "Reward");
    single_reward_text_ = ComponentAt<engine::Text>(root, "Reward/Count");
    medal_ = ComponentAt<engine::Image>(root, "Medal");
    head_ = ComponentAt<engine::Image>(root, "Head");
    if (auto* gift = ComponentAt<InteractiveObject>(root, "Gift"))
        gift->OnClickListeners.Add(this, &GoldCardLeaderboardItem::GiftTooltipShow);
}

// Makes a temporary bot row, reads the size of its Bg and keeps the result in a static, so later
// calls cost nothing. While the size is still zero, because the template or its Bg was not found,
// each call tries again.
glm::vec2 GoldCardLeaderboardItem::Size() {
    static glm::vec2 size{0, 0};
    if (size.x == 0 && size.y == 0) {
        std::unique_ptr<engine::Node> row = Res::Prefabs().Instantiate(BotTemplate);
        engine::Node* bg = row ? row->Find("Bg") : nullptr;
        if (auto* rect = bg ? bg->GetComponent<engine::RectTransform>() : nullptr) size = rect->SizeDelta();
    }
    return size;
}

void GoldCardLeaderboardItem::GiftTooltipShow() {
    // A single reward already shows its icon and count in the row, so the tooltip serves rewards
    // hidden behind a container icon.
    if (IsSingleReward || !Reward) return;
    engine::Image* gift = gift_.Peek();
    if (!gift) return;
    Game::Tooltip().Show(*Reward, gift->GetNode(), glm::vec2(0, 1));
}

// Places count from 1. Place 2 takes MedalSprites[1], the silver one, and hides the head; place 4
// is past the three medals, so the medal is hidden and the head shown instead.
void GoldCardLeaderboardItem::SetScore(const GoldCardsLeaderboardResult& row, int32_t place) {
    if (auto* name = name_.Peek()) name->SetText(row.Profile.Name);
    if (auto* avatar = avatar_.Peek()) avatar->SetSprite(ui_res::FindSprite(row.Profile.Avatar));
    if (auto* score = score_.Peek()) score->SetText(std::to_string(row.Score));
    if (auto* text = place_text_.Peek()) text->SetText(std::to_string(place));
    const bool medalled = place >= 1 && place <= static_cast<int32_t>(MedalSprites.size());
    if (auto* medal = medal_.Peek()) {
        medal->SetSprite(medalled ? ui_res::FindSprite(MedalSprites[static_cast<size_t>(place - 1)]) : nullptr);
    }
    SetShown(medal_, medalled);
    SetShown(head_, !medalled);
}

// Finds the reward for a place by testing the access condition of each settings row. Every row is
// checked without stopping at the first match, so if two rows cover the same place the later one
// decides what is shown.
void GoldCardLeaderboardItem::SetRewards(const RewardSettings& rewards, int32_t place) {
    // A recycled row may still show the reward of its former place, so both parts are hidden
    // before the search; a place without a reward leaves them hidden.
    SetShown(gift_, false);
    SetShown(single_reward_, false);
    for (const RewardSettingsItem& row : rewards.Rewards) {
        std::unique_ptr<peaks::Access> condition = peaks::Access::TryCreate(&row.Access);
        // Conditions of another kind give null here and are skipped, since they say nothing about
        // a place.
        auto* places = dynamic_cast<AccessAdventurePlaceTaken*>(condition.get());
        if (!places || !places->IsEnabled(place)) continue;
        SetShown(gift_, true);
        Reward = peaks::Reward::TryCreate(row.Reward);
        // The lack of a container icon is what marks a reward as single: its first item is then
        // drawn directly, with its own icon and count. Otherwise the container icon stands for the
        // whole reward and the tooltip shows the contents.
        IsSingleReward = row.ContainerIcon.empty();
        if (IsSingleReward) {
            // A reward that could not be created or holds no items gives null, which clears the
            // icon and the count below.
            const RewardItem* item = Reward && Reward->ItemsCount() > 0 ? Reward->GetItems().front().get() : nullptr;
            if (auto* image = single_reward_.Peek()) {
                image->SetSprite(item ? ui_res::FindSprite(item->GetIconTexture()) : nullptr);
                image->SetPreserveAspect(true);
            }
            if (auto* count = single_reward_text_.Peek()) count->SetText(item ? item->GetIconText() : std::string());
        } else if (auto* gift = gift_.Peek()) {
            gift->SetSprite(ui_res::FindSprite(row.ContainerIcon));
        }
        SetShown(single_reward_, IsSingleReward);
        SetShown(gift_, !IsSingleReward);
    }
}

// ---- scroll area ----

GoldCardsLeaderboardPopupScrollArea::GoldCardsLeaderboardPopupScrollArea() = default;
// Needs the full type of the score rows, which the header only declares.
GoldCardsLeaderboardPopupScrollArea::~GoldCardsLeaderboardPopupScrollArea() = default;

int GoldCardsLeaderboardPopupScrollArea::NumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(Scores.size());
}

// All rows get the height of the bot template, the player's row included, so the two templates
// must be equally high.
float GoldCardsLeaderboardPopupScrollArea::CellSize(engine::RecyclingList&, int) {
    return GoldCardLeaderboardItem::Size().y;
}

// Fills the row for a data index. Indexes start at 0 and places at 1, so index 0 is shown as place
// 1; Scores must therefore already be sorted by place.
engine::CellView* GoldCardsLeaderboardPopupScrollArea::CellAt(engine::RecyclingList& list, int data_index, int) {
    const GoldCardsLeaderboardResult& row = Scores[static_cast<size_t>(data_index)];
    const char* key = row.IsPlayer ? GoldCardLeaderboardItem::PlayerTemplate : GoldCardLeaderboardItem::BotTemplate;
    // The template name doubles as the cell key, which keeps the player's row apart from the
    // others. The cast relies on the factory below adding a GoldCardLeaderboardItem to every node
    // it makes.
    auto* cell = static_cast<GoldCardLeaderboardItem*>(list.GetCellView(key, [key] {
        std::unique_ptr<engine::Node> node = Res::Prefabs().Instantiate(key);
        // A missing template gives an empty node in its place, so the list still receives a valid
        // cell, though one with nothing to show.
        if (!node) node = std::make_unique<engine::Node>(key);
        ui_res::ReplaceImages(node.get());
        node->AddComponent<GoldCardLeaderboardItem>()->Bind();
        return node;
    }));
    if (Rewards) cell->SetRewards(*Rewards, data_index + 1);
    cell->SetScore(row, data_index + 1);
    return cell;
}

// Takes over the scores but merely borrows the rewards, which belong to the tournament; Appear
// points Rewards at the current tournament again before the list is shown.
void GoldCardsLeaderboardPopupScrollArea::Init(engine::RecyclingList* list,
                                               std::vector<GoldCardsLeaderboardResult> scores, int32_t place,
                                               const RewardSettings* rewards) {
    list_ = list;
    if (list) list->SetDataSource(this, this);
    PlayerPlace = place;
    Scores = std::move(scores);
    Rewards = rewards;
}

// Replaces the data without touching the list, so the rows on screen change at the next Refresh.
void GoldCardsLeaderboardPopupScrollArea::Update(std::vector<GoldCardsLeaderboardResult> scores, int32_t place) {
    Scores = std::move(scores);
    PlayerPlace = place;
}

void GoldCardsLeaderboardPopupScrollArea::Show() {
    // Moves the target three places up, so that the player's row has its nearest rivals above it.
    // Place 10 becomes 7 and the list jumps to index 6; place 2 becomes 1 and the list starts at
    // index 0. PlayerPlace holds the shifted value from here on, and Update must set the real
    // place before the next Show.
    PlayerPlace = std::max(1, PlayerPlace - 3);
    Refresh();
    engine::RecyclingList* list = list_.Peek();
    if (!list || Scores.empty()) return;
    // Keeps the index inside the list when the place lies beyond the number of scores.
    const int row = std::min(PlayerPlace - 1, static_cast<int>(Scores.size()) - 1);
    list->JumpToDataIndex(row, 0, 0, false, 0, nullptr, {this, &GoldCardsLeaderboardPopupScrollArea::OnJumped});
}

// The jump changes which rows are in view, so the list is filled again at its new position.
void GoldCardsLeaderboardPopupScrollArea::OnJumped() {
    Refresh();
}

void GoldCardsLeaderboardPopupScrollArea::Refresh() {
    engine::RecyclingList* list = list_.Peek();
    if (!list) return;
    list->ReloadData();
    list->RefreshActiveCellViews();
    // Fires the scroll listeners by hand, so that they react to the reloaded rows without waiting
    // for the player to scroll.
    if (engine::ScrollView* scroller = list->Scroller()) scroller->OnValueChanged().Invoke(glm::vec2(0, 0));
}

// ---- popup ----

TournamentGoldCardsLeaderboardPopup::TournamentGoldCardsLeaderboardPopup()
    : Scoreboard(std::make_unique<GoldCardsLeaderboardPopupScrollArea>()) {}
TournamentGoldCardsLeaderboardPopup::~TournamentGoldCardsLeaderboardPopup() {
    // The pool may outlive the managers at exit.
    if (Game::Built())
        Game::ServerTime().OnChangeListeners.Remove(this, &TournamentGoldCardsLeaderboardPopup::UpdateTimer);
}

TournamentGoldCardsLeaderboardPopup* TournamentGoldCardsLeaderboardPopup::Open(
    TournamentGoldCardsAdventure& tournament) {
    return Open(tournament, nullptr);
}

// The tournament and the callback are set before LoadAndShow, because CreateGameObject and Appear
// read the tournament. It is held by reference and may be gone later, so each use goes through
// Peek.
TournamentGoldCardsLeaderboardPopup* TournamentGoldCardsLeaderboardPopup::Open(TournamentGoldCardsAdventure& tournament,
                                                                               Done on_close) {
    auto* popup = CreateToOpen<TournamentGoldCardsLeaderboardPopup>(PopupName);
    popup->Tournament = &tournament;
    popup->OnCloseCallback = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// Adds the avatars and medals because rows look those sprites up by name while being filled, and
// the tooltip because a tap on a gift opens it.
std::vector<std::string> TournamentGoldCardsLeaderboardPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (const std::string& avatar : ProfilesManager::GetAvatarsIds()) ids.push_back(avatar);
    for (const char* medal : GoldCardLeaderboardItem::MedalSprites) ids.emplace_back(medal);
    ids.emplace_back(kRewardTooltip);
    return ids;
}

// Checks the connection first; without one the base loading is not started and the popup gives way
// to the notice.
void TournamentGoldCardsLeaderboardPopup::Load() {
    if (!engine::Services::Network().InternetReachable()) {
        OnLoadError();
        return;
    }
    Popup::Load();
}

void TournamentGoldCardsLeaderboardPopup::OnLoadError() {
    // The lost-connection notice takes over this popup's black screen and loading icon; this
    // popup goes back to the pool unseen.
    ReplaceWithLostConnection(*this, nullptr);
}

void TournamentGoldCardsLeaderboardPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_help_ = ComponentAt<KivButton>(view, "BtnHelp");
    btn_get_ = ComponentAt<KivButton>(view, "BtnGet");
    title_ = ComponentAt<engine::Text>(view, "Bg/Title");
    timer_container_ = view->Find("Timer");
    timer_text_ = ComponentAt<engine::Text>(view, "Timer/Text");
    engine::RecyclingList* list = MakeVerticalRecyclingList(view->Find("PopupBg_1/ScrollArea"));
    TournamentGoldCardsAdventure* tournament = Tournament.Peek();
    if (tournament) {
        Scoreboard->Init(list, tournament->GetScores(), tournament->Place(), &tournament->Rewards());
    } else {
        // With no tournament the list still gets its data source, which then reports zero rows.
        Scoreboard->Init(list, {}, 0, nullptr);
    }
}

void TournamentGoldCardsLeaderboardPopup::Appear() {
    // Must precede UpdateTimer below, which does not switch to the reward button while this is
    // false.
    HasAppeared = true;
    if (auto* title = title_.Peek())
        title->SetText(Game::Texts().Get("TournamentGoldCardsLeaderboardPopup_Title_Text"));
    Game::ServerTime().OnChangeListeners.Add(this, &TournamentGoldCardsLeaderboardPopup::UpdateTimer);
    if (TournamentGoldCardsAdventure* tournament = Tournament.Peek()) {
        // A pooled popup serves the tournament it is opened for now.
        Scoreboard->Rewards = &tournament->Rewards();
        Scoreboard->Update(tournament->GetScores(), tournament->Place());
    }
    // A view made this frame is not laid out yet; the list measures its viewport now, so the
    // rectangles down to it are laid out first.
    if (engine::Node* view = GameObject()) {
        // The empty path stands for the view itself. The order runs from parent to child, as a
        // child's rectangle depends on its parent's.
        for (const char* path : {"", "PopupBg_1", "PopupBg_1/ScrollArea"}) {
            engine::Node* node = *path ? view->Find(path) : view;
            if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr) rect->Layout();
        }
    }
    Scoreboard->Show();
    UpdateTimer();
    Popup::Appear();
}

void TournamentGoldCardsLeaderboardPopup::Disappear() {
    HasAppeared = false;
    Game::ServerTime().OnChangeListeners.Remove(this, &TournamentGoldCardsLeaderboardPopup::UpdateTimer);
    Game::Distributor().Start();
    Popup::Disappear();
}

// Runs once from Appear and then at each server time change. With 90 seconds left it shows help,
// close and the timer and hides the reward button; at -1 it does the reverse, provided the popup
// has appeared.
void TournamentGoldCardsLeaderboardPopup::UpdateTimer() {
    TournamentGoldCardsAdventure* tournament = Tournament.Peek();
    if (!tournament) return;
    const int64_t left = Game::Adventures().GetRemainingTime(*tournament);
    if (left >= 0) {
        SetShown(btn_help_, true);
        SetShown(btn_close_, true);
        SetShown(timer_container_.Peek(), true);
        if (auto* text = timer_text_.Peek()) text->SetText(ServerTime::SecsToText(left));
        SetShown(btn_get_, false);
    } else if (HasAppeared) {
        SetShown(btn_help_, false);
        SetShown(btn_close_, false);
        SetShown(timer_container_.Peek(), false);
        SetShown(btn_get_, true);
        if (auto* button = btn_get_.Peek())
            button->SetText(Game::Texts().Get("TournamentGoldCardsLeaderboardPopup_BtnGet_Text"));
    }
}

// The close and the reward button share one handler, which decides by the remaining time what the
// click means. Returning on an unchanged value keeps the listeners from being added twice.
void TournamentGoldCardsLeaderboardPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using Self = TournamentGoldCardsLeaderboardPopup;
    if (auto* button = btn_close_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &Self::OnBlackScreenClick);
    if (auto* button = btn_get_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &Self::OnBlackScreenClick);
    if (auto* button = btn_help_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &Self::OnHelpClick);
}

void TournamentGoldCardsLeaderboardPopup::OnBlackScreenClick() {
    TournamentGoldCardsAdventure* tournament = Tournament.Peek();
    // Once the time is up, closing by the black screen or the back button also takes the reward,
    // so the player cannot leave a finished tournament unclaimed this way.
    if (tournament && Game::Adventures().GetRemainingTime(*tournament) <= 0) {
        OnGetClick();
        return;
    }
    Done done = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(done));
}

void TournamentGoldCardsLeaderboardPopup::OnGetClick() {
    Done done = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    // The callback goes to Finish, so Hide below is called without one and it cannot run twice.
    if (TournamentGoldCardsAdventure* tournament = Tournament.Peek()) tournament->Finish(std::move(done));
    Game::Distributor().Start();
    Hide();
}

void TournamentGoldCardsLeaderboardPopup::OnHelpClick() {
    // The tournament and the callback are taken out before Hide, because clearing the popup may
    // follow it. ShowInfographic is static for the same reason: it works from these values and not
    // from the popup.
    engine::Ref<TournamentGoldCardsAdventure> tournament = Tournament;
    Done on_close = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide();
    ShowInfographic(tournament, std::move(on_close));
}

// Hands the callback on through the information page. It sits behind a shared pointer so that
// copies of the closure refer to the same callback, which is moved into the reopened leaderboard.
void TournamentGoldCardsLeaderboardPopup::ShowInfographic(engine::Ref<TournamentGoldCardsAdventure> tournament,
                                                          Done on_close) {
    // The information page reopens the leaderboard, which keeps its own close callback.
    auto reopen = std::make_shared<Done>(std::move(on_close));
    // Only weak references are held: a tournament gone by then reopens nothing.
    TournamentGoldCardsInfographicPopup::Open(Done::Free([tournament, reopen] {
        if (TournamentGoldCardsAdventure* t = tournament.Peek()) Open(*t, std::move(*reopen));
    }));
}

void TournamentGoldCardsLeaderboardPopup::Clear() {
    Popup::Clear();
    HasAppeared = false;
    // Repeats the removal from Disappear for a popup that is cleared without having disappeared,
    // so that server time does not keep calling a pooled popup.
    Game::ServerTime().OnChangeListeners.Remove(this, &TournamentGoldCardsLeaderboardPopup::UpdateTimer);
}

} // namespace peaks
