/*
 * Checks how card views turn card data into what is seen: turns, places, depth, scale, labels and
 * tints. Setters such as SetPosition write the data themselves, with its limits applied. Where a
 * test writes to Data directly, it usually calls UpdateView before reading labels or arrows,
 * because the view does not watch its data.
 */
#include "devtools/editor/editor_fixture.h"

#include <stdexcept>

namespace {

using peaks::CardType;
using peaks::EditorBombCardView;
using peaks::EditorCurtainCardView;
using peaks::EditorPetardCardView;
using peaks::EditorRes;
using peaks::EditorUnstableCardView;
using Editor = test::EditorTest;

TEST_F(Editor, TurnsWrapAndPlacesStayOnTheField) {
    View* card = Add(CardType::Card, 0, 0);
    // Angles stay from 0 up to but not including 360: 355 + 5 gives 0, 0 - 5 gives 355, and 357 +
    // 5 gives 2.
    const std::tuple<float, float, float> turns[] = {{355, 5, 0}, {0, -5, 355}, {357, 5, 2}};
    for (auto [from, step, to] : turns) {
        card->SetRotation(from);
        card->ChangeRotation(step);
        EXPECT_FLOAT_EQ(card->Data->Rotation, to) << from << " turned by " << step;
    }
    // The field is not symmetrical in height: y runs from -4.8 to 5.3, x from -10.5 to 10.5. The
    // third coordinate, 4, is not kept in the data.
    card->SetPosition(30, 30, 4);
    EXPECT_EQ(card->Data->Position, glm::vec3(10.5f, 5.3f, 0.0f));
    card->SetPosition(-30, -30);
    EXPECT_EQ(card->Data->Position, glm::vec3(-10.5f, -4.8f, 0.0f));
}

TEST_F(Editor, LayersStandInFrontAndACloudNeverShrinks) {
    View* low = Add(CardType::Card, 0, 0, 2);
    View* high = Add(CardType::Card, 0, 0, 3);
    // Depth is -0.1 per layer, and a smaller z is nearer to the viewer, so layer 3 covers layer 2.
    EXPECT_FLOAT_EQ(high->GetNode()->LocalPosition().z, -0.3f);
    EXPECT_LT(high->GetNode()->LocalPosition().z, low->GetNode()->LocalPosition().z);
    View* cloud = Add(CardType::Cloud, 0, 0);
    cloud->SetSize(2, 2);
    EXPECT_EQ(cloud->GetNode()->LocalScale(), glm::vec3(2, 2, 1));
    cloud->SetSize(1, 1);
    EXPECT_EQ(cloud->GetNode()->LocalScale(), glm::vec3(2, 2, 1)) << "until the view is made anew";
}

TEST_F(Editor, KindsShowTheirValues) {
    auto* bomb = static_cast<EditorBombCardView*>(Add(CardType::BombCard, 0, 0));
    // A new bomb has Power 0, which the label shows as the default of 15.
    EXPECT_EQ(bomb->Label(), "15(default)");
    bomb->Data->Power = 4;
    bomb->UpdateView();
    EXPECT_EQ(bomb->Label(), "4");

    auto* unstable = static_cast<EditorUnstableCardView*>(Add(CardType::UnstableCard, 0, 0));
    // The sign of the step picks the arrow and the label prints the step without it, so -2 shows
    // the down arrow and "2".
    unstable->Data->UnstableStep = -2;
    unstable->Data->UnstableTimeout = 3;
    unstable->UpdateView();
    EXPECT_TRUE(unstable->DownShown());
    EXPECT_FALSE(unstable->UpShown());
    EXPECT_EQ(unstable->StepLabel(), "2 каждый 3 ход");

    auto* curtain = static_cast<EditorCurtainCardView*>(Add(CardType::Curtain, 0, 0));
    EXPECT_EQ(curtain->Label(), "открыта");
    // No UpdateView is needed here, since this label is worked out from the data when it is asked
    // for.
    curtain->Data->Group = 1;
    EXPECT_EQ(curtain->Label(), "закрыта");

    View* card = Add(CardType::Card, 0, 0, 4);
    card->SetRank(peaks::CardRank::Ace);
    card->UpdateView();
    EXPECT_EQ(card->RankLabel(), "Ace");
    EXPECT_EQ(card->SuitLabel(), "Unknown");
    EXPECT_EQ(card->LayerLabel(), "4");

    // A kind without a template throws instead of falling back to the plain view. GoldCard does
    // use the plain one.
    EXPECT_THROW(EditorRes::TemplateNameOf(CardType::LotteryTicket), std::out_of_range);
    EXPECT_STREQ(EditorRes::TemplateNameOf(CardType::GoldCard), "EditorCardView");
}

TEST_F(Editor, PetardTasksKeepTheirPinsWhenCutAndStartAutomatic) {
    auto* petard = static_cast<EditorPetardCardView*>(Add(CardType::Petard, 0, 0));
    petard->SetTasks(3);
    petard->UpdateView();
    EXPECT_EQ(petard->TaskLabels(), (std::vector<std::string>{"auto", "auto", "auto"}));
    // Task ids count from 0 in list order, so the third task has id 2.
    EXPECT_EQ((*petard->Data->BlockerTasks)[2].Id, 2);
    // The petard grows with its tasks: 1.5 high for two and 1.86 for three, 0.36 more.
    EXPECT_FLOAT_EQ(petard->GetNode()->LocalScale().y, 1.86f);
    petard->SetTasks(4);
    (*petard->Data->BlockerTasks)[1].PinnedCardId = 7;
    // Cutting from four tasks to two drops the tail, so the pin on index 1 survives.
    petard->SetTasks(2);
    petard->UpdateView();
    EXPECT_EQ(petard->TaskLabels(), (std::vector<std::string>{"auto", "id: 7"}));
    EXPECT_FLOAT_EQ(petard->GetNode()->LocalScale().y, 1.5f);
}

TEST_F(Editor, SelectionTintsAndFaintLayers) {
    View* card = Add(CardType::Card, 0, 0, 1);
    Select(card);
    EXPECT_EQ(card->FaceTint(), View::SelectedTint);
    EXPECT_TRUE(card->LinesShown());
    editor_->Input->DeselectAllCards();
    EXPECT_EQ(card->FaceTint(), engine::Color::White());
    // The card is on layer 1, so isolating layer 0 makes it faint.
    editor_->Ui->IsolateLayer(0);
    EXPECT_FLOAT_EQ(card->Transparency(), View::DisabledTransparency);
}

} // namespace
