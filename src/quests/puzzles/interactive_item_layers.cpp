/*
 * Runs the shared behaviour of the item puzzles in layers, where each class calls the one below it
 * before adding its own part: hints and closing at the bottom, then easter eggs, then reward
 * zones. Init finds the settings, the id lists and zone maps are built from them, and Appear puts
 * the view in its starting state. A zone press comes in through one handler, blocks input for a
 * moment and is then matched by node name against each layer's map. AllowClosing turns the view
 * over to its finished state, and the ReadyToClose flag it sets also governs the hint button.
 * Tweens carry the delays and call back into the popup, so they are killed in Clear and in the
 * destructors.
 */
#include "quests/puzzles/interactive_item_layers.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/system/frame_time.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/interactive_item_manager.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

// ---- state-exit hooks ----

void BoolsUncheck::OnStateExit(engine::Animator& animator) {
    for (const std::string& parameter : parameters_) animator.SetBool(parameter, false);
}

// CreateGameObject puts this on the hint animator's "Hint" state, and it undoes the boolean that
// MakeHint sets.
std::unique_ptr<BoolsUncheck> BoolsUncheck::HintUncheck() {
    return std::make_unique<BoolsUncheck>(std::vector<std::string>{"Hint"});
}

std::unique_ptr<BoolsUncheck> BoolsUncheck::EasterEggUncheck() {
    return std::make_unique<BoolsUncheck>(std::vector<std::string>{"HintCheat"});
}

// One hook clears five parameters together, so leaving the state resets them whichever of the five
// was set.
std::unique_ptr<BoolsUncheck> BoolsUncheck::ArrowBoolUncheck() {
    return std::make_unique<BoolsUncheck>(std::vector<std::string>{"Arrow_Turn", "Lid_PreShoot", "Note_PreShoot",
                                                                   "Secret_PreShoot", "Note+Secret_PreShoot"});
}

std::unique_ptr<BoolsUncheck> BoolsUncheck::IntItButtonFalseUncheck() {
    return std::make_unique<BoolsUncheck>(std::vector<std::string>{"1f", "2f", "3f", "4f", "5f"});
}

void AddParameterResets(engine::Animator& animator) {
    const engine::AnimatorControllerPtr& controller = animator.Controller();
    if (!controller) return;
    for (const engine::AnimatorParameter& parameter : controller->parameters) {
        // A negative index means that no state has the parameter's name. For example, a boolean
        // "Open" gets a hook if there is also a state "Open"; a boolean with no such state, or a
        // parameter of another kind, is passed over and keeps its value.
        if (parameter.kind != engine::AnimatorParameterKind::Bool || controller->FindState(parameter.name) < 0)
            continue;
        animator.AddStateHook(parameter.name, std::make_unique<BoolsUncheck>(std::vector<std::string>{parameter.name}));
    }
}

// ---- hints ----

InteractiveItemHints::InteractiveItemHints() = default;

InteractiveItemHints::~InteractiveItemHints() {
    // The tweens call methods of this object, so they must not outlive it. Clear sets both
    // pointers to null, which makes this a no-op after a normal teardown.
    if (HintsTween) HintsTween->Kill();
    if (CooldownTween) CooldownTween->Kill();
}

void InteractiveItemHints::Init() {
    InteractiveItemPopup::Init();
    if (!Quest || !Quest->InteractiveItemId) return;
    // Settings is null when the lookup fails, and the other methods allow for that: no zone icons
    // are listed, no zones are collected and the hint cooldown counts as zero.
    Settings = Game::InteractiveItems().GetSettings(*Quest->InteractiveItemId);
    if (!Settings) {
        engine::log::Error("Settings for {} not found", *Quest->InteractiveItemId);
        return;
    }
    RewardCount = static_cast<int>(Settings->InteractiveZones.Size());
    // Start from empty so that nothing remains from an earlier quest; the saved marks are copied
    // in only when the stored stage is above 0. SaveProgress stores stage 2, so what it wrote is
    // picked up here.
    ItemInfo = {};
    const QuestStates* state = Game::Quests().States.Find(Quest->Id);
    if (state && state->ItemStage > 0) ItemInfo = state->ItemInfo;
}

std::vector<std::string> InteractiveItemHints::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemPopup::GetIdsToLoad();
    ids.emplace_back(RewardIcon);
    return ids;
}

void InteractiveItemHints::CreateGameObject() {
    InteractiveItemPopup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    // A view may lack any of these parts. The references are therefore peeked and tested at each
    // use instead of being assumed valid.
    hint_button_ = ComponentAt<KivButton>(view, "LogicHolder/HelpButton");
    close_button_ = ComponentAt<KivButton>(view, "LogicHolder/Close");
    if (KivButton* hint = hint_button_.Peek()) {
        hint_button_image_ = ComponentAt<engine::Image>(hint->GetNode(), "Image");
        hint_button_undercover_ = hint->GetNode()->Find("ImageBG");
        hint_button_area_ = ComponentAt<engine::Image>(hint->GetNode(), "Area");
    }
    tap_to_close_text_ = ComponentAt<engine::Text>(view, "ReadyText");
    hint_transform_ = view->Find("Hint");
    if (engine::Node* hint = hint_transform_.Peek()) {
        hint_animator_ = hint->GetComponent<engine::Animator>();
        // Without this hook the "Hint" parameter would stay true after the first hint, and setting
        // it to true again in MakeHint would change nothing.
        if (engine::Animator* animator = hint_animator_.Peek())
            animator->AddStateHook("Hint", BoolsUncheck::HintUncheck());
    }
}

engine::Node* InteractiveItemHints::TapToCloseText() const {
    engine::Text* text = tap_to_close_text_.Peek();
    return text ? text->GetNode() : nullptr;
}

void InteractiveItemHints::Appear() {
    InteractiveItemPopup::Appear();
    if (engine::Text* text = tap_to_close_text_.Peek()) {
        text->SetText(Game::Texts().Get(TapText));
        // The caption and the close button stay hidden until AllowClosing shows them; the skip
        // button goes the other way.
        text->GetNode()->SetActive(false);
    }
    if (KivButton* close = close_button_.Peek()) close->GetNode()->SetActive(false);
    if (KivButton* skip = SkipButton()) skip->GetNode()->SetActive(true);
    if (engine::Node* cover = hint_button_undercover_.Peek()) cover->SetActive(false);
    if (engine::Image* image = hint_button_image_.Peek()) image->SetFillAmount(1.0f);
    if (engine::Node* hint = hint_transform_.Peek()) hint->SetActive(false);
    // Called last, so an override works on a view that has already been reset and can change what
    // was set above.
    SetAnimations();
}

// Adding and removing must be paired with the same object and method. Entries whose button no
// longer exists are skipped.
void InteractiveItemHints::ListenZones(engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones, bool on) {
    for (auto& [id, ref] : zones) {
        KivButton* button = ref.Peek();
        if (!button) continue;
        if (on) {
            button->OnPointerDownGO.Add(this, &InteractiveItemHints::OnZoneDown);
        } else {
            button->OnPointerDownGO.Remove(this, &InteractiveItemHints::OnZoneDown);
        }
    }
}

void InteractiveItemHints::SetMouseListening(bool value) {
    // A repeated value is ignored, so the handlers below are not added a second time.
    if (value == MouseListening()) return;
    InteractiveItemPopup::SetMouseListening(value);
    KivButton* hint = hint_button_.Peek();
    KivButton* close = close_button_.Peek();
    if (value) {
        // The pointer names a virtual method, so a click reaches the override of the actual
        // puzzle, such as the one in InteractiveItemRewards.
        if (hint) hint->OnClickListeners.Add(this, &InteractiveItemHints::OnHelpButtonClick);
        if (close) close->OnClickListeners.Add(this, &InteractiveItemHints::OnBlackScreenClick);
    } else {
        if (hint) hint->OnClickListeners.Remove(this, &InteractiveItemHints::OnHelpButtonClick);
        if (close) close->OnClickListeners.Remove(this, &InteractiveItemHints::OnBlackScreenClick);
    }
}

void InteractiveItemHints::OnInteractiveZoneClick(engine::Node*) {
    BlockMouse();
}

void InteractiveItemHints::BlockMouse() {
    // The lock is taken at once and given back by UnblockMouse when the tween has waited
    // BlockDelay, 1.7 by default.
    InputLock.Lock();
    HintsTween = KivTween::Reset(HintsTween, {this, &InteractiveItemHints::UnblockMouse});
    HintsTween->Wait(BlockDelay);
}

void InteractiveItemHints::UnblockMouse() {
    InputLock.Unlock();
}

void InteractiveItemHints::OnHelpButtonClickNoPos() {
    if (engine::Node* cover = hint_button_undercover_.Peek()) cover->SetActive(true);
    // Once the puzzle is finished, a help request is handled as a request to close.
    if (ReadyToClose) OnBlackScreenClick();
}

void InteractiveItemHints::OnHelpButtonClick() {
    OnHelpButtonClickNoPos();
}

void InteractiveItemHints::MakeHint(const glm::vec3& world_position) {
    engine::Node* hint = hint_transform_.Peek();
    if (!hint) return;
    hint->SetActive(true);
    hint->SetWorldPosition(world_position);
    SetPlace(hint, hint->LocalPosition());
    // The flag is left on here; the hook on the "Hint" state turns it off when the animation
    // leaves that state.
    if (engine::Animator* animator = hint_animator_.Peek()) animator->SetBool("Hint", true);
}

void InteractiveItemHints::HintAtRandom(engine::OrderedMap<std::string, engine::Ref<KivButton>>& zones) {
    // With no zones the method returns before the cooldown starts, so the button is not spent on a
    // hint that could not be shown.
    if (zones.Size() == 0) return;
    const auto index = static_cast<size_t>(engine::Services::Random().Range(0, static_cast<int32_t>(zones.Size())));
    if (KivButton* button = zones.Items()[index].second.Peek()) MakeHint(button->GetNode()->WorldPosition());
    StartHelpCooldown();
}

void InteractiveItemHints::StartHelpCooldown() {
    // The raycast target doubles as the "cooling down" flag that HintReady reads, so it goes off
    // before anything else.
    if (engine::Image* area = hint_button_area_.Peek()) area->SetRaycastTarget(false);
    // The fill starts below zero, which keeps the picture empty for the first tenth of the
    // cooldown. With a cooldown of 10, it reaches 0 after 1 second and about 0.9 after 10, and
    // OnCooldownEnd then sets it to 1.
    HintButtonFill = -0.1f;
    const float cooldown = Settings ? static_cast<float>(Settings->HelpCooldown) : 0.0f;
    CooldownTween = KivTween::Reset(CooldownTween, {this, &InteractiveItemHints::OnCooldownEnd});
    if (cooldown <= 0) {
        // Even with no cooldown the end goes through the tween, so OnCooldownEnd still restores
        // the button.
        CooldownTween->Wait(0);
        return;
    }
    if (engine::Image* image = hint_button_image_.Peek()) image->SetFillAmount(0);
    CooldownTween->DoFunc(engine::Callback<void()>(this,
                                                   [this, cooldown] {
                                                       // Progress is added up by frame time and may be
                                                       // negative, so it is clamped only when it is handed
                                                       // to the image.
                                                       HintButtonFill += engine::FrameTime::Delta() / cooldown;
                                                       if (engine::Image* image = hint_button_image_.Peek())
                                                           image->SetFillAmount(std::max(0.0f, HintButtonFill));
                                                   }),
                          cooldown);
}

void InteractiveItemHints::OnCooldownEnd() {
    if (engine::Node* cover = hint_button_undercover_.Peek()) cover->SetActive(false);
    if (engine::Image* image = hint_button_image_.Peek()) image->SetFillAmount(1.0f);
    // A finished puzzle keeps its hint button shut.
    if (engine::Image* area = hint_button_area_.Peek()) area->SetRaycastTarget(!ReadyToClose);
}

// A view without the "Area" image reports that no hint is ready.
bool InteractiveItemHints::HintReady() const {
    engine::Image* area = hint_button_area_.Peek();
    return area && area->RaycastTarget();
}

void InteractiveItemHints::SetAnimations() {
    engine::log::Info("Animations not implemented");
}

void InteractiveItemHints::AnimatorSetState(const std::string&, const Reward*) {
    engine::log::Info("Animations not implemented");
}

void InteractiveItemHints::AllowClosing() {
    if (engine::Text* text = tap_to_close_text_.Peek()) text->GetNode()->SetActive(true);
    if (KivButton* close = close_button_.Peek()) close->GetNode()->SetActive(true);
    // A solved puzzle has nothing left to skip, and skipping it now would trade what was found for
    // the reward zones alone: the close button is the one way out.
    if (KivButton* skip = SkipButton()) skip->GetNode()->SetActive(false);
    // OnCooldownEnd reads this flag, so a cooldown that runs out later does not make the hint
    // button tappable again.
    ReadyToClose = true;
    if (engine::Image* area = hint_button_area_.Peek()) area->SetRaycastTarget(false);
}

void InteractiveItemHints::OnCompleteButtonClick() {
    // Replaces whatever reward was gathered so far with the sum of the non-null interactive zones;
    // easter egg rewards are not included. Without settings the reward stays empty, but closing is
    // still requested.
    FinalReward = std::make_unique<Reward>();
    ReadyToClose = true;
    if (Settings) {
        for (const auto& [id, zone] : Settings->InteractiveZones) {
            if (zone) FinalReward->Merge(*zone);
        }
    }
    OnBlackScreenClick();
}

void InteractiveItemHints::SaveProgress() {
    // The marks are written only if the quest already has a state entry; otherwise just the base
    // class's saving takes place.
    InteractiveItemPopup::SaveProgress();
    if (Quest && Game::Quests().States.Find(Quest->Id))
        Game::Quests().SetInteractiveItemProgress(Quest->Id, 2, &ItemInfo);
}

void InteractiveItemHints::ShowRewardIcon(engine::Image* image, const Reward* reward, size_t index) {
    // The index counts from 0, so with a single item index 1 is refused and the icon keeps its
    // current picture and caption.
    if (!image || !reward || index >= static_cast<size_t>(reward->ItemsCount())) return;
    const RewardItem& item = *reward->GetItems()[index];
    image->SetSprite(ui_res::FindSprite(item.GetIconTexture()));
    if (engine::Node* parent = image->GetNode()->Parent()) {
        if (auto* caption = ComponentAt<engine::Text>(parent, "text")) caption->SetText(item.GetIconText());
    }
}

void InteractiveItemHints::Clear() {
    InteractiveItemPopup::Clear();
    if (HintsTween) HintsTween->Kill();
    HintsTween = nullptr;
    if (CooldownTween) CooldownTween->Kill();
    CooldownTween = nullptr;
    // The tween that would have released the lock has just been killed, so it must be released
    // here or input would stay blocked.
    InputLock.Unlock();
}

// ---- easter eggs ----

InteractiveItemEasterEgg::~InteractiveItemEasterEgg() {
    if (CloseTween) CloseTween->Kill();
}

void InteractiveItemEasterEgg::Reborn(const std::string& name) {
    InteractiveItemHints::Reborn(name);
    EasterEggsZones = {};
}

std::vector<std::string> InteractiveItemEasterEgg::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemHints::GetIdsToLoad();
    // The icons come from the settings, so Init must have run before this list is asked for.
    if (!Settings) return ids;
    for (const auto& [id, reward] : Settings->EasterEggs) {
        if (!reward) continue;
        for (const auto& item : reward->GetItems()) ids.push_back(item->GetIconTexture());
    }
    return ids;
}

void InteractiveItemEasterEgg::CreateGameObject() {
    InteractiveItemHints::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view || !Settings) return;
    EasterEggsZones = {};
    for (const auto& [id, reward] : Settings->EasterEggs) {
        // An id "egg" is looked up at "LogicHolder/EasterEggs/egg". Ids without a button there are
        // left out of the map, so they do not hold back the self-close either.
        if (auto* button = ComponentAt<KivButton>(view, "LogicHolder/EasterEggs/" + id))
            EasterEggsZones.Set(id, button);
    }
}

void InteractiveItemEasterEgg::SetMouseListening(bool value) {
    // The base class makes the same check, but its early return would not stop ListenZones below
    // from adding the zone handlers again.
    if (value == MouseListening()) return;
    InteractiveItemHints::SetMouseListening(value);
    ListenZones(EasterEggsZones, value);
}

void InteractiveItemEasterEgg::OnInteractiveZoneClick(engine::Node* obj) {
    // The base call comes first because the input block applies to every zone press, whether or
    // not the zone is an easter egg.
    InteractiveItemHints::OnInteractiveZoneClick(obj);
    if (!obj) return;
    // The node's name serves as the key, so it has to equal the id used in the settings.
    if (auto* button = EasterEggsZones.Find(obj->Name())) OnEasterEggsZoneClick(button->Peek(), obj->Name());
}

void InteractiveItemEasterEgg::OnEasterEggsZoneClick(KivButton*, const std::string&) {
    engine::log::Info("EasterEggNotImplemented");
}

void InteractiveItemEasterEgg::AllowClosing() {
    InteractiveItemHints::AllowClosing();
    // Only the number of map entries counts, and this class does not take out an egg when it is
    // found. A puzzle that wants the self-close has to remove found eggs from the map before
    // calling this.
    if (EasterEggsZones.Size() != 0) return;
    CloseTween = KivTween::Reset(CloseTween, {this, &InteractiveItemEasterEgg::SelfClose});
    CloseTween->Wait(SelfCloseDelay);
}

bool InteractiveItemEasterEgg::SelfClosing() const {
    return CloseTween && CloseTween->Active();
}

void InteractiveItemEasterEgg::SelfClose() {
    OnBlackScreenClick();
    // Input is freed directly instead of being left to a BlockMouse wait that may still be
    // running.
    UnblockMouse();
}

void InteractiveItemEasterEgg::OnHiding() {
    // However the puzzle closes, the self-close must not come after it.
    if (CloseTween) CloseTween->Kill();
    // The cleared pointer makes SelfClosing answer false and lets Clear and the destructor skip
    // the killed tween.
    CloseTween = nullptr;
}

void InteractiveItemEasterEgg::Clear() {
    InteractiveItemHints::Clear();
    if (CloseTween) CloseTween->Kill();
    CloseTween = nullptr;
}

// ---- reward zones ----

void InteractiveItemRewards::Reborn(const std::string& name) {
    InteractiveItemEasterEgg::Reborn(name);
    RewardZones = {};
}

std::vector<std::string> InteractiveItemRewards::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemEasterEgg::GetIdsToLoad();
    if (!Settings) return ids;
    for (const auto& [id, reward] : Settings->InteractiveZones) {
        if (!reward) continue;
        // Icons are appended after those of the easter eggs without removing duplicates, so an
        // item offered in two zones is listed twice.
        for (const auto& item : reward->GetItems()) ids.push_back(item->GetIconTexture());
    }
    return ids;
}

void InteractiveItemRewards::CreateGameObject() {
    InteractiveItemEasterEgg::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view || !Settings) return;
    // Rebuilt from scratch for each new view, so no entry refers to a button of the previous one.
    RewardZones = {};
    for (const auto& [id, reward] : Settings->InteractiveZones) {
        if (auto* button = ComponentAt<KivButton>(view, "LogicHolder/RewardZones/" + id)) RewardZones.Set(id, button);
    }
}

void InteractiveItemRewards::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    InteractiveItemEasterEgg::SetMouseListening(value);
    ListenZones(RewardZones, value);
}

void InteractiveItemRewards::OnInteractiveZoneClick(engine::Node* obj) {
    // The easter egg layer looks up the name first and does not report a match, so an id used in
    // both maps would run both handlers.
    InteractiveItemEasterEgg::OnInteractiveZoneClick(obj);
    if (!obj) return;
    if (auto* button = RewardZones.Find(obj->Name())) OnRewardZoneClick(button->Peek(), obj->Name());
}

void InteractiveItemRewards::OnRewardZoneClick(KivButton*, const std::string&) {
    engine::log::Info("RewardZonesNotImplemented");
}

void InteractiveItemRewards::OnHelpButtonClick() {
    // The base call shows the cover on the hint button, and the cooldown started by HintAtRandom
    // takes it off again when it ends.
    InteractiveItemEasterEgg::OnHelpButtonClick();
    HintAtRandom(RewardZones);
}

} // namespace peaks
