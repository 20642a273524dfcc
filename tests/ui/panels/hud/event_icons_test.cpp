// The adventures' icons on the left sidebar: what each kind shows and follows, and when it goes.
#include "ui/panels/hud/event_icons.h"

#include <functional>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/access/access.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/levels_manager.h"
#include "engine/assets/template.h"
#include "engine/text/text.h"
#include "events/adventure.h"
#include "events/adventure_settings.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "hud_fixture.h"
#include "ui/panels/hud/sidebar_panel.h"
#include "ui/ui_component_kinds.h"

namespace {

using peaks::Game;

// Opens the sidebar directly through its own Show, without a panels list around it.
class Left : public peaks::SidebarLeftPanel {
public:
    void Open() { Show(0.25f); }
};

class EventIcons : public test::HudTest {
protected:
    // The base goes first because the sidebar also relies on the templates it sets up, such as the
    // plain icon with a timer for kinds that have no template here. The clock is set last, before
    // any test starts an adventure, so that start and end times count from a known moment.
    void SetUp() override {
        HudTest::SetUp();
        Template("SidebarLeftPanel", {0, 1}, {20, -330}, {432, 700}, [](engine::Node* node) {
            node->CreateChild("IconsContainer")->AddComponent<engine::RectTransform>();
        });
        // The kinds' own icons, each with its number label on the timer, as loaded templates:
        // the sidebar takes a kind's template only when it is loaded.
        engine::RegisterBuiltinComponentKinds();
        // Both sets of kinds are registered before AddIcon, whose JSON names engine components as
        // well as the game's KivButton.
        peaks::RegisterUiComponentKinds();
        // The second argument names the text node under TimerBg, the one the tests later read as
        // "TimerBg/Levels" or "TimerBg/Tickets".
        AddIcon(peaks::LevelsRoadIcon::PrefabName, "Levels");
        AddIcon(peaks::FortuneWheelIcon::PrefabName, "Tickets");
        Game::ServerTime().SetNow(kNow);
    }
    // The two templates went into the game's prefab dictionary and not into the builders, so they
    // are taken out here by the same names to keep them from later tests.
    void TearDown() override {
        peaks::Res::Prefabs().Remove(peaks::LevelsRoadIcon::PrefabName);
        peaks::Res::Prefabs().Remove(peaks::FortuneWheelIcon::PrefabName);
        HudTest::TearDown();
    }
    // Name and label are spliced into the JSON as they are, so neither may hold a quote or a
    // backslash. ASSERT_TRUE needs a function returning void, and a failed parse leaves only this
    // helper: SetUp would go on without the template.
    static void AddIcon(const std::string& name, const std::string& label) {
        const std::string json = R"({"Name": ")" + name + R"(", "Components": [{"Kind": "RectTransform",
            "SizeDelta": [191, 191]}, {"Kind": "KivButton"}], "Children": [
            {"Name": "Image", "Components": [{"Kind": "RectTransform"}, {"Kind": "Image"}]},
            {"Name": "TimerBg", "Components": [{"Kind": "RectTransform"}], "Children": [
                {"Name": "Timer", "Components": [{"Kind": "RectTransform"}, {"Kind": "Text"}]},
                {"Name": ")" + label +
                                 R"(", "Components": [{"Kind": "RectTransform"}, {"Kind": "Text"}]}]}]})";
        std::string error;
        auto parsed = engine::Template::Parse(name, json, &error);
        ASSERT_TRUE(parsed) << error;
        peaks::Res::Prefabs().Add(name, parsed);
    }
    static constexpr int64_t kNow = 1767225600;
    // Starts an adventure as the game's own. The reference is taken before ownership moves to the
    // adventures' collection and is good for as long as the entry stays there. Duration is set
    // before Start so that the run begins with its length known. This name hides the fixture's Run
    // for frames, which is why Frames exists.
    template <class T>
    T& Run(std::unique_ptr<T> adventure, int64_t duration) {
        T& kept = *adventure;
        kept.Duration = duration;
        Game::Adventures().Adventures.Set(kept.Id, std::move(adventure));
        kept.Start();
        return kept;
    }
    // As the sidebar manager refreshes a sidebar.
    void Refresh(Left& sidebar) {
        sidebar.AddIconsWithTimer();
        sidebar.UpdateIcons();
        Frames(0.8f);
    }
    void Show(Left& sidebar) {
        sidebar.Open();
        Refresh(sidebar);
    }
    // Qualified, because the template above hides the inherited function of the same name.
    void Frames(float seconds) { test::HudTest::Run(seconds); }
    // An hour's tournament with these gold cards, its icon on the sidebar as it comes on screen on
    // the map, and the clock past its end.
    // `shown` runs once the icon's view is made.
    peaks::TournamentGoldCardsIcon* EndedTournamentIcon(Left& sidebar, int32_t gold_cards,
                                                        peaks::TournamentGoldCardsAdventure** tournament,
                                                        const std::function<void()>& shown = nullptr) {
        *tournament = &Run(std::make_unique<peaks::TournamentGoldCardsAdventure>(), 3600);
        // The cards are set after the start and before the sidebar opens, so the icon is made with
        // the count already in place.
        Game::Currencies().SetCount(peaks::CurrencyType::GoldCards, gold_cards);
        Show(sidebar);
        // The icon is looked up after this call, so the callback can't use it; what it adds
        // arrives when the view exists but the tournament has not ended yet.
        if (shown) shown();
        auto* icon = dynamic_cast<peaks::TournamentGoldCardsIcon*>(sidebar.FindIcon("Adventure_TournamentGoldCards"));
        (*tournament)->IsIconVisible = true;
        // Five seconds past the end, with the icon flagged as visible beforehand: the end is met
        // while the icon is on screen, and the frames that follow let it notice. The result is
        // null when the icon is missing or of another kind.
        Game::ServerTime().SetNow((*tournament)->EndTime() + 5);
        Frames(1.5f);
        return icon;
    }
    static std::string Label(peaks::SidebarIcon* icon, const char* path) {
        engine::Node* node = icon && icon->GameObject() ? icon->GameObject()->Find(path) : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

// The label is the number completed plus one: 4 gives "5" and 5 gives "6". There is no refresh or
// frame before the second check, so the icon must react to the change itself.
TEST_F(EventIcons, TheRoadsIconShowsItsNextLevelAndFollowsTheRoad) {
    auto& road = Run(std::make_unique<peaks::LevelsRoadAdventure>(), 3600);
    road.LevelsManager->CheatSetNumCompleted(4);
    Left sidebar;
    Show(sidebar);
    peaks::SidebarIcon* icon = sidebar.FindIcon("Adventure_LevelsRoad");
    ASSERT_NE(dynamic_cast<peaks::LevelsRoadIcon*>(icon), nullptr);
    EXPECT_EQ(Label(icon, "TimerBg/Levels"), "5");
    road.LevelsManager->CheatSetNumCompleted(5);
    EXPECT_EQ(Label(icon, "TimerBg/Levels"), "6");
}

// Follows the balance through a gain and a spend: 2 + 3 = 5, then 5 - 4 = 1. Each label is read
// straight after the change, with no refresh between them.
TEST_F(EventIcons, TheWheelsIconFollowsTheTicketsOwned) {
    Game::Currencies().SetCount(peaks::CurrencyType::FortuneTickets, 0);
    Game::Currencies().SetCount(peaks::CurrencyType::FortuneTickets, 2);
    Run(std::make_unique<peaks::Adventure>(std::string(peaks::AdventureIds::FortuneWheel)), 3600);
    Left sidebar;
    Show(sidebar);
    peaks::SidebarIcon* icon = sidebar.FindIcon("Adventure_FortuneWheel");
    ASSERT_NE(dynamic_cast<peaks::FortuneWheelIcon*>(icon), nullptr);
    EXPECT_EQ(Label(icon, "TimerBg/Tickets"), "2");
    Game::Currencies().Add(peaks::CurrencyType::FortuneTickets, 3); // a level won
    EXPECT_EQ(Label(icon, "TimerBg/Tickets"), "5");
    Game::Currencies().Spend(peaks::CurrencyType::FortuneTickets, 4); // a spin
    EXPECT_EQ(Label(icon, "TimerBg/Tickets"), "1");
}

TEST_F(EventIcons, AnEndedTournamentsIconStaysUntilItsRewardIsTaken) {
    Left sidebar;
    peaks::TournamentGoldCardsAdventure* ended = nullptr;
    auto* icon = EndedTournamentIcon(sidebar, 5, &ended);
    ASSERT_NE(icon, nullptr);
    auto& tournament = *ended;
    // Time alone must not remove the icon: with 5 cards there is a reward to take, so even a full
    // refresh has to leave it in place. Only Finish makes it ready to go.
    EXPECT_FALSE(icon->PrepareToRemove()) << "the results wait for the reward";
    Refresh(sidebar);
    EXPECT_TRUE(sidebar.HasIcon("Adventure_TournamentGoldCards"));
    tournament.Finish(nullptr);
    EXPECT_TRUE(icon->PrepareToRemove());
}

// A run that ends without a gold card: the label reads the results from the table the icon loads
// with its template, which comes in after the icon's view was made (no popup has read it in), and
// once the map step stops the run the icon goes.
TEST_F(EventIcons, AnEndedTournamentWithoutGoldCardsShowsItsResultsAndLetsItsIconGo) {
    Left sidebar;
    peaks::TournamentGoldCardsAdventure* ended = nullptr;
    // Added from the callback to get the order under test: the view is made first, the text table
    // comes second, and the label must still read "Results" after the end.
    auto* icon = EndedTournamentIcon(sidebar, 0, &ended, [] {
        peaks::Res::TextFiles().Add("golden_cards_leaderboard_popup_texts",
                                    R"({"List": [{"Id": "TournamentGoldCardsIcon_Results", "Text": "Results"}]})");
    });
    ASSERT_NE(icon, nullptr);
    auto& tournament = *ended;
    ASSERT_TRUE(icon->Timer());
    EXPECT_EQ(icon->Timer()->GetText(), "Results");
    EXPECT_FALSE(icon->PrepareToRemove()) << "still flagged on screen";
    // Stopping is what sets the finish time, and with no reward to wait for that is enough to
    // release the icon. The refresh afterwards does the actual removal.
    Game::Adventures().TryStopAdventures();
    EXPECT_TRUE(tournament.FinishTime > 0);
    EXPECT_TRUE(icon->PrepareToRemove());
    Refresh(sidebar);
    EXPECT_FALSE(sidebar.HasIcon("Adventure_TournamentGoldCards"));
    // The table was added to the shared text files, so it is removed again by the same key.
    peaks::Res::TextFiles().Remove("golden_cards_leaderboard_popup_texts");
}

TEST_F(EventIcons, ASeasonPassIconStopsFollowingThePassWhenItsViewGoes) {
    // An access that is always on, so whether the icon may show depends only on whether the pass
    // holds it.
    struct Shown : peaks::Access {
        bool IsEnabled() override { return true; }
    };
    auto& pass = Run(std::make_unique<peaks::BattlepassAdventure>(), 3600);
    pass.IconAccess = std::make_unique<Shown>();
    Left sidebar;
    Show(sidebar);
    auto* icon = dynamic_cast<peaks::BattlepassIcon*>(sidebar.FindIcon("Adventure_Battlepass"));
    ASSERT_NE(icon, nullptr);
    // Set by hand to a value the icon would not give itself here. The listener must put it back to
    // false, which shows that the icon was listening.
    icon->IsIconShown = true;
    Game::Battlepass().OnChangeListeners.Invoke();
    EXPECT_FALSE(icon->IsIconShown) << "a change of the pass updates the mark while shown";

    // Without the access CanShowIcon turns false, and the refresh then takes the icon off the
    // sidebar.
    pass.IconAccess.reset(); // no longer shown
    ASSERT_FALSE(pass.CanShowIcon());
    Refresh(sidebar);
    EXPECT_FALSE(sidebar.HasIcon("Adventure_Battlepass"));
    // The same trick reversed: the mark is set again and the same event fired, and this time it
    // must stay true, because nothing listens once the view is gone.
    icon->IsIconShown = true;
    Game::Battlepass().OnChangeListeners.Invoke();
    EXPECT_TRUE(icon->IsIconShown) << "the gone view's mark is left alone";
}

} // namespace
