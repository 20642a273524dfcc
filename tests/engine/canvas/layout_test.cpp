/*
 * Checks where layout puts rectangles and how large it makes them, from anchors and screen scaling
 * to rows, grids and aspect fitting; the last test covers component lookup by family instead. Each
 * layout test builds a canvas, sets its inputs, calls Layout and then reads positions and sizes,
 * and a later change needs another Layout before it is read. A local position runs from the
 * parent's pivot to the rectangle's own pivot, with y up. The canvas has its pivot in the centre,
 * so at the default screen it spans -960 to 960 by -540 to 540.
 */
#include <gtest/gtest.h>

#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/horizontal_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace {

using canvas_test::CanvasScene;
using engine::RectTransform;

// The inputs of one rectangle directly under the canvas, then the pivot position and size expected
// after layout.
struct Placement {
    const char* name;
    glm::vec2 anchor_min, anchor_max, pivot, position, size_delta;
    glm::vec2 expect_position, expect_size;
};

TEST(RectLayout, AnchorsPivotsAndStretch) {
    // The size is the span between the anchors plus size_delta: full stretch with -40 gives 1920 -
    // 40 = 1880, and anchors that meet leave size_delta alone. The position is an offset from the
    // anchor point: the top-left case starts at (-960, 540) and lands on (-940, 510). Between
    // spread anchors the pivot picks that point, so pivot (0, 0) lands on the lower left corner.
    const Placement cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {-940, 510}, {200, 100}},
        {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {955, -535}, {50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {0, 0}, {1880, 1060}},
        {"row along the middle", {0, .5f}, {1, .5f}, {.5f, 0}, {0, 10}, {-100, 80}, {0, 10}, {1820, 80}},
        {"stretched, pivot off centre", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {-960, -540}, {1920, 1080}},
    };
    for (const auto& c : cases) {
        CanvasScene ui;
        auto* rect = ui.Rect(c.name, c.size_delta, c.position)->GetComponent<RectTransform>();
        rect->SetAnchors(c.anchor_min, c.anchor_max);
        rect->SetPivot(c.pivot);
        ui.Layout();
        glm::vec3 at = rect->GetNode()->LocalPosition();
        EXPECT_EQ(glm::vec2(at), c.expect_position) << c.name;
        EXPECT_EQ(rect->Size(), c.expect_size) << c.name;
        // Rect holds the lower left corner seen from the pivot, then the size: the top-left case
        // gives (0, -100, 200, 100).
        EXPECT_EQ(rect->Rect(), glm::vec4(-c.pivot * c.expect_size, c.expect_size)) << c.name;
    }
}

TEST(RectLayout, ChildrenFollowTheirParentsRectangle) {
    CanvasScene ui;
    auto* parent = ui.Rect("Panel", {200, 100})->GetComponent<RectTransform>();
    parent->SetPivot({0, 1});
    auto* child = ui.Rect("Badge", {10, 10}, {0, 0}, parent->GetNode())->GetComponent<RectTransform>();
    child->SetAnchors({1, 1}, {1, 1});
    ui.Layout();
    // The parent's upper-right corner, measured from its pivot at the upper left.
    EXPECT_EQ(glm::vec2(child->GetNode()->LocalPosition()), glm::vec2(200, 0));

    // The pivot is on the left edge, so the panel grows to the right and carries the badge 100
    // units along.
    parent->SetSizeDelta({300, 100});
    ui.Layout();
    EXPECT_EQ(glm::vec2(child->GetNode()->LocalPosition()), glm::vec2(300, 0));
}

TEST(CanvasScaler, ExpandsTheLongerSide) {
    struct Screen {
        glm::vec2 pixels;
        float factor;
        glm::vec2 size;
    };
    // The factor is the smaller of width / 1920 and height / 1080, so the canvas never gets
    // smaller than the reference on either side. For 1440 by 1080 that is min(0.75, 1) = 0.75, and
    // the canvas measures 1440 / 0.75 = 1920 by 1080 / 0.75 = 1440.
    for (const Screen& s : {Screen{{1920, 1080}, 1.0f, {1920, 1080}}, Screen{{2400, 1080}, 1.0f, {2400, 1080}},
                            Screen{{1440, 1080}, 0.75f, {1920, 1440}}, Screen{{960, 540}, 0.5f, {1920, 1080}}}) {
        CanvasScene ui(s.pixels);
        EXPECT_EQ(ui.canvas->ScaleFactor(), s.factor) << s.pixels.x;
        EXPECT_EQ(ui.canvas->Size(), s.size) << s.pixels.x;
        // A stretched rectangle spans the screen, corner to corner.
        auto* full = ui.Rect("Full", {0, 0})->GetComponent<RectTransform>();
        full->SetAnchors({0, 0}, {1, 1});
        ui.Layout();
        EXPECT_EQ(full->Size(), s.size);
        // Screen pixels count from the lower left corner, while canvas units count from the
        // centre.
        EXPECT_EQ(ui.canvas->ScreenToCanvas({0, 0}), -s.size * 0.5f);
        EXPECT_EQ(ui.canvas->ScreenToCanvas(s.pixels), s.size * 0.5f);
        EXPECT_EQ(ui.canvas->CanvasToScreen({0, 0}), s.pixels * 0.5f);
    }
}

TEST(CanvasScaler, TurnsTheReferenceWithThePortraitScreen) {
    struct Screen {
        glm::vec2 pixels;
        bool turns;
        float factor;
        glm::vec2 size;
    };
    // With turning on, a portrait screen is measured against 1080 by 1920: 720 / 1080 and 1280 /
    // 1920 both give two thirds. With it off, 720 / 1920 = 0.375 wins and the height grows to 1280
    // / 0.375. The last case shows that a landscape screen keeps the reference as it is.
    for (const Screen& s :
         {Screen{{720, 1280}, false, 0.375f, {1920, 3413.3333f}}, Screen{{720, 1280}, true, 0.6666667f, {1080, 1920}},
          Screen{{1080, 2400}, true, 1.0f, {1080, 2400}}, Screen{{1920, 1080}, true, 1.0f, {1920, 1080}}}) {
        CanvasScene ui(s.pixels);
        ui.canvas->SetTurnsWithScreen(s.turns);
        // The fixture has already laid the canvas out before the flag was set, so the scale has to
        // be worked out again.
        ui.canvas->Layout();
        EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), s.factor) << s.pixels.y << " turns " << s.turns;
        EXPECT_NEAR(ui.canvas->Size().x, s.size.x, 0.01f) << s.pixels.y << " turns " << s.turns;
        EXPECT_NEAR(ui.canvas->Size().y, s.size.y, 0.01f) << s.pixels.y << " turns " << s.turns;
    }
}

TEST(LayoutGroups, RowPlacesChildrenSideBySide) {
    CanvasScene ui;
    engine::Node* row = ui.Rect("Row", {400, 100});
    auto* layout = row->AddComponent<engine::HorizontalLayout>();
    layout->SetSpacing(10);
    layout->SetPadding({5, 5, 0, 0});
    layout->SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
    auto* a = ui.Rect("A", {50, 40}, {}, row)->GetComponent<RectTransform>();
    // An inactive child takes neither width nor spacing; its 1000 units would push the others far
    // out of place.
    ui.Rect("Hidden", {1000, 40}, {}, row)->SetActive(false);
    auto* b = ui.Rect("B", {100, 80}, {}, row)->GetComponent<RectTransform>();
    ui.Layout();
    // 160 wide in all, centred in 390 of inner width: starts 115 from the left edge at -200.
    EXPECT_EQ(glm::vec2(a->GetNode()->LocalPosition()), glm::vec2(-200 + 5 + 115 + 25, 0));
    EXPECT_EQ(glm::vec2(b->GetNode()->LocalPosition()), glm::vec2(-200 + 5 + 115 + 60 + 50, 0));
    // The preferred width adds the padding, 160 + 5 + 5, and the preferred height is that of the
    // tallest child.
    EXPECT_EQ(layout->PreferredSize(), glm::vec2(170, 80));
}

TEST(LayoutGroups, GridFillsRowsOfCells) {
    CanvasScene ui;
    engine::Node* grid_node = ui.Rect("Grid", {1000, 1000});
    auto* rect = grid_node->GetComponent<RectTransform>();
    // With the pivot at the upper left, cell positions count right and down from that corner,
    // hence the negative y values.
    rect->SetPivot({0, 1});
    auto* grid = grid_node->AddComponent<engine::GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(engine::GridLayout::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    // Five cells in two columns leave the third row half full. Their own size of 1 by 1 must give
    // way to the cell size.
    for (int i = 0; i < 5; ++i) {
        cells.push_back(ui.Rect("Cell" + std::to_string(i), {1, 1}, {}, grid_node)->GetComponent<RectTransform>());
    }
    ui.Layout();
    EXPECT_EQ(cells[0]->Size(), glm::vec2(100, 50));
    // Cells fill a row before starting the next, so the second is one step of 100 + 10 to the
    // right. The fifth is two steps of 50 + 20 down, and half a cell more leads to its centre.
    EXPECT_EQ(glm::vec2(cells[1]->GetNode()->LocalPosition()), glm::vec2(110 + 50, -25));
    EXPECT_EQ(glm::vec2(cells[4]->GetNode()->LocalPosition()), glm::vec2(50, -(140 + 25)));
    // Two columns take 2 * 100 + 10, and three rows take 3 * 50 + 2 * 20, with the half-empty row
    // counted in full.
    EXPECT_EQ(grid->PreferredSize(), glm::vec2(210, 190));
}

TEST(AspectFitter, KeepsTheRatio) {
    CanvasScene ui;
    auto* rect = ui.Rect("Picture", {200, 10})->GetComponent<RectTransform>();
    auto* fitter = rect->GetNode()->AddComponent<engine::AspectFitter>();
    fitter->SetAspectRatio(2.0f);
    fitter->SetMode(engine::AspectFitter::Mode::WidthControlsHeight);
    ui.Layout();
    // The width stays, and the height of 10 is replaced by 200 / 2.
    EXPECT_EQ(rect->Size(), glm::vec2(200, 100));

    fitter->SetMode(engine::AspectFitter::Mode::FitInParent);
    ui.Layout();
    // At the full height of 1080 the picture would be 2160 wide, too much for 1920, so the width
    // decides: 1920 / 2 = 960.
    EXPECT_EQ(rect->Size(), glm::vec2(1920, 960));
    fitter->SetMode(engine::AspectFitter::Mode::EnvelopeParent);
    ui.Layout();
    // Covering the parent takes the larger choice, and the surplus of 240 hangs over equally on
    // both sides.
    EXPECT_EQ(rect->Size(), glm::vec2(2160, 1080));
    EXPECT_EQ(glm::vec2(rect->GetNode()->LocalPosition()), glm::vec2(0, 0));
}

TEST(ComponentKinds, FamiliesAreFoundByTheirRootsOnly) {
    // Renderables, graphics and layout groups are told apart without a cast; a family's members
    // below its root are still told by their own type.
    engine::Node node("mixed");
    auto* sprite = node.AddComponent<engine::SpriteRenderer>();
    auto* image = node.AddComponent<engine::Image>();
    auto* row = node.AddComponent<engine::HorizontalLayout>();
    EXPECT_EQ(node.GetComponent<engine::Renderable>(), sprite);
    EXPECT_EQ(node.GetComponent<engine::Graphic>(), image);
    EXPECT_EQ(node.GetComponent<engine::LayoutGroup>(), row);
    EXPECT_EQ(node.GetComponent<engine::Image>(), image);
    // The image belongs to the graphic family but must not pass for another member of it, and the
    // same holds for the row and the grid.
    EXPECT_EQ(node.GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(node.GetComponent<engine::GridLayout>(), nullptr);
    // The cast to the base leaves the static type no say, so the answer has to come from the
    // component itself.
    EXPECT_EQ(engine::Node::As<engine::Graphic>(static_cast<engine::Component*>(sprite)), nullptr);
    EXPECT_EQ(engine::Node::As<engine::LayoutGroup>(static_cast<engine::Component*>(image)), nullptr);
}

} // namespace
