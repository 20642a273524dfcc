#include <gtest/gtest.h>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "devtools/editor/solitaire_editor_location.h"
#include "locations/locations_factory.h"

namespace {

TEST(EditorLocation, TheDeveloperToolsRegisterTheEditorLocation) {
    peaks::LocationsFactory::Unregister(peaks::LocationId::SolitaireEditor);
    EXPECT_THROW(peaks::LocationsFactory::Create(peaks::LocationId::SolitaireEditor), std::exception);
    peaks::RegisterSolitaireEditorLocation();
    auto location = peaks::LocationsFactory::Create(peaks::LocationId::SolitaireEditor);
    auto* editor = dynamic_cast<peaks::SolitaireEditorLocation*>(location.get());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Level) << "a new empty level comes with the location";
    EXPECT_TRUE(editor->MusicName().empty());
}

peaks::CardData Card(peaks::CardType type, float x, int layer = 0, int group = 0) {
    peaks::CardData card;
    card.Type = type;
    card.Rank = peaks::CardRank::Unknown;
    card.Suit = peaks::CardSuit::Unknown;
    card.Position = {x, 0.0f, 0.0f};
    card.Layer = layer;
    card.Group = group;
    return card;
}

// The editor plays only what the card table can lay out; anything else would fail on the table,
// mid-switch, instead of in the editor.
TEST(EditorLocation, TheTableRefusesLayoutsItCannotLayOut) {
    using peaks::CardType;
    peaks::SolitaireLevelData level;
    level.Cards = {Card(CardType::Card, -4), Card(CardType::Card, -2), Card(CardType::Card, 2)};
    level.Library = {Card(CardType::Card, 0)};
    EXPECT_FALSE(peaks::SolitaireEditorLocation::TableRefusal(level)) << "plain cards lay out";

    // A petard with three tasks and a cloud over one of the three cards: two cards are left for
    // three tasks.
    peaks::CardData petard = Card(CardType::Petard, 0, 0, 1);
    petard.BlockerTasks = std::vector<peaks::PetardTask>(3);
    for (int i = 0; i < 3; ++i) (*petard.BlockerTasks)[i].Id = i;
    level.Cards.push_back(petard);
    level.Cards.push_back(Card(CardType::Cloud, 2, 1, 1));
    level.Blocks.Set(4, {2});
    std::optional<std::string> reason = peaks::SolitaireEditorLocation::TableRefusal(level);
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->find("petard"), std::string::npos) << *reason;

    // A petard without its cloud.
    level.Cards.pop_back();
    level.Blocks.Clear();
    EXPECT_TRUE(peaks::SolitaireEditorLocation::TableRefusal(level));

    // Play begins by turning the draw pile's top card.
    level.Cards.pop_back();
    EXPECT_FALSE(peaks::SolitaireEditorLocation::TableRefusal(level));
    level.Library.clear();
    EXPECT_TRUE(peaks::SolitaireEditorLocation::TableRefusal(level)) << "no draw pile";
}

} // namespace
