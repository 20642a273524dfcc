/*
 * Reads JSON text into plain structs and checks both the values and the fault messages. The
 * Boost.Describe macros give each struct's member names and each enum's value names, and the two
 * specialisations below them set how Mood and ShapeJson are read. One test covers input that
 * succeeds, the other input that fails.
 */
#include <gtest/gtest.h>

#include "engine/base/json_reader.h"

namespace {

enum class Suit { Clubs, Hearts };
BOOST_DESCRIBE_ENUM(Suit, Clubs, Hearts)
enum class Mood { Unknown, Happy };
BOOST_DESCRIBE_ENUM(Mood, Unknown, Happy)

struct ShapeJson {
    // DeckJson owns circles through pointers to this base, so deleting them needs a virtual
    // destructor; it also makes the dynamic_cast in the first test possible.
    virtual ~ShapeJson() = default;
    std::string Type;
    float Size = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ShapeJson, (), (Type, Size))
struct CircleJson : ShapeJson {
    int Segments = 8;
};
// Naming the base here links the description to the inherited Type and Size.
BOOST_DESCRIBE_STRUCT(CircleJson, (ShapeJson), (Segments))

struct CardJson {
    int Rank = 2;
    ::Suit Suit = ::Suit::Clubs;
    ::Mood Mood = ::Mood::Unknown;
    std::optional<std::string> Note;
};
BOOST_DESCRIBE_STRUCT(CardJson, (), (Rank, Suit, Mood, Note))

struct DeckJson {
    std::string Name = "default";
    std::vector<CardJson> Cards;
    engine::OrderedMap<std::string, int> Weights;
    std::vector<std::unique_ptr<ShapeJson>> Shapes;
};
BOOST_DESCRIBE_STRUCT(DeckJson, (), (Name, Cards, Weights, Shapes))

} // namespace

// These specialisations stand outside the unnamed namespace, because a template can only be
// specialised in a namespace that encloses it, and before the ReadText calls that use them. Suit
// has none, so a bad suit is a fault where a bad mood is not.
template <>
struct engine::json::LenientEnum<Mood> : std::true_type {};
template <>
struct engine::json::JsonKinds<ShapeJson> {
    static const KindTable<ShapeJson>& Table() {
        // The text under "Type" picks the struct to create: "Circle" makes a CircleJson, "Square"
        // the plain base.
        static const auto table = KindTable<ShapeJson>().Add<ShapeJson>("Square").Add<CircleJson>("Circle");
        return table;
    }
};

namespace {

TEST(JsonReader, ReadsRecordsKeepingDefaultsForMissingKeys) {
    DeckJson deck;
    engine::json::Reader reader("deck");
    ASSERT_TRUE(engine::json::ReadText(
        R"({"Cards":[{"Rank":14,"Suit":"Hearts","Mood":"Grumpy"},{}],"Weights":{"z":1,"a":2},
            "Shapes":[{"Type":"Circle","Segments":12},{"Type":"Square","Size":3}]})",
        deck, reader))
        << reader.ErrorText();
    EXPECT_EQ(deck.Name, "default");
    ASSERT_EQ(deck.Cards.size(), 2u);
    EXPECT_EQ(deck.Cards[0].Rank, 14);
    EXPECT_EQ(deck.Cards[0].Suit, Suit::Hearts);
    EXPECT_EQ(deck.Cards[0].Mood, Mood::Unknown); // lenient: unknown name reads as 0
    // The second card is an empty object: it still takes a place in the list, with its defaults.
    EXPECT_EQ(deck.Cards[1].Rank, 2);
    // "z" comes first in the text, so a map sorted by key would fail here by giving "a".
    EXPECT_EQ(deck.Weights.Items().front().first, "z");
    ASSERT_EQ(deck.Shapes.size(), 2u);
    auto* circle = dynamic_cast<CircleJson*>(deck.Shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Segments, 12);
    EXPECT_EQ(deck.Shapes[1]->Size, 3.0f);
}

TEST(JsonReader, ReportsEveryFaultWithResourceAndPath) {
    DeckJson deck;
    engine::json::Reader reader("deck_settings");
    EXPECT_FALSE(engine::json::ReadText(
        R"({"Name":5,"Cards":[{"Rank":"x"},{"Suit":"Spades"}],"Shapes":[{"Type":"Star"}]})", deck, reader));
    std::vector<std::string> texts;
    for (const auto& e : reader.Errors()) texts.push_back(e.Text());
    // Four faults from one read show that reading goes on after each, down to the index of the
    // card or shape.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "deck_settings: $.Name: expected a text",
                         "deck_settings: $.Cards[0].Rank: expected an integer",
                         "deck_settings: $.Cards[1].Suit: unknown name \"Spades\"",
                         "deck_settings: $.Shapes[0]: unknown kind \"Star\"",
                     }));

    engine::json::Reader broken("broken");
    EXPECT_FALSE(engine::json::ReadText("{\"Name\":", deck, broken));
    EXPECT_EQ(broken.Errors().size(), 1u);
}

} // namespace
