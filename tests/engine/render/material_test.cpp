/*
 * Checks the parts of the material code that need no GL context: reading and packing colours,
 * per-object property values, the shared default materials and the PNG writer. The tests share no
 * state of their own. The colour test compares packing with the engine's guarded rounding, and the
 * PNG test reads the file back and counts logged problems for the failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/base/numbers.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/log_capture.h"

namespace {

using engine::Color;

TEST(Colors, ReadHexAndPackInMemoryOrder) {
    struct Case {
        const char* text;
        Color want;
    };
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"1FB5C9", {31 / 255.0f, 181 / 255.0f, 201 / 255.0f, 1}},
        {"#00000080", {0, 0, 0, 128 / 255.0f}},
        {"#12345", Color::White()},  // too short
        {"#GG0000", Color::White()}, // not hex
        {"", Color::White()},
    };
    for (const Case& c : cases) EXPECT_EQ(Color::FromHex(c.text), c.want) << c.text;
    // 0.5 * 255 is 127.5, which goes to the even 128, and 0.25 * 255 is 63.75, which goes to 64.
    const uint32_t packed = Color{1, 0.5f, 0, 0.25f}.Pack();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&packed);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 64);
    EXPECT_EQ(Color(2, -1, 0.5f, 1).Pack() & 0xFFFFu, 0x00FFu); // out-of-range channels clamp
    // Not-a-number has to come out as 0, since converting it straight to an integer is undefined.
    EXPECT_EQ(Color(std::nanf(""), 1, 1, 1).Pack() & 0xFFu, 0u);
    // Packing rounds half to even like the guarded rounding, on and around every half step.
    for (int step = 0; step <= 2 * 255; ++step) {
        for (float nudge : {-1e-4f, 0.0f, 1e-4f}) {
            // The channel times 255 is step / 2, so odd steps land on a half: step 1 gives 0.5.
            // The nudge moves that by about 0.0255 to either side, and at both ends of the range
            // it also goes outside 0 to 1.
            const float channel = static_cast<float>(step) / 510.0f + nudge;
            const auto want = static_cast<uint32_t>(engine::RoundToInt32(engine::Clamp01(channel) * 255.0f));
            EXPECT_EQ(Color(channel, 0, 0, 0).Pack() & 0xFFu, want) << channel;
        }
    }
}

TEST(Materials, ObjectValuesOverrideAndCompareByContent) {
    engine::MaterialProperties props;
    EXPECT_TRUE(props.Empty());
    EXPECT_EQ(props.GetFloat("_Amount", 0.25f), 0.25f);
    props.SetFloat("_Amount", 0.5f);
    props.SetFloat("_Amount", 0.75f); // setting again replaces
    EXPECT_EQ(props.Values().size(), 1u);
    EXPECT_EQ(props.GetFloat("_Amount"), 0.75f);
    EXPECT_EQ(props.GetVector("_Amount"), glm::vec4(0.75f, 0, 0, 0));

    engine::MaterialProperties other;
    other.SetFloat("_Amount", 0.75f);
    EXPECT_EQ(props, other);
    // A texture set to null still counts as a value, so the two sets differ.
    other.SetTexture("_NewTex", nullptr);
    EXPECT_FALSE(props == other);

    // One shared material per kind, named after it.
    EXPECT_EQ(engine::DefaultMaterial(engine::ShaderKind::Dissolve),
              engine::DefaultMaterial(engine::ShaderKind::Dissolve));
    EXPECT_EQ(engine::DefaultMaterial(engine::ShaderKind::Dissolve)->name, "Dissolve");
    EXPECT_EQ(engine::DefaultMaterial()->shader, engine::ShaderKind::Sprite);
}

TEST(Png, WritesAFileOrSaysWhyNot) {
    // The process id keeps test runs going on at the same time from writing the same file.
    const std::string path = testing::TempDir() + "render_png_test_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(engine::WritePng(path, 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // The PNG signature starts with a non-letter byte, so the letters begin at index 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());

    test::LogCapture log;
    // A 2 by 2 image needs 16 bytes and gets 3. The next call has enough bytes but no directory to
    // write to. One logged problem for each makes the 2 below.
    EXPECT_FALSE(engine::WritePng(path, 2, 2, {1, 2, 3}));
    EXPECT_FALSE(engine::WritePng("/nonexistent-dir/shot.png", 1, 1, {0, 0, 0, 0}));
    EXPECT_EQ(log.Problems().size(), 2u);
}

} // namespace
