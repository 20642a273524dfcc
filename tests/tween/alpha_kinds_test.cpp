/*
 * Runs fade and highlight tweens on scene components and reads the values back after simulated
 * frames. Each test creates its targets under one scene, takes a KivTween from Make, adds tracks
 * to it and then steps time by hand. The halfway frame shows where a track started, and the last
 * frame shows where it ends. One test destroys the target under a track to see that the timing
 * holds without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/vector_clip.h"
#include "engine/canvas/image.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "tween/kinds/highlight_tween.h"
#include "tween/kiv_tween.h"
#include "tween_fixture.h"

namespace {

using engine::Color;
using peaks::KivTween;

constexpr float kDuration = 0.1f; // two frames of 50 ms: halfway, then the end
// The three colours differ from one another, so a channel that is swapped or overwritten shows in
// the comparison. The alpha of 1 is what the AlphaTo tracks start from.
const Color kStart{0.2f, 0.4f, 0.6f, 1.0f};

class AlphaKinds : public test::TweenTest {
protected:
    engine::Node* Child(const char* name) { return scene_.Root()->CreateChild(name); }
    engine::Scene scene_;
};

// Every fade of a drawn thing moves its alpha alone, from the start it reads (or is given) to
// its target, and leaves red, green and blue as they are.
TEST_F(AlphaKinds, FadesMoveOnlyTheAlpha) {
    auto* sprite = Child("Coin")->AddComponent<engine::SpriteRenderer>();
    auto* image = Child("Panel")->AddComponent<engine::Image>();
    auto* label = Child("Title")->AddComponent<engine::Text>();
    auto* clip = Child("Logo")->AddComponent<engine::VectorClip>();
    auto* fading_in = Child("Star")->AddComponent<engine::SpriteRenderer>();
    auto* caption = Child("Caption")->AddComponent<engine::Text>();
    sprite->SetColor(kStart);
    image->SetColor(kStart);
    label->SetColor(kStart);
    clip->SetTint(kStart);
    fading_in->SetColor(kStart);
    caption->SetColor(kStart);

    struct Case {
        const char* what;
        // Reads the colour at the time of the call, so one table serves both the halfway and the
        // final check.
        std::function<Color()> color;
        float halfway;
        float end;
    };
    KivTween* tween = Make();
    // The six tracks share one tween and have to run side by side: queued one after another, only
    // the first would be halfway after 50 ms.
    tween->AlphaTo(sprite, 0.0f, kDuration);
    tween->AlphaTo(image, 0.0f, kDuration);
    tween->AlphaTo(label, 0.0f, kDuration);
    tween->AlphaTo(clip, 0.0f, kDuration);
    tween->AlphaFromTo(fading_in, 0.0f, 0.5f, kDuration); // the given start, not the colour's
    tween->AlphaFromTo(caption, 0.0f, 0.5f, kDuration);
    // AlphaTo goes from 1 to 0 and passes 0.5. AlphaFromTo goes from 0 to 0.5 and passes 0.25; had
    // it ignored the given start, it would pass 0.75.
    const Case cases[] = {
        {"sprite", [&] { return sprite->GetColor(); }, 0.5f, 0.0f},
        {"image", [&] { return image->GetColor(); }, 0.5f, 0.0f},
        {"label", [&] { return label->GetColor(); }, 0.5f, 0.0f},
        {"clip", [&] { return clip->Tint(); }, 0.5f, 0.0f},
        {"sprite from", [&] { return fading_in->GetColor(); }, 0.25f, 0.5f},
        {"label from", [&] { return caption->GetColor(); }, 0.25f, 0.5f},
    };
    Step(50);
    for (const Case& c : cases) EXPECT_EQ(c.color(), kStart.WithAlpha(c.halfway)) << c.what;
    Step(50);
    for (const Case& c : cases) EXPECT_EQ(c.color(), kStart.WithAlpha(c.end)) << c.what;
}

TEST_F(AlphaKinds, AClipThatWentIsReportedEveryFrameAndItsTrackEndsOnTime) {
    std::vector<std::string> lines;
    KivTween::SetLogFunction(
        engine::Callback<void(std::string_view)>::Free([&lines](std::string_view line) { lines.emplace_back(line); }));
    auto* clip = Child("Logo")->AddComponent<engine::VectorClip>();
    bool done = false;
    KivTween* tween = KivTween::Reset(Make(), engine::Callback<void()>::Free([&] { done = true; }));
    tween->AlphaTo(clip, 0.0f, kDuration)->SetName("logo");
    // The clip goes before the first step, so neither frame finds a target: one log line is due
    // for each, and the track still completes after its 0.1 s.
    clip->Destroy();
    Steps(2, 50);
    EXPECT_TRUE(done);
    EXPECT_EQ(lines, std::vector<std::string>(2, "TweenAlphaSwf target == null, name = logo"));
}

TEST_F(AlphaKinds, HighlightStartsFromTheMaterialUnlessGiven) {
    auto material = std::make_shared<engine::Material>();
    material->properties.SetFloat(peaks::TweenHighlight::ShaderParam, 0.4f);
    auto* glowing = Child("Glowing")->AddComponent<engine::Image>();
    glowing->SetMaterial(material);
    auto* given = Child("Given")->AddComponent<engine::Image>();
    given->SetMaterial(material);

    KivTween* tween = Make();
    // From the material's 0.4 to 1 the halfway value is 0.7. The other track is given 0 to 2 and
    // passes 1, although its image has the same material.
    tween->Highlight(glowing, 1.0f, kDuration);
    tween->Highlight(given, 0.0f, 2.0f, kDuration);
    Step(50);
    EXPECT_FLOAT_EQ(glowing->Properties().GetFloat(peaks::TweenHighlight::ShaderParam), 0.7f);
    EXPECT_FLOAT_EQ(given->Properties().GetFloat(peaks::TweenHighlight::ShaderParam), 1.0f);
    // Each image glows on its own: the shared material is not written.
    EXPECT_FLOAT_EQ(material->properties.GetFloat(peaks::TweenHighlight::ShaderParam), 0.4f);
    Step(50);
    EXPECT_FLOAT_EQ(glowing->Properties().GetFloat(peaks::TweenHighlight::ShaderParam), 1.0f);
    EXPECT_FLOAT_EQ(given->Properties().GetFloat(peaks::TweenHighlight::ShaderParam), 2.0f);
}

} // namespace
