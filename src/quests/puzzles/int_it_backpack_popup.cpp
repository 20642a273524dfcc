/*
 * Runs the backpack puzzle: a clicked zone sets an animator flag, adds its reward to FinalReward
 * and lowers RewardCount, and at zero AllowClosing is called. A zone holding a quest item is not
 * counted by its click but later by DelayFinished, the callback given to the photo popup or to the
 * speech popup. Found zones leave marks in ItemInfo, and SetAnimations rebuilds the scene from
 * those. The crab keeps its own loop of clips and hears from the puzzle only about the easter egg.
 * Listeners and delays are bound to the popup that started them, so clean-up detaches or kills
 * them before the pointers are dropped.
 */
#include "quests/puzzles/int_it_backpack_popup.h"

#include "core/game.h"
#include "core/server_time.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/animation/vector_clip.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_speech_popup.h"
#include "tween/animation/anim_swf.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

// Order matters: index i goes with the animator flags of zone i + 1 and, for the first three, with
// reward_images_[i]. The strings are also keys of RewardZones and ItemInfo and the names of the
// zones' nodes.
constexpr const char* Zones[] = {"RewardZone1", "RewardZone2", "RewardZone3", "RewardZone4"};
constexpr const char* EasterEgg = "EasterEgg1";
// The egg has two names: EasterEgg1 is its zone key and node, while this one is the state given to
// AnimatorSetState and the key of its mark in ItemInfo.
constexpr const char* EggMark = "EasterEgg";

} // namespace

// ---- the crab ----

IntItCrabAnimation::IntItCrabAnimation(engine::VectorClip* clip)
    : anim_(std::make_unique<AnimSwf>(clip)),
      idle_(FindSwfClip(Idle)),
      idle_blink_(FindSwfClip(IdleBlink)),
      click_(FindSwfClip(Click)),
      shell_(FindSwfClip(Shell)),
      shell_blink_(FindSwfClip(ShellBlink)) {
    PlayOnce(Idle);
}

IntItCrabAnimation::~IntItCrabAnimation() {
    // Ends the running clip, whose finish callback is bound to this object.
    if (anim_) anim_->Stop();
}

std::vector<std::string> IntItCrabAnimation::ClipIds() {
    return {Idle, IdleBlink, Click, Shell, ShellBlink, IdleTrick, ShellTrick};
}

// A draw of exactly 20 still gives the plain clip and 21 gives the blink, so 21 of the 100 draws
// (0 to 20) are plain and 79 blink. The stance only picks between the two pairs.
const char* IntItCrabAnimation::CycleClip(bool shell, int draw) {
    if (draw > DevinationChance) return shell ? ShellBlink : IdleBlink;
    return shell ? Shell : Idle;
}

// Plays one clip and hands Cycle to it as the callback, so each clip that ends picks the next and
// the loop keeps itself going. An id outside the five clips held here gives no data and starts
// nothing.
void IntItCrabAnimation::PlayOnce(const char* id) {
    const std::string name = id;
    std::shared_ptr<const engine::VectorClipData> data = name == Idle         ? idle_
                                                         : name == IdleBlink  ? idle_blink_
                                                         : name == Click      ? click_
                                                         : name == Shell      ? shell_
                                                         : name == ShellBlink ? shell_blink_
                                                                              : nullptr;
    // Set before the early return, so Current() names the requested clip even when nothing can be
    // played.
    current_ = name;
    // Without its clip the crab stands still; nothing waits for it.
    if (!data || !anim_->SwfClip()) return;
    anim_->Stop();
    anim_->SetMc(std::move(data));
    anim_->Play({this, &IntItCrabAnimation::Cycle});
}

void IntItCrabAnimation::Cycle() {
    PlayOnce(CycleClip(shell_stance_, engine::Services::Random().Range(0, 100)));
}

// Example: on a canvas with order 5 the crab gets order 6 in the same layer.
void IntItCrabAnimation::DrawOver(const std::string& layer, int order) {
    if (!anim_->SwfClip()) return;
    anim_->SetSortingLayer(layer);
    anim_->SetSortingOrder(order + 1);
}

// The reaction clip plays first; the stance is read when Cycle next chooses, so the shell clips
// follow it. Nothing resets the stance, which is why the crab stays in its shell as long as this
// object lives.
void IntItCrabAnimation::Clicked() {
    PlayOnce(Click);
    shell_stance_ = true;
}

// ---- the backpack ----

IntItBackPackPopup::~IntItBackPackPopup() = default;

IntItBackPackPopup* IntItBackPackPopup::Open(QuestSettings& quest) {
    return OpenPuzzle<IntItBackPackPopup>(quest, PopupName);
}

// Adds to the base list what this popup looks up by name later: the clips the crab's constructor
// searches for, and the photo popup's prefab, which is opened from a zone click.
std::vector<std::string> IntItBackPackPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemRewards::GetIdsToLoad();
    for (std::string& id : IntItCrabAnimation::ClipIds()) ids.push_back(std::move(id));
    ids.emplace_back(QuestItemsBackPackPhotoPopup::PrefabId);
    return ids;
}

void IntItBackPackPopup::CreateGameObject() {
    InteractiveItemRewards::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    engine::Node* backpack = view->Find("interactive_item_backpack");
    anim_ = backpack ? backpack->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* anim = anim_.Peek()) AddParameterResets(*anim);
    // A crab from an earlier view holds that view's clip, so it goes before the new node is looked
    // at; if the view has no crab, crab_ stays null and its users check for that.
    crab_.reset();
    if (engine::Node* crab = view->FindDeep("Crab")) {
        auto* clip = crab->GetComponent<engine::VectorClip>();
        if (!clip) clip = crab->AddComponent<engine::VectorClip>();
        crab_ = std::make_unique<IntItCrabAnimation>(clip);
        if (const engine::Canvas* canvas = engine::Canvas::SortingCanvasOf(*crab))
            crab_->DrawOver(canvas->SortingLayer(), canvas->SortingOrder());
    }
    if (backpack) {
        // Paths count from 1: index 0 is Icon_1/Item and index 2 is Icon_3/Item. Icon_4 belongs to
        // the egg, and the fourth zone has no reward image.
        for (int i = 0; i < 3; ++i)
            reward_images_[i] = ComponentAt<engine::Image>(backpack, "Icon_" + std::to_string(i + 1) + "/Item");
        EasterEggImage = ComponentAt<engine::Image>(backpack, "Icon_4/Item");
    }
}

void IntItBackPackPopup::OnAppearComplete() {
    InteractiveItemRewards::OnAppearComplete();
    // Only stage 0 gets the opening comment; moving to stage 1 keeps it from being shown again.
    if (ItemStage != 0) return;
    FirstSpeechPopup = IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::TamselThink, nullptr, this);
    FirstSpeechPopup->OnSpeechClosing.Add(this, &IntItBackPackPopup::OnFirstSpeechClosing);
    ItemStage = 1;
}

// Once the opening comment closes, the help button's handler runs as if the player had pressed it.
void IntItBackPackPopup::OnFirstSpeechClosing() {
    if (FirstSpeechPopup) FirstSpeechPopup->OnSpeechClosing.Remove(this, &IntItBackPackPopup::OnFirstSpeechClosing);
    FirstSpeechPopup = nullptr;
    InteractiveItemRewards::OnHelpButtonClick();
}

// Example of the late count: if one zone is left and it holds the photo, the click leaves
// RewardCount at 1 and closing stays barred; DelayFinished then brings it to 0 and calls
// AllowClosing. A plain reward does both within the click.
void IntItBackPackPopup::OnRewardZoneClick(KivButton* button, const std::string& id) {
    RewardZones.Erase(id);
    if (button) button->GetNode()->SetActive(false);
    const std::shared_ptr<const Reward>* found = Settings ? Settings->InteractiveZones.Find(id) : nullptr;
    const Reward* reward = found ? found->get() : nullptr;
    const std::string state = button ? button->GetNode()->Name() : id;
    if (reward && reward->FindFirst<RewardQuestItem>()) {
        // The zone counts once its photo or its comment has been closed.
        const RewardItem& item = reward->First();
        if (const auto* quest_item = dynamic_cast<const RewardQuestItem*>(&item);
            quest_item && quest_item->Id == PhotoItem)
            QuestItemsBackPackPhotoPopup::Open({this, &IntItBackPackPopup::DelayFinished}, this);
        // For the second zone this call also opens the gem comment, whose closing runs
        // DelayFinished. That zone therefore relies on its reward being a quest item, so that the
        // click itself does not count it too.
        AnimatorSetState(state, reward);
        FinalReward->Merge(item);
    } else {
        --RewardCount;
        AnimatorSetState(state, reward);
        if (reward) FinalReward->Merge(*reward);
    }
    if (RewardCount == 0) AllowClosing();
}

void IntItBackPackPopup::DelayFinished() {
    --RewardCount;
    if (RewardCount == 0) AllowClosing();
}

// Turns a zone name or the egg's mark into an animator flag, a saved mark and a filled icon. A
// null or empty reward still sets the flag and the mark, and just the icon is skipped.
void IntItBackPackPopup::AnimatorSetState(const std::string& state, const Reward* reward) {
    const std::string caption =
        reward && reward->ItemsCount() > 0 ? reward->GetItems().front()->GetTooltipIconText() : std::string();
    // Stays null for the fourth zone, which ends the method after its flag and mark are set.
    engine::Image* icon = nullptr;
    const char* parameter = nullptr;
    if (state == Zones[0]) {
        icon = reward_images_[0].Peek();
        parameter = "Zone1Clicked";
    } else if (state == Zones[1]) {
        icon = reward_images_[1].Peek();
        parameter = "Zone2Clicked";
        IntItCommonSpeechPopup::Open(GemText, EnumFaceType::TamselThink, {this, &IntItBackPackPopup::DelayFinished},
                                     this);
    } else if (state == Zones[2]) {
        icon = reward_images_[2].Peek();
        parameter = "Zone3Clicked";
    } else if (state == Zones[3]) {
        parameter = "Zone4Clicked";
    } else if (state == EggMark) {
        icon = EasterEggImage.Peek();
        parameter = "EasterEggClicked";
    } else {
        // An unknown state leaves before anything is touched, so no stray mark reaches ItemInfo
        // and parameter is not null below.
        return;
    }
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool(parameter, true);
    ItemInfo.Set(state, "1");
    if (!icon || !reward || reward->ItemsCount() == 0) return;
    ShowRewardIcon(icon, reward, 0);
    // The caption is a sibling of the image: from Icon_1/Item the search goes up to Icon_1 and
    // down to its text node.
    if (engine::Node* parent = icon->GetNode()->Parent()) {
        if (auto* text = ComponentAt<engine::Text>(parent, "text")) text->SetText(caption);
    }
}

// The egg is a bonus and leaves RewardCount alone, so the puzzle can be finished without it. When
// closing is already allowed, AllowClosing is called once more, after the egg's reward has joined
// FinalReward.
void IntItBackPackPopup::OnEasterEggsZoneClick(KivButton* button, const std::string& id) {
    EasterEggsZones.Erase(id);
    if (button) button->GetNode()->SetActive(false);
    const std::shared_ptr<const Reward>* found = Settings ? Settings->EasterEggs.Find(id) : nullptr;
    const Reward* reward = found ? found->get() : nullptr;
    AnimatorSetState(EggMark, reward);
    if (crab_) crab_->Clicked();
    if (reward) FinalReward->Merge(*reward);
    if (ReadyToClose) AllowClosing();
}

// Brings back what ItemInfo marks as found, using the PreShoot flags in place of the Clicked ones.
// For i = 2 that means Zone3PreShoot and the node LogicHolder/RewardZones/RewardZone3. Marks are
// set at the click, so a zone counts here even if its photo or comment was never closed.
void IntItBackPackPopup::SetAnimations() {
    engine::Animator* anim = anim_.Peek();
    engine::Node* view = GameObject();
    for (int i = 0; i < 4; ++i) {
        if (!ItemInfo.Find(Zones[i])) continue;
        if (anim) anim->SetBool("Zone" + std::to_string(i + 1) + "PreShoot", true);
        RewardZones.Erase(Zones[i]);
        if (engine::Node* zone = view ? view->Find(std::string("LogicHolder/RewardZones/") + Zones[i]) : nullptr)
            zone->SetActive(false);
        --RewardCount;
    }
    if (ItemInfo.Find(EggMark)) {
        EasterEggsZones.Erase(EasterEgg);
        // Puts the crab back in its shell by way of the startled clip.
        if (crab_) crab_->Clicked();
        if (engine::Node* egg = view ? view->Find(std::string("LogicHolder/EasterEggs/") + EasterEgg) : nullptr)
            egg->SetActive(false);
    }
    if (RewardCount == 0) AllowClosing();
}

void IntItBackPackPopup::OnBackButtonClick() {
    // The base handler goes first, so the save takes in whatever it changes.
    InteractiveItemRewards::OnBackButtonClick();
    SaveProgress();
}

void IntItBackPackPopup::Disappear() {
    InteractiveItemRewards::Disappear();
    engine::log::Info("Dissapear");
}

void IntItBackPackPopup::OnDisappearComplete() {
    InteractiveItemRewards::OnDisappearComplete();
    engine::log::Info("OnComplete");
}

// The speech popup may outlive this call, so the listener is removed while the pointer to it is
// still held. The crab goes before the base class clears up, which stops its clip first.
void IntItBackPackPopup::Clear() {
    if (FirstSpeechPopup) FirstSpeechPopup->OnSpeechClosing.Remove(this, &IntItBackPackPopup::OnFirstSpeechClosing);
    FirstSpeechPopup = nullptr;
    crab_.reset();
    InteractiveItemRewards::Clear();
}

// ---- the photo ----

QuestItemsBackPackPhotoPopup::~QuestItemsBackPackPhotoPopup() {
    if (delay_tween_) delay_tween_->Kill();
}

QuestItemsBackPackPhotoPopup* QuestItemsBackPackPhotoPopup::Open(Done callback, InteractiveItemPopup* owner) {
    auto* popup = CreateFollowUp<QuestItemsBackPackPhotoPopup>(PopupName, PrefabId, owner);
    popup->LoadAndShow();
    // Setting the callback after LoadAndShow is in time, because that call only starts the delay.
    popup->OnFinish = std::move(callback);
    return popup;
}

// Puts PopupDelay, 1.6 seconds, before the real loading; ShowNow then calls the base version by
// name, as a virtual call would come back here and start the delay again.
void QuestItemsBackPackPhotoPopup::LoadAndShow() {
    delay_tween_ = KivTween::Reset(delay_tween_, {this, &QuestItemsBackPackPhotoPopup::ShowNow});
    delay_tween_->Wait(PopupDelay);
}

void QuestItemsBackPackPhotoPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    MoveUnderCanvas(*this);
    exit_button_ = ComponentAt<KivButton>(view, "BtnZone");
}

// The back key is barred until the comment closes, and Timer starts the wait that Exit checks. The
// comment is opened for the photo's owner, not for the photo.
void QuestItemsBackPackPhotoPopup::Appear() {
    MoveOnTop(*this);
    EscClosingAllowed = false;
    Speech = IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::TamselThink, nullptr, Owner());
    Speech->OnSpeechClosing.Add(this, &QuestItemsBackPackPhotoPopup::OnSpeechClosing);
    Popup::Appear();
    LetGoOfBlackScreen(*this);
    Timer = Game::ServerTime().Now();
}

void QuestItemsBackPackPhotoPopup::OnSpeechClosing() {
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsBackPackPhotoPopup::OnSpeechClosing);
    Speech = nullptr;
    EscClosingAllowed = true;
}

void QuestItemsBackPackPhotoPopup::SetMouseListening(bool value) {
    // Skipping an unchanged value keeps the exit listener added at most once; otherwise one tap
    // could run Exit twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    KivButton* exit = exit_button_.Peek();
    if (!exit) return;
    if (value) {
        exit->OnClickListeners.Add(this, &QuestItemsBackPackPhotoPopup::Exit);
    } else {
        exit->OnClickListeners.Remove(this, &QuestItemsBackPackPhotoPopup::Exit);
    }
}

void QuestItemsBackPackPhotoPopup::OnBackClick() {
    if (EscClosingAllowed) Exit();
}

// Both the tap and the back key end here, so the back key must wait for the time as well as for
// the comment. With Timer at 100, a call at 101 is ignored and one at 102 closes.
void QuestItemsBackPackPhotoPopup::Exit() {
    if (GetStage() != Stage::Open) return;
    if (Game::ServerTime().Now() - Timer < CloseTime) return;
    // The callback is taken out and the field emptied before Hide, so neither a second call nor
    // Clear finds it there.
    Done finish = std::move(OnFinish);
    OnFinish = nullptr;
    Hide(std::move(finish));
}

void QuestItemsBackPackPhotoPopup::CloseForOwner() {
    // Dropped without being called: when the owner itself is closing, its zone must not be counted
    // through DelayFinished.
    OnFinish = nullptr;
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsBackPackPhotoPopup::OnSpeechClosing);
    Speech = nullptr;
    Hide();
}

void QuestItemsBackPackPhotoPopup::Clear() {
    OnFinish = nullptr;
    if (Speech) Speech->OnSpeechClosing.Remove(this, &QuestItemsBackPackPhotoPopup::OnSpeechClosing);
    Speech = nullptr;
    // The popup may be cleared before the delay has run out; a live tween would then still call
    // ShowNow.
    if (delay_tween_) delay_tween_->Kill();
    delay_tween_ = nullptr;
    ReleaseOwner();
    Popup::Clear();
}

} // namespace peaks
