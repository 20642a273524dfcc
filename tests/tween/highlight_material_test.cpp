#include <gtest/gtest.h>

#include <memory>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "tween/kinds/highlight_tween.h"

namespace {

using peaks::Res;

// An image that highlights gets its own copy of its loaded material, so the highlight of one
// button never lights up every image that shares the material.
TEST(HighlightMaterial, ImageGetsItsOwnCopyOfTheLoadedMaterial) {
    auto glow = std::make_shared<engine::Material>();
    glow->name = "glow";
    glow->shader = engine::ShaderKind::Greyscale;
    glow->properties.SetFloat("_Amount", 0.5f);
    Res::Materials().Add("glow", glow);

    engine::Scene scene;
    auto* first = scene.Root()->CreateChild("First")->AddComponent<engine::Image>();
    auto* second = scene.Root()->CreateChild("Second")->AddComponent<engine::Image>();
    first->SetMaterial(glow);
    second->SetMaterial(glow);

    peaks::TweenHighlight::ReplaceMaterial(first);
    ASSERT_TRUE(first->GetMaterial());
    EXPECT_NE(first->GetMaterial().get(), glow.get());
    EXPECT_EQ(first->GetMaterial()->name, "glow");
    EXPECT_EQ(first->GetMaterial()->shader, engine::ShaderKind::Greyscale);
    EXPECT_EQ(first->GetMaterial()->properties.GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(second->GetMaterial().get(), glow.get()) << "the other image keeps the shared one";

    // A material the resources never loaded stays as it is, with one line naming it.
    auto stray = std::make_shared<engine::Material>();
    stray->name = "stray";
    second->SetMaterial(stray);
    test::LogCapture log;
    peaks::TweenHighlight::ReplaceMaterial(second);
    EXPECT_EQ(second->GetMaterial().get(), stray.get());
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("stray"), std::string::npos);
    Res::Shutdown();
}

} // namespace
