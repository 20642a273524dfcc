/*
 * Checks the pool, the keyed lists, the shuffle and the circular buffer by comparing their
 * contents after short runs of operations. Where a result depends on chance, a scripted generator
 * is installed in the engine's services, so each draw is known beforehand and can be counted. The
 * container tests also fix which exception each misuse raises, since callers may tell an unknown
 * key from an emptied one by its type.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/circular_buffer.h"
#include "core/list_utils.h"
#include "core/objects_lists.h"
#include "core/objects_pool.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace {

using namespace peaks;

// Hands out scripted draws and counts them.
struct ScriptedRandom : engine::RandomSource {
    std::deque<int32_t> draws;
    int count = 0;
    int32_t Range(int32_t min, int32_t max) override {
        ++count;
        // With no script left the lower bound comes back, so a test without draws always gets the
        // first choice.
        if (draws.empty()) return min;
        int32_t next = draws.front();
        draws.pop_front();
        return next;
    }
    float Range(float min, float) override { return min; }
    void Seed(uint64_t) override {}
};

// Services takes ownership of the generator and the fixture keeps a plain pointer to script it.
// That pointer must not be used once TearDown has reset the services.
class WithScriptedRandom : public ::testing::Test {
protected:
    void SetUp() override {
        auto random = std::make_unique<ScriptedRandom>();
        random_ = random.get();
        engine::Services::SetRandom(std::move(random));
    }
    void TearDown() override { engine::Services::ResetAll(); }
    ScriptedRandom* random_ = nullptr;
};

TEST(ObjectsPool, HandsBackTheLastPushedPerKey) {
    ObjectsPool<std::string, int> pool;
    EXPECT_FALSE(pool.Has("k"));
    EXPECT_THROW(pool.Take("k"), std::out_of_range);
    pool.Push("k", 1);
    pool.Push("k", 2);
    pool.Push("k", 2); // the pool does not check duplicates
    pool.Push("other", 9);
    EXPECT_EQ(pool.Take("k"), 2);
    EXPECT_EQ(pool.Take("k"), 2);
    EXPECT_EQ(pool.Take("k"), 1);
    EXPECT_FALSE(pool.Has("k"));
    EXPECT_THROW(pool.Take("k"), std::logic_error); // the emptied stack is still known
    // Keys are counted even when their stack is empty: "k" and "other" make 2. Only Clear forgets
    // them.
    EXPECT_EQ(pool.KeyCount(), 2u);

    pool.Clear();
    EXPECT_FALSE(pool.Has("other"));
    EXPECT_EQ(pool.KeyCount(), 0u);
    pool.Push("other", 3);
    EXPECT_EQ(pool.Take("other"), 3);
}

TEST_F(WithScriptedRandom, ListsTakeTheDrawnMemberAndWalkInKeyOrder) {
    ObjectsLists<char, std::string> lists;
    lists.Add('x', "x1");
    lists.Add('y', "y1");
    lists.Add('x', "x2");
    std::vector<std::string> all;
    for (const auto& item : lists.All()) all.push_back(item);
    // Keys come in sorted order and members in the order they were added, so "x2" precedes "y1"
    // although it was added later.
    EXPECT_EQ(all, (std::vector<std::string>{"x1", "x2", "y1"}));

    // The single scripted draw picks index 1, "x2". The following take finds the script empty,
    // gets the lower bound and so picks "y1".
    random_->draws = {1};
    EXPECT_EQ(lists.TakeRandom('x'), "x2");
    EXPECT_EQ(lists.TakeRandom('y'), "y1");
    EXPECT_FALSE(lists.Has('y')); // known, but empty
    EXPECT_THROW(lists.TakeRandom('y'), std::out_of_range);
    EXPECT_THROW(lists.TakeRandom('z'), std::out_of_range);

    // "x1" is still in the lists, so the loop body runs at least once; adding under another key is
    // enough to break the walk.
    EXPECT_THROW(
        {
            for (const auto& item : lists.All()) lists.Add('z', item);
        },
        CollectionModified);
    lists.Clear();
    EXPECT_EQ(lists.All().begin(), lists.All().end());
}

TEST_F(WithScriptedRandom, ShuffleDrawsOncePerElementOverTheWholeList) {
    std::vector<int> empty;
    ListUtils::Shuffle(empty);
    EXPECT_EQ(random_->count, 0);

    std::vector<int> one = {7};
    ListUtils::Shuffle(one);
    // A lone element still costs one draw, so the number of draws equals the length of the list.
    EXPECT_EQ(random_->count, 1);
    EXPECT_EQ(one, std::vector<int>{7});

    // Swaps (0,2), (1,2), (2,0): a draw may point behind the current position.
    std::vector<int> three = {1, 2, 3};
    // Traced: {1, 2, 3} becomes {3, 2, 1}, then {3, 1, 2}, then {2, 1, 3}. The count restarts
    // because the lone element above already used a draw.
    random_->count = 0;
    random_->draws = {2, 2, 0};
    ListUtils::Shuffle(three);
    EXPECT_EQ(random_->count, 3);
    EXPECT_EQ(three, (std::vector<int>{2, 1, 3}));
}

// Copies the items from front to back, so the checks compare the logical order and not where the
// items lie in the array.
template <class T>
std::vector<T> Contents(const KivCircularBuffer<T>& buffer) {
    std::vector<T> items;
    for (const T& item : buffer.GetAll()) items.push_back(item);
    return items;
}

TEST(KivCircularBuffer, DropsTheFarEndWhenFull) {
    KivCircularBuffer<int> buffer(3);
    for (int i = 1; i <= 4; ++i) buffer.PushBack(i);
    EXPECT_EQ(Contents(buffer), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(buffer.Full());
    // Pushing at the front of a full buffer drops the back, here 4, just as the fourth PushBack
    // dropped 1.
    buffer.PushFront(0);
    EXPECT_EQ(Contents(buffer), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(buffer.Count(), 3);

    KivCircularBuffer<int> wrapped(3);
    for (int i = 1; i <= 3; ++i) wrapped.PushBack(i);
    EXPECT_EQ(wrapped.PopFront(), 1);
    wrapped.PushBack(5);
    EXPECT_EQ(Contents(wrapped), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(wrapped[2], 5); // stored at the start of the array
    // Taking 5 and then 3 steps backwards over the start of the array to its end.
    EXPECT_EQ(wrapped.PopBack(), 5);
    EXPECT_EQ(wrapped.PopBack(), 3);
    EXPECT_EQ(wrapped.PopFront(), 2);
    EXPECT_TRUE(wrapped.Empty());

    KivCircularBuffer<int> single(1);
    for (int i = 0; i < 3; ++i) single.PushBack(i);
    single.PushFront(9);
    EXPECT_EQ(Contents(single), std::vector<int>{9});
    EXPECT_EQ(single.Count(), 1);
}

TEST(KivCircularBuffer, RefusesBadUseAndStaysAsItWas) {
    EXPECT_THROW(KivCircularBuffer<int>(0), std::invalid_argument);
    EXPECT_THROW(KivCircularBuffer<int>(-1), std::invalid_argument);
    KivCircularBuffer<std::string> buffer(4);
    EXPECT_TRUE(Contents(buffer).empty());
    EXPECT_THROW(buffer.PopBack(), std::logic_error);
    EXPECT_THROW(buffer.PopFront(), std::logic_error);
    buffer.PushBack("7");
    buffer.PushBack("8");
    buffer[0] = "replaced";
    EXPECT_EQ(Contents(buffer), (std::vector<std::string>{"replaced", "8"}));
    // Returns the text of the exception, or "no error" when the access succeeds, so the exact
    // wording can be compared.
    auto message = [&buffer](int index) {
        try {
            (void)buffer[index];
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(2), "Cannot access index 2. Buffer size is 2");
    EXPECT_EQ(message(-1), "Cannot access index -1. Buffer size is 2");
    // The refused accesses, one past the end and one below zero, left the count alone.
    EXPECT_EQ(buffer.Count(), 2);
    buffer.Clear();
    EXPECT_EQ(message(0), "Cannot access index 0. Buffer is empty");
    EXPECT_TRUE(Contents(buffer).empty());
}

} // namespace
