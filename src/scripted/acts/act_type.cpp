/*
 * Converts act kinds to text and back through one table of names indexed by the enum's value.
 * Reading tries the exact names first and then a decimal number, and ParseActType turns a failed
 * search into an exception. Success means only that the text could be read, not that the kind
 * exists or can be built.
 */
#include "scripted/acts/act_type.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace peaks {

namespace {

// In the order of the values, so that a value is its own index.
constexpr std::array<const char*, ActTypeCount> kNames = {
    "None",
    "Queue",
    "QueueLoop",
    "Together",
    "FirstEnabled",
    "RandomOne",
    "RandomEnabled",
    "Wait",
    "Log",
    "CallAct",
    "SetTimestamp",
    "RemoveTimestamp",
    "ShowTutorial",
    "ShowDialogue",
    "OpenPhotoPopup",
    "OpenDiaryPopup",
    "OpenChapterCompletePopup",
    "OpenInfographicPopup",
    "OpenLoadScreenPopup",
    "CloseLoadScreenPopup",
    "OpenRewardPopup",
    "OpenRewardPopupAndTake",
    "OpenSalePopup",
    "ShowSalesEffects",
    "StartDistributor",
    "OpenPrestartBoosterPopup",
    "SetUpgradeStage",
    "MoveTo",
    "MoveToWithText",
    "RedrawFast",
    "RedrawWithEffects",
    "ShowPanels",
    "ShowPanelsUnderPopups",
    "HidePanels",
    "Load",
    "LoadVisibleViews",
    "AddToRender",
    "RemoveFromRender",
    "PlayAnim",
    "Redraw",
    "ViewAlphaEffect",
    "GiveChapterReward",
    "GiveChapterFinalReward",
    "TakeChapterReward",
    "SetCharacterHardDisenabled",
    "Goto",
    "ShowMult",
    "ShowMapIcons",
    "HideMapIcons",
    "MouseLock",
    "MouseUnlock",
    "TryStartCharacter",
    "MoveCharacter",
    "MoveCharacterByCurve",
    "MoveCharacterToArea",
    "TeleportCharacter",
    "RotateCharacterToAngle",
    "RotateCharacterToPosition",
    "RotateCharacterToCharacter",
    "PlayCharacterAnim",
    "SetCharacterZ",
    "SetCharacterWanderAvailable",
    "CharacterAppear",
    "CharacterDisappear",
    "ShowSpeechBubble",
    "ShowSpeechBubbleWithDuration",
    "HideSpeechBubble",
    "OpenSkipPanel",
    "CloseSkipPanel",
    "MapInputLock",
    "MapInputUnlock",
    "OpenAppRatingPopup",
    "RestoreLostPurchases",
};

} // namespace

std::string ActTypeName(ActType type) {
    const auto value = static_cast<int32_t>(type);
    if (value >= 0 && value < ActTypeCount) return kNames[static_cast<size_t>(value)];
    return std::to_string(value);
}

std::optional<ActType> FindActType(std::string_view text) {
    // The position found is cast straight to the kind, so a new kind needs its name at the same
    // position as its enum value and a matching ActTypeCount. A missing name would leave a null
    // pointer at the end of the table, which must not be compared.
    for (size_t k = 0; k < kNames.size(); ++k)
        if (text == kNames[k]) return static_cast<ActType>(k);
    // A number stands for the kind of that value, even one outside the list: the factory then
    // refuses it by number.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    // from_chars does not accept a leading plus, so it is stepped over: "+7" gives 7, which is
    // Wait.
    if (begin != end && *begin == '+') ++begin;
    auto [at, error] = std::from_chars(begin, end, value);
    // A lone "+" leaves nothing to read, "7a" stops short of the end, and a number too large for
    // int32_t sets the error; all three give no kind. "99" passes.
    if (begin != end && error == std::errc() && at == end) return static_cast<ActType>(value);
    return std::nullopt;
}

ActType ParseActType(std::string_view text) {
    if (auto type = FindActType(text)) return *type;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

} // namespace peaks
