/*
 * Checks the map's rectangle type and the grid of blocks that files views by the area they cover.
 * Init lays out the grid from the field's rectangle, AddView and AddViews then record block
 * numbers on each view, and RemoveView takes them back. The views are empty ones with no touch,
 * since only their rectangles matter here.
 */
#include <gtest/gtest.h>

#include "worldmap/views/loc_render_blocks.h"
#include "worldmap/views/loc_view_empty.h"
#include "worldmap/views/loc_view_json.h"

namespace {

using peaks::LocRect;
using peaks::LocRenderBlocks;

// A rectangle is given as left, top, width and height, and reaches downwards from its top.
// Intersects counts shared edges, Contains does not, so a rectangle does not even contain itself.
TEST(LocRect, TouchingEdgesMeetButAreNotInside) {
    LocRect a(0, 10, 10, 10);
    LocRect b(10, 10, 5, 5); // shares a's right edge
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_FALSE(a.Intersects(LocRect(10.5f, 10, 5, 5)));
    // The gap from 10 to 10.5 is exactly the margin of 0.5, which is enough to meet.
    EXPECT_TRUE(a.Intersects(LocRect(10.5f, 10, 5, 5), 0.5f));
    EXPECT_FALSE(a.Contains(10, 5));
    EXPECT_TRUE(a.Contains(5, 5));
    EXPECT_FALSE(a.Contains(a));
    // The setters keep the other measures: width 4 from left 0 ends at 4, and top 3 with the
    // height still 10 puts the bottom at -7.
    a.SetWidth(4);
    a.SetY(3);
    EXPECT_EQ(a.Max.x, 4);
    EXPECT_EQ(a.Min.y, -7);
}

struct GridCase {
    float width, height;
    int columns, rows;
};

class GridShape : public ::testing::TestWithParam<GridCase> {};

// Rows are the height over 100 rounded up, and columns the same for the width plus one: 950 gives
// 10 rows and 11 columns. The per-block lists must match the block count, since they are indexed
// by block number.
TEST_P(GridShape, HasOneColumnPastTheRightEdgeAndNoRowAboveTheTop) {
    const auto& c = GetParam();
    LocRenderBlocks blocks;
    // The top is passed as the height, which puts the field's bottom at 0.
    blocks.Init(LocRect(0, c.height, c.width, c.height));
    EXPECT_EQ(blocks.Columns(), c.columns);
    EXPECT_EQ(blocks.Rows(), c.rows);
    EXPECT_EQ(blocks.Count(), static_cast<size_t>(c.columns * c.rows));
    EXPECT_EQ(blocks.ViewsByBlocks.size(), blocks.Count());
    EXPECT_EQ(blocks.BlocksShow.size(), blocks.Count());
    EXPECT_EQ(blocks.CloudsByBlocks.size(), blocks.Count());
}

INSTANTIATE_TEST_SUITE_P(Fields, GridShape,
                         ::testing::Values(GridCase{1000, 1000, 11, 10}, GridCase{950, 950, 11, 10},
                                           GridCase{50, 50, 2, 1}, GridCase{100, 100, 2, 1}));

std::unique_ptr<peaks::LocViewEmpty> View(const std::string& id, float x, float y, float w, float h) {
    auto view = std::make_unique<peaks::LocViewEmpty>();
    peaks::LocViewJson record;
    record.Id = id;
    record.X = x;
    record.Y = y;
    record.Width = w;
    record.Height = h;
    view->Init(record, nullptr, 0);
    return view;
}

TEST(LocRenderBlocks, FilesViewsByTheBlocksTheyMeet) {
    LocRenderBlocks blocks;
    blocks.Init(LocRect(0, 1000, 1000, 1000));
    // Block 0 spans x 0-100, y 0-100; block 9 the top of the first column; block 100 starts the
    // column right of the field.
    EXPECT_EQ(blocks.RenderBlocks[0], LocRect(0, 100, 100, 100));
    EXPECT_EQ(blocks.RenderBlocks[9], LocRect(0, 1000, 100, 100));
    EXPECT_EQ(blocks.RenderBlocks[100], LocRect(1000, 100, 100, 100));

    // Blocks are numbered up each column, ten to a column here, so the number is column times 10
    // plus row. This view covers x 90 to 110 and y 30 to 50: row 0 of columns 0 and 1. The next
    // one lies in column 10, row 5, hence 105.
    auto straddling = View("straddling", 90, 50, 20, 20); // across the border of blocks 0 and 10
    auto right = View("right", 1050, 550, 10, 10);        // in the extra column
    auto above = View("above", 50, 1100, 10, 10);         // bottom edge above the field
    auto on_edge = View("on_edge", 100, 100, 0, 0);       // exactly on a corner of four blocks
    // The null entry is there to be skipped.
    blocks.AddViews({straddling.get(), right.get(), above.get(), nullptr, on_edge.get()});

    EXPECT_EQ(straddling->Blocks(), (std::vector<int>{0, 10}));
    EXPECT_EQ(right->Blocks(), (std::vector<int>{105}));
    EXPECT_TRUE(above->Blocks().empty());
    EXPECT_EQ(on_edge->Blocks(), (std::vector<int>{0, 1, 10, 11}));
    // Filing twice changes nothing; a view under two blocks comes twice.
    blocks.AddView(straddling.get());
    EXPECT_EQ(straddling->Blocks().size(), 2u);
    // Two entries for straddling, one for right, four for on_edge and none for above.
    EXPECT_EQ(blocks.GetAllRenderedViews().size(), 2u + 1u + 4u);

    EXPECT_TRUE(blocks.CheckAllViewsLoaded());
    right->SetLoading(true);
    EXPECT_FALSE(blocks.CheckAllViewsLoaded());

    blocks.RemoveView(straddling.get());
    EXPECT_TRUE(straddling->Blocks().empty());
    EXPECT_EQ(blocks.ViewsByBlocks[0].Size(), 1u); // on_edge stays
}

} // namespace
