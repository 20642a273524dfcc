/*
 * Runs the two scripted scenes around a quest on its map, each on an act queue that is reused from
 * run to run. Start fills the queue, and its completion callback calls Stop, which drops the acts
 * and lets the speeches go on. The first scene plays after a quest is completed; the second comes
 * before a puzzle and ends by opening its popup. In both, Quest doubles as the running flag: null
 * means idle.
 */
#include "quests/quest_effects.h"

#include "core/game.h"
#include "engine/base/log.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/puzzles/interactive_item_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "scripted/acts/acts_factory.h"
#include "scripted/acts/composite_acts.h"
#include "worldmap/icons/loc_speeches_manager.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

constexpr const char* AlreadyStarted = "LocQuestsCompleteEffect already started for {}";
constexpr const char* AlreadyStopped = "LocQuestsCompleteEffect already stopped";

void Publish(QuestEffectState state) {
    Game::Quests().QuestEffectPublisher.CastToSubscribers(state);
}

ThemedLocation* CurrentMap() {
    return dynamic_cast<ThemedLocation*>(Game::Locations().Map());
}

void AddTo(ActQueue& queue, std::shared_ptr<Act> act) {
    // Null acts are dropped, so optional ones such as ActBeforeReward can be added without a
    // check.
    if (act) queue.Add(std::move(act));
}

// Empties the queue, keeping its acts alive in `retired` until the next emptying.
void Empty(ActQueue& queue, std::vector<std::shared_ptr<Act>>& retired) {
    retired = std::move(queue.Children);
    queue.Clear();
}

} // namespace

// --- The scene after a purchase ---

QuestCompleteEffect::QuestCompleteEffect() : ActsQueue(ActsFactory::Create<ActQueue>(ActType::Queue)) {}
QuestCompleteEffect::~QuestCompleteEffect() = default;

void QuestCompleteEffect::AddAct(ActType type) {
    AddTo(*ActsQueue, ActsFactory::Create(type));
}

void QuestCompleteEffect::AddAct(std::shared_ptr<Act> act) {
    AddTo(*ActsQueue, std::move(act));
}

void QuestCompleteEffect::Start(QuestSettings& quest, ChapterSettings* chapter) {
    if (Quest) {
        engine::log::Error(AlreadyStarted, Quest->ToString());
        return;
    }
    // Set before anything is published, so Active() is already true for subscribers.
    Quest = &quest;
    if (Map) Map->Speeches().Stop();
    // The closing steps undo the opening ones in reverse order, with input given back last. A new
    // pair of steps has to go in at matching places on both sides.
    AddAct(ActType::MapInputLock);
    AddAct(ActType::OpenSkipPanel);
    AddAct(ActType::HidePanels);
    AddAct(quest.ActBeforeReward);
    AddAct(ActType::RedrawWithEffects);
    AddAct(quest.ActAfterReward);
    if (chapter) AddAct(chapter->GetAvailableAct());
    AddAct(ActType::ShowPanels);
    AddAct(ActType::CloseSkipPanel);
    AddAct(ActType::MapInputUnlock);
    if (Map) Map->IconsManager().UpdateIcons();
    Publish(QuestEffectState::Start);
    // The quest's and the chapter's acts are the same objects at every run: start them afresh.
    ActsQueue->SetStarted(false);
    // The Act:: prefix calls the base class's Start directly, past any override in ActQueue.
    ActsQueue->Act::Start(Act::Action(this, &QuestCompleteEffect::OnQueueComplete));
}

void QuestCompleteEffect::OnQueueComplete() {
    // Stops before publishing, so a subscriber finds Active() false and can start the next scene
    // at once.
    Stop();
    Publish(QuestEffectState::Complete);
}

void QuestCompleteEffect::Cancel() {
    // The queue is cancelled while it still holds its acts; Stop then empties it.
    ActsQueue->Cancel();
    // The skip cancels both effects of the map; the one that was not running has nothing to stop.
    if (Quest) Stop();
}

void QuestCompleteEffect::Stop() {
    if (!Quest) {
        engine::log::Error(AlreadyStopped);
        return;
    }
    // Cleared first, so a Stop reached again from the calls below only logs.
    Quest = nullptr;
    if (Map) Map->Speeches().Start();
    if (ActsQueue->Playing()) ActsQueue->Stop();
    Empty(*ActsQueue, retired_);
    if (Map) Map->IconsManager().UpdateIcons();
}

// --- The lead-in of a puzzle ---

QuestInteractiveItemEffect::QuestInteractiveItemEffect() : ActsQueue(ActsFactory::Create<ActQueue>(ActType::Queue)) {}
QuestInteractiveItemEffect::~QuestInteractiveItemEffect() = default;

void QuestInteractiveItemEffect::AddAct(ActType type) {
    AddTo(*ActsQueue, ActsFactory::Create(type));
}

void QuestInteractiveItemEffect::AddAct(std::shared_ptr<Act> act) {
    AddTo(*ActsQueue, std::move(act));
}

void QuestInteractiveItemEffect::Start(QuestSettings& quest) {
    if (Quest) {
        engine::log::Error(AlreadyStarted, Quest->ToString());
        return;
    }
    Quest = &quest;
    // With no lead-in act the popup opens at once: no icons are locked, no acts are queued and no
    // state is published.
    if (!quest.ActBeforeInteractiveItem) {
        ShowInteractiveItemPopup();
        Stop();
        return;
    }
    if (ThemedLocation* map = CurrentMap()) {
        map->Speeches().Stop();
        // The icon lock covers the lead-in and is lifted in OnQueueComplete. The flag is set
        // before UpdateIcons so that the update already sees it.
        map->IconsManager().SetLockByBuyQuestEffect(true);
        map->IconsManager().UpdateIcons();
    }
    AddAct(ActType::MapInputLock);
    AddAct(ActType::OpenSkipPanel);
    AddAct(ActType::HidePanels);
    AddAct(quest.ActBeforeInteractiveItem);
    AddAct(ActType::ShowPanels);
    AddAct(ActType::CloseSkipPanel);
    AddAct(ActType::MapInputUnlock);
    Publish(QuestEffectState::StartInteractiveAct);
    ActsQueue->SetStarted(false);
    ActsQueue->Act::Start(Act::Action(this, &QuestInteractiveItemEffect::OnQueueComplete));
}

void QuestInteractiveItemEffect::OnQueueComplete() {
    if (ThemedLocation* map = CurrentMap()) {
        map->IconsManager().SetLockByBuyQuestEffect(false);
        map->IconsManager().UpdateIcons();
    }
    Publish(QuestEffectState::CompleteInteractiveAct);
    // The popup opens before Stop, because Stop clears the Quest that ShowInteractiveItemPopup
    // reads.
    ShowInteractiveItemPopup();
    Stop();
}

void QuestInteractiveItemEffect::ShowInteractiveItemPopup() {
    // For a quest whose item has no puzzle nothing opens, and the lead-in still ends in the usual
    // way.
    if (Quest) InteractiveItemPopup::CreateInteractivePopup(*Quest);
}

void QuestInteractiveItemEffect::Cancel() {
    ActsQueue->Cancel();
    // The skip cancels both effects of the map; the one that was not running has nothing to stop.
    if (Quest) Stop();
}

void QuestInteractiveItemEffect::Stop() {
    if (!Quest) {
        engine::log::Error(AlreadyStopped);
        return;
    }
    Quest = nullptr;
    if (ThemedLocation* map = CurrentMap()) map->Speeches().Start();
    if (ActsQueue->Playing()) ActsQueue->Stop();
    Empty(*ActsQueue, retired_);
}

} // namespace peaks
