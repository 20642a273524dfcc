#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/json_reader.h"
#include "engine/base/object.h"
#include "engine/system/frame_time.h"
#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"
#include "tween/kiv_tween.h"
#include "worldmap/registry_fixture.h"

namespace test {

// A built registry without a map: enough for the acts that change progress, wait, log and
// compose; the acts that need a map find none and say so.
class ActsTest : public RegistryTest {
protected:
    void TearDown() override {
        engine::Graveyard::Flush();
        RegistryTest::TearDown();
    }

    static peaks::ActJson Record(const std::string& json) {
        engine::json::Reader reader("act");
        peaks::ActJson record;
        EXPECT_TRUE(engine::json::ReadText(json, record, reader)) << reader.ErrorText();
        return record;
    }
    static std::shared_ptr<peaks::Act> Build(const std::string& json) {
        return peaks::ActsFactory::Create(Record(json));
    }

    // Frames of 1/60 s for the tweens.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            engine::FrameTime::Advance(1.0f / 60);
            peaks::KivTween::Update();
        }
    }

    peaks::Act::Action Counter() {
        return peaks::Act::Action::Free([this] { ++completed_; });
    }

    int completed_ = 0;
};

} // namespace test
