// The popups' black screen darkens the story map as much as it darkens anything else.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "map_fixture.h"
#include "ui/popups/black_screen.h"

namespace {

using peaks::LocationId;

class MapDimming : public test::MapTest {
protected:
    std::vector<uint8_t> Capture() {
        app_.CaptureNextFrame();
        Frame(true);
        return app_.CapturedPixels();
    }
};

TEST_F(MapDimming, BlackScreenDarkensTheMapByItsAlpha) {
    ASSERT_TRUE(Enter(LocationId::Au18));
    Run(0.5f);
    const std::vector<uint8_t> plain = Capture();
    ASSERT_EQ(plain.size(), size_t(width_) * height_ * 4);

    peaks::BlackScreen* black = peaks::BlackScreen::Create();
    black->Show(0.0f, 0.55f);
    Run(0.1f);
    const std::vector<uint8_t> dimmed = Capture();
    ASSERT_EQ(dimmed.size(), plain.size());

    // Over black at 0.55 every channel keeps 45 % of itself, whatever the map shows there.
    // The map's residents move between the two frames, so the whole picture is compared.
    double sum_plain = 0, sum_dimmed = 0;
    for (size_t i = 0; i < plain.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            sum_plain += plain[i + c];
            sum_dimmed += dimmed[i + c];
        }
    }
    ASSERT_GT(sum_plain, 0);
    EXPECT_NEAR(sum_dimmed / sum_plain, 0.45, 0.02);
    black->Kill();
}

} // namespace
