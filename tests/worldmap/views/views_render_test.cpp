/*
 * Checks when the map render shows, hides, loads and refiles its views as the camera moves. Probe
 * views stand in for real ones: they report loaded on demand and write each call they get into a
 * journal, so a test can compare the order of events. The fixture joins one camera and one render
 * over the same area. A test files its views in blocks or adds them, sets the camera, attaches the
 * render to the map root, and then moves the camera or redraws to see what changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_views_render.h"
#include "worldmap/views/views_fixture.h"

namespace {

// A view whose resources are there when the test says so, and which notes what the render did.
class ProbeView : public peaks::LocView {
public:
    ProbeView(const std::string& id, float x, float y, bool show_always = false) {
        // The record is a 1 by 1 view of type "Empty" at the given place. The flag is set after
        // Init, so the constructor's argument has the last word.
        Init(test::ViewsTest::Record(id, "Empty", x, y, 1, 1), nullptr, 0);
        show_always_ = show_always;
    }
    bool Loaded() const override { return loaded; }
    // Showing and hiding are only noted. The base versions are not called, so the probe puts
    // nothing under the parent node.
    void AddToParent(engine::Node*) override { journal.push_back("show"); }
    void RemoveFromParent() override { journal.push_back("hide"); }
    void EnterViewport() override {
        // Here the base version does run, before the note, so the view's own viewport state is
        // kept as for a real view.
        LocView::EnterViewport();
        journal.push_back("enter");
    }
    void ExitViewport() override {
        LocView::ExitViewport();
        journal.push_back("exit");
    }

    bool loaded = true;
    std::vector<std::string> journal;
};

class ViewsRender : public test::ViewsTest {
protected:
    // The base SetUp comes first, since it makes the scene and root_ that the tests attach the
    // render to. The camera bounds and the blocks then get the same rect, so that every place the
    // camera may go is covered by blocks.
    void SetUp() override {
        ViewsTest::SetUp();
        camera_.InitCamera(5.4f, 9.6f);
        camera_.InitBounds(peaks::LocRect(0, 1000, 1000, 1000), true);
        render_.RegisterCamera(&camera_);
        render_.Blocks.Init(peaks::LocRect(0, 1000, 1000, 1000));
    }
    // Moving the camera changes nothing on screen until Update runs. Tests set the position
    // directly when they want the camera in place before the render is attached.
    void LookAt(float x, float y) {
        camera_.SetPosition({x, y, 0});
        render_.Update();
    }

    peaks::LocWorldCamera camera_;
    peaks::LocViewsRenderWithCamera render_;
};

TEST_F(ViewsRender, LoadsNearTheCameraShowsOnceLoadedAndHidesWhenItLeaves) {
    ProbeView near("near", 50, 500);
    ProbeView far("far", 600, 500);
    // Held back as not loaded, so that entering the viewport and being shown can be told apart.
    near.loaded = false;
    std::vector<peaks::LocView*> starts;
    render_.Blocks.ResetViews({&near, &far});
    camera_.SetPosition({50, 500, 0});
    render_.AddToParent(root_);

    // Loading: the load ends at once (nothing to fetch), which only marks the render changed.
    EXPECT_TRUE(near.journal.empty() || near.journal == std::vector<std::string>{"enter"});
    EXPECT_FALSE(near.Showing());
    EXPECT_TRUE(render_.Changed());
    near.loaded = true;
    render_.Update();
    EXPECT_TRUE(near.Showing());
    EXPECT_FALSE(far.Showing());
    EXPECT_TRUE(far.journal.empty()) << "a view far away is never looked at";

    // A small move keeps it; leaving the preload rect hides it in the same redraw.
    LookAt(50, 505);
    EXPECT_TRUE(near.Showing());
    LookAt(50, 530);
    EXPECT_FALSE(near.Showing());
    // "enter" comes before "show" because the view enters the viewport while still unloaded. On
    // leaving, "exit" precedes "hide". The move from y = 500 to 505 adds nothing to the journal.
    EXPECT_EQ(near.journal, (std::vector<std::string>{"enter", "show", "exit", "hide"}));
    EXPECT_TRUE(render_.CheckAllViewsLoaded());
}

TEST_F(ViewsRender, ShowAlwaysViewsStayWhileTheirBlockIsVisited) {
    ProbeView pinned("pinned", 50, 500, true);
    render_.Blocks.ResetViews({&pinned});
    camera_.SetPosition({50, 509, 0}); // the view is outside every camera rect, its block is not
    render_.AddToParent(root_);
    EXPECT_TRUE(pinned.Showing());
    LookAt(50, 530);
    EXPECT_TRUE(pinned.Showing()) << "its block was visited once more on leaving";
}

TEST_F(ViewsRender, RemovalsWaitForTheNextRedrawAndAnAddCancelsThem) {
    ProbeView kept("kept", 50, 500);
    ProbeView dropped("dropped", 51, 500);
    camera_.SetPosition({50, 500, 0});
    render_.AddToParent(root_);
    render_.Add(&kept);
    render_.Add(&dropped);
    EXPECT_FALSE(render_.Changed()) << "adding does not redraw by itself";
    render_.Redraw();
    ASSERT_TRUE(kept.Showing() && dropped.Showing());

    // Adding a view again before the redraw withdraws its pending removal, so kept must stay on
    // screen throughout.
    render_.Remove(&kept);
    render_.Add(&kept);
    render_.Remove(&dropped);
    EXPECT_TRUE(dropped.Showing()) << "a removal waits for the redraw";
    render_.Redraw();
    EXPECT_TRUE(kept.Showing());
    EXPECT_FALSE(dropped.Showing());
    // A dropped view must also leave its blocks, or a later visit to one of them could bring it
    // back.
    EXPECT_TRUE(dropped.Blocks().empty());

    // A null view must be tolerated by both calls. There is no expectation to check, the test
    // simply has to get past them.
    render_.Add(nullptr);
    render_.Remove(nullptr);
}

TEST_F(ViewsRender, HearsEachViewOnceHoweverOftenTheMapIsShown) {
    ProbeView wide("wide", 99.5f, 500); // across the corner of four blocks
    render_.Blocks.ResetViews({&wide});
    ASSERT_EQ(wide.Blocks().size(), 4u);
    camera_.SetPosition({100, 500, 0});
    // The view sits in four blocks, so subscribing once per block would count 4, and a
    // subscription left behind on hiding would make the count grow with each visit.
    for (int visit = 0; visit < 3; ++visit) {
        render_.AddToParent(root_);
        EXPECT_EQ(wide.OnLoadCompleteListeners.Count(), 1u);
        render_.RemoveFromParent({&wide});
        EXPECT_EQ(wide.OnLoadCompleteListeners.Count(), 0u);
    }
}

TEST_F(ViewsRender, AMovedViewIsRefiled) {
    ProbeView walker("walker", 50, 500);
    render_.Blocks.ResetViews({&walker});
    camera_.SetPosition({50, 500, 0});
    render_.AddToParent(root_);
    ASSERT_TRUE(walker.Showing());
    walker.SetPosition({750, 250, 0});
    // The render is told of the move by hand. That refiles the view and marks the render changed,
    // while the redraw itself waits for the Update inside LookAt.
    render_.OnViewPositionChange(&walker);
    EXPECT_TRUE(render_.Changed());
    for (int index : walker.Blocks()) EXPECT_TRUE(render_.Blocks.RenderBlocks[index].Intersects(walker.Area()));
    LookAt(750, 250);
    EXPECT_TRUE(walker.Showing());
    EXPECT_EQ(walker.journal.back(), "show");
}

} // namespace
