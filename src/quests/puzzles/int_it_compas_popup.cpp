/*
 * Runs the compass puzzle, in which a lid must be opened to reach a note, an arrow and a secret.
 * CurrentState records the lid, note and secret as one stage, while the arrow has its own mark in
 * ItemInfo; SaveProgress stores both and SetAnimations rebuilds the scene from them. RewardCount
 * covers the note and the arrow, and AllowClosing is called when it reaches zero. The arrow counts
 * at its click, but the note only when its popup reports back through NoteTaken.
 */
#include "quests/puzzles/int_it_compas_popup.h"

#include "core/game.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_speech_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using CompasStage = IntItCompasStageEnum;

namespace {

constexpr const char* NoteZone = "RewardZone1";
constexpr const char* ArrowZone = "RewardZone2";
constexpr const char* Secret = "EasterEgg1";
// Key in ItemInfo for the turned arrow, needed because no stage of CurrentState tells whether it
// has been turned.
constexpr const char* ArrowMark = "ArrowTurned";

} // namespace

// Both delays call methods of this object, so they must not outlive it.
IntItCompasPopup::~IntItCompasPopup() {
    if (note_tween_) note_tween_->Kill();
    if (lid_tween_) lid_tween_->Kill();
}

IntItCompasPopup* IntItCompasPopup::Open(QuestSettings& quest) {
    return OpenPuzzle<IntItCompasPopup>(quest, PopupName);
}

void IntItCompasPopup::CreateGameObject() {
    InteractiveItemRewards::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    open_button_ = ComponentAt<KivButton>(view, "OpenZone");
    engine::Node* compas = view->Find("interactive_item_compas");
    anim_ = compas ? compas->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* anim = anim_.Peek()) {
        AddParameterResets(*anim);
        // The hook goes on only if the controller really has the state, so a view with another
        // controller or none still works.
        if (anim->Controller() && anim->Controller()->FindState("Arrow_Turn") >= 0)
            anim->AddStateHook("Arrow_Turn", BoolsUncheck::ArrowBoolUncheck());
    }
    // A fresh view starts with the lid shut; SetAnimations sets this again when the stage says
    // otherwise.
    LidOpened = false;
    if (compas) {
        // Slots 0 and 1 take the arrow's two rewards and slot 2 the secret's, so the order here
        // must match the indexes used in ShowRewardIcon calls.
        const char* icons[] = {"Icon_1/Item", "Icon_22/Item", "Icon_3/Item"};
        for (int i = 0; i < 3; ++i) reward_images_[i] = ComponentAt<engine::Image>(compas, icons[i]);
    }
}

// The stage is taken over before the base class's Appear, so any override reached from there
// already sees it.
void IntItCompasPopup::Appear() {
    BlockDelay = 2.0f;
    CurrentState = static_cast<CompasStage>(ItemStage);
    InteractiveItemRewards::Appear();
}

void IntItCompasPopup::OnAppearComplete() {
    InteractiveItemRewards::OnAppearComplete();
    if (CurrentState != CompasStage::FirstOpened) return;
    IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::TamselScared, nullptr, this);
    // Moving on from FirstOpened makes the opening comment a one-time event, also for progress
    // saved from here on.
    CurrentState = CompasStage::Opened;
}

void IntItCompasPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    InteractiveItemRewards::SetMouseListening(value);
    KivButton* open = open_button_.Peek();
    if (!open) return;
    if (value) {
        open->OnClickListeners.Add(this, &IntItCompasPopup::OnOpenButtonClick);
    } else {
        open->OnClickListeners.Remove(this, &IntItCompasPopup::OnOpenButtonClick);
    }
}

// InputLock is taken first, and the tween calls UnlockLid after BlockDelay, 2 seconds as set in
// Appear. LidOpened also switches the help button from the lid's hint to the usual ones.
void IntItCompasPopup::OnOpenButtonClick() {
    InputLock.Lock();
    lid_tween_ = KivTween::Reset(lid_tween_, {this, &IntItCompasPopup::UnlockLid});
    lid_tween_->Wait(BlockDelay);
    LidOpened = true;
    if (KivButton* open = open_button_.Peek()) open->GetNode()->SetActive(false);
    AnimatorSetState("Lid", nullptr);
}

// The whole reward joins FinalReward at the click, even for the note, whose count comes later.
// With RewardCount at 1 and the note left, the click keeps it at 1 and NoteTaken brings it to 0.
void IntItCompasPopup::OnRewardZoneClick(KivButton* button, const std::string& id) {
    RewardZones.Erase(id);
    if (button) button->GetNode()->SetActive(false);
    const std::shared_ptr<const Reward>* found = Settings ? Settings->InteractiveZones.Find(id) : nullptr;
    const Reward* reward = found ? found->get() : nullptr;
    if (reward && reward->FindFirst<RewardQuestItem>()) {
        // The note counts once it has been read and put away.
        note_tween_ = KivTween::Reset(note_tween_, {this, &IntItCompasPopup::OpenNote});
        note_tween_->Wait(NotePopupDelay);
    } else {
        --RewardCount;
    }
    if (reward) FinalReward->Merge(*reward);
    AnimatorSetState(button ? button->GetNode()->Name() : id, reward);
    if (RewardCount == 0) AllowClosing();
}

void IntItCompasPopup::OpenNote() {
    QuestItemsCompasNotePopup::Open(*this);
}

// Called by the note popup once the player has put the note away; the second half of the note's
// click.
void IntItCompasPopup::NoteTaken() {
    --RewardCount;
    if (RewardCount == 0) AllowClosing();
}

// The secret does not lower RewardCount, so it is optional. Its icon is filled here, since
// AnimatorSetState fills icons only for the arrow.
void IntItCompasPopup::OnEasterEggsZoneClick(KivButton* button, const std::string& id) {
    EasterEggsZones.Erase(id);
    if (button) button->GetNode()->SetActive(false);
    const std::shared_ptr<const Reward>* found = Settings ? Settings->EasterEggs.Find(id) : nullptr;
    const Reward* reward = found ? found->get() : nullptr;
    AnimatorSetState("EasterEgg", reward);
    ShowRewardIcon(reward_images_[2].Peek(), reward, 0);
    if (reward) FinalReward->Merge(*reward);
}

// While the lid is shut the zones cannot be reached, so the hint points at LidHintPos instead.
// This path does not go through the base handler and has to start the cooldown itself.
void IntItCompasPopup::OnHelpButtonClick() {
    if (LidOpened) {
        InteractiveItemRewards::OnHelpButtonClick();
        return;
    }
    OnHelpButtonClickNoPos();
    if (engine::Node* at = GameObject() ? GameObject()->FindDeep("LidHintPos") : nullptr) MakeHint(at->WorldPosition());
    StartHelpCooldown();
}

// Note and secret can be found in either order, and the second of them leads to the joint stage:
// from SecretOpened the note gives NoteTakenSecretOpened, from LidOpened just NoteTaken. The arrow
// leaves CurrentState as it is.
void IntItCompasPopup::AnimatorSetState(const std::string& state, const Reward* reward) {
    engine::Animator* anim = anim_.Peek();
    auto set = [anim](const char* parameter) {
        if (anim) anim->SetBool(parameter, true);
    };
    if (state == "Lid") {
        set("Lid_Opened");
        CurrentState = CompasStage::LidOpened;
    } else if (state == NoteZone) {
        set("Note_Taken");
        CurrentState =
            CurrentState == CompasStage::SecretOpened ? CompasStage::NoteTakenSecretOpened : CompasStage::NoteTaken;
    } else if (state == "EasterEgg") {
        set("Secret_Opened");
        CurrentState =
            CurrentState == CompasStage::NoteTaken ? CompasStage::NoteTakenSecretOpened : CompasStage::SecretOpened;
    } else if (state == ArrowZone) {
        set("Arrow_Turn");
        ItemInfo.Set(ArrowMark, "1");
        // The arrow's zone fills two icons, so it needs exactly two items. Otherwise the turn is
        // still shown and marked, and only the icons are left out.
        if (!reward || reward->ItemsCount() != 2) {
            engine::log::Info("Problem with reward count in compas");
            return;
        }
        ShowRewardIcon(reward_images_[0].Peek(), reward, 0);
        ShowRewardIcon(reward_images_[1].Peek(), reward, 1);
    }
}

void IntItCompasPopup::HideZone(const char* id, engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones) {
    // The entry is read before Erase, as found points into the map.
    if (engine::Ref<KivButton>* found = zones.Find(id)) {
        if (KivButton* button = found->Peek()) button->GetNode()->SetActive(false);
    }
    zones.Erase(id);
}

void IntItCompasPopup::SetAnimations() {
    engine::Animator* anim = anim_.Peek();
    auto set = [anim](const char* parameter) {
        if (anim) anim->SetBool(parameter, true);
    };
    // Relies on the order of the enum: each stage placed after Opened implies an open lid.
    if (static_cast<int>(CurrentState) > static_cast<int>(CompasStage::Opened)) {
        LidOpened = true;
        if (KivButton* open = open_button_.Peek()) open->GetNode()->SetActive(false);
    }
    switch (CurrentState) {
        case CompasStage::LidOpened: set("Lid_PreShoot"); break;
        case CompasStage::NoteTaken:
            set("Note_PreShoot");
            HideZone(NoteZone, RewardZones);
            --RewardCount;
            break;
        // One joint flag stands for both finds. Only the note lowers RewardCount.
        case CompasStage::NoteTakenSecretOpened:
            set("Note+Secret_PreShoot");
            HideZone(NoteZone, RewardZones);
            --RewardCount;
            HideZone(Secret, EasterEggsZones);
            break;
        case CompasStage::SecretOpened:
            set("Secret_PreShoot");
            HideZone(Secret, EasterEggsZones);
            break;
        // The stages before the lid is opened have nothing to restore.
        default: break;
    }
    // Apart from the switch because the arrow may be turned at various stages. Example: starting
    // from a RewardCount of 2, a taken note makes it 1 and this mark makes it 0, so closing is
    // allowed at once.
    if (ItemInfo.Find(ArrowMark)) {
        HideZone(ArrowZone, RewardZones);
        --RewardCount;
        if (RewardCount == 0) AllowClosing();
    }
}

void IntItCompasPopup::SaveProgress() {
    InteractiveItemRewards::SaveProgress();
    // The stage is stored as its number, which Appear casts back, so renumbering the enum would
    // change the meaning of saved progress. A quest without an entry in States is not written.
    if (Quest && Game::Quests().States.Find(Quest->Id))
        Game::Quests().SetInteractiveItemProgress(Quest->Id, static_cast<int32_t>(CurrentState), &ItemInfo);
}

void IntItCompasPopup::Clear() {
    InteractiveItemRewards::Clear();
    if (note_tween_) note_tween_->Kill();
    note_tween_ = nullptr;
    if (lid_tween_) lid_tween_->Kill();
    lid_tween_ = nullptr;
}

// ---- the note ----

QuestItemsCompasNotePopup* QuestItemsCompasNotePopup::Open(IntItCompasPopup& compas) {
    // Shows at once; the pause after the click was already spent in the compass's note_tween_.
    auto* popup = CreateFollowUp<QuestItemsCompasNotePopup>(PopupName, PrefabId, &compas);
    popup->LoadAndShow();
    return popup;
}

void QuestItemsCompasNotePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    MoveUnderCanvas(*this);
    exit_button_ = ComponentAt<KivButton>(view, "BtnZone");
    anim_ = view->GetComponent<engine::Animator>();
    text_up_ = ComponentAt<engine::Image>(view, "Note/text_up");
    text_down_ = ComponentAt<engine::Image>(view, "Note/text_down");
}

void QuestItemsCompasNotePopup::Appear() {
    // Each showing starts folded, with the back key barred.
    NoteUnwrapped = false;
    EscClosingAllowed = false;
    if (engine::Image* down = text_down_.Peek())
        down->SetSprite(ui_res::FindSprite("quest_item_note_compas_text_down"));
    if (engine::Image* up = text_up_.Peek()) up->SetSprite(ui_res::FindSprite("quest_item_note_compas_text_up"));
    MoveOnTop(*this);
    Popup::Appear();
    LetGoOfBlackScreen(*this);
}

void QuestItemsCompasNotePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    ListenClick(exit_button_.Peek(), value, this, &QuestItemsCompasNotePopup::OnExitClick);
}

// The first tap unfolds the note and opens the comment, the next one puts it away. The second tap
// does not wait for the comment to close.
void QuestItemsCompasNotePopup::OnExitClick() {
    if (GetStage() != Stage::Open) return;
    if (!NoteUnwrapped) {
        if (engine::Animator* anim = anim_.Peek()) anim->SetBool("Corner", true);
        Speech = IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::TamselScared, nullptr, Owner());
        Speech->OnSpeechClosing.Add(this, &QuestItemsCompasNotePopup::OnSpeechClosing);
        NoteUnwrapped = true;
        return;
    }
    Finished();
}

void QuestItemsCompasNotePopup::OnSpeechClosing() {
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsCompasNotePopup::OnSpeechClosing);
    Speech = nullptr;
    EscClosingAllowed = true;
}

// Before the first tap there is no comment to close, so the back key does nothing to a folded
// note.
void QuestItemsCompasNotePopup::OnBackClick() {
    if (EscClosingAllowed) Finished();
}

void QuestItemsCompasNotePopup::Finished() {
    // The owner is fetched before Hide, since clearing the popup releases it. Without a compass as
    // owner the cast gives null and nobody is told.
    auto* compas = dynamic_cast<IntItCompasPopup*>(Owner());
    Hide();
    if (compas) compas->NoteTaken();
}

// Hides without NoteTaken, so a compass that is closing does not get the note counted.
void QuestItemsCompasNotePopup::CloseForOwner() {
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsCompasNotePopup::OnSpeechClosing);
    Speech = nullptr;
    Hide();
}

void QuestItemsCompasNotePopup::Clear() {
    // The comment can still be open when the note is put away, so its listener is removed here
    // too.
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsCompasNotePopup::OnSpeechClosing);
    Speech = nullptr;
    ReleaseOwner();
    Popup::Clear();
}

} // namespace peaks
