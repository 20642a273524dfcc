/*
 * Builds animation trees from JSON and checks which clips they queue. The text is read into a
 * record, the factory turns the record into nodes, and FillMcsQueue walks the nodes and appends
 * leaves to a queue, which Played joins into a string. Random nodes draw from the SeamRandom
 * engine, so the test on odds seeds it first. A record with an unknown type or with twin names in
 * a Dict is refused while the tree is built.
 */
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "tween/animation/anims_logic.h"
#include "tween/animation/unbuilt_tween.h"

namespace {

using peaks::AnimsLogic;
using peaks::AnimsLogicFactory;
using peaks::AnimsLogicJson;

// The record is gone when this returns, so the nodes have to hold their own copies of whatever
// they need from it.
std::unique_ptr<AnimsLogic> Tree(const char* text) {
    AnimsLogicJson record;
    engine::json::Reader reader("view_settings");
    EXPECT_TRUE(peaks::ReadAnimsLogicJson(*engine::json::Parse(text), reader, record)) << reader.ErrorText();
    return AnimsLogicFactory::TryCreateByData(&record);
}

// Fills one queue the given number of times without emptying it in between. The queue holds
// pointers to leaves, so the tree has to stay alive while it is read.
std::string Played(AnimsLogic& tree, int fills = 1) {
    peaks::McsQueue queue;
    for (int i = 0; i < fills; ++i) tree.FillMcsQueue(queue);
    std::string out;
    for (auto* leaf : queue) out += leaf->Mc();
    return out;
}

// Mass times Repeat gives A its 2 * 3 = 6 turns, and D's Repeat of 0 still plays once. B has a
// mass of 0 and stays out, while the RandomOne container runs once in spite of the same mass. The
// child with an empty Type is dropped.
TEST(AnimsLogic, QueuesRepeatLeavesAndFillContainersOnceMore) {
    auto tree = Tree(R"({"Type": "queue", "Children": [
        {"Type": "Mc", "Mc": "A", "Mass": 2, "Repeat": 3},
        {"Type": "MC", "Mc": "B", "Mass": 0},
        {"Type": "RandomOne", "Mass": 0, "Children": [{"Type": "Mc", "Mc": "C", "Mass": 1}]},
        {"Type": "", "Mc": "ignored", "Mass": 5},
        {"Type": "Mc", "Mc": "D", "Mass": 1, "Repeat": 0}]})");
    ASSERT_EQ(tree->Type(), peaks::AnimsLogicType::Queue);
    EXPECT_EQ(Played(*tree), "AAAAAACD");
    EXPECT_EQ(Played(*tree, 2), "AAAAAACDAAAAAACD"); // a second fill goes behind the first
    std::vector<std::string> ids;
    // Loading reaches further than playing: B is listed although its mass keeps it out of the
    // queue.
    tree->GetIdsToLoad(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(AnimsLogic, RandomNodesPlayByMass) {
    peaks::SeamRandom::Engine().seed(99);
    auto one = Tree(R"({"Type": "RandomOne", "Children": [{"Type": "Mc", "Mc": "a", "Mass": 1},
                                                          {"Type": "Mc", "Mc": "b", "Mass": 3}]})");
    int b = 0;
    for (int i = 0; i < 4000; ++i) b += Played(*one) == "b";
    // The expected share is 3 / (1 + 3). Over 4000 draws its standard deviation is about 0.007, so
    // 0.03 allows for more than four of them.
    EXPECT_NEAR(b / 4000.0, 0.75, 0.03);

    auto all = Tree(R"({"Type": "Random", "Children": [{"Type": "Mc", "Mc": "a", "Mass": 1},
                                                       {"Type": "Mc", "Mc": "b", "Mass": 2},
                                                       {"Type": "Mc", "Mc": "c", "Mass": 0}]})");
    std::string played = Played(*all);
    // Only the order is random. Each clip comes as often as its mass says, so sorting makes the
    // result fixed.
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, "abb");

    auto nothing = Tree(R"({"Type": "RandomOne", "Children": [{"Type": "Mc", "Mc": "a"}]})");
    EXPECT_EQ(Played(*nothing), "");
}

TEST(AnimsLogic, FindDictAndTapReactions) {
    auto tree = Tree(R"({"Type": "Dict", "Name": "idle", "Children": [
        {"Type": "Queue", "Name": "idle", "Children": [{"Type": "Mc", "Name": "blink", "Mc": "b", "OnClick": true}]},
        {"Type": "Mc", "Name": "wave", "Mc": "w", "OnClick": true}]})");
    EXPECT_EQ(tree->Find("idle"), tree.get()); // the container itself comes first
    EXPECT_EQ(tree->Find("blink")->Name(), "blink");
    EXPECT_EQ(tree->Find("none"), nullptr);
    auto* dict = static_cast<peaks::AnimsLogicDict*>(tree.get());
    EXPECT_EQ(dict->FindState("wave")->Name(), "wave");
    EXPECT_EQ(Played(*tree), "");
    try {
        dict->FindState("run");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "State run not found in dict");
    }

    peaks::AnimsLogicOnClick taps;
    EXPECT_TRUE(taps.Empty());
    // Init searches below the top level too, so it finds blink inside the queue as well as wave
    // beside it. A fill then plays one of the two.
    taps.Init(tree.get());
    ASSERT_EQ(taps.Children().size(), 2u);
    EXPECT_EQ(taps.Children()[0]->Name(), "blink");
    std::string reaction = Played(taps);
    EXPECT_TRUE(reaction == "b" || reaction == "w");
    taps.Clear();
    EXPECT_EQ(Played(taps), "");
}

TEST(AnimsLogic, BrokenTreesThrow) {
    EXPECT_EQ(AnimsLogicFactory::TryCreateByData(nullptr), nullptr);
    AnimsLogicJson unknown{"Sometimes"};
    EXPECT_THROW(AnimsLogicFactory::TryCreateByData(&unknown), std::invalid_argument);
    AnimsLogicJson nested{"Queue"};
    // The unknown type sits one level down, and its error has to come out through the parent.
    nested.Children.push_back(AnimsLogicJson{"Wobble"});
    EXPECT_THROW(AnimsLogicFactory::TryCreateByData(&nested), std::invalid_argument);
    try {
        AnimsLogicFactory::Create(peaks::AnimsLogicType::None);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cant create AnimLogic. Unknown AnimsLogicType None");
    }
    AnimsLogicJson twins{"Dict"};
    twins.Children = {AnimsLogicJson{"Mc", "same"}, AnimsLogicJson{"Mc", "same"}};
    EXPECT_THROW(AnimsLogicFactory::TryCreateByData(&twins), std::invalid_argument);
}

} // namespace
