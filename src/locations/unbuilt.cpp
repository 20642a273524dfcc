#include "locations/unbuilt.h"

#include <memory>
#include <set>
#include <vector>

#include "core/input/mouse_locker.h"
#include "tween/kiv_tween.h"

namespace peaks::unbuilt {

namespace {
std::set<const MouseLocker*>& HeldLocks() {
    static std::set<const MouseLocker*> held;
    return held;
}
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

void Lock(MouseLocker& locker) {
    if (!HeldLocks().insert(&locker).second) return;
    MouseLocker::ActionLock();
}

void Unlock(MouseLocker& locker) {
    if (HeldLocks().erase(&locker) == 0) return;
    MouseLocker::ActionUnlock();
}

bool Locked(const MouseLocker& locker) {
    return HeldLocks().count(&locker) != 0;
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

void SetText(engine::Node*, const std::string& text) {
    outside().shown_text = text;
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
