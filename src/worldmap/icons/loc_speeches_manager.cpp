#include "worldmap/icons/loc_speeches_manager.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "core/access/access.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/system/application.h"
#include "locations/locations_manager.h"
#include "locations/sidebar_manager.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/world_settings.h"
#include "worldmap/views/loc_view_speech.h"

namespace peaks {

namespace {

// Characters as the bubbles count them: 16-bit units of the text, not bytes.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t bytes = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

const std::string& TextOf(const std::string& id) {
    static const std::string none;
    return Game::Built() ? Game::Texts().Get(id) : none;
}

} // namespace

// One speech --------------------------------------------------------------------------------------

LocSpeech::LocSpeech() = default;

LocSpeech::~LocSpeech() {
    if (current_speech_view_) UnsubscribeHide(current_speech_view_);
    if (tween_) tween_->Kill();
}

void LocSpeech::Init(MapWorld& world, const LocSpeechJson& json) {
    access_ = Access::TryCreate(&json.Access);
    visible_views_ = json.VisibleViews;
    texts_ = json.Texts;
    world_ = &world;
}

// A speech without a condition depends on its views alone. Its bubbles must fit on the screen
// too, clear of the sidebars' icons: a speaker at the screen's edge would otherwise talk into a
// bubble cut in half or covered, or into one that the render never puts up.
bool LocSpeech::CanShow() const {
    if (access_ && !access_->IsEnabled()) return false;
    for (const std::string& id : visible_views_) {
        const LocView* view = world_->FindView(id);
        if (!view || !view->IsInViewport() || !view->Showing()) return false;
    }
    for (const LocSpeechTextJson& line : texts_) {
        const LocView* bubble = world_->FindView(line.SpeechId);
        if (bubble && (!world_->Camera().ViewportContains(bubble->Area()) || UnderSidebarIcon(bubble->Area())))
            return false;
    }
    return true;
}

void LocSpeech::Show(float scale, Action on_complete) {
    on_complete_ = std::move(on_complete);
    out_of_room_ = false;
    current_text_id_ = 0;
    if (tween_) tween_->Kill();
    tween_ = KivTween::Create();
    scale_ = scale;
    ShowNextLine();
}

void LocSpeech::ShowNextLine() {
    if (current_text_id_ < static_cast<int>(texts_.size())) {
        const LocSpeechTextJson& line = texts_[static_cast<size_t>(current_text_id_)];
        ++current_text_id_;
        SetText(line);
        return;
    }
    Hide();
}

void LocSpeech::SubscribeHide(LocViewSpeech* view) {
    view->OnHideListeners.Add(this, &LocSpeech::CompleteNormal);
}

void LocSpeech::UnsubscribeHide(LocViewSpeech* view) {
    view->OnHideListeners.Remove(this, &LocSpeech::CompleteNormal);
}

void LocSpeech::SetText(const LocSpeechTextJson& line) {
    const std::string& text = TextOf(line.TextId);
    auto* bubble = dynamic_cast<LocViewSpeech*>(world_->FindView(line.SpeechId));
    // The pause after the line is timed once the bubble has shown it.
    pending_units_ = Utf16Length(text);
    if (!current_speech_view_) {
        if (!bubble) {
            OnLineShown();
            return;
        }
        current_speech_view_ = bubble;
        bubble->SetText(text);
        world_->AddToRender(bubble->Id());
        world_->Redraw();
        bubble->SetScale(scale_);
        SubscribeHide(bubble);
        // The frame grows upwards with a long line: only now, with the bubble in the scene, can
        // it be measured. One that would run past the screen's edge gives way before it shows.
        if (!HasRoom(*bubble)) {
            out_of_room_ = true;
            HideFast();
            return;
        }
        bubble->PlayShowAnim({this, &LocSpeech::OnLineShown}, 0);
        return;
    }
    if (current_speech_view_->Id() == line.SpeechId) {
        current_speech_view_->SetScale(scale_);
        current_speech_view_->PlayChangeTextAnim(text, {this, &LocSpeech::OnLineShown});
        return;
    }
    LocViewSpeech* old = current_speech_view_;
    UnsubscribeHide(old);
    leaving_view_ = old;
    current_speech_view_ = nullptr;
    old->PlayHideAnim({this, &LocSpeech::OnOldBubbleHidden});
    if (!bubble) {
        OnLineShown();
        return;
    }
    current_speech_view_ = bubble;
    bubble->SetText(text);
    bubble->SetScale(scale_);
    SubscribeHide(bubble);
    world_->AddToRender(bubble->Id());
    world_->Redraw();
    bubble->PlayShowAnim({this, &LocSpeech::OnLineShown}, 0);
}

bool LocSpeech::HasRoom(LocViewSpeech& bubble) const {
    for (const LocSpeechTextJson& line : texts_) {
        if (line.SpeechId != bubble.Id()) continue;
        const std::optional<LocRect> frame = bubble.FrameArea(TextOf(line.TextId));
        if (frame && (!world_->Camera().ViewportContains(*frame) || UnderSidebarIcon(*frame))) return false;
    }
    return true;
}

// The sidebars' icons lie over the map, and so does what one shows beside it, as the season pass's
// mission preview: under either, a bubble's words or its tail would be hidden.
// A quest's marker stands over the map too, and a bubble over it would hide what the player is
// to tap next: a bubble keeps clear of both.
bool LocSpeech::UnderSidebarIcon(const LocRect& frame) const {
    if (!Game::Built()) return false;
    const glm::vec3 low = world_->Camera().GetWorldToScreenPoint({frame.Min, 0});
    const glm::vec3 high = world_->Camera().GetWorldToScreenPoint({frame.Max, 0});
    const engine::ScreenRect on_screen{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                       std::abs(high.y - low.y)};
    return Game::Sidebars().IconsCover(Game::Locations().GetCurrentLocationId(), on_screen) ||
           OverQuestMarker(on_screen);
}

bool LocSpeech::OverQuestMarker(const engine::ScreenRect& area) const {
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    if (!map || &map->World() != world_) return false;
    for (const MapIcon* icon : map->IconsManager().QuestIcons().GetAll()) {
        const engine::Node* node = icon ? icon->GameObject() : nullptr;
        if (!node || !node->ActiveInHierarchy()) continue;
        const std::optional<engine::ScreenRect> rect = engine::ScreenRectOf(*node);
        if (rect && rect->x < area.x + area.width && area.x < rect->x + rect->width && rect->y < area.y + area.height &&
            area.y < rect->y + rect->height)
            return true;
    }
    return false;
}

void LocSpeech::OnOldBubbleHidden() {
    LocViewSpeech* old = leaving_view_;
    leaving_view_ = nullptr;
    if (!old || old == current_speech_view_) return;
    world_->RemoveFromRender(old->Id());
    world_->Redraw();
}

void LocSpeech::OnLineShown() {
    if (!tween_) return;
    tween_->Reset();
    tween_->DoAfter({this, &LocSpeech::ShowNextLine}, static_cast<float>(pending_units_) * SecondsPerCharacter);
}

void LocSpeech::SetScale(float scale) {
    scale_ = scale;
    if (current_speech_view_) current_speech_view_->SetScale(scale);
}

void LocSpeech::Hide() {
    if (!current_speech_view_) {
        CompleteNormal();
        return;
    }
    current_speech_view_->PlayHideAnim({this, &LocSpeech::OnLastHidden});
}

void LocSpeech::CompleteNormal() {
    Complete();
    Action callback = std::move(on_complete_);
    on_complete_ = nullptr;
    if (callback) callback();
}

void LocSpeech::Complete() {
    if (LocViewSpeech* view = current_speech_view_) {
        UnsubscribeHide(view);
        current_speech_view_ = nullptr;
        if (view->IsActive()) {
            world_->RemoveFromRender(view->Id());
            world_->Redraw();
        }
    }
    // A bubble still shrinking as it hands over goes at once too.
    if (LocViewSpeech* old = leaving_view_) {
        leaving_view_ = nullptr;
        if (old->IsActive()) {
            world_->RemoveFromRender(old->Id());
            world_->Redraw();
        }
    }
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
}

void LocSpeech::HideFast() {
    Complete();
    on_complete_ = nullptr;
}

// The manager -------------------------------------------------------------------------------------

LocSpeechesManager::LocSpeechesManager() = default;

LocSpeechesManager::~LocSpeechesManager() {
    if (timer_) timer_->Kill();
    Listen(false);
}

void LocSpeechesManager::Init(MapWorld& world) {
    const WorldSettings* settings = world.Settings();
    if (!settings || settings->FilesSettings.Speeches.empty()) return;
    const std::optional<LocSpeechDictJson> json =
        Res::TextFiles().ReadJson<LocSpeechDictJson>(settings->FilesSettings.Speeches);
    if (!json) return;
    last_speech_ = nullptr;
    current_speech_ = nullptr;
    world_ = &world;
    speeches_.clear();
    for (const LocSpeechJson& record : json->List) {
        auto speech = std::make_unique<LocSpeech>();
        speech->Init(world, record);
        speeches_.push_back(std::move(speech));
    }
}

void LocSpeechesManager::Start() {
    if (!world_) return;
    timer_ = KivTween::Reset(timer_, nullptr);
    timer_->DoAfter({this, &LocSpeechesManager::TryToShowSpeechBubble}, GetAppearDelay());
    Listen(true);
}

void LocSpeechesManager::Stop() {
    if (!world_) return;
    HideBubbles();
    if (timer_) {
        timer_->Kill();
        timer_ = nullptr;
    }
    Listen(false);
}

void LocSpeechesManager::Listen(bool on) {
    if (on == listening_ || !world_) return;
    listening_ = on;
    auto& zoom = world_->Zoom().OnCameraSizeChangeListeners;
    if (on)
        zoom.Add(this, &LocSpeechesManager::OnZoomChange);
    else
        zoom.Remove(this, &LocSpeechesManager::OnZoomChange);
    if (!Game::Built()) return;
    for (engine::Event<>* cover :
         {&Game::Popups().OnChangeListeners, &Game::Dialogues().OnStartListeners, &Game::Tutorial().OnStartListeners}) {
        if (on)
            cover->Add(this, &LocSpeechesManager::OnMapCoverChange);
        else
            cover->Remove(this, &LocSpeechesManager::OnMapCoverChange);
    }
}

void LocSpeechesManager::TryToShowSpeechBubble() {
    LocSpeech* choice = nullptr;
    int32_t best_key = 0;
    const bool covered = MapCovered();
    for (const auto& speech : speeches_) {
        if (covered || speech.get() == last_speech_ || !speech->CanShow()) continue;
        const int32_t key = engine::Services::Random().Range(0, INT32_MAX);
        if (!choice || key < best_key) choice = speech.get(), best_key = key;
    }
    current_speech_ = choice;
    if (choice) {
        LocSpeech* previous = last_speech_;
        last_speech_ = choice;
        choice->Show(CalculateBubbleScale(), {this, &LocSpeechesManager::OnSpeechComplete});
        if (!choice->OutOfRoom()) return;
        // Not said after all, so not the last one said; the tries go on.
        last_speech_ = previous;
        current_speech_ = nullptr;
    }
    if (timer_) timer_->DoAfter({this, &LocSpeechesManager::TryToShowSpeechBubble}, GetAppearDelay());
}

void LocSpeechesManager::OnSpeechComplete() {
    if (timer_) timer_->DoAfter({this, &LocSpeechesManager::TryToShowSpeechBubble}, GetRepeatDelay());
}

void LocSpeechesManager::HideBubbles() {
    for (const auto& speech : speeches_) speech->HideFast();
}

float LocSpeechesManager::CalculateBubbleScale() const {
    if (!world_ || !world_->Settings()) return 1;
    const float base = world_->Settings()->ZoomSettings.DefaultCameraSize;
    if (base <= 0) return 1;
    return world_->Camera().GetSize() / base;
}

void LocSpeechesManager::OnZoomChange() {
    if (current_speech_) current_speech_->SetScale(CalculateBubbleScale());
}

// A popup, a dialogue or a tutorial's tip over the map: nobody on the map speaks under it.
bool LocSpeechesManager::MapCovered() {
    return Game::Built() &&
           (Game::Popups().CountOpened() > 0 || Game::Dialogues().IsActive || Game::Tutorial().Active());
}

// What covers the map cuts the speech short, as the map's stop does, and the tries go on every
// 1 to 2 s until the map is clear again.
void LocSpeechesManager::OnMapCoverChange() {
    if (!MapCovered() || !current_speech_ || !current_speech_->Playing()) return;
    current_speech_->HideFast();
    if (timer_) timer_->DoAfter({this, &LocSpeechesManager::TryToShowSpeechBubble}, GetAppearDelay());
}

float LocSpeechesManager::GetAppearDelay() const {
    return engine::Services::Random().Range(AppearDelayMin, AppearDelayMax);
}

float LocSpeechesManager::GetRepeatDelay() const {
    return engine::Services::Random().Range(RepeatDelayMin, RepeatDelayMax);
}

} // namespace peaks
