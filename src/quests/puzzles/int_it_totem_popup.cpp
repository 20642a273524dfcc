/*
 * Leads the totem puzzle through its chain of popups. The minigame reports to MinigamePassed,
 * which opens the jaws and merges the reward; then the note and the photos follow, each after a
 * delay, and PhotosClosed finally allows closing. All of them are follow-ups owned by the totem
 * and report back to it when the player closes them. AnimationInProcess is set from the pass until
 * the photos open and turns away other taps on the totem. The egg is a separate branch, remembered
 * through ItemStage.
 */
#include "quests/puzzles/int_it_totem_popup.h"

#include "core/game.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_speech_popup.h"
#include "quests/puzzles/int_it_totem_minigame_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

constexpr const char* RewardZone = "RewardZone1";

void ShowButton(KivButton* button, bool show) {
    if (button) button->GetNode()->SetActive(show);
}

} // namespace

// ---- the totem ----

IntItTotemPopup::~IntItTotemPopup() {
    if (animation_delay_tween_) animation_delay_tween_->Kill();
}

IntItTotemPopup* IntItTotemPopup::Open(QuestSettings& quest) {
    return OpenPuzzle<IntItTotemPopup>(quest, PopupName);
}

std::vector<std::string> IntItTotemPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemEasterEgg::GetIdsToLoad();
    // The jaws show the reward zone's items.
    if (const std::shared_ptr<const Reward>* reward = Settings ? Settings->InteractiveZones.Find(RewardZone) : nullptr;
        reward && *reward) {
        // MinigamePassed puts these icons on the jaws, so their textures are requested along with
        // the popup's own.
        for (const auto& item : (*reward)->GetItems()) ids.push_back(item->GetIconTexture());
    }
    return ids;
}

void IntItTotemPopup::CreateGameObject() {
    InteractiveItemEasterEgg::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    engine::Node* totem = view->Find("interactive_item_totem");
    anim_ = totem ? totem->GetComponent<engine::Animator>() : nullptr;
    // The jaws, the icons and the egg each play once and set their parameter back.
    if (engine::Animator* anim = anim_.Peek()) AddParameterResets(*anim);
    open_minigame_ = ComponentAt<KivButton>(view, "LogicHolder/OpenMinigame");
    hint_point_ = totem ? totem->FindDeep("arrow_totem_off") : nullptr;
    if (totem) {
        EasterEggImage = ComponentAt<engine::Image>(totem, "Icon_1/Item");
        EasterEggText = ComponentAt<engine::Text>(totem, "Icon_1/text");
        icon1_image_ = ComponentAt<engine::Image>(totem, "Icon_2/Item");
        icon2_image_ = ComponentAt<engine::Image>(totem, "Icon_3/Item");
    }
    AnimationInProcess = false;
}

void IntItTotemPopup::Appear() {
    InteractiveItemEasterEgg::Appear();
    BlockDelay = 3.0f;
}

void IntItTotemPopup::OnAppearComplete() {
    InteractiveItemEasterEgg::OnAppearComplete();
    // The opening comment belongs to stage 0 only. Moving to stage 1 keeps it from being repeated
    // once that stage has been saved.
    if (ItemStage != 0) return;
    IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::TamselThink, nullptr, this);
    ItemStage = 1;
}

void IntItTotemPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    InteractiveItemEasterEgg::SetMouseListening(value);
    ListenClick(open_minigame_.Peek(), value, this, &IntItTotemPopup::OnOpenMinigameClick);
}

void IntItTotemPopup::OnOpenMinigameClick() {
    // Between the pass and the photos a second game would start over the running animation, so the
    // tap is refused.
    if (AnimationInProcess || GetStage() != Stage::Open) return;
    // A comment still up would stand over the symbols the player is about to tap.
    CloseFollowUps();
    IntItTotemMinigamePopup::Open(this);
}

void IntItTotemPopup::HintButtonSetActive(bool value) {
    // Called by the minigame, with false when it has appeared and with true when it goes away.
    ShowButton(HintButton(), value);
}

void IntItTotemPopup::OnEasterEggsZoneClick(KivButton* button, const std::string& id) {
    if (AnimationInProcess) return;
    // A found egg leaves the map, so code that walks EasterEggsZones no longer meets it.
    EasterEggsZones.Erase(id);
    ShowButton(button, false);
    BlockMouse();
    const std::shared_ptr<const Reward>* reward = Settings ? Settings->EasterEggs.Find(id) : nullptr;
    // Without a reward the stage is left as it was, so the egg is not recorded as found, although
    // its button is already hidden for this opening.
    if (!reward || !*reward) {
        engine::log::Error("No Easter Egg reward in Json");
        return;
    }
    ShowRewardIcon(EasterEggImage.Peek(), reward->get(), 0);
    // This stage is what SetAnimations looks for on a later opening to show the egg as already
    // found.
    ItemStage = EggFoundStage;
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("Hint", true);
    FinalReward->Merge(**reward);
}

void IntItTotemPopup::OnHelpButtonClick() {
    if (AnimationInProcess) return;
    OnHelpButtonClickNoPos();
    // The hint points at a fixed spot on the totem. If that node is absent no hint is made, but
    // the cooldown still starts.
    if (engine::Node* point = hint_point_.Peek()) MakeHint(point->WorldPosition());
    StartHelpCooldown();
}

void IntItTotemPopup::OnBlackScreenClick() {
    if (AnimationInProcess) return;
    InteractiveItemEasterEgg::OnBlackScreenClick();
}

void IntItTotemPopup::MinigamePassed() {
    // Only an open totem with no chain under way takes the win, so the reward is merged once for a
    // pass.
    if (GetStage() != Stage::Open || AnimationInProcess) return;
    ShowButton(open_minigame_.Peek(), false);
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("Teeth", true);
    const std::shared_ptr<const Reward>* reward = Settings ? Settings->InteractiveZones.Find(RewardZone) : nullptr;
    if (reward && *reward) {
        FinalReward->Merge(**reward);
        ShowRewardIcon(icon1_image_.Peek(), reward->get(), 0);
        ShowRewardIcon(icon2_image_.Peek(), reward->get(), 1);
    }
    // Stays set through the jaws, the note and the wait after it. Until OpenPhotos clears it, taps
    // on the egg, the help button, the shade and the minigame button return at once.
    AnimationInProcess = true;
    animation_delay_tween_ = KivTween::Reset(animation_delay_tween_, {this, &IntItTotemPopup::OpenNote});
    animation_delay_tween_->Wait(NotePopupDelay);
}

void IntItTotemPopup::OpenNote() {
    QuestItemsTotemNotePopup::Open(*this);
}

void IntItTotemPopup::NoteClosed() {
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("IconsP2", true);
    // The tween that opened the note is used again for the photos, so one Kill in OnHiding or
    // Clear stops whichever is due.
    animation_delay_tween_ = KivTween::Reset(animation_delay_tween_, {this, &IntItTotemPopup::OpenPhotos});
    animation_delay_tween_->Wait(PhotosPopupDelay);
}

void IntItTotemPopup::OpenPhotos() {
    // The flag can fall here because the photos popup takes over with a lock of its own.
    AnimationInProcess = false;
    QuestItemsTotemPhotosPopup::Open(*this);
}

void IntItTotemPopup::PhotosClosed() {
    // This is the last link of the chain: the win alone does not allow closing, the photos must
    // have been closed too.
    AllowClosing();
}

void IntItTotemPopup::OnCompleteButtonClick() {
    // Cleared before the base call, so nothing the base does while completing is refused by the
    // checks on this flag.
    AnimationInProcess = false;
    InteractiveItemEasterEgg::OnCompleteButtonClick();
}

void IntItTotemPopup::OnBackButtonClick() {
    InteractiveItemEasterEgg::OnBackButtonClick();
    // Progress is written only while the quest still has a state in the manager; otherwise the
    // stage and ItemInfo are not stored.
    if (Quest && Game::Quests().States.Find(Quest->Id))
        Game::Quests().SetInteractiveItemProgress(Quest->Id, ItemStage, &ItemInfo);
}

void IntItTotemPopup::SetAnimations() {
    // Other stages have nothing to restore. For a found egg the zones are hidden and "HintCheat"
    // is raised instead of "Hint"; its reward is not merged again.
    if (ItemStage != EggFoundStage) return;
    for (auto& [id, ref] : EasterEggsZones) ShowButton(ref.Peek(), false);
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("HintCheat", true);
}

void IntItTotemPopup::OnHiding() {
    InteractiveItemEasterEgg::OnHiding();
    // A totem skipped just before its note or photos are due opens neither over the map.
    if (animation_delay_tween_) animation_delay_tween_->Kill();
    animation_delay_tween_ = nullptr;
}

void IntItTotemPopup::Clear() {
    InteractiveItemEasterEgg::Clear();
    AnimationInProcess = false;
    if (animation_delay_tween_) animation_delay_tween_->Kill();
    animation_delay_tween_ = nullptr;
}

// ---- the note ----

QuestItemsTotemNotePopup* QuestItemsTotemNotePopup::Open(IntItTotemPopup& totem) {
    auto* popup = CreateFollowUp<QuestItemsTotemNotePopup>(PopupName, PopupName, &totem);
    popup->LoadAndShow();
    return popup;
}

void QuestItemsTotemNotePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    MoveUnderCanvas(*this);
    exit_button_ = ComponentAt<KivButton>(view, "BtnZone");
    text_image_ = level_popups::ComponentDeep<engine::Image>(view, "text_down");
}

void QuestItemsTotemNotePopup::Appear() {
    // The note comes forward before its comment is opened; the bubble moves itself on top when it
    // appears later, and so ends up above the note.
    MoveOnTop(*this);
    if (engine::Image* text = text_image_.Peek()) text->SetSprite(ui_res::FindSprite(TextSprite));
    // The totem, not the note, owns the comment, so the note has to close it itself in
    // OnExitClick. The event tells the note when the player has closed the bubble first.
    speech_ = IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::QuenlaThink, nullptr, Owner());
    speech_->OnSpeechClosing.Add(this, &QuestItemsTotemNotePopup::OnSpeechClosing);
    Popup::Appear();
    LetGoOfBlackScreen(*this);
}

void QuestItemsTotemNotePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    ListenClick(exit_button_.Peek(), value, this, &QuestItemsTotemNotePopup::OnExitClick);
}

void QuestItemsTotemNotePopup::OnExitClick() {
    if (GetStage() != Stage::Open) return;
    // Fetched before Hide, since Clear releases the owner and the totem still has to hear of the
    // closing.
    auto* totem = dynamic_cast<IntItTotemPopup*>(Owner());
    // A comment still up would stay over the photos and hold the totem's taps.
    if (IntItCommonSpeechPopup* speech = speech_) {
        // DropSpeech nulls speech_, which is why the call after it goes through the local copy.
        DropSpeech();
        speech->CloseForOwner();
    }
    Hide();
    if (totem) totem->NoteClosed();
}

void QuestItemsTotemNotePopup::OnSpeechClosing() {
    DropSpeech();
}

void QuestItemsTotemNotePopup::DropSpeech() {
    // A second call finds null and does nothing, so OnSpeechClosing, OnExitClick and Clear may all
    // come through here.
    if (speech_) speech_->OnSpeechClosing.Remove(this, &QuestItemsTotemNotePopup::OnSpeechClosing);
    speech_ = nullptr;
}

void QuestItemsTotemNotePopup::Clear() {
    DropSpeech();
    ReleaseOwner();
    Popup::Clear();
}

// ---- the photos ----

QuestItemsTotemPhotosPopup::~QuestItemsTotemPhotosPopup() {
    if (mouse_tween_) mouse_tween_->Kill();
    InputLock.Unlock();
}

QuestItemsTotemPhotosPopup* QuestItemsTotemPhotosPopup::Open(IntItTotemPopup& totem) {
    auto* popup = CreateFollowUp<QuestItemsTotemPhotosPopup>(PopupName, PopupName, &totem);
    popup->LoadAndShow();
    return popup;
}

void QuestItemsTotemPhotosPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    MoveUnderCanvas(*this);
    exit_button_ = ComponentAt<KivButton>(view, "BtnZone");
    PhotosTexts = {};
    if (engine::Node* holder = view->FindDeep("photos_holder")) {
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            engine::Node* photo = holder->Child(i);
            // Keyed by the photo's node name, because Appear builds the sprite name from it: a
            // photo named "2" gets PhotoTextPrefix followed by "2". Photos with no "text" image
            // are left out.
            if (auto* text = ComponentAt<engine::Image>(photo, "text")) PhotosTexts.Set(photo->Name(), text);
        }
    }
}

void QuestItemsTotemPhotosPopup::Appear() {
    Popup::Appear();
    MoveOnTop(*this);
    LetGoOfBlackScreen(*this);
    for (auto& [name, ref] : PhotosTexts) {
        engine::Image* text = ref.Peek();
        if (!text) continue;
        text->SetSprite(ui_res::FindSprite(PhotoTextPrefix + name));
        // The size comes from the sprite, so this has to follow SetSprite.
        text->SetNativeSize();
    }
}

void QuestItemsTotemPhotosPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    // The photos can't be closed until CloseDelay has passed, counted from the end of the
    // appearance and not from its start.
    InputLock.Lock();
    mouse_tween_ = KivTween::Reset(mouse_tween_, {this, &QuestItemsTotemPhotosPopup::UnlockMouse});
    mouse_tween_->Wait(CloseDelay);
}

void QuestItemsTotemPhotosPopup::UnlockMouse() {
    InputLock.Unlock();
    engine::log::Info("Mouse unlock");
}

void QuestItemsTotemPhotosPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    ListenClick(exit_button_.Peek(), value, this, &QuestItemsTotemPhotosPopup::OnExitClick);
}

void QuestItemsTotemPhotosPopup::OnExitClick() {
    if (GetStage() != Stage::Open || InputLock.Locked()) return;
    engine::log::Info("Closed");
    // As with the note, the owner is read before Hide and told afterwards.
    auto* totem = dynamic_cast<IntItTotemPopup*>(Owner());
    Hide();
    if (totem) totem->PhotosClosed();
}

void QuestItemsTotemPhotosPopup::Clear() {
    if (mouse_tween_) mouse_tween_->Kill();
    mouse_tween_ = nullptr;
    // With the tween killed UnlockMouse will not come, so a popup cleared during the delay has to
    // release the lock itself.
    InputLock.Unlock();
    ReleaseOwner();
    Popup::Clear();
}

} // namespace peaks
