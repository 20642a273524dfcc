#pragma once

#include "engine/base/object.h"
#include "scripted/acts/acts_dictionary.h"

namespace peaks {

class MapWorld;

// The named act scripts of one map, merged from every act file the world settings list. A
// finished content download starts the act "OnChangePreloaded" while the map is started.
class ThemedLocationActs : public engine::Object, public ActsDictionary {
public:
    static constexpr const char* OnChangePreloadedName = "OnChangePreloaded";

    ~ThemedLocationActs() override;

    // Reads the act files of the world once; a file that is not loaded is skipped.
    void Init(const MapWorld& world);
    void Start();
    void Stop();
    void OnChangePreloaded();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace peaks
