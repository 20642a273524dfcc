#pragma once

#include "engine/base/object.h"
#include "worldmap/location/unbuilt.h"

namespace peaks {

class MapWorld;

// The named act scripts of one map, merged from every act file the world settings list. A
// finished content download starts the act "OnChangePreloaded" while the map is started.
class ThemedLocationActs : public engine::Object, public unbuilt::worldmap::ActsDictionary {
public:
    static constexpr const char* OnChangePreloadedName = "OnChangePreloaded";

    ~ThemedLocationActs() override;

    void Start();
    void Stop();
    void OnChangePreloaded();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace peaks
