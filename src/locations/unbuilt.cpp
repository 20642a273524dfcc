#include "locations/unbuilt.h"

#include <memory>
#include <vector>

#include "core/audio/music_manager.h"
#include "core/input/standins.h"
#include "tween/kiv_tween.h"

namespace peaks::unbuilt {

namespace {
std::vector<std::unique_ptr<BlackScreen>>& BlackScreens() {
    static std::vector<std::unique_ptr<BlackScreen>> all;
    return all;
}
std::vector<BlackScreen*>& FreeBlackScreens() {
    static std::vector<BlackScreen*> free;
    return free;
}
} // namespace

Outside& outside() {
    static Outside state;
    return state;
}

void PlayMusic(const std::string& name) {
    outside().music = name;
}

void SetLastLocation(LocationId id) {
    outside().last_location = id;
}

void ReportCurrentLocation(LocationId) {}

void PutMapCameraOnActiveQuest(LocationId map_id) {
    ++outside().quest_camera_moves;
    outside().quest_camera_map = map_id;
}

BlackScreen* BlackScreen::Create() {
    auto& free = FreeBlackScreens();
    if (!free.empty()) {
        BlackScreen* screen = free.back();
        free.pop_back();
        return screen;
    }
    BlackScreens().push_back(std::make_unique<BlackScreen>());
    return BlackScreens().back().get();
}

void BlackScreen::Show(float duration, float alpha, Action callback) {
    callback_ = std::move(callback);
    alpha_ = alpha;
    tween_ = KivTween::Reset(tween_, {this, &BlackScreen::OnShown});
    tween_->Wait(duration);
}

void BlackScreen::Hide(float duration, Action callback) {
    callback_ = std::move(callback);
    tween_ = KivTween::Reset(tween_, {this, &BlackScreen::OnHidden});
    tween_->Wait(duration);
}

void BlackScreen::OnShown() {
    Action callback = std::move(callback_);
    callback_ = nullptr;
    callback();
}

void BlackScreen::OnHidden() {
    alpha_ = 0;
    OnShown();
}

void BlackScreen::Kill() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    callback_ = nullptr;
    alpha_ = 0;
    FreeBlackScreens().push_back(this);
}

ChapterPopup* ChapterPopup::Open(const std::string&, int, Action on_appeared) {
    static ChapterPopup popup;
    on_appeared();
    return &popup;
}

void ChapterPopup::Hide(Action on_hidden) {
    on_hidden();
}

} // namespace peaks::unbuilt
