#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/items_placer.h"
#include "economy/reward_items.h"
#include "engine/assets/template.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "support/log_capture.h"
#include "ui/items/item_views.h"

namespace {

using peaks::ItemsPlacer;
using peaks::ItemViewType;

class NoReferences : public engine::TemplateSource {
public:
    std::shared_ptr<const engine::Template> FindTemplate(const std::string&) const override { return nullptr; }
    engine::SpritePtr FindSprite(const std::string&) const override { return nullptr; }
    std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }
};

struct Coins : peaks::RewardCoins {
    explicit Coins(int count) : peaks::RewardCoins(count) {}
};

// A slot as layouts draw it: an icon and a count label.
std::string Slot(const std::string& name) {
    return R"({"Name":")" + name + R"(","Children":[{"Name":"Icon","Components":[{"Kind":"Image"}]},
        {"Name":"Count","Components":[{"Kind":"Text"}]}]})";
}

// The layout for three items: its slots listed out of tree order, one of them in a row below.
std::unique_ptr<engine::Node> ThreeSlotLayout(const std::string& views = R"(["Right","Row/Middle","Left"])") {
    engine::RegisterBuiltinComponentKinds();
    ItemsPlacer::RegisterKind();
    std::string error;
    auto layout = engine::Template::Parse(
        "three_items",
        R"({"Name":"ThreeItems","Components":[{"Kind":"ItemsPlacer","Views":)" + views + R"(}],"Children":[)" +
            Slot("Left") + R"(,{"Name":"Row","Children":[)" + Slot("Middle") + "]}," + Slot("Right") + "]}",
        &error);
    EXPECT_TRUE(layout) << error;
    auto node = layout ? layout->Instantiate(NoReferences(), &error) : nullptr;
    EXPECT_TRUE(node) << error;
    return node;
}

std::string CountShown(const engine::Node& layout, const std::string& slot) {
    return layout.Find(slot + "/Count")->GetComponent<engine::Text>()->GetText();
}

// Item i goes to the i-th slot of the layout's list, whatever the tree order, and the views come
// back in that order; the reward's owned items are placed the same way.
TEST(ItemsPlacer, FillsTheSlotsInLayoutOrder) {
    auto layout = ThreeSlotLayout();
    ASSERT_TRUE(layout);
    auto* placer = layout->GetComponent<ItemsPlacer>();
    ASSERT_TRUE(placer);
    ASSERT_EQ(placer->Views().size(), 3u);

    std::vector<std::unique_ptr<peaks::RewardItem>> items;
    for (int count : {100, 200, 300}) items.push_back(std::make_unique<Coins>(count));
    auto views = placer->PlaceItems(items, ItemViewType::Sale);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->GameObject(), layout->Find("Right"));
    EXPECT_EQ(views[1]->GameObject(), layout->Find("Row/Middle"));
    EXPECT_EQ(views[2]->GameObject(), layout->Find("Left"));
    const std::string coin = "<size=75%><sprite=1><size=95%>";
    EXPECT_EQ(CountShown(*layout, "Right"), coin + "100");
    EXPECT_EQ(CountShown(*layout, "Row/Middle"), coin + "200");
    EXPECT_EQ(CountShown(*layout, "Left"), coin + "300");
    EXPECT_TRUE(dynamic_cast<peaks::SaleItemView*>(views[0].get()));

    auto rewards = placer->PlaceItems(items, ItemViewType::Reward);
    EXPECT_TRUE(dynamic_cast<peaks::RewardItemView*>(rewards[2].get()));
}

// A mismatch or a kind without views fails before any slot is touched.
TEST(ItemsPlacer, RefusesWhatTheLayoutWasNotMadeFor) {
    auto layout = ThreeSlotLayout();
    ASSERT_TRUE(layout);
    auto* placer = layout->GetComponent<ItemsPlacer>();
    Coins a(1), b(2), c(3);
    std::vector<const peaks::RewardItem*> two{&a, &b};
    std::vector<const peaks::RewardItem*> three{&a, &b, &c};
    try {
        placer->PlaceItems(two, ItemViewType::Sale);
        ADD_FAILURE() << "two items on three slots";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "counts not exact");
    }
    try {
        placer->PlaceItems(three, ItemViewType::Shop);
        ADD_FAILURE() << "shop views";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown item view type");
    }
    for (const char* slot : {"Left", "Row/Middle", "Right"}) EXPECT_EQ(CountShown(*layout, slot), "") << slot;
}

// A slot path that finds nothing is a fault of the layout: it is named in the log and the layout
// fits no count, so nothing is placed on a wrong slot.
TEST(ItemsPlacer, NamesAMissingSlotAndFitsNothing) {
    test::LogCapture log;
    auto layout = ThreeSlotLayout(R"(["Left","Row/Middel","Right"])");
    ASSERT_TRUE(layout);
    auto* placer = layout->GetComponent<ItemsPlacer>();
    EXPECT_EQ(placer->Views().size(), 2u);
    EXPECT_TRUE(log.Contains("no slot Row/Middel"));
    Coins a(1), b(2), c(3);
    std::vector<const peaks::RewardItem*> three{&a, &b, &c};
    EXPECT_THROW(placer->PlaceItems(three, ItemViewType::Sale), std::invalid_argument);

    std::string error;
    auto bad =
        engine::Template::Parse("bad", R"({"Name":"Bad","Components":[{"Kind":"ItemsPlacer","Views":[1]}]})", &error);
    ASSERT_TRUE(bad) << error;
    EXPECT_FALSE(bad->Instantiate(NoReferences(), &error));
    EXPECT_NE(error.find("Views"), std::string::npos) << error;
}

} // namespace
