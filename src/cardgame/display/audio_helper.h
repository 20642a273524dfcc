#pragma once

#include <string>

namespace peaks {

class IAudioBridge;
class ISolitaireBridge;

// The table's sound output: named sounds go to the card game's audio bridge, which plays them
// through the game's sounds. Without a bridge (a field built for a popup) it stays silent.
class AudioHelper {
public:
    explicit AudioHelper(ISolitaireBridge* bridge);

    IAudioBridge* Bridge() const { return bridge_; }
    void PlaySound(const std::string& name, bool loop = false);
    void StopSound(const std::string& name);

private:
    IAudioBridge* bridge_ = nullptr;
};

} // namespace peaks
