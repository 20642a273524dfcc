#include <filesystem>

#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_component_kinds.h"
#include "ui_fixture.h"

namespace {

// The black screen as the game ships it, from the packaged content: the image darkens the
// interface, and a caller that asks for the sprite renderer (a world-space shade) gets one that
// darkens just as much, never both at once.
class BlackScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        if (!std::filesystem::exists(content / "resources_common.json")) GTEST_SKIP() << "no packed content";
        engine::RegisterBuiltinComponentKinds();
        peaks::RegisterUiComponentKinds();
        peaks::ui_res::SetBuilder(peaks::BlackScreen::PrefabName, nullptr);
        peaks::Res::Shutdown();
        peaks::Res::Init(content.string() + "/", "1", nullptr);
        bool ready = false;
        peaks::Res::Assets().LoadSettings("resources_common", false,
                                          peaks::ResAssetsDict::Done::Free([&ready] { ready = true; }), nullptr);
        Pump([&ready] { return ready; });
        ASSERT_TRUE(ready);
        bool loaded = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(peaks::BlackScreen::PrefabName);
        loader->Load(peaks::ResLoader::Done::Free([&loaded] { loaded = true; }), nullptr);
        Pump([&loaded] { return loaded; });
        ASSERT_TRUE(loaded);
        ASSERT_FALSE(loader->Error());
        loader->Kill();
    }
    template <class Done>
    static void Pump(Done done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            engine::Http::Poll();
            peaks::ResRunner::Tick(0.02f);
            Step(20);
        }
    }
};

TEST_F(BlackScreenTest, DarkensThroughItsImageOrItsSpriteRenderer) {
    constexpr float kDark = 0.7f;
    peaks::BlackScreen* shade = peaks::BlackScreen::Create();
    shade->Show(0.2f, kDark);
    Run(0.3f);
    engine::Node* node = shade->GameObject();
    ASSERT_TRUE(node);
    auto* image = node->GetComponent<engine::Image>();
    auto* sprite = node->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(image);
    ASSERT_TRUE(sprite) << "the template carries a sprite renderer";
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(sprite->Enabled()) << "only one of the two darkens";
    EXPECT_NEAR(image->GetColor().a, kDark, 1e-4);

    shade->SetSpriteRenderer(true);
    EXPECT_FALSE(image->Enabled());
    EXPECT_TRUE(sprite->Enabled());
    ASSERT_TRUE(sprite->GetSprite());
    const engine::Color color = sprite->GetColor();
    EXPECT_NEAR(color.a, kDark, 1e-4);
    EXPECT_LT(color.r + color.g + color.b, 0.01f) << "it darkens: black, not white";

    shade->SetSpriteRenderer(false);
    shade->Kill();
}

} // namespace
