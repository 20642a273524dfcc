#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/input/standins.h"
#include "engine/base/object.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace peaks {

// Sounds and music that write down what they would have played.
struct FakeSounds : SoundsManager {
    struct Call {
        std::string name;
        float volume;
        bool loop;
    };
    void PlayTrack(const std::string& name, float volume, bool loop) override {
        played.push_back({name, volume, loop});
    }
    void Stop(const std::string&) override {}
    void StopAll() override { ++stop_alls; }
    bool IsPlayingTrack(const std::string& name) override {
        for (auto& call : played) {
            if (call.name == name) return true;
        }
        return false;
    }
    std::vector<Call> played;
    int stop_alls = 0;
};

struct FakeMusic : MusicManager {
    struct Call {
        std::string name;
        float volume;
        float position;
    };
    void PlayTrack(const std::string& name, float volume, float position) override {
        played.push_back({name, volume, position});
        sounding = true;
    }
    void StopTrack() override {
        ++stops;
        sounding = false;
    }
    void SetMusicVolume(float value) override { volume = value; }
    std::vector<Call> played;
    int stops = 0;
    bool sounding = false;
    float volume = -1;
};

// Runs frames on the virtual clock with the registry's sounds and music in place.
struct AudioTest : ::testing::Test {
    void SetUp() override {
        engine::FrameTime::Reset();
        KivTween::Update();
        standin::sounds = &sounds;
        standin::music = &music;
    }
    void TearDown() override {
        standin::sounds = nullptr;
        standin::music = nullptr;
    }
    // Whole frames of 10 ms up to `seconds` from now.
    static void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::FrameTime::Advance(0.01f);
            KivTween::Update();
        }
    }
    FakeSounds sounds;
    FakeMusic music;
};

} // namespace peaks
