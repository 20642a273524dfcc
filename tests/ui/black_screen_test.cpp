#include "ui/popups/black_screen.h"
#include "engine/render/sprite_renderer.h"
#include "packaged_fixture.h"

namespace {

// The black screen as the game ships it, from the packaged content: the image darkens the
// interface, and a caller that asks for the sprite renderer (a world-space shade) gets one that
// darkens just as much, never both at once.
class BlackScreenTest : public test::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({peaks::BlackScreen::PrefabName}));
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
