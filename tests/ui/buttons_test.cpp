/*
 * Drives buttons with hand-made pointer events and checks what listeners, sounds, drawing state
 * and companion pools make of them. A test builds a button through the fixture, sends enter, down
 * and up directly or as a Tap, and then reads the shared click counters and the list of played
 * sounds. Animations advance only when a test runs time forward. Game-wide services such as the
 * mouse lock, tutorial, music and sounds are shared state, so a test that changes one has to mind
 * what it leaves for the steps after it.
 */
#include <algorithm>

#include "content/resources/res_dicts.h"
#include "core/input/mouse.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/buttons/standard_buttons.h"
#include "ui/effects/code_effects.h"
#include "ui_fixture.h"

namespace {

using peaks::KivButton;
using peaks::KivButtonState;

class ButtonsTest : public test::UiTest {
protected:
    // The Image child has to exist before the button component is added, because the button looks
    // for it while being added and throws when there is none. Listeners go on afterwards, so
    // nothing that happens during setup is counted.
    template <class T = KivButton>
    T* MakeButton(const std::string& name = "Button") {
        engine::Node* node = canvas_node_->CreateChild(name);
        node->AddComponent<engine::RectTransform>();
        engine::Node* image = node->CreateChild("Image");
        image->AddComponent<engine::RectTransform>();
        image->AddComponent<engine::Image>();
        auto* button = node->AddComponent<T>();
        button->OnClickListeners.Add(&counter_, &Counter::Click);
        button->OnClickDisabledListeners.Add(&counter_, &Counter::Disabled);
        return button;
    }
    // Counts plays since the sound list was last emptied, so later checks in a test expect running
    // totals.
    static int Clicks(const std::string& sound = KivButton::ClickSound) {
        const auto& played = Sounds().played;
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // Derives from engine::Object so that listeners can be tied to it. Buttons made in the same
    // test share this one counter.
    struct Counter : engine::Object {
        int clicks = 0;
        int disabled = 0;
        void Click() { ++clicks; }
        void Disabled() { ++disabled; }
    } counter_;
};

TEST_F(ButtonsTest, PointerRules) {
    auto* button = MakeButton();
    ASSERT_TRUE(button->Inited());

    // A second finger neither presses nor releases.
    button->OnPointerEnter(Pointer(1));
    // The pointer with index 1 stands for the second finger; Pointer() without an argument is the
    // one that buttons obey.
    button->OnPointerDown(Pointer(1));
    EXPECT_FALSE(button->MouseDown());
    button->OnPointerUp(Pointer(1));

    // Press, slide off, release: no click, no sound.
    button->OnPointerEnter(Pointer());
    button->OnPointerDown(Pointer());
    EXPECT_EQ(button->State(), KivButtonState::Pressed);
    button->OnPointerExit(Pointer());
    button->OnPointerUp(Pointer());
    EXPECT_EQ(counter_.clicks, 0);
    EXPECT_EQ(Clicks(), 0);

    // The same while a tutorial shades the screen counts.
    peaks::tutorials::TutorialSystem fading;
    // This object lives on the stack while the game holds a plain pointer to it, so System must be
    // set back to nullptr before the test ends.
    fading.IsFading = true;
    peaks::Game::Tutorial().System = &fading;
    // The pointer left the button above and has not entered again. Only the fading tutorial makes
    // this release count.
    button->OnPointerDown(Pointer());
    button->OnPointerUp(Pointer());
    EXPECT_EQ(counter_.clicks, 1);
    peaks::Game::Tutorial().System = nullptr;

    // The lock taken during a press swallows the release; the button stays drawn pressed.
    button->OnPointerEnter(Pointer());
    button->OnPointerDown(Pointer());
    peaks::Game::Mouse().Lock();
    button->OnPointerUp(Pointer());
    EXPECT_EQ(counter_.clicks, 1);
    EXPECT_TRUE(button->MouseDown());
    EXPECT_EQ(button->State(), KivButtonState::Pressed);
    peaks::Game::Mouse().Unlock();
    // Unlocking does not replay the swallowed release, so the press has to be dropped by hand to
    // get back to Normal.
    button->ResetClick();
    EXPECT_EQ(button->State(), KivButtonState::Normal);

    Step(500); // the click sound has cooled down
    Tap(button);
    // One click and one sound come from the press under the tutorial, the others from this tap.
    // The releases after sliding off and under the lock added neither.
    EXPECT_EQ(counter_.clicks, 2);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(ButtonsTest, DisabledReportsADisabledClickAndFakeDisabledClicksNormally) {
    auto* button = MakeButton();
    button->SetDisabled(true);
    EXPECT_EQ(button->State(), KivButtonState::Disabled);
    EXPECT_FLOAT_EQ(button->GetEffect()->Grayscale(), 1.0f);
    Tap(button);
    EXPECT_EQ(counter_.disabled, 1);
    EXPECT_EQ(counter_.clicks, 0);
    EXPECT_EQ(Clicks(), 0);

    button->SetDisabled(false);
    button->SetFakeDisabled(true);
    // Fake disabling changes only the look: the state reads Disabled, yet the tap below reaches
    // the normal listeners and plays the sound.
    EXPECT_EQ(button->State(), KivButtonState::Disabled);
    Tap(button);
    EXPECT_EQ(counter_.clicks, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonsTest, CaptionTakesTheDisabledFontAndGetsItsOwnBack) {
    engine::Node* node = canvas_node_->CreateChild("Captioned");
    node->AddComponent<engine::RectTransform>();
    engine::Node* image = node->CreateChild("Image");
    image->AddComponent<engine::Image>();
    auto* label = image->CreateChild("Text")->AddComponent<engine::Text>();
    auto own = std::make_shared<engine::Material>();
    own->name = "KivFontEn BtnGreen";
    label->SetMaterial(own);
    // The caption and its material are in place before the button is added, so that the button can
    // find the label and remember its own font.
    auto* button = node->AddComponent<KivButton>();
    button->SetText("Play");
    EXPECT_EQ(label->GetText(), "Play");
    button->SetDisabled(true);
    // The font part of the name, KivFontEn, stays and only the style after the space changes.
    EXPECT_EQ(label->GetMaterial()->name, "KivFontEn BtnDisabled");
    button->SetDisabled(false);
    // Compares pointers: the label must get back the very material it had, not an equal copy.
    EXPECT_EQ(label->GetMaterial(), own);
    const size_t idle = peaks::KivButtonText::PoolSize();
    node->Destroy();
    EXPECT_EQ(peaks::KivButtonText::PoolSize(), idle + 1);
}

TEST_F(ButtonsTest, PressShrinksAndGlowsAndDisablingWhileHeldSpringsBackGrey) {
    auto* button = MakeButton();
    engine::Image* image = button->GetImage();
    button->OnPointerEnter(Pointer());
    button->OnPointerDown(Pointer());
    // Long enough for the press animation to reach its end values, which are then compared exactly
    // and not as something in between.
    Run(0.1f);
    EXPECT_FLOAT_EQ(image->GetNode()->LocalScale().x, button->PushedScale);
    EXPECT_FLOAT_EQ(button->GetEffect()->Glowing(), button->PushedGlow);
    // No release is sent. Disabling alone has to undo the press, or the button would stay shrunk
    // and glowing.
    button->SetDisabled(true);
    Run(0.2f);
    EXPECT_FLOAT_EQ(image->GetNode()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(button->GetEffect()->Glowing(), 0.0f);
    // Reads the property on the image itself, to show that the grey reaches what is drawn and not
    // just the effect's own field.
    EXPECT_FLOAT_EQ(image->Properties().GetFloat("_GrayscalePower"), 1.0f);
}

TEST_F(ButtonsTest, CompanionsGoBackToTheirPoolsAndRefuseADoubleRelease) {
    auto* first = MakeButton("First");
    auto* second = MakeButton("Second");
    // Each button draws with its own copy of the material.
    EXPECT_NE(first->GetEffect()->Material(), second->GetEffect()->Material());
    const size_t idle = peaks::KivButtonEffect::PoolSize();
    first->GetNode()->Destroy();
    EXPECT_EQ(peaks::KivButtonEffect::PoolSize(), idle + 1);
    peaks::KivButtonEffect* effect = peaks::KivButtonEffect::Create();
    // Kill throws on an effect that was created but not yet bound by Init, and is accepted after
    // it. Init in turn throws while the effect is still bound. This keeps one effect from entering
    // the pool twice or serving two images.
    EXPECT_THROW(effect->Kill(), std::logic_error);
    engine::Image* image = second->GetImage();
    effect->Init(image, 0.85f, 0.1f);
    EXPECT_THROW(effect->Init(image, 0.85f, 0.1f), std::logic_error);
    effect->Kill();
}

TEST_F(ButtonsTest, TemplateWithoutImageIsReported) {
    test::LogCapture log;
    engine::Node* node = canvas_node_->CreateChild("Bare");
    // The exception leaves AddComponent after the error has been logged under the node's name, but
    // the component is not taken off again.
    EXPECT_THROW(node->AddComponent<KivButton>(), std::runtime_error);
    EXPECT_TRUE(log.Contains("Error at btn Bare"));
    // The broken button stays on its object and must survive being pointed at.
    auto* button = node->GetComponent<KivButton>();
    ASSERT_TRUE(button);
    button->OnPointerEnter(Pointer());
    button->SetDisabled(true);
    node->Destroy();
}

TEST_F(ButtonsTest, ADragInsideAScrollViewScrollsAndDoesNotClick) {
    engine::Node* view = canvas_node_->CreateChild("List");
    view->AddComponent<engine::RectTransform>();
    auto* scroll = view->AddComponent<engine::ScrollView>();
    auto* button = MakeButton();
    button->SetScrollRect(scroll);
    EXPECT_TRUE(button->HandlesDrag());
    button->OnPointerEnter(Pointer());
    button->OnPointerDown(Pointer());
    button->OnBeginDrag(Pointer());
    EXPECT_TRUE(button->Drag());
    button->OnDrag(Pointer());
    // The release is sent once before OnEndDrag and once after it, so neither order of the two
    // events may turn a drag into a click.
    button->OnPointerUp(Pointer());
    button->OnEndDrag(Pointer());
    button->OnPointerUp(Pointer());
    EXPECT_EQ(counter_.clicks, 0);
}

TEST_F(ButtonsTest, TogglesFollowTheirListeningAndPreloadTheCommonSoundsOnce) {
    auto& music_manager = peaks::Game::Music();
    // This flag is static and may already be set by an earlier test, in which case the preload
    // checked below would not happen.
    peaks::BtnSound::CommonSoundsPreloaded = false;
    auto* music = MakeButton<peaks::BtnMusic>("Music");
    Tap(music);
    // A toggle that is not listening ignores the tap: the music stays on and no click is heard.
    EXPECT_TRUE(music_manager.Enabled());
    EXPECT_EQ(Clicks(), 0);
    music->SetMouseListening(true);
    Tap(music);
    EXPECT_FALSE(music_manager.Enabled());
    const std::string events = ProductEvents();
    EXPECT_NE(events.find(R"("Interface":"Music")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("Status":"Open")"), std::string::npos) << events;

    auto* sound = MakeButton<peaks::BtnSound>("Sound");
    sound->SetMouseListening(true);
    peaks::Game::Sounds().SetEnabled(false);
    Tap(sound);
    Tap(sound);
    // Sounds start off, so the first tap turns them on and the second off again. The four entries
    // are the total for both taps; a preload repeated by a later tap would make the list longer.
    EXPECT_EQ(Sounds().preloaded,
              (std::vector<std::string>{"popup_sound", "popup_sound", "panels_sound", "panels_sound"}));
    sound->OnTextureNormal = "btn_sound_on";
    sound->SetAutoRedrawing(true); // two taps: off, on, off again
    EXPECT_FALSE(sound->On());
    // Changed on the manager with no tap, so On() can become true only because automatic redrawing
    // follows the setting.
    peaks::Game::Sounds().SetEnabled(true);
    EXPECT_TRUE(sound->On());
    sound->SetAutoRedrawing(false);

    auto* check = MakeButton<peaks::BtnCheck>("Check");
    check->SetChecked(true);
    check->SetMouseListening(true);
    Tap(check);
    EXPECT_FALSE(check->Checked());
    // An unchecked box is shown by switching its image off, not by another sprite.
    EXPECT_FALSE(check->GetImage()->Enabled());
}

TEST_F(ButtonsTest, PlayButtonBadgeAndDifficulty) {
    auto* play = MakeButton<peaks::BtnPlay>("Play");
    EXPECT_THROW(play->SetMaterialByLevelDifficulty(static_cast<peaks::LevelHard>(3)), std::invalid_argument);
    // The shipped red: a recolouring material.
    auto red = std::make_shared<engine::Material>();
    red->name = "BtnPlayRed";
    red->shader = engine::ShaderKind::Recolour;
    red->properties.SetVector("_Color", {0.94f, 0.34f, 0.29f, 0.85f});
    // The material is looked up by name, so it has to be registered before the difficulty is set.
    peaks::Res::Materials().Add("BtnPlayRed", red);
    play->SetMaterialByLevelDifficulty(peaks::LevelHard::Red);
    EXPECT_EQ(play->GetEffect()->Material()->name, "BtnPlayRed");
    // The red is what the image draws with, and comes back after the button was greyed.
    EXPECT_EQ(play->GetImage()->GetMaterial()->shader, engine::ShaderKind::Recolour);
    play->GetEffect()->SetGrayscale(1.0f);
    EXPECT_EQ(play->GetImage()->GetMaterial()->shader, engine::ShaderKind::Greyscale);
    play->GetEffect()->SetGrayscale(0.0f);
    EXPECT_EQ(play->GetImage()->GetMaterial()->shader, engine::ShaderKind::Recolour);
    play->SetWinStreak(7); // no badge sprites: nothing changes
    engine::Node* badge = play->GetNode()->Find("Image")->CreateChild("Bg")->CreateChild("GoldCardStreak");
    badge->AddComponent<engine::Image>();
    // The first Init ran inside MakeButton, before the badge existed. Clear and Init make the
    // button search its children again.
    play->Clear();
    play->Init();
    ASSERT_TRUE(play->Streak());
    for (int i = 1; i <= 5; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "streak_" + std::to_string(i);
        peaks::Res::Sprites().Add(sprite->name, sprite);
        play->GoldCardsSprites.push_back(sprite->name);
    }
    play->SetWinStreak(7);
    // A streak of 7 is beyond the five sprites, so the last one is used.
    EXPECT_EQ(play->Streak()->GetSprite()->name, "streak_5");
    // A 64-bit streak folds to 32 bits: low word exclusive-or high word.
    play->SetWinStreak((int64_t{1} << 32) | 1);
    // Both words are 1, and 1 xor 1 is 0, which shows the first sprite. Unfolded, the value would
    // be above four billion and land on the last one.
    EXPECT_EQ(play->Streak()->GetSprite()->name, "streak_1");
}

TEST_F(ButtonsTest, AttentionMarkShakesOnlyWhileShown) {
    auto* quests = MakeButton<peaks::BtnQuests>("Quests");
    engine::Node* mark = quests->GetNode()->Find("Image")->CreateChild("Mark");
    // The mark was added after the button had been set up, so the button needs a second Init to
    // find it.
    quests->Clear();
    quests->Init();
    quests->SetMarkVisible(true);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(quests->Shake()->Playing());
    Run(0.5f);
    EXPECT_NEAR(mark->LocalScale().x, peaks::BtnWithMark::MarkScale, 0.05);
    quests->SetMarkVisible(false);
    // No time runs after hiding, so the mark and its shake must both stop at once.
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(quests->Shake()->Playing());
}

} // namespace
