/*
 * Runs one visit to the clip screen: AddToScene hides the video and hands it its clip, Start plays
 * it and sets the timers, and Stop undoes what Start set up. The end of the video, a playback
 * error and the skip button all meet in Complete, which acts once per visit and either calls the
 * completion listeners or goes to LocationId::Au19. Settings must be chosen before the visit,
 * because the resources to load and the clip itself are derived from them. The completed_ flag is
 * cleared in AddToScene, so that has to run before Start.
 */
#include "locations/mult_location.h"

#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/video/video_player.h"
#include "locations/locations_manager.h"
#include "locations/mults_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/panels_list.h"

namespace peaks {

namespace {

std::string ClipPath(const std::string& video_name) {
    std::string path = MultLocation::VideoPath;
    const std::string placeholder = "[FILE_NAME]";
    // VideoPath has to contain the placeholder: find would otherwise return npos and replace would
    // throw. With "intro" the result is "Videos/intro".
    path.replace(path.find(placeholder), placeholder.size(), video_name);
    return path;
}

// The clip's resource is its file's name, the last part of its path under the packaged clips.
std::string ClipResource(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes the pointer by reference so that the member itself becomes null; the next Start then
// creates a fresh tween instead of reusing a killed one.
void Kill(KivTween*& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

} // namespace

MultSkipPanel::MultSkipPanel(MultLocation* mult) : Panel(PrefabName), Mult(mult) {}

void MultSkipPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    engine::Node* button = view ? view->FindDeep("BtnSkip") : nullptr;
    btn_skip_ = button ? button->GetComponent<KivButton>() : nullptr;
    if (auto* b = btn_skip_.Peek()) b->SetText(Game::Texts().Get(BtnSkipTextId));
}

void MultSkipPanel::SetMouseListening(bool value) {
    // Equal values return early, so the click handler is added once and removed once however often
    // the state is set.
    if (value == MouseListening()) return;
    Panel::SetMouseListening(value);
    KivButton* button = btn_skip_.Peek();
    if (!button) return;
    if (value) {
        button->OnClickListeners.Add(this, &MultSkipPanel::OnBtnSkipClick);
    } else {
        button->OnClickListeners.Remove(this, &MultSkipPanel::OnBtnSkipClick);
    }
}

void MultSkipPanel::OnBtnSkipClick() {
    if (Mult) Mult->Skip();
}

MultLocation::MultLocation(LocationId id)
    : Location(id, TemplateName, ""), panels_(std::make_unique<PanelsList>(TemplateName, true)) {
    // The list owns the panel; skip_panel_ is only a borrowed pointer that lives as long as
    // panels_.
    skip_panel_ = panels_->Add(std::make_unique<MultSkipPanel>(this));
}

MultLocation::~MultLocation() {
    Kill(video_timer_);
    Kill(panels_timer_);
}

void MultLocation::SetSettings(int32_t mult_id) {
    // Points into the manager's map, not at a copy, so that entry must outlive its use here. An
    // unknown id leaves Settings null, which Start treats as a clip that is already complete.
    Settings = Game::Mults().Settings.Find(mult_id);
    if (!Settings) engine::log::Error("Cant find mult settings id: {}", mult_id);
}

void MultLocation::StartMult() {
    // Listeners hear of the start before the location switch is requested.
    OnStartListeners.Invoke();
    Game::Locations().Goto(LocationId::Mult);
}

void MultLocation::EndMult() {
    OnEndListeners.Invoke();
}

void MultLocation::Skip() {
    Complete();
}

std::string MultLocation::VideoResource() const {
    if (!Settings) return {};
    const std::string clip = ClipResource(ClipPath(Settings->VideoName));
    // A clip that shows words has a video per language.
    const std::string local =
        clip + (Game::Localization().GetLanguage() == Language::Ru ? LanguageSuffixRu : LanguageSuffixEn);
    return Res::Assets().Has(local) ? local : clip;
}

std::vector<std::string> MultLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = Location::GetIdsToLoad();
    for (const std::string& id : panels_->GetIdsToLoad()) ids.push_back(id);
    // A clip that is not packaged loads nothing; the player reports it when asked to play.
    if (const std::string video = VideoResource(); !video.empty() && Res::Assets().Has(video)) ids.push_back(video);
    return ids;
}

void MultLocation::CreateGameObject() {
    Location::CreateGameObject();
    engine::Node* node = GameObject();
    // The clip's canvas is drawn by the interface camera, like everything else.
    if (auto* canvas = node ? node->GetComponentInChildren<engine::Canvas>() : nullptr)
        canvas->SetWorldCamera(Game::Interfaces().Camera());
    engine::Node* video = node ? node->FindDeep(VideoChildName) : nullptr;
    if (!video) return;
    engine::VideoPlayer* player = video->GetComponent<engine::VideoPlayer>();
    // A player already in the template is used as it is; one is added only when the child has
    // none.
    video_player_ = player ? player : video->AddComponent<engine::VideoPlayer>();
}

void MultLocation::AddToScene() {
    Location::AddToScene();
    completed_ = false;
    engine::VideoPlayer* player = video_player_.Peek();
    // Without a player the visit goes on; Start reports the error and completes.
    if (!player) return;
    // Nothing of the clip shows until it has its first picture.
    if (auto* group = player->GetNode()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    if (Settings) {
        const std::string video = VideoResource();
        const auto* blob = Res::VideoClips().Find(video);
        // The path is built from the localized resource name, and a clip that is not loaded is
        // passed as empty bytes.
        player->SetClip(ClipPath(video), blob && *blob ? (*blob)->bytes : std::vector<uint8_t>{});
    }
    player->Stop();
}

void MultLocation::Start() {
    Location::Start();
    TimeStarted = Game::ServerTime().Now();
    if (!Settings) {
        // No clip to play: the caller is not kept waiting behind a screen that shows nothing.
        completed_ = true;
        if (OnCompleteListeners.Count() > 0) {
            OnCompleteListeners.Invoke();
        } else {
            Game::Locations().Goto(LocationId::Au19);
        }
        return;
    }
    // Recorded when the clip starts, not in Complete, so it holds even if the intro is left before
    // its end.
    if (Settings->Id == MultId::Intro) Game::Player().SetLastLocation(LocationId::Au19);
    Game::Music().Stop();
    engine::DeviceInfo& device = engine::Services::Device();
    // The old value is read before it is overwritten, and Stop puts it back under the same
    // condition, that Settings is set. Without settings neither step happens.
    SleepTimeoutWas = device.SleepTimeout();
    device.SetSleepTimeout(engine::DeviceInfo::kSleepNever);
    // For a clip that cannot be skipped the timer is not started here, so the skip panel does not
    // open. Otherwise a SkipDelay of 5 becomes Wait(5.0f), after which OpenPanels runs.
    if (Settings->CanSkip) {
        if (!panels_timer_) panels_timer_ = KivTween::Create();
        panels_timer_->Reset({this, &MultLocation::OpenPanels});
        panels_timer_->Wait(static_cast<float>(Settings->SkipDelay));
    }
    engine::VideoPlayer* player = video_player_.Peek();
    if (!player) {
        OnVideoError("the clip location has no player on \"" + std::string(VideoChildName) + "\"");
        return;
    }
    // Both handlers must be in place before Play, which can fail at once and report it through
    // OnVideoError.
    player->SetOnEnd({this, &MultLocation::OnVideoComplete});
    player->SetOnError({this, &MultLocation::OnVideoError});
    player->SetDirectAudioMute(0, !Game::Sounds().Enabled());
    player->Play();
    // By now Complete may have sent the player elsewhere, so no watcher is started for a visit
    // that is over.
    if (completed_) return; // the clip could not even start
    if (!video_timer_) video_timer_ = KivTween::Create();
    video_timer_->Reset(nullptr);
    // Polls until the player is prepared, then WatchPrepared shows the picture and ends the
    // polling.
    video_timer_->DoInfin({this, &MultLocation::WatchPrepared});
}

void MultLocation::OpenPanels() {
    panels_->Open();
}

void MultLocation::WatchPrepared() {
    engine::VideoPlayer* player = video_player_.Peek();
    if (!player || !player->Prepared()) return;
    if (auto* group = player->GetNode()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    // Killed from inside its own track: the tween allows it and ends the track.
    Kill(video_timer_);
}

void MultLocation::Complete() {
    if (completed_) return;
    // Set before the listeners run, so a skip followed by the video's own end, or a call made from
    // inside a listener, does nothing the second time.
    completed_ = true;
    if (Settings && Settings->SaveTimestampOnComplete > 0) Game::Timestamps().Set(Settings->SaveTimestampOnComplete);
    // Any listener takes over the choice of what follows; the default move to Au19 happens only
    // when there is none.
    if (OnCompleteListeners.Count() > 0) {
        OnCompleteListeners.Invoke();
        return;
    }
    Game::Locations().Goto(LocationId::Au19);
}

// A clip that cannot play counts as completed, so the player is not stuck on it, and its timestamp
// is saved just as after a full viewing.
void MultLocation::OnVideoError(const std::string& message) {
    engine::log::Error("{}", message);
    Complete();
}

void MultLocation::OnVideoComplete() {
    Complete();
}

void MultLocation::Stop() {
    if (engine::VideoPlayer* player = video_player_.Peek()) {
        // Handlers are detached first, so that nothing the player reports from here on can reach
        // Complete after the location is left.
        player->SetOnEnd(nullptr);
        player->SetOnError(nullptr);
        player->Pause();
    }
    Kill(video_timer_);
    Kill(panels_timer_);
    panels_->Close();
    if (Settings) engine::Services::Device().SetSleepTimeout(SleepTimeoutWas);
    Location::Stop();
}

void MultLocation::DestroyGameObject() {
    // The player is stopped and its clip released while its node still exists; the base class then
    // destroys the node.
    if (engine::VideoPlayer* player = video_player_.Peek()) {
        player->Stop();
        player->ClearClip();
    }
    video_player_.Reset();
    Location::DestroyGameObject();
}

void MultLocation::RemoveFromScene() {
    Location::RemoveFromScene();
    // The object is destroyed on every exit, which is why CreateGameObject looks up the player
    // again for each visit.
    DestroyGameObject();
}

} // namespace peaks
