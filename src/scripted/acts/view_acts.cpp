/*
 * Runs scripted steps on the views of the current map: putting them in or out of the render,
 * animating, fading, preloading and showing speech bubbles. Init copies what a step needs from its
 * record, and Start looks the views up by id at that moment, so they need not exist earlier. Steps
 * that take time hand a callback to an animation, effect, tween or loader, and that callback leads
 * to Complete, while the others complete inside Start. A view that cannot be found is logged and
 * skipped or ends the step, so the scene is not held up. Stop cuts running work short and drops
 * the references kept for it.
 */
#include "scripted/acts/view_acts.h"

#include <stdexcept>

#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "locations/location_id.h"
#include "scripted/acts/act_map.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "worldmap/characters/loc_character.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_anim_modify.h"
#include "worldmap/views/loc_view_speech.h"

namespace peaks {

namespace {

// Gives the log messages a printable location even when there is no map, where the result is
// "none".
std::string MapName(const ThemedLocation* map) {
    return map ? std::string(LocationName(map->Id())) : std::string("none");
}

} // namespace

// Views -----------------------------------------------------------------------------------------

void ActView::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ViewId = json.View;
    ViewsIds = json.Views;
}

// Searches the current map anew on each call and gives null when there is no map. Callers must
// check the result.
LocView* ActView::FindView() const {
    MapWorld* world = ActMapWorld();
    return world ? world->FindView(ViewId) : nullptr;
}

// Duplicates are kept: View "a" with Views "a", "b" gives a, a, b. With neither field set the list
// is empty and callers simply do nothing per view.
std::vector<std::string> ActView::AllIds() const {
    std::vector<std::string> ids;
    if (!ViewId.empty()) ids.push_back(ViewId);
    ids.insert(ids.end(), ViewsIds.begin(), ViewsIds.end());
    return ids;
}

// Without a map this completes with nothing changed. It does not call Redraw itself, unlike
// ActShowSpeechBubble, which redraws right after adding its view.
void ActAddToRender::Start() {
    SetPlayingAndStarted();
    if (MapWorld* world = ActMapWorld())
        for (const std::string& id : AllIds()) world->AddToRender(id);
    Complete();
}

void ActRemoveFromRender::Start() {
    SetPlayingAndStarted();
    if (MapWorld* world = ActMapWorld())
        for (const std::string& id : AllIds()) world->RemoveFromRender(id);
    Complete();
}

// One-shot animation ------------------------------------------------------------------------------

void ActPlayAnim::Start() {
    SetPlayingAndStarted();
    // The cast also fails for a view that exists but is of another kind, so the error below covers
    // both cases.
    auto* view = dynamic_cast<LocViewAnimModify*>(FindView());
    if (!view) {
        engine::log::Error("ActPlayAnim cant find View {}", ViewId);
        Complete();
        return;
    }
    View = view;
    // TimeScale stretches time while the view wants a speed, hence the inverse: a TimeScale of 2
    // gives speed 0.5, so the clip lasts twice as long.
    view->SetAnimSpeed(1 / TimeScale);
    view->PlayAnim({this, &ActPlayAnim::OnClipEnd});
}

// Reached when the clip ends by itself. View is cleared before Complete, so a Stop that comes
// later finds no view and does not pause it.
void ActPlayAnim::OnClipEnd() {
    if (LocViewAnimModify* view = View.Peek()) view->StopAnim();
    View = nullptr;
    Complete();
}

// Interrupting pauses the animation where it is, whereas the normal end in OnClipEnd stops it.
void ActPlayAnim::Stop() {
    if (LocViewAnimModify* view = View.Peek()) view->PauseAnim();
    View = nullptr;
    ClearPlaying();
}

// Fades -------------------------------------------------------------------------------------------

void ActViewAlphaEffect::Init(ActType type, const ActJson& json) {
    ActView::Init(type, json);
    // An absent style is tolerated and fades out, but a misspelt one throws below. The comparison
    // is case-sensitive, so "appear" is rejected.
    if (json.Id.empty()) {
        engine::log::Error("ActViewEffect cant find style");
        Style = ActViewAlphaEffectStyle::Disappear;
    } else if (json.Id == "Appear") {
        Style = ActViewAlphaEffectStyle::Appear;
    } else if (json.Id == "Disappear") {
        Style = ActViewAlphaEffectStyle::Disappear;
    } else {
        throw std::invalid_argument("Requested value '" + json.Id + "' was not found.");
    }
}

void ActViewAlphaEffect::Start() {
    SetPlayingAndStarted();
    AlphaEffect* effect = AlphaEffect::Create();
    Effect = effect;
    MapWorld* world = ActMapWorld();
    // All views found go into one effect, so they share a single fade and a single callback. A
    // missing view or scene object leaves out just that id.
    for (const std::string& id : AllIds()) {
        LocView* view = world ? world->FindView(id) : nullptr;
        if (!view) {
            engine::log::Error("ActViewEffect cant find view ViewId = {}", id);
            continue;
        }
        engine::Node* object = view->GetSceneObject();
        if (!object) {
            engine::log::Error("ActViewEffect cant find view.gameObject ViewId = {}", id);
            continue;
        }
        effect->Add(object);
    }
    const bool appear = Style == ActViewAlphaEffectStyle::Appear;
    // Appear runs alpha from 0 to 1 and Disappear from 1 to 0, over the 0.75 duration after
    // ScaleTime. The effect is played even if no view was added, because completion comes only
    // through its callback.
    effect->PlayAndKill(appear ? 0.0f : 1.0f, appear ? 1.0f : 0.0f, ScaleTime(Duration),
                        {this, &ActViewAlphaEffect::OnFaded});
}

void ActViewAlphaEffect::OnFaded() {
    // The effect went back to its pool by itself.
    Effect = nullptr;
    Complete();
}

void ActViewAlphaEffect::Stop() {
    // Only a fade still under way is killed here: OnFaded has already cleared Effect when the fade
    // ended by itself.
    if (AlphaEffect* effect = Effect.Peek()) effect->Kill();
    Effect = nullptr;
    ClearPlaying();
}

// Loading -----------------------------------------------------------------------------------------

void ActLoad::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    Data = json;
    // The copy is kept for its View and Views fields; nested child records are not used by this
    // act, so they are dropped.
    Data.Children.clear();
}

void ActLoad::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    // Kept as a reference because Stop needs the map on which loading began, which it reaches
    // through Peek and checks for null.
    Location = map;
    Loader = ResLoader::Create();
    std::vector<std::string> ids;
    if (!Data.View.empty()) ids.push_back(Data.View);
    ids.insert(ids.end(), Data.Views.begin(), Data.Views.end());
    for (const std::string& id : ids) {
        LocView* view = map ? map->World().FindView(id) : nullptr;
        if (!view) {
            engine::log::Error("ActLoad: cant find view:{} location:{}", id, MapName(map));
            continue;
        }
        Loader->Add(view->GetIdsToLoad());
    }
    // Load is called even when no id was found, since OnLoaded is the way this act completes.
    Loader->Load({this, &ActLoad::OnLoaded}, nullptr);
}

void ActLoad::OnLoaded() {
    Complete();
}

void ActLoad::Stop() {
    if (Loader) {
        // The member is cleared before Kill, so a call that came back into Stop from there would
        // find no loader to kill twice.
        ResLoader* loader = Loader;
        Loader = nullptr;
        loader->Kill();
    }
    if (ThemedLocation* map = Location.Peek()) map->World().MarkChanged();
    Location = nullptr;
    ClearPlaying();
}

void ActLoadVisibleViews::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ViewId = json.View;
    Position = {json.Position.x, json.Position.y};
    CameraOffset = {json.CameraOffset.x, json.CameraOffset.y};
}

void ActLoadVisibleViews::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    Location = map;
    // A zero Position means "not given", so the view is used instead. The point (0, 0) itself can
    // therefore not be asked for by Position.
    if (Position == glm::vec2(0)) {
        if (ViewId.empty()) throw std::runtime_error("ActLoadVisibleViews cant calc end position");
        const LocView* view = map ? map->World().FindView(ViewId) : nullptr;
        if (!view) {
            // Nowhere to look: nothing to load.
            engine::log::Error("ActLoadVisibleViews: cant find view:{} location:{}", ViewId, MapName(map));
            Complete();
            return;
        }
        // The offset is divided by 100 and its y is flipped: a CameraOffset of (200, 50) adds (2,
        // -0.5) to the view's camera position. It has no effect when Position is given.
        EndPosition = view->GetCameraPosition() + glm::vec2(CameraOffset.x / 100, -CameraOffset.y / 100);
    } else {
        EndPosition = GameCoords::PixelsToCameraPosition(Position.x, Position.y);
    }
    Loader = ResLoader::Create();
    if (map) {
        MapWorld& world = map->World();
        for (const std::string& id : world.GetViewsAroundPoint(EndPosition)) {
            LocView* view = world.FindView(id);
            if (!view) {
                engine::log::Error("ActLoadVisibleViews: cant find view:{} location:{}", id, MapName(map));
                continue;
            }
            // Views already loaded are left out, so the loader waits only for those still lacking.
            if (view->Loaded()) continue;
            engine::log::Info("ActLoadVisibleViews {}", id);
            Loader->Add(view->GetIdsToLoad());
        }
    }
    Loader->Load({this, &ActLoadVisibleViews::OnLoaded}, nullptr);
}

void ActLoadVisibleViews::OnLoaded() {
    Complete();
}

void ActLoadVisibleViews::Stop() {
    if (Loader) {
        ResLoader* loader = Loader;
        Loader = nullptr;
        loader->Kill();
    }
    engine::log::Info("ActLoadVisibleViews Stop");
    // The map may have gone while loading ran, so it is reached through the reference and marked
    // changed only if it still exists.
    if (ThemedLocation* map = Location.Peek()) map->World().MarkChanged();
    Location = nullptr;
    ClearPlaying();
}

// Speech bubbles ----------------------------------------------------------------------------------

void ActShowSpeechBubble::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    CharacterId = json.Id;
    TextId = json.Value;
    ViewId = json.View;
    Position = {json.Position.x, json.Position.y, json.Position.z};
}

void ActShowSpeechBubble::Start() {
    SetPlayingAndStarted();
    ThemedLocation* map = ActMap();
    LocCharacter* character = map ? map->Characters().Find(CharacterId) : nullptr;
    auto* bubble = map ? dynamic_cast<LocViewEmojiSpeech*>(map->World().FindView(ViewId)) : nullptr;
    // Both the character and the bubble are needed. Each one missing gets its own message, and the
    // act then completes without showing anything.
    if (!character || !bubble) {
        if (!character) engine::log::Error("ActShowSpeechBubble cant find character {}", CharacterId);
        if (!bubble) engine::log::Error("ActShowSpeechBubble cant find emoji speech view {}", ViewId);
        Complete();
        return;
    }
    SpeechView = bubble;
    // The character's position is read once: at (3, 2, 0) with a Position of (0, 1, 0) the bubble
    // goes to (3, 3, 0). This act does not move it again if the character walks on.
    const glm::vec3 at = character->GetCurrentViewPosition();
    bubble->SetText(Game::Texts().Get(TextId));
    bubble->SetScale(BaseScale);
    bubble->SetPosition(at + Position);
    map->World().AddToRender(ViewId);
    map->World().Redraw();
    bubble->SetScale(BaseScale);
    bubble->SetTimeScale(TimeScale);
    // OnShowComplete is virtual, so this same callback completes the plain act but starts the
    // waiting period in ActShowSpeechBubbleWithDuration.
    bubble->PlayShowAnim({this, &ActShowSpeechBubble::OnShowComplete}, 0);
}

void ActShowSpeechBubble::OnShowComplete() {
    Complete();
}

// Only the reference is dropped; the bubble is not hidden, because it has to outlast this act.
void ActShowSpeechBubble::Stop() {
    SpeechView = nullptr;
    ClearPlaying();
}

ActShowSpeechBubbleWithDuration::~ActShowSpeechBubbleWithDuration() = default;

void ActShowSpeechBubbleWithDuration::Init(ActType type, const ActJson& json) {
    ActShowSpeechBubble::Init(type, json);
    Duration = json.Duration;
}

// Replaces the base behaviour: instead of completing once the bubble is shown, it waits for
// Duration, then goes on to OnWaited.
void ActShowSpeechBubbleWithDuration::OnShowComplete() {
    WaitTween = KivTween::Reset(WaitTween, nullptr);
    WaitTween->DoAfter({this, &ActShowSpeechBubbleWithDuration::OnWaited}, ScaleTime(Duration));
}

void ActShowSpeechBubbleWithDuration::OnWaited() {
    LocViewEmojiSpeech* bubble = SpeechView.Peek();
    // Cleared before the hide animation starts, so a Stop during that animation does not start a
    // second one.
    SpeechView = nullptr;
    if (!bubble) {
        Complete();
        return;
    }
    bubble->SetTimeScale(TimeScale);
    bubble->PlayHideAnim({this, &ActShowSpeechBubbleWithDuration::Complete});
}

void ActShowSpeechBubbleWithDuration::Stop() {
    if (WaitTween) {
        WaitTween->Kill();
        WaitTween = nullptr;
    }
    // Stopped before the wait is over, the bubble still gets its hide animation, but with no
    // callback, as the act is no longer waiting for it.
    if (LocViewEmojiSpeech* bubble = SpeechView.Peek()) bubble->PlayHideAnim(nullptr);
    SpeechView = nullptr;
    ClearPlaying();
}

void ActHideSpeechBubble::Init(ActType type, const ActJson& json) {
    Act::Init(type, json);
    ViewId = json.View;
}

void ActHideSpeechBubble::Start() {
    SetPlayingAndStarted();
    MapWorld* world = ActMapWorld();
    // Casts to LocViewSpeech, not to the LocViewEmojiSpeech that the showing acts ask for. Any
    // other kind of view counts as not found.
    auto* bubble = world ? dynamic_cast<LocViewSpeech*>(world->FindView(ViewId)) : nullptr;
    if (!bubble) {
        engine::log::Error("ActHideSpeechBubble cant find speech view {}", ViewId);
        Complete();
        return;
    }
    SpeechView = bubble;
    bubble->SetTimeScale(TimeScale);
    bubble->PlayHideAnim({this, &ActHideSpeechBubble::Complete});
}

void ActHideSpeechBubble::Stop() {
    // An interrupted act hides the bubble through Hide, without the animation that Start plays.
    if (LocViewSpeech* bubble = SpeechView.Peek()) bubble->Hide();
    SpeechView = nullptr;
    ClearPlaying();
}

} // namespace peaks
