#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace peaks {

class KivTween;

// UNBUILT: a place the game shows, until the locations land: loading completes on the next
// frame and nothing is drawn.
class Location : public engine::Object {
public:
    explicit Location(LocationId id) : id_(id) {}
    ~Location() override;
    LocationId Id() const { return id_; }
    int EnterCounts = 0;
    virtual void Load();
    float GetLoadingProgress() const { return progress_; }
    void PlayMusic();
    virtual void Start() { ++EnterCounts; }
    engine::Event<> OnLoadCompleteListeners;

protected:
    void OnLoaded();
    LocationId id_;
    float progress_ = 0;
    KivTween* tween_ = nullptr;
};

// UNBUILT: the load screen's bar; it reports a full bar a moment after being asked for it.
class LoadScreen : public Location {
public:
    static constexpr float kFillSeconds = 0.3f;
    LoadScreen() : Location(LocationId::LoadScreen) {}
    bool CheckCreated() { return created_; }
    bool Created() const { return created_; }
    void EnableLoadText() { load_text_ = true; }
    bool LoadText() const { return load_text_; }
    void GotoProgress(float progress);
    float Progress() const { return shown_; }
    engine::Event<> OnCompleteListeners;

private:
    void OnFilled();
    bool created_ = false;
    bool load_text_ = false;
    float shown_ = 0;
};

} // namespace peaks
