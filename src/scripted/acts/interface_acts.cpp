/*
 * Runs the scripted steps that touch the interface: popups, HUD panels, map icons, the mouse lock
 * and moves between locations. Init turns JSON text into typed fields, Start does the work, and
 * Complete lets the owner go on. Steps that wait hand Complete, or a listener that calls it, to
 * the popup, panels or cartoon; the rest complete before Start returns. ActHidePanels and
 * ActShowMult take their listeners back in Stop, which Complete also runs. Two things outlive a
 * single act: the table of named mouse lockers and the count of running cartoons.
 */
#include "scripted/acts/interface_acts.h"

#include <charconv>
#include <stdexcept>

#include "core/game.h"
#include "core/input/mouse_locker.h"
#include "core/rating/app_rating_manager.h"
#include "engine/base/log.h"
#include "locations/dummy_location.h"
#include "locations/locations_manager.h"
#include "locations/mult_location.h"
#include "popups/shop/infographic_popup.h"
#include "popups/story/chapter_popup.h"
#include "popups/story/photo_popup.h"
#include "quests/chapters_manager.h"
#include "quests/diary_manager.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/act_map.h"
#include "ui/panels/hud/button_panels.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks {

namespace {

std::optional<int32_t> TryWholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12" and "-5" parse, while "", "12a", " 12" and
    // "3000000000", too big for int32_t, give nullopt.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

int32_t WholeNumber(const std::string& text, const char* what) {
    if (auto value = TryWholeNumber(text)) return *value;
    throw std::invalid_argument(std::string(what) + ": '" + text + "' is not a whole number");
}

LocationId LocationByName(const std::string& name) {
    // Dummy is the last value tried, so a location numbered after it would not be found by name.
    // The match is exact, including case.
    for (int32_t k = 0; k <= static_cast<int32_t>(LocationId::Dummy); ++k)
        if (LocationName(static_cast<LocationId>(k)) == name) return static_cast<LocationId>(k);
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
}

// The chapter popup for a chapter the settings hold, else its form without a chapter.
void OpenChapterPopup(int32_t chapter_id, ChapterPopup::Action on_show_complete) {
    // Built() is asked before Chapters(), so the settings are not touched until the game exists.
    // Id 0 opens the form without a chapter silently; a positive id that finds nothing does the
    // same but logs an error.
    const ChapterSettings* chapter =
        chapter_id > 0 && Game::Built() ? Game::Chapters().Settings.Find(chapter_id) : nullptr;
    if (chapter_id > 0 && !chapter) engine::log::Error("Cant find chapter settings id = {}", chapter_id);
    if (chapter) {
        ChapterPopup::Open(chapter->IdStr, chapter_id, std::move(on_show_complete));
    } else {
        ChapterPopup::OpenSomeTimeLater(std::move(on_show_complete));
    }
}

} // namespace

// Popups ------------------------------------------------------------------------------------------

void ActOpenPhotoPopup::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    // Text that is not a number becomes 0 here instead of throwing, unlike the chapter id of
    // ActOpenChapterCompletePopup.
    Id = TryWholeNumber(json.Id).value_or(0);
}

void ActOpenPhotoPopup::Start() {
    SetPlayingAndStarted();
    PhotoPopup::Open(Id, {this, &ActOpenPhotoPopup::Complete});
}

void ActOpenDiaryPopup::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    Id = TryWholeNumber(json.Id).value_or(0);
}

void ActOpenDiaryPopup::Start() {
    SetPlayingAndStarted();
    Game::Diary().OpenPopup(Id, {this, &ActOpenDiaryPopup::Complete});
}

void ActOpenChapterCompletePopup::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ChapterId = WholeNumber(json.Id, "ActOpenChapterCompletePopup Id");
}

void ActOpenChapterCompletePopup::Start() {
    SetPlayingAndStarted();
    // Asked to go as soon as it has appeared: the title comes and goes.
    OpenChapterPopup(ChapterId, nullptr);
    // The open call gets no callback; completion hangs on the close, so the act lasts until the
    // popup has gone.
    ChapterPopup::CloseLastOpened({this, &ActOpenChapterCompletePopup::Complete});
}

void ActOpenInfographicPopup::Start() {
    SetPlayingAndStarted();
    InfographicPopup::Open(Action(this, &ActOpenInfographicPopup::Complete));
}

void ActOpenLoadScreenPopup::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    // An empty Id is allowed and means no chapter, but text that is present and malformed still
    // throws.
    ChapterId = json.Id.empty() ? 0 : WholeNumber(json.Id, "ActOpenLoadScreenPopup Id");
}

void ActOpenLoadScreenPopup::Start() {
    SetPlayingAndStarted();
    // Completion is tied to the popup having appeared, not closed, so later acts run behind it.
    OpenChapterPopup(ChapterId, {this, &ActOpenLoadScreenPopup::Complete});
}

void ActCloseLoadScreenPopup::Start() {
    SetPlayingAndStarted();
    ChapterPopup::CloseLastOpened({this, &ActCloseLoadScreenPopup::Complete});
}

void ActOpenAppRatingPopup::Start() {
    SetPlayingAndStarted();
    AppRatingManager& rating = Game::AppRating();
    // When the manager declines, nothing would call back, so the act completes itself and the
    // queue moves on.
    if (!rating.CanShowSetRatingPopup()) {
        Complete();
        return;
    }
    rating.ShowSetRatingPopups({this, &ActOpenAppRatingPopup::Complete});
}

// Panels ------------------------------------------------------------------------------------------

void ActShowPanels::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    if (PanelsList* panels = map ? map->Panels() : nullptr) {
        // Panels already on screen are not opened again, but auto-hiding is switched on in both
        // cases.
        if (!panels->Visible()) panels->OpenUnderPopups();
        panels->SetAutoHideByPopups(true);
    }
    Complete();
}

void ActShowPanelsUnderPopups::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    if (PanelsList* panels = map ? map->Panels() : nullptr) {
        panels->OpenUnderPopups();
        panels->SetAutoHideByPopups(true);
    }
    Complete();
}

void ActHidePanels::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    PanelsList* panels = map ? map->Panels() : nullptr;
    // With no panels, or panels already hidden, there is no disappearance to wait for.
    if (!panels || !panels->Visible()) {
        Complete();
        return;
    }
    Panels = panels;
    // Listening starts before Close, so a disappearance reported from inside Close is still heard.
    panels->OnDisappearCompleteListeners.Add(this, &ActHidePanels::OnPanelsHidden);
    panels->Close();
}

void ActHidePanels::OnPanelsHidden() {
    Complete();
}

void ActHidePanels::Stop() {
    // Stop also runs when Start completed early, and then Panels was never set.
    if (PanelsList* panels = Panels.Peek())
        panels->OnDisappearCompleteListeners.Remove(this, &ActHidePanels::OnPanelsHidden);
    Panels = nullptr;
    ClearPlaying();
}

void ActOpenSkipPanel::Start() {
    SetPlayingAndStarted();
    SkipPanel::GetInstance().Show();
    Complete();
}

void ActCloseSkipPanel::Start() {
    SetPlayingAndStarted();
    SkipPanel::GetInstance().Hide();
    Complete();
}

// Map icons and the mouse ---------------------------------------------------------------------

void ActShowMapIcons::Start() {
    SetPlayingAndStarted();
    if (ThemedLocation* map = ActMap()) {
        // The lock flag changes before UpdateIcons so that the refresh works from the new state.
        map->IconsManager().SetLockByAct(false);
        map->IconsManager().UpdateIcons();
    }
    Complete();
}

void ActHideMapIcons::Start() {
    SetPlayingAndStarted();
    if (ThemedLocation* map = ActMap()) {
        map->IconsManager().SetLockByAct(true);
        map->IconsManager().UpdateIcons();
    }
    Complete();
}

// Lock and unlock acts meet in this one table, built on first call. Entries are not erased here,
// so a lock survives the act that took it.
std::map<std::string, std::unique_ptr<MouseLocker>>& ActMouseLock::MouseLockers() {
    static std::map<std::string, std::unique_ptr<MouseLocker>> lockers;
    return lockers;
}

void ActMouseLock::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    MouseLockerName = json.Value.empty() ? DefaultLockerName : json.Value;
}

MouseLocker& ActMouseLock::Locker() {
    // Indexing adds an empty entry for a new name, which the next line fills. An unlock that comes
    // first therefore creates the locker too.
    std::unique_ptr<MouseLocker>& locker = MouseLockers()[MouseLockerName];
    if (!locker) locker = std::make_unique<MouseLocker>(MouseLockerName);
    return *locker;
}

// ActMouseUnlock inherits this sequence and replaces only Execute.
void ActMouseLock::Start() {
    SetPlayingAndStarted();
    Execute();
    Complete();
}

void ActMouseLock::Execute() {
    Locker().Lock();
}

void ActMouseUnlock::Execute() {
    Locker().Unlock();
}

// Going elsewhere -----------------------------------------------------------------------------------

void ActGoto::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    // Id wins when both are given; Value is read as a name only if Id is empty. The member
    // LocationId hides the enum inside this class, hence the peaks:: prefix.
    LocationId = json.Id.empty() ? LocationByName(json.Value)
                                 : static_cast<peaks::LocationId>(WholeNumber(json.Id, "ActGoto Id"));
}

void ActGoto::Start() {
    SetPlayingAndStarted();
    Game::Locations().Goto(LocationId);
    Complete();
}

void ActGoto::Cancel() {
    // A skipped scene lands where it would have gone.
    if (TakeLastingEffect()) Game::Locations().CancelGotoId = LocationId;
    Act::Cancel();
}

void ActShowMult::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    WithDummy = json.Value == "WithDummy";
    // A bad id is logged and replaced by the intro cartoon, so a typing error does not stop the
    // scene from loading.
    if (auto id = TryWholeNumber(json.Id)) {
        Id = *id;
    } else {
        engine::log::Error("ActShowMult: Cant parse id: {}", json.Id);
        Id = IntroMultId;
    }
}

void ActShowMult::Start() {
    // Must come before SetPlayingAndStarted. A restart while playing is not counted twice, which
    // matches the single decrement in Stop.
    if (!Playing()) ++CountActive;
    SetPlayingAndStarted();
    // Drops listeners left from an earlier run, so a restart does not subscribe twice.
    Unsubscribe();
    peaks::ThemedLocation* map = ActMap();
    ThemedLocation = map;
    if (map) map->OnStartListeners.Add(this, &ActShowMult::OnLocationStart);
    MultLocation& mult = Game::Locations().Mult();
    Mult = &mult;
    mult.SetSettings(Id == 0 ? IntroMultId : Id);
    mult.OnCompleteListeners.Add(this, &ActShowMult::OnMultComplete);
    mult.StartMult();
}

// First half of the ending: the cartoon is over, but the act keeps playing until the map reports
// its start to OnLocationStart.
void ActShowMult::OnMultComplete() {
    if (MultLocation* mult = Mult.Peek()) mult->OnCompleteListeners.Remove(this, &ActShowMult::OnMultComplete);
    peaks::ThemedLocation* map = ThemedLocation.Peek();
    if (!map) {
        // Nowhere to come back to: the cartoon is all there was.
        if (MultLocation* mult = Mult.Peek()) mult->EndMult();
        Complete();
        return;
    }
    if (WithDummy) {
        auto* dummy = dynamic_cast<DummyLocation*>(Game::Locations().FindOrCreate(LocationId::Dummy));
        if (dummy) {
            // Both ids name the map, so the detour through the dummy leads back there, where the
            // start listener is waiting.
            dummy->MapLocationId = map->Id();
            dummy->NextLocationId = map->Id();
            Game::Locations().Goto(dummy);
            return;
        }
    }
    Game::Locations().Goto(map);
}

void ActShowMult::OnLocationStart() {
    // EndMult has to precede Complete, because Complete runs Stop, and Unsubscribe there clears
    // Mult.
    if (MultLocation* mult = Mult.Peek()) mult->EndMult();
    Complete();
}

void ActShowMult::Unsubscribe() {
    if (MultLocation* mult = Mult.Peek()) mult->OnCompleteListeners.Remove(this, &ActShowMult::OnMultComplete);
    if (peaks::ThemedLocation* map = ThemedLocation.Peek())
        map->OnStartListeners.Remove(this, &ActShowMult::OnLocationStart);
    Mult = nullptr;
    ThemedLocation = nullptr;
}

void ActShowMult::Stop() {
    // Playing() is read before ClearPlaying resets it; a Stop on an idle act leaves the count
    // alone.
    if (Playing()) --CountActive;
    Unsubscribe();
    ClearPlaying();
}

} // namespace peaks
