#include "locations/unbuilt.h"

namespace peaks::unbuilt {

Outside& outside() {
    static Outside state;
    return state;
}

void PutMapCameraOnActiveQuest(LocationId map_id) {
    ++outside().quest_camera_moves;
    outside().quest_camera_map = map_id;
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
