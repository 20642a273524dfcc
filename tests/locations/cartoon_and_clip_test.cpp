/*
 * Plays the intro cartoon and the story clip inside a running game and checks what is on screen,
 * which timestamps are set and which location comes next. The fixture loads the clip settings on
 * top of the map set-up, because a clip is looked up there by id. Location switches take frames,
 * so the tests start one and then run frames until it has settled. For a clip the order matters:
 * SetSettings picks it, and StartMult then enters it or moves on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/player/player_manager.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/base/object.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/video/video_player.h"
#include "locations/intro_cartoon.h"
#include "locations/locations_manager.h"
#include "locations/mult_location.h"
#include "locations/mults_manager.h"
#include "support/log_capture.h"
#include "ui/panels/panels_list.h"
#include "worldmap/map_fixture.h"

namespace {

using peaks::Game;
using peaks::LocationId;
using peaks::TimestampId;

// Listeners are added and removed by object and method together, so the test needs an object whose
// address stays the same between the two calls.
struct Calls : engine::Object {
    int count = 0;
    void On() { ++count; }
};

// The intro cartoon and the story clip on the packed content, entered as the game enters them.
class CartoonAndClip : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here before the game is used.
        if (IsSkipped() || HasFatalFailure()) return;
        bool loaded = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(std::vector<std::string>{"mults_settings"});
        loader->Load(peaks::ResLoader::Done::Free([&loaded] { loaded = true; }), nullptr);
        // Loading needs frames to go on. If it never finishes, the loop gives up after 600 frames
        // and the missing text fails the assertion below.
        for (int i = 0; i < 600 && !loaded; ++i) Frame();
        loader->Kill();
        const std::string* text = peaks::Res::TextFiles().Find("mults_settings");
        ASSERT_TRUE(text);
        Game::Mults().Settings.Read(*text);
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on the
        // Intro clip being known.
        ASSERT_TRUE(Game::Mults().Settings.Find(peaks::MultId::Intro));
    }

    // Runs frames until the location is current with no switch running (or 10 s have passed).
    bool RunUntilIn(LocationId id) {
        auto& locations = Game::Locations();
        for (int i = 0; i < 600; ++i) {
            // The id alone is not enough: the new location may be current while the switch effect
            // is still running.
            if (locations.Current() && locations.Current()->Id() == id && !locations.Effect()) return true;
            Frame();
        }
        return false;
    }

    // Google Test's ASSERT macros need a function that returns void, so this one uses EXPECT. It
    // returns null when the cartoon is not current, and callers must check that.
    peaks::IntroCartoon* EnterCartoon() {
        Game::Locations().Goto(LocationId::IntroCartoon);
        EXPECT_TRUE(RunUntilIn(LocationId::IntroCartoon));
        return dynamic_cast<peaks::IntroCartoon*>(Game::Locations().Current());
    }

    static bool Shown(const peaks::CartoonUI* page, size_t slide) {
        return slide < page->Slides.size() && page->Slides[slide].GameObject->ActiveSelf();
    }
    // Unlike Shown, this also needs the button's parents to be active. A name that is not found
    // counts as not showing; the slide loop first sees NextBtn present, which gives its later
    // absence a meaning.
    static bool Showing(const peaks::CartoonUI* page, const char* button) {
        const engine::Node* node = page->GameObject()->FindDeep(button);
        return node && node->ActiveInHierarchy();
    }
};

TEST_F(CartoonAndClip, EachTapShowsOneMoreSlideAndTheLastEndsTheCartoonAsSeen) {
    peaks::IntroCartoon* cartoon = EnterCartoon();
    ASSERT_TRUE(cartoon && cartoon->Page() && cartoon->Viewer());
    const peaks::CartoonUI* page = cartoon->Page();
    peaks::CartoonViewer* viewer = cartoon->Viewer();
    const size_t count = page->Slides.size();
    // Two slides are used up by the checks before the loop, so a third is needed for the loop to
    // run at all.
    ASSERT_GE(count, 3u);
    EXPECT_EQ(viewer->IdPlayableSlide, 0) << "the first slide comes without a tap";
    EXPECT_TRUE(Shown(page, 0));
    EXPECT_FALSE(Shown(page, 1));

    // A tap during the fade finishes that slide and starts the next at once.
    Run(0.1f);
    viewer->NextSlide();
    EXPECT_EQ(viewer->IdPlayableSlide, 1);
    EXPECT_TRUE(Shown(page, 1));
    Run(0.7f);
    // Slides 0 and 1 are already up. With 4 slides the loop taps twice and leaves the last one on
    // screen, not yet ended.
    for (size_t i = 2; i < count; ++i) {
        EXPECT_TRUE(Showing(page, "NextBtn"));
        viewer->NextSlide();
        Run(0.7f);
    }
    EXPECT_FALSE(Showing(page, "NextBtn")) << "the end button takes its place on the last slide";
    EXPECT_TRUE(Showing(page, "EndBtn"));
    EXPECT_FALSE(Game::Timestamps().Has(TimestampId::IntroCartoon));

    // The stamp is set within this call, before another frame runs; the switch to the map takes
    // its frames afterwards.
    viewer->NextSlide();
    EXPECT_TRUE(Game::Timestamps().Has(TimestampId::IntroCartoon));
    ASSERT_TRUE(RunUntilIn(LocationId::Au18));
}

TEST_F(CartoonAndClip, ClosingTheCartoonEarlyStillCountsItSeen) {
    peaks::IntroCartoon* cartoon = EnterCartoon();
    ASSERT_TRUE(cartoon && cartoon->Viewer());
    cartoon->Viewer()->Skip();
    cartoon->Viewer()->NextSlide();
    EXPECT_TRUE(Game::Timestamps().Has(TimestampId::IntroCartoon));
    ASSERT_TRUE(RunUntilIn(LocationId::Au18));
    // The location object outlives the visit; what leaving removes is its scene node.
    EXPECT_EQ(Game::Locations().FindOrCreate(LocationId::IntroCartoon)->GameObject(), nullptr) << "the page is gone";
}

TEST_F(CartoonAndClip, TheClipShowsFromItsFirstPictureOffersItsSkipAndKeepsTheScreenOn) {
    engine::DeviceInfo& device = engine::Services::Device();
    // A value set by the test, so the check after leaving can tell a restored timeout from a
    // default one.
    device.SetSleepTimeout(120);
    peaks::MultLocation& mult = Game::Locations().Mult();
    mult.SetSettings(peaks::MultId::Intro);
    ASSERT_TRUE(mult.Settings);
    // The clip shows words, so it has a video per language.
    peaks::Localization& localization = Game::Localization();
    // Kept and put back after the loop, because the clip name checked later depends on the
    // language.
    const peaks::Language language = localization.GetLanguage();
    for (auto [lang, video] :
         {std::pair{peaks::Language::En, "mult_au19_intro_en"}, std::pair{peaks::Language::Ru, "mult_au19_intro_ru"}}) {
        localization.SetLanguage(lang);
        EXPECT_EQ(mult.VideoResource(), video);
    }
    localization.SetLanguage(language);
    Calls completed;
    mult.OnCompleteListeners.Add(&completed, &Calls::On);
    mult.StartMult();
    ASSERT_TRUE(RunUntilIn(LocationId::Mult));
    EXPECT_EQ(device.SleepTimeout(), engine::DeviceInfo::kSleepNever);
    // The second map is recorded while the clip is still playing, so the clip itself is not kept
    // as the player's place.
    EXPECT_EQ(Game::Player().GetLastLocation(), LocationId::Au19);
    engine::VideoPlayer* player = mult.VideoPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ClipName(), "Videos/" + mult.VideoResource());
    Run(0.1f);
    EXPECT_TRUE(player->Prepared());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetNode()->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    ASSERT_TRUE(player->Picture());
    EXPECT_EQ(player->GetNode()->GetComponent<engine::Image>()->GetSprite(), player->Picture())
        << "the video fills the location's child \"Video\"";

    EXPECT_FALSE(mult.Panels()->Appeared()) << "the skip waits for its delay";
    Run(static_cast<float>(mult.Settings->SkipDelay) + 1.0f);
    EXPECT_TRUE(mult.Panels()->Appeared());
    EXPECT_EQ(completed.count, 0);
    // Runs on well past the end, so a second completion call would show up in the count.
    Run(10.0f);
    EXPECT_EQ(completed.count, 1) << "the clip plays to its end once";
    // With a listener attached the clip stays where it is. In the tests below nobody listens, and
    // the game goes on to Au19 by itself.
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Mult) << "the listener decides what follows";

    Game::Locations().Goto(LocationId::Au19);
    ASSERT_TRUE(RunUntilIn(LocationId::Au19));
    EXPECT_EQ(device.SleepTimeout(), 120);
    // The location lives on in the game while the counter is a local, so it must be taken off the
    // list before the test returns.
    mult.OnCompleteListeners.Remove(&completed, &Calls::On);
}

TEST_F(CartoonAndClip, AnUnknownClipIsLoggedPlaysNothingAndGoesOnAtOnce) {
    test::LogCapture log;
    peaks::MultLocation& mult = Game::Locations().Mult();
    mult.SetSettings(4711);
    EXPECT_TRUE(log.Contains("Cant find mult settings id: 4711"));
    EXPECT_FALSE(mult.Settings);
    // The map entry afterwards notes when the challenges were last checked; nothing else is stamped.
    const auto stamps = [] {
        size_t count = 0;
        for (const auto& [id, time] : Game::Timestamps().Timestamps)
            count += id != static_cast<int32_t>(peaks::TimestampId::ChallengeIsActiveCheck) ? 1 : 0;
        return count;
    };
    // Counted before the start, so stamps left by the set-up do not matter and just what the start
    // adds is compared.
    const size_t before = stamps();
    mult.StartMult();
    ASSERT_TRUE(RunUntilIn(LocationId::Au19)) << "no cover is left up";
    EXPECT_EQ(stamps(), before);
}

TEST_F(CartoonAndClip, AClipThatCannotPlayCountsAsFinished) {
    // Here the id is found and the video is what is missing, so the failure comes after the
    // settings have been accepted.
    Game::Mults().Settings.Read(R"({"List": [{"Id": 77, "SkipDelay": 0, "VideoName": "mult_missing",
        "SaveTimestampOnComplete": 20, "LocationSwitchEffectType": "BlackScreen"}]})");
    test::LogCapture log;
    peaks::MultLocation& mult = Game::Locations().Mult();
    mult.SetSettings(77);
    ASSERT_TRUE(mult.Settings);
    mult.StartMult();
    ASSERT_TRUE(RunUntilIn(LocationId::Au19)) << "on to the second map, as after its end";
    // The test above shows that entering Au19 does not add this stamp by itself, so its presence
    // means the clip's completion step ran.
    EXPECT_TRUE(Game::Timestamps().Has(TimestampId::Au19FirstVisit));
    EXPECT_FALSE(log.Problems().empty()) << "the reason is logged";
}

} // namespace
