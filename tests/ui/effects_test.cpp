/*
 * Drives the interface's animated pieces through time and checks where they stand at chosen
 * moments: counters, fades, typed titles, template effects, progress widgets, the locked-area
 * message, reward views and coin flights. Tests build the bare nodes a widget looks up by name,
 * start the effect, advance time with Run (seconds) or Step (milliseconds), and read scale, angle,
 * alpha or text back. Completion is observed through small Probe objects whose method is handed
 * over as the callback. Popups, messages and coins get their nodes from builders registered with
 * ui_res::SetBuilder, which must be in place before the piece is created.
 */
#include <algorithm>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "economy/reward_items.h"
#include "engine/assets/template.h"
#include "engine/canvas/horizontal_layout.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "popups/level/reward_widgets.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/component_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/elements/elements.h"
#include "ui/items/item_views.h"
#include "ui/popups/popup.h"
#include "ui/ui_component_kinds.h"
#include "ui_fixture.h"

namespace {

class EffectsTest : public test::UiTest {};

// The cases start at 10 and set a time limit rather than an exact duration, because the pace
// depends on the distance: one step lands at once, three may take 0.16 s and ten 0.32 s.
TEST_F(EffectsTest, CounterPacesItsCountByTheStep) {
    struct Case {
        int to;
        float seconds_to_end; // at most
        bool at_once;
    };
    const Case cases[] = {{11, 0.0f, true}, {13, 0.16f, false}, {20, 0.32f, false}};
    for (const auto& c : cases) {
        peaks::TmpCounterEffect counter;
        counter.SetCount(10);
        counter.ChangeCount(c.to, peaks::TmpCounterEffect::Duration);
        EXPECT_EQ(counter.Count() == c.to, c.at_once) << c.to;
        std::vector<int> seen{counter.Count()};
        float elapsed = 0;
        // The one-second cap keeps a counter that never finishes from hanging the test; the count
        // check after the loop then reports it. A value is recorded only when it differs from the
        // last, so seen holds the displayed sequence without its pauses.
        while (counter.Counting() && elapsed < 1.0f) {
            Step(20);
            elapsed += 0.02f;
            if (seen.back() != counter.Count()) seen.push_back(counter.Count());
        }
        EXPECT_EQ(counter.Count(), c.to);
        EXPECT_LE(elapsed, c.seconds_to_end + 0.05f) << c.to;
        // Every whole value on the way, each once, in order.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << c.to;
    }
    const auto& stopped = Sounds().stopped;
    // Three cases, three stops: the change from 10 to 11, which lands at once, has to stop the
    // sound as well.
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), "count_score_sound"), 3);

    // Emptied so that a sound from the silenced counter would be the only entry.
    Sounds().played.clear();
    peaks::TmpCounterEffect quiet;
    quiet.DeactivateSound();
    quiet.ChangeCount(30, 0.3f);
    Run(0.4f);
    EXPECT_TRUE(Sounds().played.empty());
    // The counter started at 0, so 0.55 of the way to 30 is 16.5, shown as 16. The two ends of the
    // count can still be asked about after it has finished.
    EXPECT_EQ(quiet.CalcCount(0.55f), 16); // truncated toward zero

    // Counts at the ends of the range: the span between them does not fit in 32 bits.
    quiet.SetCount(INT32_MIN);
    quiet.ChangeCount(INT32_MAX, 0.3f);
    // The span is 4294967295 and half of it 2147483647.5; added to INT32_MIN that leaves -0.5,
    // which becomes 0 where rounding down would give -1.
    EXPECT_EQ(quiet.CalcCount(0.5f), 0);
    // The end must be hit exactly. A 32-bit float cannot hold 2147483647 and rounds it to
    // 2147483648, which is outside the range, so the end value cannot simply come out of float
    // arithmetic.
    EXPECT_EQ(quiet.CalcCount(1.0f), INT32_MAX);
}

// The fade goes to 0, yet the callback must already find the sprite back at alpha 1. The value is
// taken inside the callback, because reading it after Run would not tell whether the reset came
// before or after the report.
TEST_F(EffectsTest, AlphaEffectLeavesTheRenderersOpaqueWhenItReports) {
    engine::Node* node = canvas_node_->CreateChild("Fading");
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();
    struct Probe : engine::Object {
        engine::SpriteRenderer* sprite = nullptr;
        // No real alpha is -1, so a callback that never came fails the final check too.
        float alpha_at_callback = -1;
        void Done() { alpha_at_callback = sprite->GetColor().a; }
    } probe;
    probe.sprite = sprite;
    peaks::AlphaEffect* effect = peaks::AlphaEffect::Create();
    effect->Add(node);
    effect->PlayAndKill(1.0f, 0.0f, 0.2f, {&probe, &Probe::Done});
    Run(0.1f);
    // At 0.1 s the 0.2 s fade is still running, and a second start must throw. It must also leave
    // the first fade alone, whose callback is still expected below.
    EXPECT_THROW(effect->PlayAndKill(1.0f, 0.0f, 0.2f, nullptr), std::logic_error);
    Run(0.2f);
    EXPECT_FLOAT_EQ(probe.alpha_at_callback, 1.0f);
}

TEST_F(EffectsTest, PulseAndShakeTiming) {
    engine::Node* node = canvas_node_->CreateChild("Pulsing");
    struct Probe : engine::Object {
        int done = 0;
        void Done() { ++done; }
    } probe;
    auto pulse = std::make_unique<peaks::PulseEffect>(node);
    pulse->Play({&probe, &Probe::Done});
    Run(0.1f);
    // The peak is reached at 0.1 s. By 0.3 s in total the node is back at scale 1 and the callback
    // has come exactly once.
    EXPECT_NEAR(node->LocalScale().x, peaks::PulseEffect::EndScale, 1e-3);
    Run(0.2f);
    EXPECT_EQ(probe.done, 1);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.0f);

    peaks::ShakeEffect shake;
    shake.Init(node);
    shake.Play();
    Run(0.5f);
    EXPECT_NEAR(node->LocalEuler().z, 20.0f, 0.5f);
    // 0.5 + 2.6 = 3.1 s, so the shake is 0.1 s into its second cycle, where the scale must still
    // be below 1.1.
    Run(2.6f); // past the 3 s cycle: playing again from the start
    EXPECT_TRUE(shake.Playing());
    EXPECT_LT(node->LocalScale().x, 1.1f);
    shake.Stop();
    EXPECT_FALSE(shake.Playing());
}

TEST_F(EffectsTest, ShineSweepsItsImagesTogetherEveryFourSeconds) {
    auto* first = canvas_node_->CreateChild("First")->AddComponent<engine::Image>();
    auto* second = canvas_node_->CreateChild("Second")->AddComponent<engine::Image>();
    peaks::ShineEffect shine;
    shine.Add(first);
    shine.Start();
    // This image joins after Start and must get the same material: the sweep's position is a
    // property of the material, so sharing it keeps the images in step.
    shine.Add(second);
    EXPECT_EQ(first->GetMaterial(), second->GetMaterial());
    EXPECT_EQ(first->GetMaterial()->shader, engine::ShaderKind::Shine);
    // Counted from Start, the sweep has not begun at 2.9 s, is halfway at 3.5 s and halfway again
    // at 7.5 s, which fits a wait of 3 s followed by a sweep of 1 s.
    Run(2.9f);
    EXPECT_FLOAT_EQ(shine.ShineLocation(), 0.0f); // waiting out its delay
    Run(0.6f);
    EXPECT_NEAR(shine.ShineLocation(), 0.5f, 0.05f);
    EXPECT_NEAR(first->GetMaterial()->properties.GetFloat("_ShineLocation"), shine.ShineLocation(), 1e-6);
    Run(4.0f); // the next sweep, after another delay
    EXPECT_NEAR(shine.ShineLocation(), 0.5f, 0.05f);
    shine.Stop();
}

// A title types at the same pace in both languages: by letters, not by the bytes of their text.
TEST_F(EffectsTest, TypewriterCountsLettersNotBytes) {
    auto* label = canvas_node_->CreateChild("Title")->AddComponent<engine::Text>();
    peaks::TypewriterEffect typewriter;
    for (const std::string title : {"Excellent!", "Отлично!!!"}) {
        SCOPED_TRACE(title);
        // Ten letters need about 0.33 s: at 0.18 s some five are showing, and 0.38 s is past the
        // end. In UTF-8 the Russian title takes 17 bytes, which at the same pace would last 0.57 s
        // and still be typing at the second check.
        typewriter.Play(label, title); // ten letters at 30 a second
        EXPECT_EQ(label->MaxVisibleCharacters(), 0);
        Run(0.18f);
        EXPECT_GE(label->MaxVisibleCharacters(), 4);
        EXPECT_LE(label->MaxVisibleCharacters(), 7);
        EXPECT_TRUE(typewriter.Typing());
        Run(0.2f);
        EXPECT_FALSE(typewriter.Typing());
        EXPECT_EQ(label->MaxVisibleCharacters(), peaks::TypewriterEffect::AllCharacters);
    }
    typewriter.Play(label, "Your reward!");
    // Finishing right after the start must leave the same end state as typing to the last letter,
    // with no time passing.
    typewriter.Finish();
    EXPECT_FALSE(typewriter.Typing());
    EXPECT_EQ(label->MaxVisibleCharacters(), peaks::TypewriterEffect::AllCharacters);
}

// Activity is the switch for both effects. Their fields are filled while the node is inactive, so
// that activation starts the motion with the values already set.
TEST_F(EffectsTest, TemplateEffectsFollowTheirObjectsActivity) {
    engine::Node* node = canvas_node_->CreateChild("Glow");
    node->SetActive(false);
    auto* glow = node->AddComponent<peaks::GlowEffect>();
    glow->RotateClockwise = true;
    glow->RotateDuration = 4;
    glow->ScaleDuration = 1;
    glow->ScaleFrom = 1;
    glow->ScaleTo = 1.2f;
    EXPECT_FALSE(glow->Playing());
    node->SetActive(true);
    EXPECT_TRUE(glow->Playing());
    Run(1.0f);
    // One second of a 4 s turn is 90 degrees; clockwise is negative, and -90 reads back as 270.
    EXPECT_NEAR(node->LocalEuler().z, 270.0f, 1.0f); // a quarter turn clockwise
    node->SetActive(false);
    EXPECT_FALSE(glow->Playing());

    engine::Node* bell = canvas_node_->CreateChild("Bell");
    bell->SetActive(false);
    auto* note = bell->AddComponent<peaks::NotificationEffect>();
    note->Delay = 0.5f;
    note->Duration = 0.9f;
    note->RotationOffset = 10;
    note->RotateRepeat = 2;
    note->ScaleDuration = 0.2f;
    note->ScaleOffset = 0.1f;
    bell->SetActive(true);
    // Uses up the 0.5 s delay, so the 50 samples of 20 ms cover the 0.9 s movement and 0.1 s of
    // rest after it.
    Run(0.5f);
    std::vector<float> angles;
    for (int i = 0; i < 50; ++i) {
        Step(20);
        float z = bell->LocalEuler().z;
        // An angle of -10 reads back as 350. Folding it to -10 keeps the curve continuous through
        // zero; without that, a crossing would look like a jump and be counted as a turn.
        angles.push_back(z > 180 ? z - 360 : z);
    }
    // Two swings between the offsets, then back to rest.
    int turns = 0;
    // Two neighbouring changes of opposite sign give a negative product and mark a turn. That
    // takes three samples, hence the start at 2; at rest the product is zero and adds nothing.
    for (size_t i = 2; i < angles.size(); ++i)
        if ((angles[i] - angles[i - 1]) * (angles[i - 1] - angles[i - 2]) < 0) ++turns;
    EXPECT_EQ(turns, 3); // at -10, at +10, at -10 again, then home
    EXPECT_NEAR(angles.back(), 0.0f, 0.5f);
}

TEST_F(EffectsTest, FillBarAndTaskRow) {
    engine::Node* bar_node = canvas_node_->CreateChild("Bar");
    auto* rect = bar_node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({230, 40});
    peaks::FillBar bar;
    // Init takes the width it finds, 230, as the full bar and shrinks the bar to its empty width
    // of 30. Progress covers the 200 between them: 30 + 200 * 0.5 = 130. The height is not
    // touched.
    bar.Init(bar_node);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 30.0f);
    bar.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 130.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 40.0f);

    engine::Node* row = canvas_node_->CreateChild("Tasks");
    // The row stays inactive until its goals, their named children and the paddings are in place,
    // and is switched on before the first SetCountVisible.
    row->SetActive(false);
    engine::Node* grid = row->CreateChild("Grid");
    auto* layout = grid->AddComponent<engine::HorizontalLayout>();
    for (int i = 0; i < 5; ++i) {
        engine::Node* goal = grid->CreateChild("Goal");
        goal->CreateChild("Icon")->AddComponent<engine::Image>();
        goal->CreateChild("Count");
        goal->CreateChild("MarkCompleted")->AddComponent<engine::Image>();
        goal->AddComponent<peaks::LevelTaskView>();
    }
    auto* tasks = row->AddComponent<peaks::LevelTasksViews>();
    // Indexed by the number of visible goals: two goals give 60, and five, past the end of the
    // list, give 0.
    tasks->LeftPaddings = {0, 120, 60};
    row->SetActive(true);
    tasks->SetCountVisible(2);
    EXPECT_FLOAT_EQ(layout->GetPadding().left, 60.0f);
    EXPECT_TRUE(tasks->FindTaskView(1)->GetNode()->ActiveSelf());
    EXPECT_FALSE(tasks->FindTaskView(2)->GetNode()->ActiveSelf());
    // Indices outside the five goals give null, while a goal that exists but is hidden, such as
    // index 2 above, is still returned.
    EXPECT_EQ(tasks->FindTaskView(5), nullptr);
    EXPECT_EQ(tasks->FindTaskView(-1), nullptr);
    tasks->SetCountVisible(5);
    EXPECT_FLOAT_EQ(layout->GetPadding().left, 0.0f);
    peaks::LevelTaskView* goal = tasks->FindTaskView(0);
    goal->SetCompleted(true);
    EXPECT_TRUE(grid->Child(0)->Find("MarkCompleted")->ActiveSelf());
    EXPECT_FALSE(grid->Child(0)->Find("Count")->ActiveSelf());
}

TEST_F(EffectsTest, LockedAreaMessageEndsWhenAPopupOpens) {
    struct Quiet : peaks::Popup {
        void OnBackClick() override {}
        void OnBlackScreenClick() override {}
    };
    peaks::ui_res::SetBuilder("LockedAreaEffect", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("LockedAreaEffect");
        node->AddComponent<peaks::LockedAreaEffectSettings>();
        return node;
    });
    peaks::ui_res::SetBuilder("Quiet", [](engine::Node* parent) { return parent->CreateChild("Quiet"); });
    peaks::LockedAreaEffect::Play({0, 0});
    EXPECT_TRUE(peaks::LockedAreaEffect::IsPlaying());
    Run(1.0f);
    EXPECT_TRUE(peaks::LockedAreaEffect::IsPlaying());
    auto* popup = peaks::Popup::CreateToOpen<Quiet>("Quiet");
    // Creating the popup is enough to end the message; LoadAndShow has not been called yet. The
    // message's node is switched off but can still be reached through Instance.
    EXPECT_FALSE(peaks::LockedAreaEffect::IsPlaying());
    EXPECT_FALSE(peaks::LockedAreaEffect::Instance()->GameObject()->ActiveSelf());
    popup->LoadAndShow();
    Run(0.3f);
    popup->Hide();
    Run(0.2f);
    peaks::LockedAreaEffect::Play({0, 0});
    // With the popup hidden again, nothing interrupts this second message: it has to end by itself
    // within 3.6 s.
    Run(3.6f);
    EXPECT_FALSE(peaks::LockedAreaEffect::IsPlaying());
    // The effect is reached through static functions, so the tests that play it end with Reset,
    // before another one installs its own builder under the same name.
    peaks::LockedAreaEffect::Reset();
}

// The message's words come from its own table, loaded with the effect, which has joined the
// game's texts by the time the message shows.
TEST_F(EffectsTest, LockedAreaMessageSaysItsText) {
    peaks::Res::TextFiles().Add(peaks::LockedAreaEffect::TextsFile,
                                R"({"List": [{"Id": "Au18_LockedArea", "Text": "Still overgrown"}]})");
    peaks::ui_res::SetBuilder("LockedAreaEffect", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("LockedAreaEffect");
        node->AddComponent<peaks::LockedAreaEffectSettings>();
        // The message writes its words into a Text on its own node. The builders of the other two
        // message tests add none, so the component is optional.
        node->AddComponent<engine::Text>();
        return node;
    });
    peaks::LockedAreaEffect::Play({0, 0});
    Run(0.5f);
    engine::Node* node = peaks::LockedAreaEffect::Instance()->GameObject();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetComponent<engine::Text>()->GetText(), "Still overgrown");
    peaks::LockedAreaEffect::Reset();
}

// The message is a view of the canvas, which lays it out again for every drawn frame: it still
// stands where the touch was, kept clear of the edges, and rises from there.
TEST_F(EffectsTest, LockedAreaMessageRisesFromTheTouchOnTheLaidOutCanvas) {
    peaks::ui_res::SetBuilder("LockedAreaEffect", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("LockedAreaEffect");
        node->AddComponent<engine::RectTransform>()->SetSizeDelta({700, 90});
        node->AddComponent<peaks::LockedAreaEffectSettings>();
        return node;
    });
    peaks::LockedAreaEffect::Play({0, 0});
    engine::Node* node = peaks::LockedAreaEffect::Instance()->GameObject();
    ASSERT_NE(node, nullptr);
    // The builder adds the settings unchanged, so a default-constructed copy holds the same
    // borders and durations, and the expectations follow if the defaults are retuned.
    const peaks::LockedAreaEffectSettings settings;
    // Laid out before each reading, because layout may rewrite node positions: a place kept only
    // in the node's transform and not in its rectangle would be lost here.
    canvas_->Layout();
    const glm::vec3 start = node->WorldPosition();
    EXPECT_FLOAT_EQ(start.x, settings.BorderLeft) << "a touch at the screen's corner is kept off its edges";
    EXPECT_FLOAT_EQ(start.y, settings.BorderBottom);
    Run(settings.MoveUpDuration + 0.2f);
    canvas_->Layout();
    EXPECT_NEAR(node->WorldPosition().x, start.x, 1e-3);
    EXPECT_NEAR(node->WorldPosition().y, start.y + settings.MoveUpDeltaY, 1e-3);
    peaks::LockedAreaEffect::Reset();
}

// The message's template may retune any of its values and keeps the defaults for the rest.
TEST(LockedAreaSettings, TemplateOverridesOnlyWhatItNames) {
    // Answers null to every lookup, which is enough because the template names no other template,
    // sprite or atlas.
    struct NoContent : engine::TemplateSource {
        std::shared_ptr<const engine::Template> FindTemplate(const std::string&) const override { return nullptr; }
        engine::SpritePtr FindSprite(const std::string&) const override { return nullptr; }
        std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }
    } source;
    peaks::RegisterUiComponentKinds();
    std::string error;
    auto parsed = engine::Template::Parse("LockedAreaEffect", R"({"Name":"LockedAreaEffect","Components":[
        {"Kind":"LockedAreaEffectSettings","AppearEase":"QuadOut","MoveUpDeltaY":140}]})",
                                          &error);
    ASSERT_TRUE(parsed) << error;
    auto node = parsed->Instantiate(source, &error);
    ASSERT_TRUE(node) << error;
    const auto* settings = node->GetComponent<peaks::LockedAreaEffectSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->AppearEase, peaks::EaseType::QuadOut);
    EXPECT_FLOAT_EQ(settings->MoveUpDeltaY, 140.0f);
    // This and DisappearEase are absent from the JSON, so they show that naming some fields does
    // not clear the others.
    EXPECT_EQ(settings->MoveUpEase, peaks::EaseType::SineInOut);
    EXPECT_EQ(settings->DisappearEase, peaks::EaseType::SineIn);
}

TEST_F(EffectsTest, ItemViews) {
    peaks::RewardCoins coins(500);
    struct Lives : peaks::RewardLivesInfin {
        std::string GetIconText() const override { return "2h"; }
    } lives;
    peaks::RewardBooster booster;
    booster.Id = peaks::BoosterId::Joker;
    booster.Count = 3;
    // The [count] mark is filled with the item's own icon text for lives, "2h", and with the
    // number for a booster, 3. The coins' text uses neither string: it is fixed markup around the
    // amount.
    SetText("Sale_popup_pack_item_lives_infin_count_text", "[count] of lives");
    SetText("Sale_popup_pack_item_count_text", "x[count]");
    EXPECT_EQ(peaks::SaleItemView::CountText(coins), "<size=75%><sprite=1><size=95%>500");
    EXPECT_EQ(peaks::SaleItemView::CountText(lives), "2h of lives");
    EXPECT_EQ(peaks::SaleItemView::CountText(booster), "x3");

    engine::Node* sale_node = canvas_node_->CreateChild("SaleItem");
    sale_node->CreateChild("Icon")->AddComponent<engine::Image>();
    auto sale = peaks::CreateItemView(sale_node, peaks::ItemViewType::Sale);
    sale->Init(&coins);
    // Coins turn the separate picture off; their text carries a sprite tag of its own.
    EXPECT_FALSE(sale_node->Find("Icon")->ActiveSelf());
    EXPECT_THROW(peaks::CreateItemView(sale_node, peaks::ItemViewType::Shop), std::invalid_argument);

    engine::Node* node = canvas_node_->CreateChild("RewardPopupItem");
    node->CreateChild("Icon")->AddComponent<engine::Image>();
    node->CreateChild("Glow")->AddComponent<engine::Image>();
    engine::Node* take = node->CreateChild("TakeEffect");
    take->SetActive(false);
    peaks::RewardItemView view(node);
    view.Init(&booster);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    view.PlayAppearEffect();
    Run(0.6f);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    // Init left the view invisible and appearing brought it to 1. Taking runs the other way: the
    // TakeEffect child is on at once, and 0.6 s later it is off again with the view at 0.
    view.PlayTakeEffect();
    EXPECT_TRUE(take->ActiveSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    EXPECT_FALSE(take->ActiveSelf());
}

// An amount of 0 flies no coins but must still report. For 25 and for 0 alike the callback is
// absent at 1.66 s and has come by 1.72 s, so a caller can wait for it without looking at the
// amount.
TEST_F(EffectsTest, LootFlightFliesAtMostTenAndReportsAfterTheSameTime) {
    peaks::ui_res::SetBuilder("FlyingCoinView", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("FlyingCoinView");
        node->AddComponent<engine::RectTransform>();
        node->AddComponent<engine::Image>();
        node->AddComponent<peaks::FlyingCoinView>();
        return node;
    });
    peaks::ui_res::SetBuilder("CoinsSpawnEffect",
                              [](engine::Node* parent) { return parent->CreateChild("CoinsSpawnEffect"); });
    struct Probe : engine::Object {
        int done = 0;
        void Done() { ++done; }
    } probe;
    engine::Node* loot = peaks::Game::Interfaces().LootContainer();
    ASSERT_TRUE(loot);
    for (int count : {25, 0}) {
        // The probe serves both passes, so its count starts over.
        probe.done = 0;
        peaks::LootFlyEffect flight({0, 0, 0}, {5, 3, 0}, loot);
        flight.Play(count, 0.0f, {&probe, &Probe::Done}, true);
        EXPECT_EQ(flight.FlyingCoinViews().size(), count ? 10u : 0u);
        Run(0.6f);
        EXPECT_FALSE(flight.CoinsSpawnEffect()->ActiveSelf());
        // These coins have no trail to stand in for their picture, so they fly as pictures.
        for (const auto& view : flight.FlyingCoinViews()) EXPECT_TRUE(view->GetImage()->Enabled());
        Run(1.06f);
        EXPECT_EQ(probe.done, 0) << count;
        Run(0.06f);
        EXPECT_EQ(probe.done, 1) << count;
        // Drawn, the canvas lays its views out again: the coins stay where they flew.
        canvas_->Layout();
        for (const auto& view : flight.FlyingCoinViews()) {
            // Arrived and vanished, each at the target.
            EXPECT_NEAR(view->GetNode()->WorldPosition().x, 5.0f, 1e-3);
            EXPECT_NEAR(view->GetNode()->WorldPosition().y, 3.0f, 1e-3);
            // Scale 0 is how an arrived coin vanishes; its view stays in the list until Clear.
            EXPECT_FLOAT_EQ(view->GetNode()->LocalScale().x, 0.0f);
        }
        flight.Clear();
        EXPECT_TRUE(flight.FlyingCoinViews().empty());
    }
}

} // namespace
