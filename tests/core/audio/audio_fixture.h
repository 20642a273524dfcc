#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/test_registry.h"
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

// Runs frames on the virtual clock with the fakes as the registry's sounds and music.
struct AudioTest : ::testing::Test {
    void SetUp() override {
        engine::FrameTime::Reset();
        KivTween::Update();
    }
    // Whole frames of 10 ms up to `seconds` from now.
    static void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::FrameTime::Advance(0.01f);
            KivTween::Update();
        }
    }
    // Set before the registry is built, taken back when the test ends.
    struct Fakes {
        Fakes() {
            Game::SetSoundsMaker([]() -> std::unique_ptr<SoundsManager> { return std::make_unique<FakeSounds>(); });
            Game::SetMusicMaker([]() -> std::unique_ptr<MusicManager> { return std::make_unique<FakeMusic>(); });
        }
        ~Fakes() {
            Game::SetSoundsMaker(nullptr);
            Game::SetMusicMaker(nullptr);
        }
    } fakes_;
    test::TestRegistry registry_;
    FakeSounds& sounds = static_cast<FakeSounds&>(Game::Sounds());
    FakeMusic& music = static_cast<FakeMusic&>(Game::Music());
};

} // namespace peaks
