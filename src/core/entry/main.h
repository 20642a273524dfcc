#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "locations/location_id.h"

namespace engine {
class Application;
}

namespace peaks {

// A point on a map: two coordinates, set together.
struct MapPosition {
    MapPosition(float x_pos, float y_pos) : XPos(x_pos), Ypos(y_pos) {}
    float XPos;
    float Ypos;
};

// The scene component through which the program starts and drives the game. When it wakes it
// starts the clock, binds the interface to the scene, sets the language and loads the packaged
// manifest; then the first loader runs behind the load screen, and when it completes the game
// starts at the chosen location. Every frame it runs the game's update, from the first frame
// on; on pause it saves, on resume it watches again. Pauses before the start are ignored.
class Main : public engine::Component {
public:
    // The location to enter; None lets the first loader choose from the player's progress.
    LocationId FirstLocationId = LocationId::None;
    bool Started() const { return started_; }

    // The game's scene, the registry and this component, for the run. Destroying it tears the
    // registry down.
    class Host {
    public:
        ~Host();
        engine::Scene& GetScene() { return scene_; }
        Main& GetMain() { return *main_; }

    private:
        friend class Main;
        Host() = default;
        engine::Scene scene_;
        Main* main_ = nullptr;
        std::string previous_data_root_;
    };

    // Builds the registry (its files under the application's data folder), the scene with its
    // fixed objects and this component, and hooks the game into the frame loop and the pause.
    // language is "en" or "ru"; empty asks the system.
    static std::unique_ptr<Host> Boot(engine::Application& app, const std::string& language,
                                      LocationId first_location = LocationId::None);
    // The same without an application: the caller runs Frame and the routines itself (tests).
    static std::unique_ptr<Host> Boot(const std::string& data_dir, const std::string& language,
                                      LocationId first_location = LocationId::None);

    // The frame loop's calls.
    void Frame();
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;

private:
    void OnCommonLoaded();
    void OnCommonError();
    void OnFirstLoaderComplete();
    void StartGame();

    bool started_ = false;
    bool paused_ = false;
    std::string language_;
};

// The saved game as one line of JSON ("{}" when there is none): what the drive tool's state
// command prints.
std::string SavedGameLine();

} // namespace peaks
