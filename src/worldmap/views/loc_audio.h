#pragma once

#include <string>

namespace peaks {

// The sound of one animated map view. It remembers which sound the view wants, so that a view
// paused off screen resumes the same sound when it comes back, and it never restarts a loop that
// is already playing.
class LocAudio {
public:
    void Play(const std::string& sound, bool loop);
    void Stop();
    void StopSound();
    void Pause();
    void Resume();
    void SetPaused(bool value) { value ? Pause() : Resume(); }

    bool Loop() const { return loop_; }
    const std::string& Sound() const { return sound_; }
    bool Paused() const { return paused_; }

private:
    bool loop_ = false;
    std::string sound_;
    bool paused_ = false;
};

} // namespace peaks
