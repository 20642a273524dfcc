#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peaks {

// The kind of an act, written by name in act records. The numbers are part of the format: a
// record may give the kind as a decimal number instead of its name.
enum class ActType : int32_t {
    None = 0,
    Queue = 1,
    QueueLoop = 2,
    Together = 3,
    FirstEnabled = 4,
    RandomOne = 5,
    RandomEnabled = 6,
    Wait = 7,
    Log = 8,
    CallAct = 9,
    SetTimestamp = 10,
    RemoveTimestamp = 11,
    ShowTutorial = 12,
    ShowDialogue = 13,
    OpenPhotoPopup = 14,
    OpenDiaryPopup = 15,
    OpenChapterCompletePopup = 16,
    OpenInfographicPopup = 17,
    OpenLoadScreenPopup = 18,
    CloseLoadScreenPopup = 19,
    OpenRewardPopup = 20,
    OpenRewardPopupAndTake = 21,
    OpenSalePopup = 22,
    ShowSalesEffects = 23,
    StartDistributor = 24,
    OpenPrestartBoosterPopup = 25,
    SetUpgradeStage = 26,
    MoveTo = 27,
    MoveToWithText = 28,
    RedrawFast = 29,
    RedrawWithEffects = 30,
    ShowPanels = 31,
    ShowPanelsUnderPopups = 32,
    HidePanels = 33,
    Load = 34,
    LoadVisibleViews = 35,
    AddToRender = 36,
    RemoveFromRender = 37,
    PlayAnim = 38,
    Redraw = 39,
    ViewAlphaEffect = 40,
    GiveChapterReward = 41,
    GiveChapterFinalReward = 42,
    TakeChapterReward = 43,
    SetCharacterHardDisenabled = 44,
    Goto = 45,
    ShowMult = 46,
    ShowMapIcons = 47,
    HideMapIcons = 48,
    MouseLock = 49,
    MouseUnlock = 50,
    TryStartCharacter = 51,
    MoveCharacter = 52,
    MoveCharacterByCurve = 53,
    MoveCharacterToArea = 54,
    TeleportCharacter = 55,
    RotateCharacterToAngle = 56,
    RotateCharacterToPosition = 57,
    RotateCharacterToCharacter = 58,
    PlayCharacterAnim = 59,
    SetCharacterZ = 60,
    SetCharacterWanderAvailable = 61,
    CharacterAppear = 62,
    CharacterDisappear = 63,
    ShowSpeechBubble = 64,
    ShowSpeechBubbleWithDuration = 65,
    HideSpeechBubble = 66,
    OpenSkipPanel = 67,
    CloseSkipPanel = 68,
    MapInputLock = 69,
    MapInputUnlock = 70,
    OpenAppRatingPopup = 71,
    RestoreLostPurchases = 72,
};

inline constexpr int32_t ActTypeCount = 73;

// The kind's name, or its number as text for a value outside the list.
std::string ActTypeName(ActType type);
// The kind named exactly (letter case counts), or given as a decimal number; none otherwise.
std::optional<ActType> FindActType(std::string_view text);
// As FindActType, but raises std::invalid_argument for text that names no kind.
ActType ParseActType(std::string_view text);

} // namespace peaks
