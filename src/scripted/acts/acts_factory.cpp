/*
 * Builds an act from its record in three steps: the type text becomes a kind, the kind selects a
 * class, and the new object reads its own settings in Init. The acts come back as shared pointers
 * with a custom deleter, so the last holder to let go hands the object to the graveyard instead of
 * deleting it on the spot. Text that names no kind and a kind that has no class here fail with
 * different exceptions.
 */
#include "scripted/acts/acts_factory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/object.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/character_acts.h"
#include "scripted/acts/composite_acts.h"
#include "scripted/acts/interface_acts.h"
#include "scripted/acts/progress_acts.h"
#include "scripted/acts/view_acts.h"
#include "scripted/acts/world_acts.h"

namespace peaks {

namespace {

// Acts die through the graveyard: a script is often let go from inside the completion of one of
// its own steps, and the step must be able to return through its own code.
struct BuryAct {
    // The unique_ptr passes ownership on, so the shared pointer must not delete the act as well.
    void operator()(Act* act) const { engine::Graveyard::Bury(std::unique_ptr<engine::Object>(act)); }
};

template <class T>
std::shared_ptr<Act> Make() {
    // make_shared takes no deleter, hence the plain new. If the shared_ptr cannot allocate its
    // bookkeeping, it calls the deleter on the new object, so nothing leaks.
    return std::shared_ptr<Act>(new T(), BuryAct{});
}

} // namespace

std::shared_ptr<Act> ActsFactory::Create(const ActJson& json) {
    // Raises std::invalid_argument for text that is neither a name nor a number, while the Create
    // below raises std::runtime_error. A caller that wants to handle both must catch
    // std::exception.
    const ActType type = ParseActType(json.Type);
    std::shared_ptr<Act> act = Create(type);
    // The kind is passed again because Create(type) picks the class without recording the kind in
    // the object; until Init has run, Type() still answers None and the time scale is 0. Init is
    // virtual, so each class can read its own keys from the record. If it raises, the half-built
    // act is released through the same deleter.
    act->Init(type, json);
    return act;
}

std::shared_ptr<Act> ActsFactory::Create(ActType type) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a kind added to the enum but forgotten here. A number outside the enum, which FindActType
    // lets through, matches no case and falls to the throw at the end.
    switch (type) {
        // A wrong class in one of these cases would be hard to notice, because the base Init
        // stores the requested kind and Type() would go on reporting that, not the class that was
        // really made.
        case ActType::Queue: return Make<ActQueue>();
        case ActType::QueueLoop: return Make<ActQueueLoop>();
        case ActType::Together: return Make<ActTogether>();
        case ActType::FirstEnabled: return Make<ActFirstEnabled>();
        case ActType::RandomOne: return Make<ActRandomOne>();
        case ActType::RandomEnabled: return Make<ActRandomEnabled>();
        case ActType::Wait: return Make<ActWait>();
        case ActType::Log: return Make<ActLog>();
        case ActType::CallAct: return Make<ActCallAct>();
        case ActType::SetTimestamp: return Make<ActSetTimestamp>();
        case ActType::RemoveTimestamp: return Make<ActRemoveTimestamp>();
        case ActType::ShowTutorial: return Make<ActShowTutorial>();
        case ActType::ShowDialogue: return Make<ActShowDialogue>();
        case ActType::OpenPhotoPopup: return Make<ActOpenPhotoPopup>();
        case ActType::OpenDiaryPopup: return Make<ActOpenDiaryPopup>();
        case ActType::OpenChapterCompletePopup: return Make<ActOpenChapterCompletePopup>();
        case ActType::OpenInfographicPopup: return Make<ActOpenInfographicPopup>();
        case ActType::OpenLoadScreenPopup: return Make<ActOpenLoadScreenPopup>();
        case ActType::CloseLoadScreenPopup: return Make<ActCloseLoadScreenPopup>();
        case ActType::OpenRewardPopup: return Make<ActOpenRewardPopup>();
        case ActType::OpenRewardPopupAndTake: return Make<ActOpenRewardPopupAndTake>();
        case ActType::SetUpgradeStage: return Make<ActSetUpgradeStage>();
        case ActType::MoveTo: return Make<ActMoveTo>();
        case ActType::MoveToWithText: return Make<ActMoveToWithText>();
        case ActType::RedrawFast: return Make<ActRedrawFast>();
        case ActType::RedrawWithEffects: return Make<ActRedrawWithEffects>();
        case ActType::ShowPanels: return Make<ActShowPanels>();
        case ActType::ShowPanelsUnderPopups: return Make<ActShowPanelsUnderPopups>();
        case ActType::HidePanels: return Make<ActHidePanels>();
        case ActType::Load: return Make<ActLoad>();
        case ActType::LoadVisibleViews: return Make<ActLoadVisibleViews>();
        case ActType::AddToRender: return Make<ActAddToRender>();
        case ActType::RemoveFromRender: return Make<ActRemoveFromRender>();
        case ActType::PlayAnim: return Make<ActPlayAnim>();
        case ActType::Redraw: return Make<ActRedraw>();
        case ActType::ViewAlphaEffect: return Make<ActViewAlphaEffect>();
        case ActType::GiveChapterReward: return Make<ActGiveChapterReward>();
        case ActType::GiveChapterFinalReward: return Make<ActGiveChapterFinalReward>();
        case ActType::TakeChapterReward: return Make<ActTakeChapterReward>();
        case ActType::SetCharacterHardDisenabled: return Make<ActSetCharacterHardDisenabled>();
        case ActType::Goto: return Make<ActGoto>();
        case ActType::ShowMult: return Make<ActShowMult>();
        case ActType::ShowMapIcons: return Make<ActShowMapIcons>();
        case ActType::HideMapIcons: return Make<ActHideMapIcons>();
        case ActType::MouseLock: return Make<ActMouseLock>();
        case ActType::MouseUnlock: return Make<ActMouseUnlock>();
        case ActType::TryStartCharacter: return Make<ActTryStartCharacter>();
        case ActType::MoveCharacter: return Make<ActMoveCharacter>();
        case ActType::MoveCharacterByCurve: return Make<ActMoveCharacterByCurve>();
        case ActType::MoveCharacterToArea: return Make<ActMoveCharacterToArea>();
        case ActType::TeleportCharacter: return Make<ActTeleportCharacter>();
        case ActType::RotateCharacterToAngle: return Make<ActRotateCharacterToAngle>();
        case ActType::RotateCharacterToPosition: return Make<ActRotateCharacterToPosition>();
        case ActType::RotateCharacterToCharacter: return Make<ActRotateCharacterToCharacter>();
        case ActType::PlayCharacterAnim: return Make<ActPlayCharacterAnim>();
        case ActType::SetCharacterZ: return Make<ActSetCharacterZ>();
        case ActType::SetCharacterWanderAvailable: return Make<ActSetCharacterWanderAvailable>();
        case ActType::CharacterAppear: return Make<ActCharacterAppear>();
        case ActType::CharacterDisappear: return Make<ActCharacterDisappear>();
        case ActType::ShowSpeechBubble: return Make<ActShowSpeechBubble>();
        case ActType::ShowSpeechBubbleWithDuration: return Make<ActShowSpeechBubbleWithDuration>();
        case ActType::HideSpeechBubble: return Make<ActHideSpeechBubble>();
        case ActType::OpenSkipPanel: return Make<ActOpenSkipPanel>();
        case ActType::CloseSkipPanel: return Make<ActCloseSkipPanel>();
        case ActType::MapInputLock: return Make<ActMapInputLock>();
        case ActType::MapInputUnlock: return Make<ActMapInputUnlock>();
        case ActType::OpenAppRatingPopup: return Make<ActOpenAppRatingPopup>();
        case ActType::RestoreLostPurchases: return Make<ActRestoreLostPurchases>();
        // Sales, the distributor and the prestart boosters are never steps of a script.
        case ActType::None:
        case ActType::OpenSalePopup:
        case ActType::ShowSalesEffects:
        case ActType::StartDistributor:
        // Leaves the switch for the throw below, so a record with one of these kinds is refused
        // when it is built, not when the script reaches it. Their names still parse, because they
        // keep their places in the name table.
        case ActType::OpenPrestartBoosterPopup: break;
    }
    // ActTypeName makes the message fit both ways of getting here. The text "OpenSalePopup" parses
    // to 22, breaks out above and is reported by name; "99" parses to 99, matches no case and is
    // reported as "Unknown act type 99".
    throw std::runtime_error(fmt::format("Unknown act type {}", ActTypeName(type)));
}

} // namespace peaks
