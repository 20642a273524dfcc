/*
 * Runs the scripted steps that change the player's progress: timestamps, upgrade stages,
 * tutorials, dialogues, rewards and lost purchases. Init parses ids, Start applies the change
 * through the managers in Game, and Complete ends the act, at once or when a popup or manager
 * calls back. Several acts also override Cancel, so that a skipped scene still leaves its lasting
 * result; TakeLastingEffect decides whether it is due. Acts that listen to a manager remember it
 * in a flag, and Stop uses that flag to unsubscribe.
 */
#include "scripted/acts/progress_acts.h"

#include <charconv>
#include <stdexcept>

#include "content/purchases/purchases_manager.h"
#include "core/enum_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/reward.h"
#include "economy/timestamps_manager.h"
#include "popups/level/reward_popup.h"
#include "quests/chapters_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/acts/act_json.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

namespace {

// T sets the accepted range: "3000000000" is fine as int64_t, as the timestamps use, but throws as
// int32_t. Empty text and trailing characters throw as well.
template <class T>
T WholeNumber(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        throw std::invalid_argument(std::string(what) + ": '" + text + "' is not a whole number");
    return value;
}

// Gives null for an unknown chapter, so callers test the result before they use it.
const ChapterRewardSettings* FindChapterReward(int32_t chapter_id, int32_t reward_id) {
    const ChapterSettings* chapter = Game::Chapters().Settings.Find(chapter_id);
    return chapter ? chapter->GetReward(reward_id) : nullptr;
}

} // namespace

// Timestamps --------------------------------------------------------------------------------------

void ActSetTimestamp::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    TimestampId = EnumUtils::ToEnum<peaks::TimestampId>(json.Id);
    // Kept as text and parsed only in Apply, so a malformed Value throws when the act runs, not
    // while it is loaded.
    Value = json.Value;
}

void ActSetTimestamp::Apply() {
    // An empty Value means the server time at the moment of applying. For a skipped act that is
    // the time of the skip.
    const int64_t time =
        Value.empty() ? Game::ServerTime().Now() : WholeNumber<int64_t>(Value, "ActSetTimestamp Value");
    Game::Timestamps().Set(TimestampId, time);
}

void ActSetTimestamp::Start() {
    SetPlayingAndStarted();
    Apply();
    Complete();
}

void ActSetTimestamp::Cancel() {
    // Goes through the same Apply as Start, so a skip writes the timestamp by the same rule.
    if (TakeLastingEffect()) Apply();
    Act::Cancel();
}

void ActRemoveTimestamp::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    TimestampId = EnumUtils::ToEnum<peaks::TimestampId>(json.Id);
}

void ActRemoveTimestamp::Start() {
    SetPlayingAndStarted();
    Game::Timestamps().Remove(TimestampId);
    Complete();
}

void ActRemoveTimestamp::Cancel() {
    if (TakeLastingEffect()) Game::Timestamps().Remove(TimestampId);
    Act::Cancel();
}

// Upgrades ----------------------------------------------------------------------------------------

void ActSetUpgradeStage::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    Upgrade = WholeNumber<int32_t>(json.Id, "ActSetUpgradeStage Id");
    // Both numbers are required; an empty Id or Value throws here, before any stage is changed.
    Stage = WholeNumber<int32_t>(json.Value, "ActSetUpgradeStage Value");
}

void ActSetUpgradeStage::Start() {
    SetPlayingAndStarted();
    Game::Upgrades().SetStage(Upgrade, Stage);
    Complete();
}

void ActSetUpgradeStage::Cancel() {
    if (TakeLastingEffect()) Game::Upgrades().SetStage(Upgrade, Stage);
    Act::Cancel();
}

// Tutorials and dialogues ---------------------------------------------------------------------------

void ActShowTutorial::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    TutorialId = WholeNumber<int32_t>(json.Id, "ActShowTutorial Id");
}

void ActShowTutorial::Start() {
    SetPlayingAndStarted();
    // Dialogues are asked first, so an id known to both managers shows the dialogue.
    if (Game::Dialogues().Has(TutorialId)) {
        listening_dialogues_ = true;
        // Subscribed before Show, so an ending reported from inside Show is not missed.
        Game::Dialogues().OnCompleteListeners.Add(this, &ActShowTutorial::OnShownComplete);
        Game::Dialogues().Show(TutorialId);
        return;
    }
    if (Game::Tutorial().Settings().Has(TutorialId)) {
        listening_tutorials_ = true;
        Game::Tutorial().OnCompleteListeners.Add(this, &ActShowTutorial::OnShownComplete);
        Game::Tutorial().Show(TutorialId);
        return;
    }
    // Neither manager knows the id; completing keeps the queue from waiting on something that will
    // not appear.
    Complete();
}

void ActShowTutorial::OnShownComplete() {
    Complete();
}

// The settings are asked before TakeLastingEffect, so the effect is not taken for an id that is no
// tutorial.
void ActShowTutorial::Cancel() {
    // Only a tutorial is marked; a dialogue that was skipped before it came is simply not seen.
    if (Game::Tutorial().Settings().Has(TutorialId) && TakeLastingEffect()) Game::Tutorial().SetShowed(TutorialId);
    Act::Cancel();
}

// Reached through Complete as well as from outside, so a normal ending unsubscribes too. Clearing
// the flags makes a second Stop harmless to the listener lists.
void ActShowTutorial::Stop() {
    if (listening_dialogues_) Game::Dialogues().OnCompleteListeners.Remove(this, &ActShowTutorial::OnShownComplete);
    if (listening_tutorials_) Game::Tutorial().OnCompleteListeners.Remove(this, &ActShowTutorial::OnShownComplete);
    listening_dialogues_ = false;
    listening_tutorials_ = false;
    ClearPlaying();
}

void ActShowDialogue::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    DialogueId = WholeNumber<int32_t>(json.Id, "ActShowDialogue Id");
}

void ActShowDialogue::Start() {
    SetPlayingAndStarted();
    listening_ = true;
    // The listener goes in before Show for the same reason as in ActShowTutorial, and the flag
    // tells Stop that there is one to remove.
    Game::Dialogues().OnCompleteListeners.Add(this, &ActShowDialogue::OnDialogueComplete);
    Game::Dialogues().Show(DialogueId);
}

void ActShowDialogue::OnDialogueComplete() {
    Complete();
}

void ActShowDialogue::Stop() {
    if (listening_) Game::Dialogues().OnCompleteListeners.Remove(this, &ActShowDialogue::OnDialogueComplete);
    listening_ = false;
    ClearPlaying();
}

// Rewards -------------------------------------------------------------------------------------------

void ActOpenRewardPopup::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    RewardJson = json.Reward;
}

void ActOpenRewardPopup::Start() {
    SetPlayingAndStarted();
    // Shared ownership, because the popup is handed the same reward that is granted here. Absent
    // JSON or a failed creation gives null, and the act ends without a popup.
    std::shared_ptr<const Reward> reward =
        RewardJson ? std::shared_ptr<const Reward>(Reward::TryCreate(*RewardJson)) : nullptr;
    if (!reward) {
        Complete();
        return;
    }
    // Granted before the popup opens, so the player has the reward however the popup ends.
    reward->TakeWithStatisticsTrack(StatisticsSource);
    RewardPopup::Open(reward, {this, &ActOpenRewardPopup::OnPopupClosed});
}

void ActOpenRewardPopup::OnPopupClosed() {
    Complete();
}

void ActOpenRewardPopup::Cancel() {
    // The optional is tested first: without reward JSON, TakeLastingEffect is not called.
    if (RewardJson && TakeLastingEffect()) {
        if (std::unique_ptr<Reward> reward = Reward::TryCreate(*RewardJson)) CancelReward(*reward);
    }
    Act::Cancel();
}

// Overridable step for a skipped reward; this form grants it under the same statistics source as
// Start.
void ActOpenRewardPopup::CancelReward(const Reward& reward) {
    reward.TakeWithStatisticsTrack(StatisticsSource);
}

void ActGiveChapterReward::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ChapterId = WholeNumber<int32_t>(json.Id, "ActGiveChapterReward Id");
    RewardId = WholeNumber<int32_t>(json.Value, "ActGiveChapterReward Value");
}

void ActGiveChapterReward::Start() {
    SetPlayingAndStarted();
    // A plain pointer into the chapter settings, not owned by the act. It is looked up at Start
    // rather than Init.
    RewardSettings = FindChapterReward(ChapterId, RewardId);
    if (!RewardSettings || !RewardSettings->Reward) {
        Complete();
        return;
    }
    const std::shared_ptr<const Reward> reward = RewardSettings->Reward;
    reward->TakeWithStatisticsTrack(StatisticsSource);
    // A virtual call: ActGiveChapterFinalReward changes only which popup form opens, while the
    // grant above stays common.
    OpenPopup(ChapterId, *reward, {this, &ActGiveChapterReward::OnPopupClosed});
}

// Reads RewardSettings instead of the reward passed in, so it relies on Start having found the
// settings first.
void ActGiveChapterReward::OpenPopup(int32_t, const Reward&, Action on_complete) {
    RewardPopup::Open(RewardSettings->Reward, std::move(on_complete));
}

void ActGiveChapterReward::OnPopupClosed() {
    Complete();
}

void ActGiveChapterFinalReward::OpenPopup(int32_t chapter_id, const Reward&, Action on_complete) {
    RewardPopup::Open(chapter_id, RewardSettings->Reward, std::move(on_complete));
}

void ActTakeChapterReward::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ChapterId = WholeNumber<int32_t>(json.Id, "ActTakeChapterReward Id");
    RewardId = WholeNumber<int32_t>(json.Value, "ActTakeChapterReward Value");
}

void ActTakeChapterReward::Apply() {
    const ChapterRewardSettings* settings = FindChapterReward(ChapterId, RewardId);
    if (settings && settings->Reward) {
        settings->Reward->Take();
        // Uses the source name of ActGiveChapterReward, so chapter rewards are tracked under one
        // name with or without a popup.
        settings->Reward->TrackStatistics(ActGiveChapterReward::StatisticsSource, nullptr);
    }
    // Outside the condition: the reward is marked accepted even when the settings hold nothing to
    // grant.
    Game::Chapters().SetRewardAccepted(ChapterId, RewardId, true);
}

void ActTakeChapterReward::Start() {
    SetPlayingAndStarted();
    Apply();
    Complete();
}

void ActTakeChapterReward::Cancel() {
    if (TakeLastingEffect()) Apply();
    Act::Cancel();
}

// Lost purchases ------------------------------------------------------------------------------------

void ActRestoreLostPurchases::Start() {
    SetPlayingAndStarted();
    TryNext();
}

void ActRestoreLostPurchases::TryNext() {
    // A callback that arrives after the act was stopped ends the chain here.
    if (!Playing()) return;
    // Passes itself as the callback, so each accepted purchase leads to the next try. With two
    // lost purchases there are three calls: two return true, the third returns false and completes
    // the act.
    if (!Game::Purchases().TryAcceptLostPurchases({this, &ActRestoreLostPurchases::TryNext})) Complete();
}

} // namespace peaks
