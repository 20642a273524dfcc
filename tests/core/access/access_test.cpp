/*
 * Checks how condition records made of strings become Access trees and how those trees answer. A
 * record goes through Create, which raises on bad input, or TryCreate, which gives null when there
 * is no record or no type; the resulting tree is then asked with IsEnabled or searched by class.
 * Leaves that read game facts take them from a FakeAccessSources, so a test evaluating such a leaf
 * keeps one alive around the evaluation. The logic tests do without it by using True and False
 * leaves or counting probes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/access/access.h"
#include "core/access/access_event_kinds.h"
#include "core/access/access_factory.h"
#include "core/access/access_json.h"
#include "core/access/access_logic.h"
#include "core/access/access_progress_kinds.h"
#include "core/access/access_quest_kinds.h"
#include "core/access/fake_access_sources.h"
#include "core/enum_utils.h"
#include "engine/base/json_reader.h"

namespace peaks {
namespace {

// Bounds are strings because the record holds them unparsed, and an empty one leaves that side
// open. The id comes before the bounds, so a range without an id needs "" in second place.
AccessJson Leaf(std::string type, std::string id = {}, std::string min = {}, std::string max = {}) {
    AccessJson json;
    json.Type = std::move(type);
    json.Id = std::move(id);
    json.Min = std::move(min);
    json.Max = std::move(max);
    return json;
}

AccessJson Node(std::string type, std::vector<AccessJson> children) {
    AccessJson json;
    json.Type = std::move(type);
    json.Children = std::move(children);
    return json;
}

// The tree lives for this one call, so the record is parsed anew each time. A test that changes
// the world between two readings has to hold the tree itself.
bool Eval(const AccessJson& json) {
    return Access::Create(json)->IsEnabled();
}

TEST(AccessTest, MissingRecordOrTypeGivesNoCondition) {
    EXPECT_EQ(Access::TryCreate(nullptr), nullptr);
    AccessJson empty;
    EXPECT_EQ(Access::TryCreate(&empty), nullptr);
    // A record read from settings without a type is the same.
    engine::json::Reader reader("test");
    // An Id alone does not make a condition: without a Type the result is null, not an error.
    AccessJson read;
    ASSERT_TRUE(engine::json::ReadText(R"({"Id": "3"})", read, reader));
    EXPECT_EQ(Access::TryCreate(&read), nullptr);
}

TEST(AccessTest, BadTypesRaise) {
    // Written as try and catch because the message is checked along with the exception's type;
    // FAIL covers the case where nothing is thrown.
    try {
        Access::Create(Leaf("None"));
        FAIL() << "None must not be made";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown AccessType None");
    }
    // Digits are taken as a value, so 99 is not an unknown name. It gets the same exception as
    // None, with the number in place of the name.
    try {
        Access::Create(Leaf("99"));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown AccessType 99");
    }
    EXPECT_THROW(Access::Create(Leaf("true")), UnknownEnumName); // exact case
    EXPECT_THROW(Access::Create(Leaf("Nonsense")), UnknownEnumName);
    // A child must name its kind.
    EXPECT_THROW(Access::Create(Node("And", {Leaf("")})), UnknownEnumName);
    // A number names the kind by value.
    EXPECT_TRUE(Eval(Leaf("1")));
}

TEST(AccessTest, EveryKindButNoneHasItsOwnClass) {
    EXPECT_THROW(AccessFactory::Create(AccessType::None), std::invalid_argument);
    std::set<std::string> classes;
    // Starts at 1 to leave None out, and relies on the kinds being numbered without gaps.
    for (int32_t i = 1; i < kAccessTypeCount; ++i) {
        auto node = AccessFactory::Create(static_cast<AccessType>(i));
        ASSERT_NE(node, nullptr) << i;
        // Dereferencing matters: typeid of the object gives its real class, while typeid of the
        // pointer would be the same for each kind. Two kinds sharing a class would collapse into
        // one entry and bring the count below 60.
        classes.insert(typeid(*node).name());
        EXPECT_EQ(FindAccessType(AccessTypeName(static_cast<AccessType>(i))), static_cast<AccessType>(i));
    }
    // Adding a kind with its own class means raising this number.
    EXPECT_EQ(classes.size(), 60u);
    EXPECT_STREQ(AccessTypeName(AccessType::SessionNum), "SessionNum");
}

TEST(AccessTest, LogicOperators) {
    const AccessJson t = Leaf("True"), f = Leaf("False");
    struct Row {
        const char* type;
        std::vector<AccessJson> children;
        bool expected;
    };
    const Row rows[] = {
        {"And", {}, true},
        {"And", {t, t}, true},
        {"And", {t, f}, false},
        {"Or", {}, false},
        {"Or", {f, t}, true},
        {"Or", {f, f}, false},
        // Not is not-and: false with no children, true once any child is false.
        {"Not", {}, false},
        {"Not", {t}, false},
        {"Not", {f}, true},
        {"Not", {t, f}, true},
        {"Not", {t, t}, false},
        {"Not", {f, f}, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Eval(Node(row.type, row.children)), row.expected) << row.type << " of " << row.children.size();
    }
}

// Counts its evaluations, to show which children were read.
struct Probe : Access {
    explicit Probe(bool v) : value(v) {}
    bool IsEnabled() override {
        ++calls;
        return value;
    }
    bool value;
    int calls = 0;
};

TEST(AccessTest, OperatorsStopAtTheFirstDecidingChild) {
    for (auto kind : {AccessType::And, AccessType::Or, AccessType::Not}) {
        auto node = AccessFactory::Create(kind);
        // The cast holds for the three kinds because Or and Not derive from AccessAnd, which owns
        // the Children list.
        auto* op = static_cast<AccessAnd*>(node.get());
        // And and Not decide at a false child, Or at a true one.
        const bool decider = kind == AccessType::Or;
        // The first probe settles the answer and the second would give the opposite. For Or that
        // is true then false, for And and Not false then true; reading the second at all would
        // raise its count to 1.
        auto first = std::make_unique<Probe>(decider);
        auto second = std::make_unique<Probe>(!decider);
        // Taken before the move, since the unique_ptr is empty afterwards. The probe then belongs
        // to the node and stays valid until the end of this pass.
        Probe* later = second.get();
        op->Children.push_back(std::move(first));
        op->Children.push_back(std::move(second));
        op->IsEnabled();
        EXPECT_EQ(later->calls, 0) << static_cast<int>(kind);
    }
}

TEST(AccessTest, RangeBoundsAreInclusiveAndDefaultToTheTypeLimits) {
    // Has to be a named object that outlives the evaluations, as the leaves read it through
    // AccessSources.
    FakeAccessSources world;
    struct Row {
        std::string min, max;
        int32_t value;
        bool expected;
    };
    const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // A reversed range such as 5 to 2 is accepted but holds for no value: 3 fails the lower bound.
    // A leading plus is read as part of the number, so "+7" turns 6 away.
    const Row rows[] = {
        {"", "", lo, true},  {"", "", hi, true},   {"3", "3", 3, true},  {"3", "3", 2, false}, {"3", "3", 4, false},
        {"2", "5", 2, true}, {"2", "5", 5, true},  {"2", "5", 6, false}, {"5", "2", 3, false}, {"", "5", lo, true},
        {"5", "", hi, true}, {"-4", "", -4, true}, {"+7", "", 6, false},
    };
    for (const auto& row : rows) {
        world.levels_completed = row.value;
        EXPECT_EQ(Eval(Leaf("LevelsCompleted", "", row.min, row.max)), row.expected)
            << "[" << row.min << ", " << row.max << "] at " << row.value;
    }
    // The second ranges reach 64 bits.
    world.now = std::numeric_limits<int64_t>::max();
    world.adventures = {{"Tour", false, true, 0, 0, 0}};
    EXPECT_TRUE(Eval(Leaf("AdventureTimeSinceStart", "Tour")));
    // This line and the next pin the elapsed time to exactly the largest 64-bit value: it meets a
    // minimum of that value and exceeds a maximum one lower. A range cut to 32 bits could not tell
    // the two apart.
    EXPECT_TRUE(Eval(Leaf("AdventureTimeSinceStart", "Tour", "9223372036854775807")));
    EXPECT_FALSE(Eval(Leaf("AdventureTimeSinceStart", "Tour", "", "9223372036854775806")));
}

TEST(AccessTest, MalformedBoundsRaise) {
    // Each string is tried as the minimum and then as the maximum, so both must be parsed in full
    // while the tree is made, not at the first IsEnabled. 2147483648 is one past the 32-bit limit,
    // and "3 " fails for its trailing space.
    for (const char* bad : {"x", "1.5", "3 ", "2147483648", "0x10"}) {
        EXPECT_ANY_THROW(Access::Create(Leaf("LevelsCompleted", "", bad))) << bad;
        EXPECT_ANY_THROW(Access::Create(Leaf("LevelsCompleted", "", "", bad))) << bad;
    }
    // The same 2147483648 fits here because this kind's range is 64 bits wide; the next line goes
    // one past that wider limit.
    EXPECT_NO_THROW(Access::Create(Leaf("AdventureTimeSinceStart", "A", "2147483648")));
    EXPECT_ANY_THROW(Access::Create(Leaf("AdventureTimeSinceStart", "A", "9223372036854775808")));
}

TEST(AccessTest, SearchesWalkTheShapeDepthFirst) {
    // And(Or(X1, Y), Not(X2)): X1 and X2 are quest nodes, Y is not.
    auto tree = Access::Create(Node("And", {Node("Or", {Leaf("QuestCompleted", "1"), Leaf("CoinsCount")}),
                                            Node("Not", {Leaf("QuestNotCompleted", "2")})}));
    // The results point at nodes inside the tree, so they are good as long as the tree is.
    auto found = tree->Find<AccessQuestCompleted>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->QuestId, 1);
    EXPECT_EQ(found[1]->QuestId, 2); // the negated subclass counts, under a Not too
    EXPECT_EQ(tree->FindFirst<AccessQuestCompleted>()->QuestId, 1);
    EXPECT_EQ(tree->FindFirst<AccessAnd>(), tree.get()); // the node itself comes first
    EXPECT_EQ(tree->Find<AccessAnd>().size(), 3u);       // Or and Not are Ands

    auto leaf = Access::Create(Leaf("CoinsCount"));
    EXPECT_TRUE(leaf->Find<AccessQuestCompleted>().empty());
    EXPECT_EQ(leaf->FindFirst<AccessQuestCompleted>(), nullptr);
    auto only_negated = Access::Create(Leaf("QuestNotCompleted", "5"));
    EXPECT_EQ(only_negated->FindFirst<AccessQuestCompleted>(), only_negated.get());
}

TEST(AccessTest, TreesReadFromSettings) {
    FakeAccessSources world;
    engine::json::Reader reader("test");
    AccessJson json;
    ASSERT_TRUE(engine::json::ReadText(R"({"Type": "Or", "Children": [
        {"Type": "LevelsCompleted", "Min": "10"},
        {"Type": "And", "Children": [{"Type": "CoinsCount", "Max": "99"}, {"Type": "TutorialShowed", "Id": "4"}]}]})",
                                       json, reader))
        << reader.ErrorText();
    // With 100 coins the inner And fails on its maximum of 99, although tutorial 4 was shown, and
    // 0 levels miss the minimum of 10. At 99 coins the And carries the Or.
    auto tree = Access::TryCreate(&json);
    ASSERT_NE(tree, nullptr);
    world.coins = 100;
    world.tutorials = {4};
    EXPECT_FALSE(tree->IsEnabled());
    world.coins = 99;
    EXPECT_TRUE(tree->IsEnabled()); // read afresh each time
    // Now the other branch carries it: 10 levels meet the inclusive minimum while 500 coins break
    // the And.
    world.levels_completed = 10;
    world.coins = 500;
    EXPECT_TRUE(tree->IsEnabled());
}

} // namespace
} // namespace peaks
