/*
 * Opens, charges for, closes and completes the puzzle popups of quests. CreateInteractivePopup
 * picks the puzzle by the quest's item id, Init charges the price at stage 0, and the click
 * handlers hide the popup and complete the quest through FinishOnce. Once the popup has
 * disappeared, OnDisappearComplete grants what was collected, and the map scene follows at once or
 * after the reward popup. A puzzle and its follow-ups point at each other, so both ends of that
 * link have to change together.
 */
#include "quests/puzzles/interactive_item_popup.h"

#include <algorithm>

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/reward_popup.h"
#include "quests/chapters_manager.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_backpack_popup.h"
#include "quests/puzzles/int_it_compas_popup.h"
#include "quests/puzzles/int_it_ornament_popup.h"
#include "quests/puzzles/int_it_totem_popup.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

ThemedLocation* CurrentMap() {
    // Null when there is no map or the map is not a ThemedLocation; the callers then skip their
    // map work.
    return dynamic_cast<ThemedLocation*>(Game::Locations().Map());
}

void ClearIconsLock() {
    if (ThemedLocation* map = CurrentMap()) {
        map->IconsManager().SetLockByBuyQuestEffect(false);
        map->IconsManager().UpdateIcons();
    }
}

} // namespace

// ---- follow-ups ----

IntItFollowUp::~IntItFollowUp() {
    // The puzzle's list holds a bare pointer to this object, which would dangle without the
    // release.
    ReleaseOwner();
}

void IntItFollowUp::SetOwner(InteractiveItemPopup* owner) {
    if (owner == owner_) return;
    // Leaves the old puzzle before joining the new one; a null owner only detaches.
    ReleaseOwner();
    if (owner) owner->AddFollowUp(*this);
}

void IntItFollowUp::ReleaseOwner() {
    // RemoveFollowUp clears owner_, so a second release does nothing.
    if (owner_) owner_->RemoveFollowUp(*this);
}

void IntItFollowUp::MoveUnderCanvas(Popup& popup) {
    engine::Node* view = popup.GameObject();
    if (engine::Node* canvas = Game::Interfaces().CanvasNode(); view && canvas) view->SetParent(canvas, false);
}

// The last sibling index is the child count less one: with 5 children the view goes to 4. A view
// without a parent stays where it is.
void IntItFollowUp::MoveOnTop(Popup& popup) {
    if (engine::Node* view = popup.GameObject(); view && view->Parent())
        view->SetSiblingIndex(static_cast<int>(view->Parent()->ChildCount()) - 1);
}

void IntItFollowUp::LetGoOfBlackScreen(Popup& popup) {
    if (BlackScreen* screen = popup.GetBlackScreen()) screen->Kill();
    popup.SetBlackScreen(nullptr);
}

// ---- the frame ----

InteractiveItemPopup::InteractiveItemPopup() : FinalReward(std::make_unique<Reward>()) {}

InteractiveItemPopup::~InteractiveItemPopup() {
    // A follow-up can outlive the puzzle; with owner_ cleared, its destructor does not call back
    // into it. Follow-ups are only detached here, not closed.
    for (IntItFollowUp* follow_up : follow_ups_) follow_up->owner_ = nullptr;
}

int& InteractiveItemPopup::OpenCount() {
    static int count = 0;
    return count;
}

InteractiveItemPopup* InteractiveItemPopup::CreateInteractivePopup(QuestSettings& quest) {
    if (!quest.InteractiveItemId) return nullptr;
    const std::string& id = *quest.InteractiveItemId;
    if (id == Ornament) {
        ++OpenCount();
        return IntItOrnamentPopup::Open(quest);
    }
    if (id == Backpack) {
        ++OpenCount();
        return IntItBackPackPopup::Open(quest);
    }
    if (id == Compas) {
        ++OpenCount();
        return IntItCompasPopup::Open(quest);
    }
    if (id == Totem) {
        ++OpenCount();
        return IntItTotemPopup::Open(quest);
    }
    return nullptr;
}

void InteractiveItemPopup::CancelInteractivePopup(QuestSettings& quest) {
    Reward reward;
    const SingleItemSettings* settings =
        quest.InteractiveItemId ? Game::InteractiveItems().GetSettings(*quest.InteractiveItemId) : nullptr;
    // Without settings for the item the reward stays empty, and the quest is still completed
    // below.
    if (settings) {
        for (const auto& [id, zone] : settings->InteractiveZones) {
            if (zone) reward.Merge(*zone);
        }
    }
    reward.Take();
    Game::Statistics().TrackRewardBeforeTake(StatSource, reward, nullptr);
    FinishQuest(quest);
    StartQuestCompleteEffect(quest);
}

void InteractiveItemPopup::FinishQuest(QuestSettings& quest) {
    QuestsManager& quests = Game::Quests();
    const LocationId location = Game::Locations().GetCurrentLocationId();
    // One time stamp serves both the quest and the chapter it may finish.
    const int64_t now = Game::ServerTime().Now();
    if (quest.Reward) quest.Reward->Take();
    quests.Complete(quest.Id, now);
    quests.SaveQuestsVersion(location);
    // Looked up after the quest is marked complete, since that completion may be what finishes the
    // chapter; 0 or less means there is none.
    if (const int32_t chapter = Game::Chapters().FindWantsComplete(location); chapter > 0)
        Game::Chapters().Complete(chapter, now);
    quests.StartNew(location);
    if (quests.States.Find(quest.Id)) quests.SetInteractiveItemProgress(quest.Id, 0, nullptr);
}

void InteractiveItemPopup::StartQuestCompleteEffect(QuestSettings& quest) {
    ThemedLocation* map = CurrentMap();
    if (!map) return;
    ChaptersManager& chapters = Game::Chapters();
    map->QuestCompleteEffect().Start(quest, chapters.Settings.Find(chapters.GetQuestChapter(quest.Id)));
}

// Clears what one opening leaves in the pooled object. Quest is not touched here: OpenPuzzle sets
// it before Init reads it.
void InteractiveItemPopup::Reborn(const std::string& name) {
    Popup::Reborn(name);
    FinalReward = std::make_unique<Reward>();
    ReadyToClose = false;
    quest_finished_ = false;
    ItemStage = 0;
    RewardCount = 0;
}

void InteractiveItemPopup::Init() {
    if (!Quest) return;
    QuestsManager& quests = Game::Quests();
    const QuestStates* state = quests.States.Find(Quest->Id);
    ItemStage = state ? state->ItemStage : 0;
    // A stored stage other than 0 skips the payment, so a puzzle reopened at stage 1 costs
    // nothing.
    if (ItemStage != 0) return;
    Price* price = Quest->GetPrice();
    // Without the price the puzzle still opens; nothing is paid and the stage stays 0.
    if (!price || !price->CanSpend()) return;
    price->Spend();
    // Only the stored stage moves to 1; ItemStage keeps the 0 it read above for this opening.
    if (state) quests.SetInteractiveItemProgress(Quest->Id, 1, nullptr);
}

std::vector<std::string> InteractiveItemPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(CheatButtons);
    return ids;
}

void InteractiveItemPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    skip_button_ = level_popups::ComponentAt<KivButton>(view, "LogicHolder/BtnSkip");
    if (KivButton* skip = skip_button_.Peek()) {
        if (auto* label = level_popups::ComponentAt<engine::Text>(skip->GetNode(), "Image/Text"))
            label->SetText(Game::Texts().Get(SkipButtonLabelText));
    }
}

KivButton* InteractiveItemPopup::SkipButton() const {
    return skip_button_.Peek();
}

// The early return keeps the click listener from being added twice. Without a skip button only the
// base state changes.
void InteractiveItemPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    KivButton* skip = skip_button_.Peek();
    if (!skip) return;
    if (value) {
        // The pointer names a virtual method, so a derived puzzle's override is the one called.
        skip->OnClickListeners.Add(this, &InteractiveItemPopup::OnCompleteButtonClick);
    } else {
        skip->OnClickListeners.Remove(this, &InteractiveItemPopup::OnCompleteButtonClick);
    }
}

void InteractiveItemPopup::AddFollowUp(IntItFollowUp& follow_up) {
    if (follow_up.owner_ == this) return;
    // A follow-up has at most one owner, so it leaves the other puzzle's list first.
    if (follow_up.owner_) follow_up.owner_->RemoveFollowUp(follow_up);
    follow_up.owner_ = this;
    follow_ups_.push_back(&follow_up);
}

void InteractiveItemPopup::RemoveFollowUp(IntItFollowUp& follow_up) {
    if (follow_up.owner_ != this) return;
    follow_up.owner_ = nullptr;
    std::erase(follow_ups_, &follow_up);
}

void InteractiveItemPopup::Hide(Done callback) {
    // A repeated call while closing ends here: OnHiding does not run again and the new callback is
    // not passed on.
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    OnHiding();
    // What the puzzle opened over itself goes with it and reports to nobody.
    CloseFollowUps();
    Popup::Hide(std::move(callback));
}

void InteractiveItemPopup::CloseFollowUps() {
    std::vector<IntItFollowUp*> follow_ups;
    // The list is emptied before the loop, and owner_ is cleared before each close, so a follow-up
    // that releases its owner inside CloseForOwner cannot change the vector being walked.
    follow_ups.swap(follow_ups_);
    for (IntItFollowUp* follow_up : follow_ups) {
        follow_up->owner_ = nullptr;
        follow_up->CloseForOwner();
    }
}

void InteractiveItemPopup::FinishOnce() {
    if (quest_finished_ || !Quest) return;
    // Set before the quest is completed, so a call that comes back in during FinishQuest stops at
    // the check above.
    quest_finished_ = true;
    FinishQuest(*Quest);
}

void InteractiveItemPopup::OnBlackScreenClick() {
    if (!ReadyToClose) return;
    Hide();
    FinishOnce();
}

void InteractiveItemPopup::OnCompleteButtonClick() {
    engine::log::Info("Complete button not implemented");
}

void InteractiveItemPopup::OnBackButtonClick() {
    Hide();
    // Going back closes the puzzle in any case, but completes the quest only when the puzzle
    // allowed it.
    if (ReadyToClose) FinishOnce();
}

void InteractiveItemPopup::SaveProgress() {
    engine::log::Info("IntItProgressSaved");
}

void InteractiveItemPopup::OnDisappearComplete() {
    // The pooled object is reused by the next opening: keep what this one needs.
    QuestSettings* quest = Quest;
    std::shared_ptr<Reward> reward(std::move(FinalReward));
    FinalReward = std::make_unique<Reward>();
    const bool ready = ReadyToClose;
    Popup::OnDisappearComplete();
    // Collected items are granted even when the puzzle was not ready to close; the map scene then
    // waits for the reward popup and still needs the ready flag. With no items a ready puzzle
    // starts the scene at once, and an unready one only saves.
    if (reward && reward->ItemsCount() > 0) {
        reward->TakeWithStatisticsTrack(StatSource);
        RewardPopup::Open(reward, {this, &InteractiveItemPopup::AfterRewardPopup});
        pending_quest_ = ready ? quest : nullptr;
    } else if (ready && quest) {
        ClearIconsLock();
        StartQuestCompleteEffect(*quest);
    }
    SaveProgress();
}

void InteractiveItemPopup::AfterRewardPopup() {
    ClearIconsLock();
    // Null when the puzzle was left early: the icons are unlocked, but no scene plays.
    QuestSettings* quest = pending_quest_;
    pending_quest_ = nullptr;
    if (quest) StartQuestCompleteEffect(*quest);
}

void InteractiveItemPopup::Clear() {
    Popup::Clear();
    // Every opening builds the scene again from its template.
    if (engine::Node* view = GameObject()) view->Destroy();
}

} // namespace peaks
