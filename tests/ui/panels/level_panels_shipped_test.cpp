// The in-level panels on the shipped templates and pictures. The booster buttons: the parts the
// effects move must be there, or the arrow's spin and grey and the glint's sweep silently do
// nothing; canvas nodes are read by their anchored place, which is what the layout draws them at.
// The vault: any adventure's icon, loaded with it and drawn at its own proportions. The mini-game's
// vault counts as the counter's rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/minigames/mini_game_panels.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/packaged_fixture.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/level_panel_kinds.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_prelose_panels.h"
#include "ui/placement.h"

namespace {

using peaks::BoosterId;

constexpr const char* kBoosters = R"({"List": [
    {"Id": 1, "SolitaireBoosterType": "Undo", "Title": "Booster_Undo", "Desc": "Booster_Undo_Info"},
    {"Id": 2, "SolitaireBoosterType": "Joker", "Title": "Booster_Joker", "Desc": "Booster_Joker_Info"},
    {"Id": 3, "SolitaireBoosterType": "AdditionalCard", "Title": "Booster_AdditionalCard",
     "Desc": "Booster_AdditionalCard_Info"}]})";

class BoosterArtTest : public test::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        if (IsSkipped()) return;
        peaks::RegisterLevelPanelKinds();
        boosters.Settings.Read(kBoosters);
        peaks::BtnBooster::Manager = &boosters;
        ASSERT_TRUE(Load({"BoostersPanel", "AdditionalCardPanel"}));
    }
    void TearDown() override {
        peaks::BtnBooster::Manager = nullptr;
        PackagedUiTest::TearDown();
    }
    template <class Button>
    Button* Make(const char* prefab, const char* name) {
        engine::Node* node = peaks::Res::Prefabs().Instantiate(prefab, panels_);
        engine::Node* found = node && node->Name() == name ? node : node ? node->Find(name) : nullptr;
        auto* button = found ? found->GetComponent<Button>() : nullptr;
        if (button && !button->Inited()) button->Init();
        return button;
    }

    peaks::BoostersManager boosters;
};

TEST_F(BoosterArtTest, EachButtonsGlintSweepsInsideItsMaskAndReturns) {
    struct Case {
        peaks::BtnBooster* button;
        BoosterId id;
        const char* glint;
    } cases[] = {
        {Make<peaks::BtnUndo>("BoostersPanel", "BtnUndo"), BoosterId::Undo, "Arrow/Highlight/HighlightImage"},
        {Make<peaks::BtnJoker>("BoostersPanel", "BtnJoker"), BoosterId::Joker, "Image/Highlight/HighlightImage"},
        {Make<peaks::BtnAdditionalCards>("AdditionalCardPanel", "AdditionalCardPanel"), BoosterId::AdditionalCard,
         "Image/Highlight/HighlightImage"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        engine::Node* glow = c.button->GetNode()->Find(c.glint);
        ASSERT_NE(glow, nullptr) << c.glint;
        ASSERT_NE(glow->Parent()->GetComponent<engine::RectMask>(), nullptr) << "clipped to the icon";
        auto* picture = glow->GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        const float start = peaks::PlaceOf(glow).y;
        EXPECT_EQ(picture->GetColor().a, 0.0f) << "no glint on the icon at rest";
        c.button->Booster = c.id; // as the owning panel sets it
        boosters.SetCount(c.id, 1);
        c.button->StartListeningBooster(30);
        c.button->Highlight(true);
        // Frame by frame, the bright part of the glint (its oval, within the picture's middle
        // 80 by 43 per cent) stays inside the clip, so the clip's straight edges never cut it.
        float brightest = 0.0f;
        for (int frame = 0; frame < 25; ++frame) {
            Step(20);
            glow->GetComponent<engine::RectTransform>()->Layout();
            brightest = std::max(brightest, picture->GetColor().a);
            glm::vec4 clip;
            ASSERT_TRUE(engine::RectMask::ClipAt(*glow, &clip));
            glm::vec3 corners[4];
            glow->GetComponent<engine::RectTransform>()->WorldCorners(corners);
            const glm::vec3 mid = (corners[0] + corners[2]) * 0.5f;
            const glm::vec3 half = (corners[2] - corners[0]) * 0.5f;
            const float oval_x = std::abs(half.x) * 0.75f, oval_y = std::abs(half.y) * 0.43f;
            if (picture->GetColor().a <= 0.0f) continue;
            EXPECT_GE(mid.x - oval_x, clip.x - 1e-4f) << frame;
            EXPECT_LE(mid.x + oval_x, clip.z + 1e-4f) << frame;
            EXPECT_GE(mid.y - oval_y, clip.y - 1e-4f) << c.glint << " frame " << frame;
            EXPECT_LE(mid.y + oval_y, clip.w + 1e-4f) << c.glint << " frame " << frame;
        }
        EXPECT_GT(brightest, 0.9f) << "it shows while it sweeps";
        EXPECT_NEAR(peaks::PlaceOf(glow).y, -start, 1.0f);
        c.button->Highlight(false);
        Run(3.0f);
        EXPECT_NEAR(peaks::PlaceOf(glow).y, start, 0.01f) << "back at its start once stopped";
        EXPECT_EQ(picture->GetColor().a, 0.0f);
        c.button->StopListeningBooster();
    }
}

// The extra-cards button stands beside the draw pile. A portrait screen turns the canvas to 1080
// units wide and shows the table that much smaller: the button keeps its place beside the pile
// instead of landing on the options button in the bottom-left corner.
TEST_F(BoosterArtTest, TheExtraCardsButtonFollowsThePileOnEveryScreenShape) {
    struct Panel : peaks::SolitaireAdditionalCardPanel {
        using SolitaireAdditionalCardPanel::CreateGameObject;
    };
    canvas_->SetReferenceResolution({1920, 1080});
    canvas_->SetTurnsWithScreen(true);
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(1440, 1080), glm::vec2(720, 1280)}) {
        engine::Camera::SetScreenSize(screen);
        canvas_->Layout();
        const float width = std::min(canvas_->Size().x, 1920.0f);
        Panel panel;
        panel.SetParent(panels_);
        panel.CreateGameObject();
        ASSERT_NE(panel.GameObject(), nullptr);
        EXPECT_NEAR(panel.ShowedPosition.x, -420.0f * width / 1920.0f, 0.5f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(panel.HiddenPosition.x, panel.ShowedPosition.x, 0.01f) << "it slides straight down";
        panel.GameObject()->Destroy();
    }
    engine::Camera::SetScreenSize({1920, 1080});
}

TEST_F(BoosterArtTest, TheUndoArrowSpinsAndGreysOverTheDisc) {
    auto* undo = Make<peaks::BtnUndo>("BoostersPanel", "BtnUndo");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(undo->BtnUndoArrow, nullptr);
    ASSERT_NE(undo->ArrowEffect, nullptr);
    boosters.SetCount(BoosterId::Undo, 1);
    undo->StartListeningBooster(30);
    undo->Lock();
    EXPECT_EQ(undo->ArrowEffect->Grayscale(), 1.0f);
    undo->Unlock();
    EXPECT_EQ(undo->ArrowEffect->Grayscale(), 0.0f);
    undo->OnClick();
    Run(0.1f);
    EXPECT_GT(std::abs(undo->BtnUndoArrow->LocalEuler().z), 10.0f) << "turning";
    Run(0.3f);
    EXPECT_NEAR(undo->BtnUndoArrow->LocalEuler().z, 0.0f, 0.01f);
    undo->StopListeningBooster();
}

TEST_F(BoosterArtTest, TheVaultLoadsEveryCurrencysIconAndFitsItToItsProportions) {
    const std::pair<peaks::CurrencyType, const char*> icons[] = {
        {peaks::CurrencyType::Keys, "icon_key"},
        {peaks::CurrencyType::GoldCards, "icon_gold_card"},
        {peaks::CurrencyType::FortuneTickets, "icon_ticket"},
        {peaks::CurrencyType::LotteryTicket, "lottery_ticket"},
        {peaks::CurrencyType::BattlepassPoints, "icon_battlepass_points"}};
    ASSERT_TRUE(Load({peaks::CurrenciesManager::SettingsFile}));
    peaks::Game::Currencies().ReadSettings(*peaks::Res::TextFiles().Find(peaks::CurrenciesManager::SettingsFile));
    peaks::SolitaireCurrencyVaultPanel vault;
    const std::vector<std::string> ids = vault.GetIdsToLoad();
    for (auto [type, icon] : icons) EXPECT_NE(std::find(ids.begin(), ids.end(), icon), ids.end()) << icon;
    ASSERT_TRUE(Load(ids));

    // One level with keys, the next with gold cards, and so on: the row follows with the right
    // picture, the season pass's points too.
    vault.SetParent(panels_);
    for (auto [type, icon] : icons) {
        vault.SetCurrencyType(type);
        vault.BeginAttempt();
        vault.Show(0);
        ASSERT_TRUE(vault.AdventureCurrency && vault.AdventureCurrency->Icon);
        const engine::SpritePtr& sprite = vault.AdventureCurrency->Icon->GetSprite();
        ASSERT_NE(sprite, nullptr) << icon;
        EXPECT_EQ(sprite, peaks::Res::Sprites().Find(icon));
        auto* fitter = vault.AdventureCurrency->Icon->GetNode()->GetComponent<engine::AspectFitter>();
        ASSERT_NE(fitter, nullptr);
        EXPECT_EQ(fitter->GetMode(), engine::AspectFitter::Mode::HeightControlsWidth);
        EXPECT_FLOAT_EQ(fitter->AspectRatio(), sprite->size.x / sprite->size.y);
        vault.Hide(0);
    }
    ASSERT_TRUE(vault.Coins && vault.Coins->Icon);
    EXPECT_NE(vault.Coins->Icon->GetNode()->GetComponent<engine::AspectFitter>(), nullptr) << "the coins too";
}

// A small win counts in half the time, as the counter itself shortens it, and not in a quarter.
TEST_F(BoosterArtTest, TheMiniGameVaultCountsASmallWinInHalfTheTime) {
    peaks::MiniGameVaultPanel vault;
    ASSERT_TRUE(Load(vault.GetIdsToLoad()));
    vault.SetParent(panels_);
    vault.Show(0);
    ASSERT_NE(vault.Text, nullptr);
    vault.AddCoins(3);
    vault.Redraw();
    Run(0.1f);
    EXPECT_EQ(vault.Text->GetText(), "2") << "still counting";
    Run(0.1f);
    EXPECT_EQ(vault.Text->GetText(), "3");
    vault.Hide(0);
}

} // namespace
