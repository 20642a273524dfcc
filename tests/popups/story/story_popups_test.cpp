/*
 * Plays the story popups (chapter card, diary pages, photo, infographic and two plain ones) from
 * opening to closing, and checks what they show, what closes them and how often their callbacks
 * run. A test hands Open a callback bound to a local counter, runs frames until the popup is up,
 * acts on it, then runs until it is gone and reads the counter. Taps beside a popup go through the
 * engine's input queue, while the back key is raised on the key manager's listeners. The chapter
 * card also remembers the last one opened, so its tests cover closes that come too early or too
 * late.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <string>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/texts_manager.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/infographic_popup.h"
#include "popups/story/chapter_popup.h"
#include "popups/story/diary_popups.h"
#include "popups/story/photo_popup.h"
#include "popups/story/plain_popups.h"
#include "quests/diary_manager.h"
#include "tween/kiv_tween.h"
#include "ui/placement.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::ChapterPopup;
using peaks::Game;
using Stage = peaks::Popup::Stage;

// Receiver for popup callbacks, bound as {&calls, &Calls::On}. It counts instead of setting a
// flag, so a callback that runs twice fails the test too.
struct Calls : engine::Object {
    int count = 0;
    void On() { ++count; }
};

// Closes the card from inside its own open callback, as a script that only wanted a glimpse does.
struct CloserOnOpen : engine::Object {
    ChapterPopup* popup = nullptr;
    int closed = 0;
    // Asks for the close while the card is still inside its open callback, and passes a second
    // callback to learn when it has gone.
    void OnOpen() { popup->Close({this, &CloserOnOpen::OnClosed}); }
    void OnClosed() { ++closed; }
};

class StoryPopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run with no game opened.
        if (IsSkipped()) return;
        peaks::RegisterStoryPopupKinds();
    }

    // A tap on the dimmed screen beside the popups.
    void TapBeside() {
        const glm::vec2 at{8, 8};
        engine::Input::Push(engine::InputEvent::Move(at));
        // Press and release are pushed with frames between them, so the game handles them as two
        // separate steps of a tap.
        engine::Input::Push(engine::InputEvent::Down(at, 0));
        Frame();
        Frame();
        engine::Input::Push(engine::InputEvent::Up(at, 0));
        Frame();
        Frame();
    }

    void Escape() {
        Game::Keys().OnBackListeners();
        Frame();
    }

    static std::string TextOf(const engine::Text* text) { return text ? text->GetText() : "<none>"; }
};

// The same card has two forms. A numbered chapter shows its title and takes the subtitle from the
// text key ending in that number, here ChapterPopup_Subtitle_2; the "later" form hides the title
// node and shows only the subtitle.
TEST_F(StoryPopups, ChapterCardTitlesAChapterOrSaysALittleLater) {
    Calls shown;
    ChapterPopup* popup = ChapterPopup::Open("2", 2, {&shown, &Calls::On});
    EXPECT_EQ(shown.count, 0) << "not before it has appeared";
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(shown.count, 1);
    ASSERT_TRUE(popup->Title());
    EXPECT_TRUE(popup->Title()->GetNode()->ActiveSelf());
    EXPECT_EQ(TextOf(popup->Title()), "Chapter 2");
    EXPECT_EQ(TextOf(popup->SubTitle()), Game::Texts().Get("ChapterPopup_Subtitle_2"));
    EXPECT_TRUE(popup->GearsTurning());
    popup->Close(nullptr);
    ASSERT_TRUE(RunUntilClosed());

    ChapterPopup* later = ChapterPopup::OpenSomeTimeLater(nullptr);
    ASSERT_TRUE(RunUntilOpen(later));
    EXPECT_FALSE(later->Title()->GetNode()->ActiveSelf());
    EXPECT_EQ(TextOf(later->SubTitle()), "A little later...");
    later->Close(nullptr);
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(StoryPopups, ChapterCardAskedToGoWhileAppearingStaysItsTimeAndIgnoresThePlayer) {
    Calls closed;
    ChapterPopup* popup = ChapterPopup::Open("1", 1, nullptr);
    // The close comes right after Open, before the card has appeared. It is not lost and does not
    // cut the appearing short: the card comes up, stays for DisappearDelay and only then goes.
    popup->Close({&closed, &Calls::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    TapBeside();
    Escape();
    // Stops 0.3 s short of the delay. That margin also takes in the five frames already spent by
    // TapBeside and Escape.
    Run(ChapterPopup::DisappearDelay - 0.3f);
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "a tap, the back key and time short of the delay leave it up";
    EXPECT_EQ(closed.count, 0);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed.count, 1);

    // Once up, a close takes it away at once.
    ChapterPopup* again = ChapterPopup::Open("1", 1, nullptr);
    ASSERT_TRUE(RunUntilOpen(again));
    // Uses the same counter, which stood at 1 after the first card, so one more callback makes 2.
    again->Close({&closed, &Calls::On});
    Run(0.3f);
    EXPECT_EQ(closed.count, 2);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

TEST_F(StoryPopups, ChapterCardClosedFromItsOwnOpenCallbackStillEnds) {
    CloserOnOpen script;
    // The assignment is in time for OnOpen, because the open callback waits until the card has
    // appeared and does not run inside Open.
    script.popup = ChapterPopup::Open("3", 3, {&script, &CloserOnOpen::OnOpen});
    // There is no RunUntilOpen first, since the close is already asked for at the moment the card
    // opens.
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(script.closed, 1);
    EXPECT_EQ(script.popup->GetStage(), Stage::Pooled);
}

TEST_F(StoryPopups, ClosingTheLastCardAfterItHasGoneCallsBackAtOnceAndSparesTheNextOne) {
    ChapterPopup* first = ChapterPopup::OpenSomeTimeLater(nullptr);
    ASSERT_TRUE(RunUntilOpen(first));
    first->Close(nullptr);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(ChapterPopup::LastOpenedPopup(), nullptr);

    Calls late;
    // With no card up there is nothing to wait for, so the callback must run inside this call; no
    // frame passes before the count is read.
    ChapterPopup::CloseLastOpened({&late, &Calls::On});
    EXPECT_EQ(late.count, 1);
    ChapterPopup* next = ChapterPopup::OpenSomeTimeLater(nullptr);
    ASSERT_TRUE(RunUntilOpen(next));
    // Waits a second longer than a close asked for during the appearing would need, so one left
    // over from the call above would show.
    Run(ChapterPopup::DisappearDelay + 1);
    EXPECT_EQ(next->GetStage(), Stage::Open) << "the late close must not carry over to the next card";
    ChapterPopup::CloseLastOpened(nullptr);
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(StoryPopups, DiaryPageWithCompassSitsAtItsOffsetAndClosesOnlyByOkOrBack) {
    peaks::DiarySettings page;
    page.PopupType = peaks::DiaryPopupType::DiaryPopup;
    page.Bg = "diary_page_map";
    // The offset is added to the background's base position: x ends 30 above the base value and y
    // 20 below it.
    page.BgOffset = {30, -20};
    Calls done;
    peaks::DiaryPopup* popup = peaks::DiaryPopup::Open(page, {&done, &Calls::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->Bg() && popup->BgPrefab());
    const glm::vec3 place = peaks::PlaceOf(popup->Bg());
    EXPECT_FLOAT_EQ(place.x, popup->BgBasePositon.x + 30);
    EXPECT_FLOAT_EQ(place.y, popup->BgBasePositon.y - 20);
    TapBeside();
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "the dimmed screen does not close it";
    ASSERT_TRUE(Tap("BtnOk"));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(popup->BgPrefab()) << "the page goes with the popup";
}

// Opens the pages through the diary manager, which picks the popup from the page's type. The popup
// is therefore found through Top() straight after the call.
TEST_F(StoryPopups, TheThreeTapPagesCloseOnATapAnywhere) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        peaks::DiarySettings page;
        page.Id = kind + 1;
        // The loop counter is the enum value itself, so renumbering DiaryPopupType changes which
        // pages are tested here.
        page.PopupType = static_cast<peaks::DiaryPopupType>(kind);
        page.Bg = kind == 1 ? "diary_leaf_lighthouse" : "diary_note_message";
        Calls done;
        Game::Diary().OpenPopup(page, {&done, &Calls::On});
        const peaks::Popup* popup = Game::Popups().Top();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(RunUntilOpen(popup));
        TapBeside();
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_EQ(done.count, 1);
    }
}

TEST_F(StoryPopups, CompassNeedleSwingsBetweenItsRangesAndATapSendsItAround) {
    peaks::DiarySettings page;
    page.Bg = "diary_page_map";
    peaks::DiaryPopup* popup = peaks::DiaryPopup::Open(page, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    peaks::DiaryPopupCompass* compass = popup->Compass();
    // Both start beyond any folded angle, so the first frame replaces them.
    float low = 360, high = -360;
    // Eight seconds at 60 frames a second, to see the needle reach both ends of its swing.
    for (int i = 0; i < 60 * 8; ++i) {
        Frame();
        float angle = compass->Angle();
        // Folds the angle into a signed range, so that a needle slightly left of zero reads as -1
        // and not 359, which would spoil the maximum.
        if (angle > 180) angle -= 360;
        low = std::min(low, angle);
        high = std::max(high, angle);
        ASSERT_TRUE(compass->Tween() && compass->Tween()->Active()) << "the needle never rests";
    }
    // The lowest angle seen must lie between 0 and 5 degrees and the highest between 10 and 15;
    // the extra 0.01 allows for float rounding.
    EXPECT_GE(low, -0.01f);
    EXPECT_LE(low, 5.01f);
    EXPECT_GE(high, 10.0f);
    EXPECT_LE(high, 15.01f);
    compass->OnClick();
    // Runs just past the end of the turn, so an active tween here has to be the swinging that
    // follows it.
    Run(peaks::DiaryPopupCompass::ClickTurnDuration + 0.05f);
    EXPECT_TRUE(compass->Tween()->Active()) << "after the turn the swinging goes on";
    popup->Hide();
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(StoryPopups, PhotoShowsItsPictureAndWaitsForOk) {
    Calls done;
    peaks::PhotoPopup* popup = peaks::PhotoPopup::Open(3, {&done, &Calls::On});
    // The photo number becomes part of the texture name, 3 giving "photo_bg_3". The name is set as
    // soon as Open returns; the sprite is checked once the popup is up.
    EXPECT_EQ(popup->BgTexture, "photo_bg_3");
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_TRUE(popup->Bg() && popup->Bg()->GetSprite());
    EXPECT_EQ(popup->Bg()->GetSprite()->name, "photo_bg_3");
    TapBeside();
    EXPECT_EQ(done.count, 0);
    ASSERT_TRUE(Tap("BtnOk"));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(done.count, 1);
}

TEST_F(StoryPopups, InfographicShowsTheMapItIsOpenedOnAndClosesWithItsCallback) {
    // The location has to be entered before opening, because the popup chooses its map image by
    // it: Au18 shows and Au19 stays hidden.
    Enter(peaks::LocationId::Au18);
    Calls done;
    peaks::InfographicPopup* popup = peaks::InfographicPopup::Open({&done, &Calls::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_TRUE(popup->LocationImageAu18()->ActiveSelf());
    EXPECT_FALSE(popup->LocationImageAu19()->ActiveSelf());
    EXPECT_EQ(TextOf(popup->Text(4)), Game::Texts().Get("InfographicPopup_Text_4"));
    TapBeside();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(done.count, 1);
}

// Both plain popups close by their button, by a tap beside them and by the back key.
TEST_F(StoryPopups, PlainPopupsCloseByTheirButtonTheDimmedScreenOrBack) {
    struct Plain {
        const char* name;
        peaks::Popup* (*open)();
    };
    // The lambdas state their return type because a function returning BoosterPopup* does not
    // convert to a pointer to one returning Popup*.
    const Plain kinds[] = {{"BoosterPopup", []() -> peaks::Popup* { return peaks::BoosterPopup::Open(); }},
                           {"TestPopup", []() -> peaks::Popup* { return peaks::TestPopup::Open(); }}};
    for (const Plain& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Way 0 is the button, 1 the tap beside and 2 the back key. Each way opens the popup anew,
        // so the two kinds make six openings, and a popup that failed to close would stop the test
        // there.
        for (int way = 0; way < 3; ++way) {
            peaks::Popup* popup = kind.open();
            ASSERT_TRUE(RunUntilOpen(popup)) << way;
            EXPECT_EQ(popup->Name, kind.name);
            if (way == 0) {
                ASSERT_TRUE(Tap(popup->GameObject()->Find("BtnClose")));
            } else if (way == 1) {
                TapBeside();
            } else {
                Escape();
            }
            ASSERT_TRUE(RunUntilClosed()) << way;
        }
    }
}

} // namespace
