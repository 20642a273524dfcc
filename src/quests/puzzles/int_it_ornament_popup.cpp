/*
 * Runs the ornament puzzle from the first tapped piece to the egg. OrnamentZones holds the pieces
 * still to be placed: ClickZone and SetAnimations take them out, and once the map is empty
 * StartGlue locks input and hands over to Glue and then Unlock through one tween. ItemInfo
 * remembers the placed pieces, and SetAnimations rebuilds the view from it. FinalReward gathers
 * the glue reward and the egg reward. A tap on the egg also lifts the shade and the puzzle out of
 * the panels root, and Disappear puts both back.
 */
#include "quests/puzzles/int_it_ornament_popup.h"

#include "core/game.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_speech_popup.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

constexpr const char* RewardZone = "RewardZone1";
constexpr const char* EasterEgg = "EasterEgg1";

void ShowButton(KivButton* button, bool show) {
    if (button) button->GetNode()->SetActive(show);
}

} // namespace

IntItOrnamentPopup::~IntItOrnamentPopup() {
    // The pending tween calls a method on this object, so it must not outlive it.
    if (glue_tween_) glue_tween_->Kill();
}

IntItOrnamentPopup* IntItOrnamentPopup::Open(QuestSettings& quest) {
    return OpenPuzzle<IntItOrnamentPopup>(quest, PopupName);
}

void IntItOrnamentPopup::Reborn(const std::string& name) {
    InteractiveItemEasterEgg::Reborn(name);
    OrnamentZones = {};
}

std::vector<std::string> IntItOrnamentPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = InteractiveItemEasterEgg::GetIdsToLoad();
    ids.emplace_back(GemSprite);
    return ids;
}

void IntItOrnamentPopup::CreateGameObject() {
    InteractiveItemEasterEgg::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    OrnamentZones = {};
    if (engine::Node* buttons = view->Find("LogicHolder/Buttons")) {
        // The child's node name is the key for everything about a piece: the map entry, the
        // animator parameter and the ItemInfo record. Renaming a node breaks its animation and no
        // longer matches progress saved under the old name.
        for (size_t i = 0; i < buttons->ChildCount(); ++i) {
            engine::Node* child = buttons->Child(i);
            if (auto* button = child->GetComponent<KivButton>()) OrnamentZones.Set(child->Name(), button);
        }
    }
    engine::Node* ornament = view->Find("interactive_item_ornament");
    anim_ = ornament ? ornament->GetComponent<engine::Animator>() : nullptr;
    flash_ = view->Find("flash_ornament");
    // Each piece's state sets its parameter back when it ends, so the pieces play one by one.
    if (engine::Animator* anim = anim_.Peek()) AddParameterResets(*anim);
    if (ornament) {
        EasterEggImage = ComponentAt<engine::Image>(ornament, "Icon_1/Item");
        EasterEggText = ComponentAt<engine::Text>(ornament, "Icon_1/text");
        reward1_image_ = ComponentAt<engine::Image>(ornament, "Icon_2/Item");
        reward2_image_ = ComponentAt<engine::Image>(ornament, "Icon_3/Item");
    }
}

void IntItOrnamentPopup::Appear() {
    InteractiveItemEasterEgg::Appear();
    // The egg stays hidden until Glue shows it, so it can't be tapped while pieces are missing.
    if (auto* egg = EasterEggsZones.Find(EasterEgg)) ShowButton(egg->Peek(), false);
    if (engine::Node* flash = flash_.Peek()) flash->SetActive(false);
    if (ItemStage == 0) IntItCommonSpeechPopup::Open(SpeechText, EnumFaceType::QuenlaCasual, nullptr, this);
}

void IntItOrnamentPopup::SetMouseListening(bool value) {
    // A repeated value returns here, so ClickZone is not added twice to the same button.
    if (value == MouseListening()) return;
    InteractiveItemEasterEgg::SetMouseListening(value);
    for (auto& [id, ref] : OrnamentZones) {
        KivButton* button = ref.Peek();
        if (!button) continue;
        if (value) {
            button->OnPointerDownGO.Add(this, &IntItOrnamentPopup::ClickZone);
        } else {
            button->OnPointerDownGO.Remove(this, &IntItOrnamentPopup::ClickZone);
        }
    }
}

void IntItOrnamentPopup::ClickZone(engine::Node* obj) {
    if (!obj || InputLock.Locked()) return;
    const std::string name = obj->Name();
    auto* found = OrnamentZones.Find(name);
    if (!found) return;
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool(name, true);
    ShowButton(found->Peek(), false);
    // Erasing the piece is what counts it as placed: a second tap finds nothing above and returns,
    // and the last erase leaves the map empty and starts the glue. The button must be hidden
    // first, because found points into this map.
    OrnamentZones.Erase(name);
    if (OrnamentZones.Size() == 0) StartGlue();
    ItemInfo.Set(name, "1");
}

void IntItOrnamentPopup::StartGlue() {
    InputLock.Lock();
    // The same tween carries both waits, so killing glue_tween_ stops whichever is pending. Input
    // stays locked for GlueDelay plus UnlockDelay, 1 + 3 = 4 seconds from the last piece.
    glue_tween_ = KivTween::Reset(glue_tween_, {this, &IntItOrnamentPopup::Glue});
    glue_tween_->Wait(GlueDelay);
}

void IntItOrnamentPopup::Glue() {
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("Glue", true);
    const std::shared_ptr<const Reward>* reward = Settings ? Settings->InteractiveZones.Find(RewardZone) : nullptr;
    if (reward && *reward) {
        // The first two items of one zone reward go to the two icons, while the whole reward is
        // merged once.
        ShowRewardIcon(reward1_image_.Peek(), reward->get(), 0);
        ShowRewardIcon(reward2_image_.Peek(), reward->get(), 1);
        FinalReward->Merge(**reward);
    }
    if (auto* egg = EasterEggsZones.Find(EasterEgg)) ShowButton(egg->Peek(), true);
    glue_tween_ = KivTween::Reset(glue_tween_, {this, &IntItOrnamentPopup::Unlock});
    glue_tween_->Wait(UnlockDelay);
}

void IntItOrnamentPopup::Unlock() {
    InputLock.Unlock();
    AllowClosing();
}

void IntItOrnamentPopup::OnEasterEggsZoneClick(KivButton* button, const std::string& id) {
    ShadeTheInterface();
    // Glue is lowered before EasterEgg is raised, so the two parameters are not set together. With
    // no reward for this id the animation still plays, but nothing is merged.
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("Glue", false);
    ShowButton(button, false);
    const std::shared_ptr<const Reward>* reward = Settings ? Settings->EasterEggs.Find(id) : nullptr;
    if (reward && *reward) ShowRewardIcon(EasterEggImage.Peek(), reward->get(), 0);
    if (engine::Node* flash = flash_.Peek()) flash->SetActive(true);
    if (engine::Animator* anim = anim_.Peek()) anim->SetBool("EasterEgg", true);
    if (reward && *reward) FinalReward->Merge(**reward);
}

// The egg's flash spills past the frame, so while it shines the shade leaves the panels root for
// the canvas, over every panel and popup there, even one that comes forward later; the puzzle
// follows it, so the flash and the puzzle stay lit. Follow-ups and flying loot keep their places
// above.
void IntItOrnamentPopup::ShadeTheInterface() {
    BlackScreen* screen = GetBlackScreen();
    engine::Node* canvas = Game::Interfaces().CanvasNode();
    engine::Node* panels = Game::Interfaces().Panels();
    engine::Node* view = GameObject();
    // Sibling indexes compare only under one parent, so the move is made only while panels sits
    // directly under the canvas.
    if (!screen || !screen->GameObject() || !canvas || !panels || !view || panels->Parent() != canvas) return;
    screen->SetParent(canvas);
    // With panels at index 2 the shade goes to 3 and the puzzle to 4, each just above the one
    // before.
    screen->SetSiblingIndex(panels->SiblingIndex() + 1);
    view->SetParent(canvas, false);
    view->SetSiblingIndex(screen->GetSiblingIndex() + 1);
}

void IntItOrnamentPopup::Disappear() {
    engine::Node* panels = Game::Interfaces().Panels();
    engine::Node* view = GameObject();
    if (BlackScreen* screen = GetBlackScreen(); screen && screen->GameObject() && panels) {
        // A shade outside the panels root means ShadeTheInterface ran. The shade goes back first,
        // since the puzzle takes the index right after it, and both are in place before the base
        // starts to close the popup.
        if (screen->GameObject()->Parent() != panels) {
            screen->SetParent(panels);
            if (view && view->Parent() != panels) {
                view->SetParent(panels, false);
                view->SetSiblingIndex(screen->GetSiblingIndex() + 1);
            }
        }
    }
    InteractiveItemEasterEgg::Disappear();
}

void IntItOrnamentPopup::OnHelpButtonClick() {
    InteractiveItemEasterEgg::OnHelpButtonClick();
    // Placed pieces have left the map, so the hint can fall only on one that is still missing.
    HintAtRandom(OrnamentZones);
}

void IntItOrnamentPopup::SetAnimations() {
    engine::Animator* anim = anim_.Peek();
    // Only the key matters here; the stored "1" is not read.
    for (const auto& [name, value] : ItemInfo) {
        if (anim) anim->SetBool(name, true);
        if (auto* found = OrnamentZones.Find(name)) {
            ShowButton(found->Peek(), false);
            OrnamentZones.Erase(name);
        }
    }
    // A puzzle reopened with all its pieces placed has no tap left to start the glue, so it starts
    // here.
    if (OrnamentZones.Size() == 0) StartGlue();
}

void IntItOrnamentPopup::Clear() {
    InteractiveItemEasterEgg::Clear();
    if (glue_tween_) glue_tween_->Kill();
    glue_tween_ = nullptr;
}

} // namespace peaks
