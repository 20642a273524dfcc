#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/log_capture.h"
#include "ui/panels/panel.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/loading_icon.h"
#include "ui/popups/popup.h"
#include "ui_fixture.h"

namespace {

using peaks::Popup;
using Stage = peaks::Popup::Stage;

// A popup that closes itself on the back key and on a tap beside it, as most popups do.
class TestPopup : public Popup {
public:
    int backs = 0;
    int outside_taps = 0;

protected:
    void OnBackClick() override {
        ++backs;
        Hide();
    }
    void OnBlackScreenClick() override {
        ++outside_taps;
        Hide();
    }
};

class PopupsTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"TestPopup", "A", "B", "C", "Below", "Top", "Slow"}) {
            peaks::ui_res::SetBuilder(name, [](engine::Node* parent) {
                engine::Node* node = parent->CreateChild("Popup");
                node->AddComponent<engine::RectTransform>();
                node->CreateChild("PopupBg")->CreateChild("Bg")->CreateChild("Head");
                return node;
            });
        }
    }

    static TestPopup* Open(const std::string& name = "TestPopup") {
        auto* popup = Popup::CreateToOpen<TestPopup>(name);
        popup->LoadAndShow();
        return popup;
    }
    static void Back() { peaks::Game::Keys().OnBackListeners(); }
};

TEST_F(PopupsTest, OpensOverADimmedScreenHoldingInputUntilItHasAppeared) {
    TestPopup* popup = Open();
    EXPECT_EQ(Popups().CountOpened(), 1);
    EXPECT_EQ(popup->PopupOrder, 1);
    EXPECT_EQ(Locks(), 1);
    ASSERT_TRUE(popup->GameObject());
    EXPECT_FLOAT_EQ(popup->GameObject()->LocalScale().x, peaks::PopupsSettings::AppearScale);
    EXPECT_FLOAT_EQ(popup->Head()->LocalScale().x, peaks::PopupsSettings::HeadAppearScale);
    EXPECT_TRUE(popup->GetPopupBg());
    peaks::BlackScreen* shade = popup->GetBlackScreen();
    ASSERT_TRUE(shade && shade->GameObject());
    // The view draws just above its own black screen.
    EXPECT_EQ(popup->GameObject()->SiblingIndex(), shade->GetSiblingIndex() + 1);

    Run(0.3f);
    EXPECT_EQ(popup->GetStage(), Stage::Open);
    EXPECT_EQ(Locks(), 0);
    EXPECT_NEAR(shade->Alpha(), peaks::PopupsSettings::BlackScreenAlpha, 1e-4);
    EXPECT_FLOAT_EQ(popup->GameObject()->LocalScale().x, 1.0f);
    const auto& played = Sounds().played;
    EXPECT_EQ(std::count(played.begin(), played.end(), "popup_sound"), 1);
}

// A popup opened by its class alone takes the class's name; only a named one names its locker.
TEST_F(PopupsTest, OpenedByItsClassTakesItsNameAndKeepsThePlainLocker) {
    auto* by_class = Popup::CreateToOpen<TestPopup>();
    EXPECT_EQ(by_class->Name, "TestPopup");
    EXPECT_EQ(by_class->PrefabName, "TestPopup");
    EXPECT_EQ(by_class->Mouse().Name(), "Popup");
    auto* named = Popup::CreateToOpen<TestPopup>("Slow");
    EXPECT_EQ(named->Mouse().Name(), "Slow");
    for (Popup* popup : {static_cast<Popup*>(by_class), static_cast<Popup*>(named)}) {
        popup->LoadAndShow();
        Run(0.3f);
        popup->Hide();
    }
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 0);
}

TEST_F(PopupsTest, LoadsItsTemplateMaterialTextsAndSound) {
    struct Case {
        std::string texts;
        bool preload;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"", true, {"TestPopup", "GrayscaleMaterial", "popup_sound"}},
        {"", false, {"TestPopup", "GrayscaleMaterial"}},
        {"shop_texts", true, {"TestPopup", "GrayscaleMaterial", "shop_texts", "popup_sound"}},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        Sounds().preloading = c.preload;
        auto* popup = Popup::CreateToOpen<TestPopup>("TestPopup");
        popup->SetTextFile(c.texts);
        popup->LoadAndShow();
        // None of them is in the test's catalogue, so each is named as missing, in order.
        std::vector<std::string> asked;
        for (const auto& line : log.Lines()) {
            const std::string marker = "ResLoader cant find asset ";
            if (auto at = line.find(marker); at != std::string::npos) asked.push_back(line.substr(at + marker.size()));
        }
        EXPECT_EQ(asked, c.ids);
        Run(0.3f);
        popup->Hide();
        Run(0.2f);
    }
}

TEST_F(PopupsTest, BackKeyReachesOnlyThePopupOpenedLast) {
    TestPopup* a = Open();
    TestPopup* b = Open();
    EXPECT_EQ(b->PopupOrder, 2);
    Run(0.3f);
    Back();
    EXPECT_EQ(a->backs, 0);
    EXPECT_EQ(b->backs, 1);
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 1);
    Back();
    EXPECT_EQ(a->backs, 1);
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 0);
}

// After a lower popup closes, the next one opened shares an order number with the one below
// it; still only the one counted in last reacts.
TEST_F(PopupsTest, BackKeyAfterALowerPopupClosedReachesOnlyTheNewest) {
    TestPopup* a = Open("A");
    TestPopup* b = Open("B");
    Run(0.3f);
    a->Hide();
    Run(0.2f);
    TestPopup* c = Open("C");
    Run(0.3f);
    EXPECT_EQ(b->PopupOrder, 2);
    EXPECT_EQ(c->PopupOrder, 2);
    Back();
    EXPECT_EQ(b->backs, 0);
    EXPECT_EQ(c->backs, 1);
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 1);
    EXPECT_EQ(b->GetStage(), Stage::Open);
}

TEST_F(PopupsTest, ClosingTheLastFiresChangeThenCloseAllThenTheCallbackAndReopensTheSameInstance) {
    struct Recorder : engine::Object {
        std::vector<std::string> log;
        TestPopup* reopened = nullptr;
        void Change() { log.push_back("change " + std::to_string(test::UiTest::Popups().CountOpened())); }
        void All() { log.push_back("all"); }
        void Hidden() {
            log.push_back("hidden");
            reopened = Popup::CreateToOpen<TestPopup>("TestPopup");
        }
    } recorder;
    TestPopup* popup = Open();
    engine::Node* view = popup->GameObject();
    Run(0.3f);
    Popups().OnChangeListeners.Add(&recorder, &Recorder::Change);
    Popups().OnCloseAllListeners.Add(&recorder, &Recorder::All);
    popup->PrefabName = "Other";
    popup->Hide({&recorder, &Recorder::Hidden});
    Run(0.2f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"change 0", "all", "hidden", "change 1"}));
    ASSERT_EQ(recorder.reopened, popup);
    EXPECT_EQ(popup->PrefabName, "TestPopup");
    popup->LoadAndShow();
    EXPECT_EQ(popup->GameObject(), view);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->SiblingIndex(), popup->GetBlackScreen()->GetSiblingIndex() + 1);
    EXPECT_EQ(panels_->ChildCount(), 2u); // the view and one black screen, nothing new
    Run(0.3f);
    EXPECT_EQ(popup->GetStage(), Stage::Open);
    EXPECT_EQ(popup->backs, 0);
    EXPECT_EQ(Locks(), 0);
}

TEST_F(PopupsTest, HidingWhileLoadingOrAppearingFreesInputAndCountsOut) {
    TestPopup* loading = Open("Slow");
    EXPECT_EQ(loading->GetStage(), Stage::Loading);
    TestPopup* appearing = Open();
    EXPECT_EQ(Locks(), 2);
    loading->Hide();
    appearing->Hide();
    EXPECT_EQ(Locks(), 0);
    web_.Deliver(); // a late load reports into nothing
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 0);
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(loading->GetStage(), Stage::Pooled);
    EXPECT_FALSE(loading->GameObject());
}

TEST_F(PopupsTest, RapidClosesEscapeTapsAndResizesAtAnyFrameLeaveNoLockAndTheRightCount) {
    // A double close, an Escape and a tap on the black screen below, each at every frame of a
    // second popup's opening, while the window changes shape and the panels give way.
    peaks::ui_res::SetBuilder("Counter", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("Counter");
        auto* rect = node->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetAnchoredPosition({150, -60});
        rect->SetSizeDelta({240, 90});
        return node;
    });
    peaks::PanelsList hud("Hud", true);
    peaks::Panel* counter = hud.Add(std::make_unique<peaks::Panel>("Counter"));
    hud.SetAutoHideByPopups(true);
    hud.OpenUnderPopups();
    Run(0.3f);
    const glm::vec2 shapes[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}};
    for (int frame = 0; frame < 20; ++frame) {
        TestPopup* below = Open("Below");
        Run(0.3f);
        TestPopup* top = Open("Top");
        for (int i = 0; i < frame; ++i) {
            Step(20);
            engine::Camera::SetScreenSize(shapes[(frame + i) % 3]);
            peaks::Game::Interfaces().SafeArea.OnChangeListeners();
            canvas_->Layout();
        }
        top->Hide();
        top->Hide();
        if (auto* shade = below->GetBlackScreen()) shade->OnClickListeners();
        Back();
        if (frame % 3 == 0) Back();
        Run(0.5f);
        EXPECT_EQ(Locks(), 0) << "frame " << frame;
        EXPECT_LE(Popups().CountOpened(), 1) << "frame " << frame;
        EXPECT_EQ(hud.Appeared(), Popups().CountOpened() == 0) << "frame " << frame;
        if (below->GetStage() != Stage::Pooled) below->Hide();
        Run(0.5f);
        ASSERT_EQ(Popups().CountOpened(), 0) << "frame " << frame;
        EXPECT_TRUE(counter->Showed()) << "frame " << frame;
        EXPECT_TRUE(counter->MouseListening()) << "frame " << frame;
    }
    hud.CloseFast();
}

TEST_F(PopupsTest, MissingTemplateIsLoggedAndLeavesInputFree) {
    test::LogCapture log;
    TestPopup* popup = Open("NoSuchPopup");
    EXPECT_TRUE(log.Contains("NoSuchPopup"));
    EXPECT_EQ(Locks(), 0);
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 0);
    EXPECT_EQ(popup->GetStage(), Stage::Pooled);
}

TEST_F(PopupsTest, CountBelowZeroIsAnError) {
    EXPECT_THROW(Popups().DecCountOpened(), std::logic_error);
}

TEST_F(PopupsTest, BlackScreenTapsCountOnlyOnceFadedInAndKillDropsThePendingHide) {
    TestPopup* popup = Open();
    peaks::BlackScreen* shade = popup->GetBlackScreen();
    auto* tap = shade->GameObject()->GetComponent<peaks::InteractiveObject>();
    Step(20);
    Tap(tap);
    EXPECT_EQ(popup->outside_taps, 0);
    Run(0.3f);
    Tap(tap);
    EXPECT_EQ(popup->outside_taps, 1);
    // Clear kills the black screen at once, before its 0.1 s fade ended.
    Step(20);
    popup->Kill();
    EXPECT_FALSE(shade->GameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(shade->Alpha(), 0.0f);
    Run(0.2f);
    EXPECT_EQ(Popups().CountOpened(), 0);
}

// The black screen comes under a pointer that rests where the tap that opened the popup was,
// while the popup holds the input: once the popup is open, a tap there still closes it.
TEST_F(PopupsTest, BlackScreenUnderARestingPointerTakesTheNextTap) {
    engine::Camera::SetScreenSize({1280, 720});
    const glm::vec2 at{1200, 360};
    // As the game's frame runs them: the pointer's events before the game's own updates.
    auto frame = [this] {
        engine::Input::Update();
        canvas_->Layout();
        engine::EventSystem::Update(*scene_);
        peaks::Game::Mouse().Update();
        Step(20);
    };
    engine::Input::Push(engine::InputEvent::Move(at));
    frame();
    TestPopup* popup = Open();
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(popup->GetStage(), Stage::Open);
    ASSERT_EQ(engine::EventSystem::Pick(*scene_, at).node, popup->GetBlackScreen()->GameObject());
    engine::Input::Push(engine::InputEvent::Down(at));
    frame();
    engine::Input::Push(engine::InputEvent::Up(at));
    frame();
    EXPECT_EQ(popup->outside_taps, 1);
    engine::Input::Reset();
    engine::EventSystem::Reset();
}

// A popup opened from another one (a purchase offer over the level start) brings its own black
// screen between the two: the popup beneath is dimmed with the screen behind it, and its close
// button, where it still shows beside the new one, takes no tap; the tap closes the top popup.
// Once that one is gone, the popup beneath is bright and answers again.
TEST_F(PopupsTest, APopupOpenedOverAnotherDimsItAndTakesTheTapsMeantForIt) {
    engine::Camera::SetScreenSize({1280, 720});
    peaks::ui_res::SetBuilder("Below", [](engine::Node* parent) {
        engine::Node* node = parent->CreateChild("Popup");
        Stretch(node->AddComponent<engine::RectTransform>());
        engine::Node* close = node->CreateChild("BtnClose");
        auto* rect = close->AddComponent<engine::RectTransform>();
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetSizeDelta({120, 120});
        rect->SetAnchoredPosition({-100, -100});
        close->AddComponent<engine::Image>();
        close->AddComponent<peaks::InteractiveObject>();
        return node;
    });
    const glm::vec2 close_at{1180, 620};
    const auto picked = [&] {
        canvas_->Layout();
        return engine::EventSystem::Pick(*scene_, close_at).node;
    };
    TestPopup* below = Open("Below");
    Run(0.3f);
    engine::Node* close = below->GameObject()->Find("BtnClose");
    ASSERT_EQ(picked(), close);

    TestPopup* top = Open("Top");
    Run(0.3f);
    engine::Node* shade = top->GetBlackScreen()->GameObject();
    EXPECT_GT(shade->SiblingIndex(), below->GameObject()->SiblingIndex());
    EXPECT_GT(top->GameObject()->SiblingIndex(), shade->SiblingIndex());
    EXPECT_NEAR(top->GetBlackScreen()->Alpha(), peaks::PopupsSettings::BlackScreenAlpha, 1e-4);
    EXPECT_EQ(picked(), shade);
    Tap(shade->GetComponent<peaks::InteractiveObject>());
    EXPECT_EQ(top->outside_taps, 1);
    EXPECT_EQ(below->outside_taps, 0);
    Run(0.3f);
    EXPECT_EQ(Popups().CountOpened(), 1);
    EXPECT_EQ(below->GetStage(), Stage::Open);
    EXPECT_EQ(picked(), close);
    below->Hide();
    Run(0.3f);
}

TEST_F(PopupsTest, BlackScreenGoesBackUnderThePanelsRootWhenHidden) {
    peaks::BlackScreen* shade = peaks::BlackScreen::Create();
    shade->Show(0.2f, 0.55f);
    Run(0.3f);
    engine::Node* elsewhere = canvas_node_->CreateChild("Elsewhere");
    shade->SetParent(elsewhere);
    shade->Hide(0.1f, 0.2f, nullptr);
    Run(0.1f);
    EXPECT_GT(shade->Alpha(), 0.0f); // still waiting out its delay
    Run(0.3f);
    EXPECT_EQ(shade->GameObject()->Parent(), panels_);
    EXPECT_FALSE(shade->GameObject()->ActiveSelf());
    shade->Kill();
}

TEST_F(PopupsTest, LoadingIconAppearsOnlyAfterItsDelayAndItsLoad) {
    peaks::LoadingIconImage* slow = peaks::LoadingIcon::CreateImage();
    slow->Show(canvas_node_, {0, 0}, 0.25f);
    Run(0.4f);
    EXPECT_FALSE(slow->Visible()); // its picture has not loaded yet
    web_.Deliver();
    EXPECT_TRUE(slow->Visible());
    slow->HideAndKill();
    Run(0.2f);
    EXPECT_FALSE(slow->Visible());

    peaks::LoadingIconImage* quick = peaks::LoadingIcon::CreateImage();
    quick->Show(canvas_node_, {0, 0}, 0.25f);
    Run(0.2f);
    quick->Kill(); // the wait ended first: it never shows
    Run(0.2f);
    EXPECT_FALSE(quick->Visible());

    peaks::LoadingIconImage* loaded = peaks::LoadingIcon::CreateImage();
    loaded->Show(canvas_node_, {0, 0}, 0.25f);
    Run(0.2f);
    EXPECT_FALSE(loaded->Visible());
    Run(0.1f);
    EXPECT_TRUE(loaded->Visible());
    loaded->HideAndKill();
    Run(0.2f);
}

} // namespace
