/*
 * Checks texture, chest, locked area and prefab views through their cycle of Init, Show, pointer
 * input and Hide. The fixture rebuilds the game around each test and hands its views one touch_,
 * on which the tests invoke presses and releases by hand. Hidden views give their objects back to
 * a pool and stop answering the pointer, so several tests hide a view and then tap or show it
 * again.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "economy/reward.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "scripted/tooltip_manager.h"
#include "scripted/tooltips/tooltip_view.h"
#include "support/log_capture.h"
#include "ui/elements/elements.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_view_locked_area.h"
#include "worldmap/views/loc_view_prefab.h"
#include "worldmap/views/loc_view_texture.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/views_fixture.h"

namespace {

class PlainViews : public test::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        peaks::Game::Teardown();
        peaks::Game::Build();
    }
    void TearDown() override {
        // The effect is reached through the class and not through a view, so destroying the views
        // would not clear it for the next test.
        peaks::LockedAreaEffect::Reset();
        ViewsTest::TearDown();
        peaks::Game::Teardown();
    }

    // Works for view types that can be default constructed and take Init with a record, a touch
    // and a sorting order. The order is 5, which the texture test reads back from the renderer.
    template <class T>
    std::unique_ptr<T> Make(const peaks::LocViewJson& record) {
        auto view = std::make_unique<T>();
        view->Init(record, &touch_, 5);
        return view;
    }

    // The reward tooltip on show, or null.
    static const peaks::TooltipView* Shown() {
        // A view can still be set after it stopped showing, so the pointer alone does not prove
        // that a tooltip is up.
        const peaks::TooltipView* view = peaks::Game::Tooltip().View;
        return view && view->Showing ? view : nullptr;
    }
    peaks::LocTouch touch_;
};

TEST_F(PlainViews, TextureDrawsItsPictureUnflippedAndReusesItsPooledObject) {
    AddSprite("prop_hut_ruined", 20, 20);
    auto record = Record("prop_hut_ruined", "Texture", 3, 4, 2, 2);
    // Set on purpose: a texture view ignores the record's flip, so neither FlipX nor a rotation
    // may appear below.
    record.Flip = true;
    auto view = Make<peaks::LocViewTexture>(record);
    view->Show(root_);
    engine::Node* object = view->GetSceneObject();
    ASSERT_NE(object, nullptr);
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite()->name, "prop_hut_ruined");
    EXPECT_EQ(renderer->SortingOrder(), 5);
    EXPECT_FALSE(renderer->FlipX());
    EXPECT_EQ(object->LocalEuler(), glm::vec3(0, 0, 0));
    EXPECT_EQ(object->Layer(), peaks::LocViewLayer());
    EXPECT_EQ(object->LocalPosition(), glm::vec3(3, 4, 0));

    view->Hide();
    // Hiding switches the object off, drops its sprite and pools it instead of destroying it. That
    // is why the raw pointers taken above can still be read here, and why the next Show brings the
    // count from 1 back to 0.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_EQ(peaks::LocViewsPool::PooledCount(), 1u);
    view->Show(root_);
    EXPECT_EQ(view->GetSceneObject(), object) << "the pooled object comes back";
    EXPECT_EQ(renderer->GetSprite()->name, "prop_hut_ruined");
    EXPECT_EQ(peaks::LocViewsPool::PooledCount(), 0u);
}

TEST_F(PlainViews, ChestShowsItsRewardOnlyWhenItHasOne) {
    AddSprite("chest", 10, 10);
    auto chest = Make<peaks::LocViewChestTexture>(Record("chest", "Chest", 0, 2, 2, 2));
    chest->Show(root_);
    // Left 0, top 2 and size 2 put the chest at x 0 to 2 and y 0 to 2, so (1, 1) is a hit and (5,
    // 5) below is a miss. The release alone triggers it; no press is sent.
    touch_.OnPointerUpListeners.Invoke({1, 1});
    EXPECT_EQ(Shown(), nullptr) << "a level without a reward shows no tooltip";

    peaks::Reward reward;
    chest->SetReward(&reward);
    touch_.OnPointerUpListeners.Invoke({5, 5});
    EXPECT_EQ(Shown(), nullptr) << "a release beside the chest";
    touch_.OnPointerUpListeners.Invoke({1, 1});
    const peaks::TooltipView* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<const peaks::RewardTooltipView*>(shown), nullptr);
    EXPECT_EQ(shown->Target.Peek(), chest->GetSceneObject());
    EXPECT_EQ(shown->Offset, glm::vec2(0, 1));

    // Closed first, so that the last check sees a tooltip opened by the hidden chest and not this
    // one left over.
    peaks::Game::Tooltip().Hide();
    chest->Hide();
    touch_.OnPointerUpListeners.Invoke({1, 1});
    EXPECT_EQ(Shown(), nullptr) << "a hidden chest does not listen";
}

TEST_F(PlainViews, LockedAreaAnswersStillTapsOnTheMasksBlackParts) {
    // Left 10, top 20, width 4 over a 200-texel mask: 2 design pixels a texel.
    AddSprite("locked_black", 200, 200, 0);
    // The last argument is what separates the masks: 0 leaves the first one black, while 40 gives
    // the second its red.
    AddSprite("locked_open", 200, 200, 40);
    auto black = Make<peaks::LocViewLockedArea>(Record("locked_black", "LockedArea", 10, 20, 4, 4));
    auto open = Make<peaks::LocViewLockedArea>(Record("locked_open", "LockedArea", 30, 20, 4, 4));
    black->Show(root_);
    open->Show(root_);
    EXPECT_EQ(black->ResolutionDifference(), 2);

    // The effect's own content is not here: each play shows as its request for it.
    test::LogCapture log;
    // Counts over the whole log at each call, so the number is a running total: it must still be 1
    // after the tap on the hidden mask.
    auto plays = [&log] {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find("cant find asset LockedAreaEffect") != std::string::npos;
        return n;
    };
    // The masks cover x 10 to 14 and x 30 to 34, both at y 16 to 20, so a tap meets one of them at
    // most.
    touch_.OnPointerDownListeners.Invoke({31, 19});
    touch_.OnPointerUpListeners.Invoke({31, 19});
    EXPECT_EQ(plays(), 0) << "a texel with red is open ground";
    touch_.OnPointerDownListeners.Invoke({11, 19});
    // A release half a unit from the press makes it a drag. The press is forgotten all the same,
    // so it cannot pair with a later release.
    touch_.OnPointerUpListeners.Invoke({11.5f, 19});
    EXPECT_FALSE(black->PointerDown());
    EXPECT_EQ(plays(), 0) << "the pointer moved";
    touch_.OnPointerDownListeners.Invoke({11, 19});
    touch_.OnPointerUpListeners.Invoke({11, 19});
    EXPECT_EQ(plays(), 1);
    black->Hide();
    touch_.OnPointerDownListeners.Invoke({11, 19});
    touch_.OnPointerUpListeners.Invoke({11, 19});
    EXPECT_EQ(plays(), 1) << "a hidden mask does not listen";
    open->Hide();
}

TEST_F(PlainViews, PrefabViewPlacesItsTemplateAndPoolsItById) {
    AddTemplate("au18_fountain", R"({"Name": "Fountain", "Children": [{"Name": "Spray"}]})");
    auto view = Make<peaks::LocViewPrefab>(Record("au18_fountain", "Prefab", 1, 2, 1, 1));
    view->Show(root_);
    engine::Node* object = view->GetSceneObject();
    ASSERT_NE(object, nullptr);
    // The object takes the record's id in place of the template's own name, Fountain. The layer
    // reaches the children too, as Spray shows.
    EXPECT_EQ(object->Name(), "au18_fountain");
    EXPECT_EQ(object->Find("Spray")->Layer(), peaks::LocViewLayer());
    view->Hide();
    // The view lets go of its object on Hide while the pool keeps it, so the second Show can
    // return the very same node.
    EXPECT_EQ(view->GetSceneObject(), nullptr);
    view->Show(root_);
    EXPECT_EQ(view->GetSceneObject(), object);
    view->Hide();
}

} // namespace
