/*
 * Checks how single panels slide in and out from behind a screen edge, and how a list of panels
 * moves them together and yields to popups. Templates are registered by name first, and a panel or
 * popup of that name is built from them when shown. State such as Appeared and MouseListening can
 * change as soon as a call is made, while positions, visibility and completion callbacks follow as
 * Run advances the tweens. The checks made before and after each Run tell the two apart.
 */
#include "ui/panels/panel.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/popup.h"
#include "ui_fixture.h"

namespace {

using peaks::Panel;
using peaks::PanelHidingAlign;

class PanelsTest : public test::UiTest {
protected:
    // The base SetUp runs first; the builder then gives popups named "Closable" a bare node with a
    // RectTransform, enough to open and close them.
    void SetUp() override {
        UiTest::SetUp();
        peaks::ui_res::SetBuilder("Closable", [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("Closable");
            node->AddComponent<engine::RectTransform>();
            return node;
        });
    }
    // A panel template of one rectangle.
    static void AddPanelTemplate(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        // Captures by value because the builder runs later, when the panel is shown, after this
        // function's arguments are gone.
        peaks::ui_res::SetBuilder(name, [=](engine::Node* parent) {
            engine::Node* node = parent->CreateChild(name);
            auto* rect = node->AddComponent<engine::RectTransform>();
            // Both anchors sit on one point, so the size delta is the rectangle's full size.
            rect->SetAnchors(anchor, anchor);
            rect->SetAnchoredPosition(position);
            rect->SetSizeDelta(size);
            return node;
        });
    }
};

class ClosablePopup : public peaks::Popup {
protected:
    void OnBackClick() override { Hide(); }
    void OnBlackScreenClick() override { Hide(); }
};

TEST_F(PanelsTest, HidesBehindItsEdge) {
    struct Case {
        PanelHidingAlign align;
        glm::vec2 anchor;
        glm::vec2 position;
        glm::vec2 size;
        glm::vec3 hidden_shift;
    };
    // Top and Right move by twice the anchored offset, Left and Bottom by once.
    const Case cases[] = {
        {PanelHidingAlign::Top, {0.5f, 1}, {0, -40}, {200, 100}, {0, 180, 0}},
        {PanelHidingAlign::Bottom, {0.5f, 0}, {0, 40}, {200, 100}, {0, -140, 0}},
        {PanelHidingAlign::Auto, {0, 0.5f}, {60, 0}, {120, 100}, {-180, 0, 0}},
        {PanelHidingAlign::Auto, {0.5f, 0.5f}, {10, 0}, {120, 100}, {100, 0, 0}},
        {PanelHidingAlign::Auto, {1, 0.5f}, {-60, 0}, {120, 100}, {240, 0, 0}},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::string name = "Panel" + std::to_string(i++);
        AddPanelTemplate(name, c.anchor, c.position, c.size);
        Panel panel(name);
        panel.SetHidingAlign(c.align);
        panel.SetParent(panels_);
        panel.Show(0.25f);
        // Both positions are known as soon as Show returns, so no frame has to run before they are
        // compared.
        const glm::vec3 shift = panel.HiddenPosition - panel.ShowedPosition;
        EXPECT_NEAR(shift.x, c.hidden_shift.x, 1e-3) << name;
        EXPECT_NEAR(shift.y, c.hidden_shift.y, 1e-3) << name;
        // A zero duration hides within the call, and the node is deactivated rather than
        // destroyed.
        panel.Hide(0.0f);
        EXPECT_FALSE(panel.GameObject()->ActiveSelf());
    }
}

TEST_F(PanelsTest, SlidesInThenListensAndHideOfANeverShownPanelDoesNothing) {
    AddPanelTemplate("Coins", {0, 1}, {100, -50}, {200, 100});
    // With no parent and no Show there is no view, and Hide must not build one just to slide it
    // away.
    Panel never("Coins");
    never.Hide(0.15f);
    EXPECT_FALSE(never.GameObject());

    Panel panel("Coins");
    panel.SetParent(panels_);
    panel.Show(0.25f);
    // Input stays off during the 0.25 s slide and comes on at its end; hiding turns it off at
    // once, before the panel has moved.
    EXPECT_FALSE(panel.MouseListening());
    Run(0.3f);
    EXPECT_TRUE(panel.MouseListening());
    auto* rect = panel.Transform();
    EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 1e-3);
    panel.Hide(0.15f);
    EXPECT_FALSE(panel.MouseListening());
    Run(0.2f);
    EXPECT_NEAR(rect->AnchoredPosition().x, panel.HiddenPosition.x, 1e-3);
    EXPECT_FALSE(panel.GameObject()->ActiveSelf());
}

TEST_F(PanelsTest, ListGivesWayToPopupsAndComesBackWhenTheLastCloses) {
    AddPanelTemplate("Lives", {0, 1}, {100, -50}, {200, 100});
    AddPanelTemplate("Play", {1, 0}, {-100, 50}, {200, 100});
    struct Counter : engine::Object {
        int appeared = 0;
        int disappeared = 0;
        void Appeared() { ++appeared; }
        void Disappeared() { ++disappeared; }
    } counter;
    peaks::PanelsList list("MapPanels", true);
    // The list takes ownership and Add returns a plain pointer, usable only while the list lives.
    Panel* lives = list.Add(std::make_unique<Panel>("Lives"));
    Panel* play = list.Add(std::make_unique<Panel>("Play"));
    list.OnAppearCompleteListeners.Add(&counter, &Counter::Appeared);
    list.OnDisappearCompleteListeners.Add(&counter, &Counter::Disappeared);
    list.SetAutoHideByPopups(true);

    auto* first = peaks::Popup::CreateToOpen<ClosablePopup>("Closable");
    first->LoadAndShow();
    // A popup is already open, so the request is only remembered: nothing shows until that popup
    // closes.
    list.OpenUnderPopups();
    EXPECT_FALSE(list.Visible());
    EXPECT_FALSE(lives->Showed());
    Run(0.3f);
    first->Hide();
    Run(0.15f);
    EXPECT_TRUE(list.Appeared());
    EXPECT_EQ(list.GameObject()->SiblingIndex(), 0); // under every popup
    // Appeared is already true while the panels are still sliding; the listener is called only
    // when the slide has finished.
    EXPECT_EQ(counter.appeared, 0);
    Run(0.3f);
    EXPECT_EQ(counter.appeared, 1);
    EXPECT_TRUE(play->MouseListening());

    // A popup opening over the map slides the panels away while the screen dims.
    auto* second = peaks::Popup::CreateToOpen<ClosablePopup>("Closable");
    second->LoadAndShow();
    EXPECT_FALSE(list.Appeared());
    EXPECT_FALSE(play->MouseListening());
    Run(0.2f);
    EXPECT_EQ(counter.disappeared, 1);
    EXPECT_FALSE(list.Visible());
    second->Hide();
    Run(0.5f);
    EXPECT_TRUE(list.Visible());

    // Closes without a frame being run, still reports the disappearance, and ends the automatic
    // hiding as well.
    list.CloseFast();
    EXPECT_EQ(counter.disappeared, 2);
    EXPECT_FALSE(list.AutoHideByPopups());
}

TEST_F(PanelsTest, DisabledPanelsStayHiddenAndAppearCompletesEvenAfterAQuickDisappear) {
    AddPanelTemplate("Options", {0, 1}, {100, -50}, {200, 100});
    AddPanelTemplate("Vault", {1, 1}, {-100, -50}, {200, 100});
    struct Counter : engine::Object {
        int appeared = 0;
        void Appeared() { ++appeared; }
    } counter;
    peaks::PanelsList list("Table", false);
    Panel* options = list.Add(std::make_unique<Panel>("Options"));
    Panel* vault = list.Add(std::make_unique<Panel>("Vault"));
    list.Disable(vault);
    list.OnAppearCompleteListeners.Add(&counter, &Counter::Appeared);
    // A disabled panel is still listed for loading; disabling only keeps it from being shown by
    // Open.
    EXPECT_EQ(list.GetIdsToLoad(), (std::vector<std::string>{"Options", "Vault"}));
    list.Open();
    EXPECT_TRUE(options->Showed());
    EXPECT_FALSE(vault->Showed());
    Step(20);
    // Closing one step into the slide-in must not lose the appear notice: it still arrives exactly
    // once, and the list ends up hidden.
    list.Close();
    EXPECT_TRUE(list.Animated());
    Run(0.3f);
    EXPECT_EQ(counter.appeared, 1);
    EXPECT_FALSE(list.Visible());
    // Close on a list that is not appeared only stops the automatic hiding.
    list.SetAutoHideByPopups(true);
    list.Close();
    EXPECT_FALSE(list.AutoHideByPopups());
}

} // namespace
