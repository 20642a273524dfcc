/*
 * Moves the map's camera, redraws the map, and switches map input and characters on behalf of
 * scripted scenes. A camera move first works out its end position, then picks a style: a direct
 * camera move, or a jump behind a popup. The jump is a chain of callbacks: a short wait, the
 * popup, the camera placed, polling until the views are loaded, the popup closed, and Complete.
 * Two tweens carry it, one polling and one timing, and Stop must kill both. Most other steps act
 * on the current map at once and complete even without one; only the redraw with effects waits for
 * a listener.
 */
#include "scripted/acts/world_acts.h"

#include <glm/geometric.hpp>

#include <charconv>
#include <stdexcept>

#include "core/game.h"
#include "core/input/mouse_locker.h"
#include "engine/base/log.h"
#include "popups/story/chapter_popup.h"
#include "quests/chapters_manager.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/act_map.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

namespace {

// A whole number as the records write ids; empty gives the fallback.
int32_t ReadWholeNumber(const std::string& text, int32_t empty, const char* what) {
    // The whole text must be a number: "12" gives 12, while "12a", " 12", "+12" and a value too
    // big for int32_t all throw.
    if (text.empty()) return empty;
    int32_t value = 0;
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || at != text.data() + text.size())
        throw std::invalid_argument(std::string(what) + ": '" + text + "' is not a whole number");
    return value;
}

// Names are case-sensitive. An empty name means Auto, so a record without Value leaves the choice
// to the distance check in Start.
ActMoveToStyle ParseStyle(const std::string& name) {
    if (name.empty() || name == "Auto") return ActMoveToStyle::Auto;
    if (name == "Camera") return ActMoveToStyle::Camera;
    if (name == "LoadScreen") return ActMoveToStyle::LoadScreen;
    if (name == "ChapterPopup") return ActMoveToStyle::ChapterPopup;
    if (name == "Fast") return ActMoveToStyle::Fast;
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
}

} // namespace

// MoveTo --------------------------------------------------------------------------------------

ActMoveTo::ActMoveTo() : Mouse(std::make_unique<MouseLocker>("ActMoveTo")) {}

// Defined here, where MouseLocker is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ActMoveTo::~ActMoveTo() = default;

void ActMoveTo::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ViewId = json.View;
    Position = {json.Coords.x, json.Coords.y};
    CameraOffset = {json.CameraOffset.x, json.CameraOffset.y};
    CameraZoom = json.CameraZoom;
    ChapterId = ReadWholeNumber(json.Id, 0, "ActMoveTo Id");
    // Virtual, so ActMoveToWithText reads the same field as a text id. Id is parsed before this
    // for both classes, so a non-numeric Id throws in either.
    ReadJsonValue(json.Value);
}

void ActMoveTo::ReadJsonValue(const std::string& value) {
    Style = ParseStyle(value);
}

void ActMoveTo::Start() {
    SetPlayingAndStarted();
    if (!Timer) Timer = KivTween::Create();
    if (!Tween) Tween = KivTween::Create();
    // A zero Position counts as not given. With no view id either, the record is unusable and
    // throws, unlike a missing map or view, which is logged and completes the act.
    if (Position == glm::vec2(0) && ViewId.empty()) throw std::runtime_error("ActMoveTo cant calc end position");
    ThemedLocation* map = ActMap();
    Location = map;
    if (!map) {
        engine::log::Error("ActMoveTo: no map to move on");
        Complete();
        return;
    }
    MapWorld& world = map->World();
    if (Position == glm::vec2(0)) {
        const LocView* view = world.FindView(ViewId);
        if (!view) {
            // Without the view there is no place to go: the scene goes on where it is.
            engine::log::Error("ActMoveTo cant find view {}", ViewId);
            Complete();
            return;
        }
        // The y of the offset is flipped: a view at (10, 5) with offset (2, 1) gives (12, 4). Here
        // the offset is added unscaled, and it is ignored when Position is set.
        EndPosition = view->GetCameraPosition() + glm::vec2(CameraOffset.x, -CameraOffset.y);
    } else {
        EndPosition = Position;
    }
    // The choice is made on a local copy, so Style stays Auto and another Start measures the
    // distance again.
    ActMoveToStyle style = Style;
    if (style == ActMoveToStyle::Auto) {
        const float distance = glm::distance(world.Camera().GetPositionMap(), EndPosition);
        // A distance of 12 or more jumps behind the popup, 5 glides, and 0.01 is below 0.05, so
        // the act completes at once without touching camera or zoom.
        if (distance >= DistanceMax) {
            style = ActMoveToStyle::LoadScreen;
        } else if (distance >= DistanceMin) {
            style = ActMoveToStyle::Camera;
        } else {
            Complete();
            return;
        }
    }
    switch (style) {
        case ActMoveToStyle::Camera: Glide(MovingDuration()); return;
        case ActMoveToStyle::Fast: Glide(0); return;
        case ActMoveToStyle::LoadScreen:
        case ActMoveToStyle::ChapterPopup:
            // The mouse is locked from before the first wait, and Stop is where it is unlocked.
            // Timer gets no completion callback yet, because the end of this wait must only lead
            // to ShowPlaceholder.
            Mouse->Lock();
            Timer->Reset(nullptr);
            Timer->DoAfter({this, &ActMoveTo::ShowPlaceholder}, WaitPanelsDuration);
            return;
        case ActMoveToStyle::Auto: break;
    }
    throw std::runtime_error("ActMoveTo: unknown Style " + std::to_string(static_cast<int>(style)));
}

// Needs Location set by Start. A duration of 0 is the Fast style; a CameraZoom of zero or less
// means the base zoom.
void ActMoveTo::Glide(float duration) {
    MapWorld& world = Location->World();
    if (CameraZoom > 0) {
        world.Zoom().SetZoom(CameraZoom, duration);
    } else {
        world.Zoom().SetBaseZoom(duration);
    }
    LocWorldCamera& camera = world.Camera();
    // Only x and y come from the target; the camera keeps its own z.
    const glm::vec3 to{EndPosition, camera.GetPosition().z};
    if (!camera.Enabled()) {
        // A map that is not on the screen only moves its logical camera.
        camera.SetPosition(to);
        Complete();
        return;
    }
    camera.Move(to, duration, {this, &ActMoveTo::OnCameraMoved});
}

void ActMoveTo::OnCameraMoved() {
    Complete();
}

void ActMoveTo::ShowPlaceholder() {
    // A chapter that the settings do not hold gives the popup without a chapter: its title
    // cannot be shown, but the jump still hides behind it.
    const ChapterSettings* chapter = ChapterId > 0 ? Game::Chapters().Settings.Find(ChapterId) : nullptr;
    if (ChapterId > 0 && !chapter) engine::log::Error("ActMoveTo cant find chapter settings id = {}", ChapterId);
    if (!chapter) {
        ChapterPopup = ChapterPopup::OpenSomeTimeLater({this, &ActMoveTo::OnPlaceholderShown});
    } else {
        ChapterPopup = ChapterPopup::Open(chapter->IdStr, ChapterId, {this, &ActMoveTo::OnPlaceholderShown});
    }
}

// The popup may report after the act was stopped or the map was dropped; then the camera must stay
// put. Otherwise zoom and position change at once, without a duration, as the popup is now shown.
void ActMoveTo::OnPlaceholderShown() {
    ThemedLocation* map = Location.Peek();
    if (!Playing() || !map) return;
    MapWorld& world = map->World();
    if (CameraZoom > 0) {
        world.Zoom().SetZoom(CameraZoom);
    } else {
        world.Zoom().SetBaseZoom();
    }
    world.Camera().SetPosition({EndPosition, world.Camera().GetPosition().z});
    // Loading starts with the camera there; it is asked from the next update on.
    Tween->Reset(nullptr);
    Tween->DoFunc({this, &ActMoveTo::CheckLoaded}, -1);
}

// Called repeatedly by Tween until the views are loaded. Resetting Tween then ends the polling, so
// the closing sequence is scheduled once.
void ActMoveTo::CheckLoaded() {
    ThemedLocation* map = Location.Peek();
    if (!map || !map->World().CheckAllViewsLoaded()) return;
    Tween->Reset(nullptr);
    // Complete is now attached as Timer's callback. The popup is told to close after 1.0, and the
    // wait is given 1.0 + 0.3 = 1.3, which leaves 0.3 for the closing before the act completes.
    Timer->Reset({this, &ActMoveTo::Complete});
    Timer->DoAfter({this, &ActMoveTo::ClosePlaceholder}, WaitLoadDuration);
    Timer->Wait(WaitLoadDuration + WaitPlaceholderDuration);
}

void ActMoveTo::ClosePlaceholder() {
    if (peaks::ChapterPopup* popup = ChapterPopup.Peek()) popup->Close(nullptr);
    ChapterPopup = nullptr;
}

// Playing is cleared first, which makes a late OnPlaceholderShown return early. Both tweens are
// killed and set to null, so the next Start creates new ones.
void ActMoveTo::Stop() {
    ClearPlaying();
    Mouse->Unlock();
    if (Timer) {
        Timer->Kill();
        Timer = nullptr;
    }
    if (Tween) {
        Tween->Kill();
        Tween = nullptr;
    }
}

// Value is not parsed as a style here: the style is fixed, so this act goes through the popup even
// for a short distance.
void ActMoveToWithText::ReadJsonValue(const std::string& value) {
    Style = ActMoveToStyle::LoadScreen;
    TextId = value;
}

// Start schedules ShowPlaceholder through a virtual member, so this version runs instead. It must
// pass OnPlaceholderShown on, or the camera would never be placed.
void ActMoveToWithText::ShowPlaceholder() {
    ChapterPopup = ChapterPopup::Open(0, TextId, {this, &ActMoveToWithText::OnPlaceholderShown});
}

// Redraws and map input --------------------------------------------------------------------------

void ActRedraw::Start() {
    SetPlayingAndStarted();
    if (MapWorld* world = ActMapWorld()) world->Redraw();
    Complete();
}

void ActRedrawFast::Start() {
    SetPlayingAndStarted();
    if (ThemedLocation* map = ActMap()) map->RedrawFast();
    Complete();
}

void ActRedrawWithEffects::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    if (!map) {
        Complete();
        return;
    }
    location_ = map;
    // The listener is added before the redraw is asked for, so a redraw that finishes at once is
    // still heard.
    map->OnRedrawCompleteListeners.Add(this, &ActRedrawWithEffects::Complete);
    map->RedrawWithEffects();
}

void ActRedrawWithEffects::Stop() {
    // Takes the listener off the map that Start used, which need not be the current one by now.
    // Left there, it would call into an act that is no longer waiting.
    if (ThemedLocation* map = location_.Peek())
        map->OnRedrawCompleteListeners.Remove(this, &ActRedrawWithEffects::Complete);
    location_ = nullptr;
    ClearPlaying();
}

void ActMapInputLock::Start() {
    SetPlayingAndStarted();
    // The lock stays on after this act completes; ActMapInputUnlock is the act that lifts it.
    if (MapWorld* world = ActMapWorld()) world->SetInputLockByActs(true);
    Complete();
}

void ActMapInputUnlock::Start() {
    SetPlayingAndStarted();
    if (MapWorld* world = ActMapWorld()) world->SetInputLockByActs(false);
    Complete();
}

void ActSetCharacterHardDisenabled::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    CharacterId = json.Id;
    // No Value means true. Otherwise only "true" in any letter case counts, so "TRUE" is true
    // while "1" and "yes" are false.
    if (json.Value.empty()) {
        Value = true;
    } else {
        std::string lower = json.Value;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Value = lower == "true";
    }
}

void ActSetCharacterHardDisenabled::Start() {
    SetPlayingAndStarted();
    if (ThemedLocation* map = ActMap()) map->Characters().SetHardDisenabled(CharacterId, Value);
    Complete();
}

} // namespace peaks
