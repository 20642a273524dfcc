#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace peaks {

// UNBUILT: the locations' calls into the story's parts, which are later work: the quests' camera
// position on the map and the chapter popup. Each line names the real call it stands for; once
// that body is in, the line becomes the call and this file goes away. Tests read what they were
// asked in `outside`.
namespace unbuilt {

struct Outside {
    // Game::Quests().GetCameraPositionToActiveQuest(id), then the map world's zoom and camera.
    int quest_camera_moves = 0;
    LocationId quest_camera_map = LocationId::None;
};
Outside& outside();

void PutMapCameraOnActiveQuest(LocationId map_id); // quests' camera position, zoom, camera, exit position

// ChapterPopup.Open(text, id) and its hide with a callback.
class ChapterPopup : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    static ChapterPopup* Open(const std::string& chapter_text, int chapter_id, Action on_appeared);
    void Hide(Action on_hidden);
};

} // namespace unbuilt
} // namespace peaks
