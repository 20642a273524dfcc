#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/game_fixture.h"
#include "core/server_time.h"
#include "engine/base/object.h"

namespace test {

// A built registry on a fresh data folder, with the game clock set by hand.
class EconomyFixture : public GameFixture {
protected:
    static constexpr int64_t kNow = 1767225600; // 2026-01-01 00:00 UTC

    void SetUp() override {
        GameFixture::SetUp();
        Rebuild();
        SetNow(kNow);
    }
    static void SetNow(int64_t now) { peaks::Game::ServerTime().SetNow(now); }
    static int64_t Now() { return peaks::Game::ServerTime().Now(); }
    static void Pass(int64_t seconds) { SetNow(Now() + seconds); }
};

// Counts the events of one manager.
struct EventCount : engine::Object {
    int count = 0;
    void On() { ++count; }
};

} // namespace test
