#pragma once

#include <stdexcept>

#include "core/audio/sounds_manager.h"

namespace peaks {

// The sounds of a browser build, which plays nothing yet: every playing call is refused. The
// game never makes it; it keeps the place of that build's own player.
class SoundsManagerJs : public SoundsManager {
public:
    void PlayTrack(const std::string&, float, bool) override { Refuse(); }
    void Stop(const std::string&) override { Refuse(); }
    void StopAll() override { Refuse(); }
    bool IsPlayingTrack(const std::string&) override {
        Refuse();
        return false;
    }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("The method or operation is not implemented."); }
};

} // namespace peaks
