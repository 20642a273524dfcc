#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/price.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button_parts.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/solitaire_boosters_panel.h"

namespace peaks::testing {
namespace {

constexpr const char* kBoosters = R"({"List": [
    {"Id": 1, "SolitaireBoosterType": "Undo", "Title": "Booster_Undo", "Desc": "Booster_Undo_Info"},
    {"Id": 2, "SolitaireBoosterType": "Joker", "Title": "Booster_Joker", "Desc": "Booster_Joker_Info"},
    {"Id": 3, "SolitaireBoosterType": "AdditionalCard", "Title": "Booster_AdditionalCard",
     "Desc": "Booster_AdditionalCard_Info"}]})";

engine::Node* Rect(engine::Node* parent, const char* name) {
    engine::Node* node = parent->CreateChild(name);
    node->AddComponent<engine::RectTransform>();
    return node;
}

// A booster button as its panel's template lays it out: picture, background, badge and flash,
// and for undo the arrow over the picture, beside it.
template <class Button>
Button* MakeButton(engine::Node* parent, const char* name, bool arrow = false) {
    engine::Node* node = Rect(parent, name);
    engine::Node* image = Rect(node, "Image");
    image->AddComponent<engine::Image>();
    if (arrow) Rect(node, "Arrow")->AddComponent<engine::Image>();
    Rect(node, "Background")->AddComponent<engine::Image>();
    Rect(Rect(node, "Circle"), "TmpCircle");
    Rect(Rect(node, "Free"), "TmpFree");
    Rect(node, "UnlockEffect")->AddComponent<engine::Image>();
    auto* button = node->AddComponent<Button>();
    button->Init();
    return button;
}

class BoosterButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::Build();
        boosters.Settings.Read(kBoosters);
        BtnBooster::Manager = &boosters;
        root = std::make_unique<engine::Node>("Root");
        engine::Node* canvas = Rect(root.get(), "Canvas");
        engine::Node* panels = Rect(canvas, "Panels");
        Game::Interfaces().Init(canvas->AddComponent<engine::Canvas>(), nullptr, panels);
    }
    void TearDown() override {
        root.reset();
        BtnBooster::Manager = nullptr;
        Game::Teardown();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            engine::FrameTime::Advance(0.02f);
            KivTween::Update();
        }
    }

    BoostersManager boosters;
    std::unique_ptr<engine::Node> root;
};

// The undo arrow lies over the button's picture and must turn grey and back with it.
TEST_F(BoosterButtonsTest, TheUndoArrowGreysWithTheButton) {
    auto* undo = MakeButton<BtnUndo>(root.get(), "BtnUndo", true);
    ASSERT_NE(undo->ArrowEffect, nullptr);
    boosters.SetCount(BoosterId::Undo, 2);
    undo->StartListeningBooster(30);
    EXPECT_EQ(undo->ArrowEffect->Grayscale(), 0.0f);
    undo->Lock();
    EXPECT_EQ(undo->ArrowEffect->Grayscale(), 1.0f);
    undo->Unlock();
    EXPECT_EQ(undo->ArrowEffect->Grayscale(), 0.0f);
    undo->StopListeningBooster();
    undo->Clear();
    EXPECT_EQ(undo->ArrowEffect, nullptr);
}

// The additional-cards flash plays over the whole interface for 0.4 s, then goes back under the
// button, hidden, at its place, leaving no tween behind; leaving while it plays brings it back
// as well.
TEST_F(BoosterButtonsTest, TheAdditionalCardsFlashPlaysOverTheCanvasAndComesBack) {
    auto* button = MakeButton<BtnAdditionalCards>(root.get(), "BtnAdditionalCards");
    engine::Node* flash = button->GetNode()->Find("UnlockEffect");
    engine::Node* canvas = Game::Interfaces().Canvas()->GetNode();
    button->Booster = BoosterId::AdditionalCard; // set on the panel's template
    boosters.SetCount(BoosterId::AdditionalCard, 1);
    button->StartListeningBooster(30);
    int taken = 0;
    struct Taker : engine::Object {
        int* taken;
        void On(const BoosterSettings*, int32_t) { ++*taken; }
    } taker;
    taker.taken = &taken;
    button->OnClickToTakeListeners.Add(&taker, &Taker::On);

    // Off the canvas's centre, the flash must stay over the button once the canvas lays out.
    button->GetNode()->SetLocalPosition({300, -120, 0});
    const glm::vec3 at = button->GetNode()->WorldPosition();
    auto live_tweens = [] { return KivTween::NumCreated() - KivTween::NumCached(); };
    const int32_t live_before = live_tweens();
    button->OnClick();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(flash->Parent(), canvas);
    EXPECT_TRUE(flash->ActiveSelf());
    Game::Interfaces().Canvas()->Layout();
    EXPECT_NEAR(flash->WorldPosition().x, at.x, 1e-3f);
    EXPECT_NEAR(flash->WorldPosition().y, at.y, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(flash->Parent(), button->GetNode());
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_EQ(flash->LocalPosition(), glm::vec3(0));
    // The flash's timer went back to the free list: a use per level must not keep one each.
    EXPECT_EQ(live_tweens(), live_before);

    button->OnClick();
    ASSERT_EQ(flash->Parent(), canvas);
    button->StopListeningBooster();
    button->Clear();
    EXPECT_EQ(flash->Parent(), button->GetNode());
    EXPECT_FALSE(flash->ActiveSelf());
    button->OnClickToTakeListeners.Remove(&taker, &Taker::On);
}

// A prestart booster with a picture of its own shows it behind its infinite badge; one without
// keeps the template's background.
TEST_F(BoosterButtonsTest, TheInfiniteBadgeTakesTheBoostersOwnBackgroundWhenThereIsOne) {
    auto own = std::make_shared<engine::Sprite>();
    own->name = "btn_booster_icon_infin_plane";
    Res::Sprites().Add(own->name, own);
    auto plain = std::make_shared<engine::Sprite>();
    plain->name = "btn_pill_lagoon";
    for (PrestartBoosterId id : {PrestartBoosterId::Plane, PrestartBoosterId::Fan}) {
        engine::Node* button = Rect(root.get(), "BtnPrestartBooster");
        auto* bg = Rect(button, "InfinBg")->AddComponent<engine::Image>();
        bg->SetSprite(plain);
        Rect(bg->GetNode(), "InfinText");
        BtnBoosterMark mark(button);
        mark.TrySetInfinBg(id);
        EXPECT_EQ(bg->GetSprite(), id == PrestartBoosterId::Plane ? own : plain);
    }
    Res::Sprites().Remove(own->name);
}

// The free badge speaks the player's language once the texts hold its word, and English before.
TEST_F(BoosterButtonsTest, TheFreeBadgeReadsInThePlayersLanguage) {
    engine::Node* button = Rect(root.get(), "BtnPrestartBooster");
    auto* free = Rect(Rect(button, "Free"), "TmpFree")->AddComponent<engine::Text>();
    BtnBoosterMark mark(button);
    mark.ShowFree();
    EXPECT_EQ(free->GetText(), "free");
    EXPECT_EQ(BtnBoosterMark::FreeWord(true), "Free");
    Game::Texts().Read(R"({"List": [{"Id": "Booster_Free", "Text": "бесплатно"},
                                     {"Id": "Booster_FreeInfin", "Text": "Бесплатно"}]})");
    mark.ShowFree();
    EXPECT_EQ(free->GetText(), "бесплатно");
    EXPECT_EQ(BtnBoosterMark::FreeWord(true), "Бесплатно");
}

// The second joker of a level costs twice the base: statistics hear what was paid, not the base.
TEST_F(BoosterButtonsTest, AUseReportsThePricePaidForIt) {
    constexpr const char* priced = R"({"List": [
        {"Id": 2, "SolitaireBoosterType": "Joker", "Title": "Booster_Joker", "Desc": "Booster_Joker_Info",
         "Buying": {"Price": {"Type": "Coins", "Count": 120}, "Count": 1}}]})";
    BoostersManager own;
    own.Settings.Read(priced);
    const BoosterSettings* joker = own.Settings.Find(BoosterId::Joker);
    ASSERT_TRUE(joker && joker->Buying.Price);
    EXPECT_EQ(PaidPrice(joker, 0), nullptr);
    auto paid = PaidPrice(joker, 240);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Type, PriceType::Coins);
    EXPECT_EQ(paid->Count, 240);
    EXPECT_EQ(joker->Buying.Price->Count, 120);
}

} // namespace
} // namespace peaks::testing
