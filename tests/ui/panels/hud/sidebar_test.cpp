/*
 * Checks where sidebar icons are placed and how they are filed, shown, removed and timed, and how
 * a manager drives sidebars by location. Most tests file icons, open the sidebar, call UpdateIcons
 * to build the views, then use Run to let loads and tweens finish. The order matters, because
 * UpdateIcons builds nothing while the sidebar has no view. Removing an icon frees its slot at
 * once, though its view may still be shrinking.
 */
#include "hud_fixture.h"
#include "locations/sidebar_manager.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace {

using peaks::SidebarIcon;
using peaks::SidebarIconWithTimer;
using peaks::SidebarPanel;

class SidebarTest : public test::HudTest {};

// Instances share one Name, which the manager test files them under, so a second one collides with
// the first on purpose.
class TestSidebar : public SidebarPanel {
public:
    TestSidebar() : SidebarPanel("SidebarTestPanel") { Name = "SidebarTest"; }
    void Open() { Show(0.25f); }
};

// An icon whose feature can ask to keep it.
class StickyIcon : public SidebarIcon {
public:
    // Returning false vetoes the removal: RemoveIfVisible leaves the icon filed, and a later call
    // succeeds once sticky is cleared.
    bool PrepareToRemove() override { return !sticky; }
    bool sticky = false;
};

// The icon must already have a view, since its GameObject() is dereferenced here; call it only
// after UpdateIcons has run on an open sidebar.
glm::vec2 PlaceOf(const SidebarIcon* icon) {
    return glm::vec2(icon->GameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition());
}

TEST_F(SidebarTest, GridFillsColumnsOfThreeFromTheTop) {
    struct Right : SidebarPanel {
        Right() : SidebarPanel("x") {}
        float Spacing() const override { return 35.0f; }
    };
    TestSidebar left;
    Right right;
    // The column is index / 3 and the row index % 3. With the left panel's step of 241, index 5 is
    // column 1, row 2: x = 95.5 + 241 = 336.5 and y = -(95.5 + 2 * 241) = -577.5. A spacing of 35
    // gives a step of 226, so index 3 on the right has x = 321.5.
    const struct {
        const SidebarPanel* panel;
        int index;
        glm::vec2 at;
    } cases[] = {
        {&left, 0, {95.5f, -95.5f}},   {&left, 1, {95.5f, -336.5f}},  {&left, 2, {95.5f, -577.5f}},
        {&left, 3, {336.5f, -95.5f}},  {&left, 5, {336.5f, -577.5f}}, {&right, 1, {95.5f, -321.5f}},
        {&right, 2, {95.5f, -547.5f}}, {&right, 3, {321.5f, -95.5f}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.panel->CalculateIconPosition(c.index), c.at) << c.index;
}

TEST_F(SidebarTest, IconsWaitForTheViewThenPopInAndAnAddedIconTakesTheFreedSlot) {
    TestSidebar sidebar;
    sidebar.AddIcon<SidebarIcon>("A", "a", nullptr);
    SidebarIcon* b = sidebar.AddIcon<SidebarIcon>("B", "b", nullptr);
    // A feature's own template that is not there shows the plain icon instead.
    sidebar.AddIcon<SidebarIcon>("C", "c", nullptr)->SetPrefab("SaleNoviceIcon");
    EXPECT_EQ(sidebar.AddIcon<SidebarIcon>("B", "other", nullptr), b) << "the filed icon is kept";
    // The same id under another class throws, because the plain icon already filed could not be
    // handed back as a StickyIcon.
    EXPECT_THROW(sidebar.AddIcon<StickyIcon>("B", "b", nullptr), std::logic_error);

    sidebar.UpdateIcons(); // no view yet: nothing happens
    EXPECT_FALSE(b->GameObject());

    sidebar.Open();
    sidebar.UpdateIcons();
    Run(0.6f);
    for (SidebarIcon* icon : sidebar.GetIcons()) {
        ASSERT_TRUE(icon->GameObject());
        EXPECT_TRUE(icon->HasAppeared);
        EXPECT_FALSE(icon->AnyTweenActive());
        EXPECT_EQ(icon->GameObject()->Parent(), sidebar.IconsContainer()->GetNode());
    }
    // Read before the removal, while B still has a view to measure.
    const glm::vec2 b_place = PlaceOf(b);

    sidebar.RemoveIfVisible("B");
    EXPECT_FALSE(sidebar.HasIcon("B"));
    // D is added last yet gets index 1, the hole B left, so C keeps index 2 and has no reason to
    // move.
    sidebar.AddIcon<SidebarIcon>("D", "d", nullptr);
    std::vector<std::string> order;
    for (SidebarIcon* icon : sidebar.GetIcons()) order.push_back(icon->Id);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "D", "C"}));
    sidebar.UpdateIcons();
    Run(0.6f);
    EXPECT_EQ(PlaceOf(sidebar.FindIcon("D")), b_place);
    EXPECT_EQ(PlaceOf(sidebar.FindIcon("C")), sidebar.CalculateIconPosition(2)) << "within a pixel: no glide";
}

TEST_F(SidebarTest, AnIconRemovedWhileItsPictureLoadsDoesNotPopIn) {
    TestSidebar sidebar;
    sidebar.Open();
    // "Slow" arrives only when the test delivers it.
    SidebarIcon* slow = sidebar.AddIcon<SidebarIcon>("S", "Slow", nullptr);
    sidebar.UpdateIcons();
    ASSERT_TRUE(slow->IsLoading);
    // The Ref turns false when the node is destroyed, so it can still be tested after the shrink,
    // when the icon itself should no longer be touched.
    engine::Ref<engine::Node> view = slow->GameObject();
    sidebar.RemoveIfVisible("S");
    EXPECT_FALSE(slow->IsLoading);
    // The picture arrives after the removal but before the shrink has run, the moment when a late
    // load could start the pop-in.
    web_.Deliver();
    Run(0.6f);
    EXPECT_FALSE(view) << "shrunk away and gone, not popped back in";
    EXPECT_FALSE(sidebar.HasIcon("S"));
}

TEST_F(SidebarTest, AnIconItsFeatureKeepsStaysInItsSlot) {
    TestSidebar sidebar;
    auto* sticky = sidebar.AddIcon<StickyIcon>("S", "s", nullptr);
    sticky->sticky = true;
    sidebar.RemoveIfVisible("S");
    EXPECT_TRUE(sidebar.HasIcon("S"));
    sticky->sticky = false;
    sidebar.RemoveIfVisible("S"); // never shown: dropped without a shrink
    EXPECT_FALSE(sidebar.HasIcon("S"));
}

TEST_F(SidebarTest, TimedIconCountsDownAndReportsTheEnd) {
    TestSidebar sidebar;
    sidebar.Open();
    int ended = 0;
    struct Counter : engine::Object {
        int* n;
        void Hit() { ++*n; }
    } counter;
    counter.n = &ended;
    // The first tick comes with UpdateIcons and already takes one off, so a count of 3 reads 00:02
    // before any time passes.
    auto* timed = sidebar.AddIconWithTimer<SidebarIconWithTimer>("T", "t", 3, nullptr, nullptr);
    timed->OnTimerCompleteCallback = {&counter, &Counter::Hit};
    auto* zero = sidebar.AddIconWithTimer<SidebarIconWithTimer>("Z", "z", 0, nullptr, nullptr);
    zero->OnTimerCompleteCallback = {&counter, &Counter::Hit};
    sidebar.UpdateIcons();
    EXPECT_EQ(ended, 1) << "a countdown of 0 ends on its first tick, at once";
    EXPECT_EQ(TextOf(timed->Timer()), "00:02");
    // The extra 0.02 s carries the clock past the one-second tick instead of stopping on its edge.
    Run(1.02f);
    EXPECT_EQ(TextOf(timed->Timer()), "00:01");
    Run(2.0f);
    EXPECT_EQ(TextOf(timed->Timer()), "00:00");
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(timed->TimerTween);
}

TEST_F(SidebarTest, EverySlideInOwesTheAppearCallbacksAgain) {
    TestSidebar sidebar;
    peaks::SidebarManager manager;
    manager.Start(peaks::LocationId::Au18, sidebar.Name, &sidebar);
    TestSidebar second;
    manager.Start(peaks::LocationId::Au18, sidebar.Name, &second);
    EXPECT_EQ(manager.GetPanels(peaks::LocationId::Au18), std::vector<SidebarPanel*>{&sidebar}) << "first filing wins";

    sidebar.AddIcon<SidebarIcon>("A", "a", nullptr);
    sidebar.AddIcon<SidebarIcon>("B", "b", nullptr);
    sidebar.Open();
    manager.Update(peaks::LocationId::Au18);
    // Either answer will do, since an icon may still be loading or already be popping in at this
    // point.
    EXPECT_TRUE(manager.IsAnyIconLoading(peaks::LocationId::Au18) ||
                manager.HasAnyActiveTween(peaks::LocationId::Au18));
    Run(0.6f);
    EXPECT_FALSE(manager.HasAnyActiveTween(peaks::LocationId::Au18));
    // Two icons owe one callback each, so two calls find one to invoke and the third finds none.
    EXPECT_TRUE(manager.TryInvokeIconOnAppearCallback(peaks::LocationId::Au18));
    EXPECT_TRUE(manager.TryInvokeIconOnAppearCallback(peaks::LocationId::Au18));
    EXPECT_FALSE(manager.TryInvokeIconOnAppearCallback(peaks::LocationId::Au18));

    // The icons stay filed through the hide; the new slide-in alone makes their callbacks due
    // again.
    sidebar.Hide(0);
    sidebar.Open();
    EXPECT_TRUE(manager.TryInvokeIconOnAppearCallback(peaks::LocationId::Au18));

    // A location without sidebars answers no to everything.
    manager.Update(peaks::LocationId::Au19);
    EXPECT_FALSE(manager.IsAnyIconLoading(peaks::LocationId::Au19));
    EXPECT_FALSE(manager.HasAnyActiveTween(peaks::LocationId::Au19));
    EXPECT_FALSE(manager.TryInvokeIconOnAppearCallback(peaks::LocationId::Au19));
}

} // namespace
