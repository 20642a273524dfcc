/*
 * Drives a RecyclingList inside a masked ScrollView and checks which cells it shows, where it
 * places them and how many views it makes. The data source fetches views through the list's own
 * GetCellView, so a view given up by one cell comes back for another. A ListScene is laid out and
 * loaded once its constructor returns; the tests that then change the row count or the padding
 * call ReloadData again. Positions are in canvas units, with an ordinary cell taking 110: its 100
 * plus 10 of spacing.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"

namespace {

using canvas_test::CanvasScene;
using engine::CellView;
using engine::RectTransform;
using engine::RecyclingList;

constexpr float kFrame = 1.0f / 60.0f;

// The index starts at -1, which no cell has, so a view that CellAt never filled cannot pass for
// cell 0.
struct Row : CellView {
    int shown = -1;
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

// Rows of 100, every tenth one 300 long, from two templates.
struct Rows : engine::ListDataSource, engine::Object {
    int count = 1000;
    int asked = 0;
    int NumberOfCells(RecyclingList&) override { return count; }
    float CellSize(RecyclingList&, int i) override { return i % 10 == 9 ? 300.0f : 100.0f; }
    CellView* CellAt(RecyclingList& list, int i, int) override {
        ++asked;
        const char* key = i % 10 == 9 ? "Tall" : "Row";
        // The lambda is for when the list has no spare view under this key. Views under both keys
        // are made here with a Row on them, which is what makes the static_cast hold.
        auto* row = static_cast<Row*>(list.GetCellView(key, [] {
            auto node = std::make_unique<engine::Node>("Row");
            node->AddComponent<Row>();
            return node;
        }));
        // Set on every call, because a recycled view still carries the index of its previous cell.
        row->shown = i;
        return row;
    }
};

struct ListScene : CanvasScene {
    Rows rows;
    RecyclingList* list;
    engine::ScrollView* scroll;

    explicit ListScene(RecyclingList::Axis axis) {
        engine::Node* view = Panel("List", {400, 400});
        view->AddComponent<engine::RectMask>();
        scroll = view->AddComponent<engine::ScrollView>();
        scroll->SetHorizontal(axis == RecyclingList::Axis::Horizontal);
        scroll->SetVertical(axis == RecyclingList::Axis::Vertical);
        scroll->SetContent(Rect("Content", {0, 0}, {}, view)->GetComponent<RectTransform>());
        list = view->AddComponent<RecyclingList>();
        list->SetAxis(axis);
        list->SetSpacing(10);
        // The view needs its 400 by 400 rectangle before the reload below works out which cells
        // fit.
        Layout();
        list->SetDataSource(&rows, &rows);
        list->ReloadData();
    }
    void Frame() {
        scene.Update(kFrame);
        Layout();
    }
    // Also checks that each view was refilled for the index it now stands for. The order is that
    // of ActiveCellViews, which the tests expect to ascend when they use front() and back().
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (CellView* view : list->ActiveCellViews()) {
            EXPECT_EQ(static_cast<Row*>(view)->shown, view->DataIndex());
            shown.push_back(view->DataIndex());
        }
        return shown;
    }
};

TEST(RecyclingList, ShowsOnlyTheCellsInView) {
    ListScene ui(RecyclingList::Axis::Vertical);
    // 0..3 fill 0..430 of a 400 view.
    EXPECT_EQ(ui.Shown(), (std::vector<int>{0, 1, 2, 3}));
    auto* first = ui.list->ActiveCellViews()[1]->GetNode()->GetComponent<RectTransform>();
    // Cell 1 starts one pitch along the list. Canvas y grows upwards, so a vertical list runs into
    // negative y.
    EXPECT_EQ(first->AnchoredPosition(), glm::vec2(0, -110));
    EXPECT_EQ(first->Size(), glm::vec2(400, 100));

    ui.list->SetScrollPosition(1000);
    // Cell 9 is tall: 990..1290, then 10 at 1300; 11 would start at 1410, past the view.
    EXPECT_EQ(ui.Shown(), (std::vector<int>{9, 10}));
}

TEST(RecyclingList, ScrollingALongListMakesNoViewsOnceWarm) {
    ListScene ui(RecyclingList::Axis::Vertical);
    // Steps of 37 are shorter than any cell, so none is skipped. By 3000 both the "Row" and the
    // "Tall" template have come and gone several times.
    for (float at = 0; at < 3000; at += 37) ui.list->SetScrollPosition(at);
    int warm = ui.list->CreatedViews();
    float end = 0;
    // Sums the 999 cells before the last one, so `end` is where cell 999 starts: 900 * 100 + 99 *
    // 300 + 999 * 10 = 129690.
    for (int i = 0; i < 999; ++i) end += (i % 10 == 9 ? 300.0f : 100.0f) + 10;
    for (float at = 3000; at < end; at += 37) {
        ui.list->SetScrollPosition(at);
        ui.Frame();
    }
    EXPECT_EQ(ui.list->CreatedViews(), warm);
    // At most five cells are in view at once: at 91 the view covers 91..491 and touches cells 0 to
    // 4. The bound leaves room for spares of both templates.
    EXPECT_LE(warm, 12);
    EXPECT_EQ(ui.Shown().back(), 999);
}

TEST(RecyclingList, ReloadKeepsThePlaceAndRefreshTouchesOnlyVisibleViews) {
    ListScene ui(RecyclingList::Axis::Horizontal);
    ui.list->SetScrollPosition(220);
    EXPECT_EQ(ui.Shown(), (std::vector<int>{2, 3, 4, 5})); // 220..620 of 110-unit steps
    auto* cell = ui.list->ActiveCellViews()[0]->GetNode()->GetComponent<RectTransform>();
    EXPECT_EQ(cell->AnchoredPosition(), glm::vec2(220, 0));

    ui.list->RefreshActiveCellViews();
    // Exactly 1 means that neither loading nor scrolling had called RefreshCellView before.
    for (CellView* view : ui.list->ActiveCellViews()) EXPECT_EQ(static_cast<Row*>(view)->refreshed, 1);

    ui.rows.count = 4;
    int asked = ui.rows.asked;
    ui.list->ReloadData();
    // The list is now shorter than its place: it rests at its end.
    EXPECT_EQ(ui.Shown(), (std::vector<int>{0, 1, 2, 3}));
    // Four more calls: the reload asks again even for cells 2 and 3, which were already showing.
    EXPECT_EQ(ui.rows.asked, asked + 4);
    // Four cells take 4 * 110 - 10 = 430, so a 400 view can scroll by 30 at most.
    EXPECT_EQ(ui.list->ScrollPosition(), 30);
}

float EaseInQuad(float t) {
    return t * t;
}

TEST(RecyclingList, JumpsToACellAtOnceOrEased) {
    ListScene ui(RecyclingList::Axis::Vertical);
    int done = 0;
    // With no duration the callback runs before JumpToDataIndex returns, without a frame in
    // between.
    ui.list->JumpToDataIndex(20, 0, 0, false, 0, nullptr, engine::Callback<void()>::Free([&done] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ui.Shown().front(), 20);

    // Back to the top over a quarter second, easing in: slow at first.
    float start = ui.list->ScrollPosition();
    ui.list->JumpToDataIndex(0, 0, 0, true, 0.25f, &EaseInQuad, engine::Callback<void()>::Free([&done] { ++done; }));
    for (int i = 0; i < 4; ++i) ui.Frame();
    // Four frames of 1/60 s are 0.267 of the way in time but only 0.071 eased. From cell 20's
    // start at 2600 that leaves about 2415.
    float t = 4 * kFrame / 0.25f;
    EXPECT_NEAR(ui.list->ScrollPosition(), start * (1.0f - t * t), 0.5);
    EXPECT_EQ(done, 1);
    // The jump needs 15 frames in all, so 24 go well past its end and would show a callback that
    // ran twice.
    for (int i = 0; i < 20; ++i) ui.Frame();
    EXPECT_EQ(ui.list->ScrollPosition(), 0);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(ui.Shown().front(), 0);

    // Past the end, the jump stops where the last cell's end meets the view's.
    ui.list->JumpToDataIndex(5000);
    EXPECT_EQ(ui.Shown().back(), 999);
}

// Jumping back to the first cell shows the padding before it, where the list started.
TEST(RecyclingList, JumpsBackToTheStartOfAPaddedList) {
    ListScene ui(RecyclingList::Axis::Horizontal);
    ui.list->SetPadding(20, 20);
    ui.list->ReloadData();
    ui.list->SetScrollPosition(500);
    ui.list->JumpToDataIndex(0);
    EXPECT_EQ(ui.list->ScrollPosition(), 0);
    ui.list->JumpToDataIndex(0, 0, 0, false);
    EXPECT_EQ(ui.list->ScrollPosition(), 20) << "without the spacing the cell's own start";
}

TEST(RecyclingList, RefusesATemplateWithoutACellView) {
    ListScene ui(RecyclingList::Axis::Vertical);
    EXPECT_THROW(ui.list->GetCellView("Bare", [] { return std::make_unique<engine::Node>("Bare"); }), std::logic_error);
}

} // namespace
