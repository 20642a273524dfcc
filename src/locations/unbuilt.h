#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace peaks {

class KivTween;

// UNBUILT: the locations' calls into managers whose bodies are not in yet (the registry, the
// popups, tutorials, dialogues and distributor, the interface manager, music, the player, the
// black screens, the chapter popup, the map's world and the quests). Each line names the real
// call it stands for; once that body is in, the line becomes the call and this file goes away.
// Until then the state they would read lives in `outside`, which tests set. The tutorial flag,
// the interface camera and canvas and the music come through the shared stand-ins of core/input.
namespace unbuilt {

struct Outside {
    int popups_opened = 0;                       // Game::Popups().CountOpened
    bool dialogue_active = false;                // Game::Dialogues().IsActive
    bool distributing = false;                   // Game::Distributor().Distributing
    engine::Event<> back_key;                    // Game::Keys().OnBackListeners
    std::string music;                           // Game::Music().Play(name) keeps its name
    LocationId last_location = LocationId::None; // Game::Player().SetLastLocation(id)
    // Game::Quests().GetCameraPositionToActiveQuest(id), then the map world's zoom and camera.
    int quest_camera_moves = 0;
    LocationId quest_camera_map = LocationId::None;
};
Outside& outside();

void PlayMusic(const std::string& name);           // Game::Music().Play(name)
void SetLastLocation(LocationId id);               // Game::Player().SetLastLocation(id)
void ReportCurrentLocation(LocationId id);         // Game::Statistics().SetCrashMetadataCurrentLocation(id)
void PutMapCameraOnActiveQuest(LocationId map_id); // quests' camera position, zoom, camera, exit position

// BlackScreen of the interface framework: the pooled dimming layer. Until it is in, this one
// keeps the same timing without drawing anything.
class BlackScreen : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    static BlackScreen* Create();
    void Show(float duration, float alpha, Action callback);
    void Hide(float duration, Action callback);
    void Kill();
    float Alpha() const { return alpha_; }

private:
    void OnShown();
    void OnHidden();
    KivTween* tween_ = nullptr;
    Action callback_;
    float alpha_ = 0;
};

// ChapterPopup.Open(text, id) and its hide with a callback.
class ChapterPopup : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    static ChapterPopup* Open(const std::string& chapter_text, int chapter_id, Action on_appeared);
    void Hide(Action on_hidden);
};

} // namespace unbuilt
} // namespace peaks
