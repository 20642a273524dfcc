/*
 * Checks how the map editor's views turn records into scene nodes and back: ids into numbers and
 * names, coordinates into a parent and a local position, boxes into rounded figures. The views are
 * components on nodes below one root. SetData takes in the record, SetParent and SetPosition place
 * the node, and OnValidate rebuilds the name and, for tables, the resource. The tables also read
 * the name of the active design scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/mapeditor/map_editor_views.h"
#include "engine/input/collider.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace {

using namespace peaks;

class MapEditorViews : public ::testing::Test {
protected:
    // The active scene name is static and outlives the fixture; left set, it would choose the
    // resources of the next test's tables.
    void TearDown() override { DesignScene::SetActiveName(""); }

    // A background of the scene: its top at local y, its box that tall.
    engine::Node* Background(const std::string& name, float top, float height) {
        engine::Node* node = root_.AddChild(std::make_unique<engine::Node>(name));
        node->SetLocalPosition({0, top, 0});
        node->AddComponent<engine::BoxCollider2D>()->SetSize({20, height});
        return node;
    }
    // The view sits on a new node directly under the root, so its parent is the root until
    // SetParent moves it.
    template <class T>
    T* View(const std::string& name = "view") {
        return root_.AddChild(std::make_unique<engine::Node>(name))->AddComponent<T>();
    }

    engine::Node root_{"Scene"};
};

TEST_F(MapEditorViews, LevelMarkersReadTheirNumbersFromTheRecordsId) {
    auto* marker = View<LevelMarkerViewEditor>();
    // The label has to exist before OnValidate, which writes the number into this child's text.
    marker->GetNode()->AddChild(std::make_unique<engine::Node>("Label"))->AddComponent<engine::WorldText>();
    marker->SetData({"level27", "LevelMarker", 0, 0});
    EXPECT_EQ(marker->Number, 27);
    // OnValidate builds the name from the view's number, so a rename by hand is undone: 27 gives
    // level27 again.
    marker->GetNode()->SetName("moved");
    marker->OnValidate();
    EXPECT_EQ(marker->GetNode()->Name(), "level27");
    EXPECT_EQ(marker->GetNode()->Child(0)->GetComponent<engine::WorldText>()->GetText(), "27");

    auto* bonus = View<LevelBonusMarkerViewEditor>();
    bonus->SetData({"bonusLevel12_3", "LevelMarkerBonus", 0, 0});
    // The digits before the underscore become Number and those after it AdditionalNumber.
    EXPECT_EQ(bonus->Number, 12);
    EXPECT_EQ(bonus->AdditionalNumber, 3);
    bonus->OnValidate();
    EXPECT_EQ(bonus->GetNode()->Name(), "bonusLevel12_3");

    auto* chest = View<LevelChestViewEditor>();
    chest->SetData({"chest_40", "LevelMarkerChest", 0, 0});
    chest->OnValidate();
    // The number is kept but the prefix changes: chest_40 goes in and the node is named
    // bonusLevel_40.
    EXPECT_EQ(chest->GetNode()->Name(), "bonusLevel_40");
    // Digits past any number read as none.
    chest->SetData({"chest_99999999999999999999", "LevelMarkerChest", 0, 0});
    EXPECT_EQ(chest->Number, 0);

    // An inactive object ignores edits.
    marker->GetNode()->SetActive(false);
    marker->GetNode()->SetName("hidden");
    marker->OnValidate();
    EXPECT_EQ(marker->GetNode()->Name(), "hidden");
}

TEST_F(MapEditorViews, MarkersAndTablesFindTheirBackgroundAndPlace) {
    engine::Node* upper = Background("upper", 10, 10); // spans 0 .. 10
    engine::Node* lower = Background("lower", 0, 10);  // spans -10 .. 0
    auto* marker = View<LevelMarkerViewEditor>();
    // The record's y of 4 lies in the 0 .. 10 of the upper background, so that one becomes the
    // parent.
    marker->SetParent({"level3", "", 2, 4}, marker->GetNode(), {upper, lower});
    EXPECT_EQ(marker->GetNode()->Parent(), upper);
    EXPECT_EQ(marker->GetNode()->Name(), "level3");
    marker->SetPosition({"level3", "", 2, 4});
    EXPECT_FLOAT_EQ(marker->GetNode()->LocalPosition().x, 2);
    // For a marker the parent's own y is added to the record's: 4 + 10 = 14, while x is taken as
    // it stands.
    EXPECT_FLOAT_EQ(marker->GetNode()->LocalPosition().y, 14);
    // No background holds y 50: the parent stays.
    marker->SetParent({"level4", "", 0, 50}, marker->GetNode(), {upper, lower});
    EXPECT_EQ(marker->GetNode()->Parent(), upper);

    // Tables count pixels downwards: y 250 is 2.5 units down, into the lower background.
    auto* table = View<CountryTableViewEditor>();
    table->SetParent({"CountryTable_Peru", "", 0, 250}, table->GetNode(), {upper, lower});
    EXPECT_EQ(table->GetNode()->Parent(), lower);
    // The lower background lies at y 0 and would hide the parent's share in the result, so the
    // table gets a parent at y 1.
    engine::Node* parent = root_.AddChild(std::make_unique<engine::Node>("at1"));
    parent->SetLocalPosition({0, 1, 0});
    table->GetNode()->SetParent(parent);
    table->SetPosition({"CountryTable_Peru", "", 300, 250});
    // A hundred pixels make one unit, so x is 300 / 100 = 3. The y is turned downwards and the
    // parent's y is taken off: -2.5 - 1 = -3.5.
    EXPECT_FLOAT_EQ(table->GetNode()->LocalPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(table->GetNode()->LocalPosition().y, -3.5f);
}

TEST_F(MapEditorViews, MapViewsRoundWhatTheyReport) {
    auto* background = View<BackgroundViewEditor>();
    background->GetNode()->SetLocalPosition({1.23456f, 1.23456f, 0});
    background->GetNode()->AddComponent<engine::BoxCollider2D>()->SetSize({12.345f, 6.789f});
    // A background's x keeps two decimals and its y three, so the same 1.23456 reads as 1.23 and
    // as 1.235.
    EXPECT_DOUBLE_EQ(background->GetX(), 1.23);
    EXPECT_DOUBLE_EQ(background->GetY(), 1.235);
    EXPECT_DOUBLE_EQ(background->GetWidth(), 12.35);
    EXPECT_EQ(background->GetViewType(), "texture");
    EXPECT_EQ(background->GetParent(), "");

    auto* anim = View<AnimInfinViewEditor>("anim");
    anim->GetNode()->SetLocalPosition({1.23456f, -0.5f, 0});
    auto* box = anim->GetNode()->AddComponent<engine::BoxCollider2D>();
    box->SetOffset({0.126f, 0});
    box->SetSize({2, 3});
    // Here x keeps three decimals and the box's offset two: 0.126 becomes 0.13.
    EXPECT_DOUBLE_EQ(anim->GetX(), 1.235);
    EXPECT_DOUBLE_EQ(anim->GetOffsetX(), 0.13);
    EXPECT_EQ(anim->GetParent(), "Scene");
    EXPECT_FALSE(anim->GetFlip());
    // A half turn about the y axis is reported as a flip.
    anim->GetNode()->SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(anim->GetFlip());
}

TEST_F(MapEditorViews, TablesTakeTheirResourceAndTexturesFromTheScene) {
    auto* country = View<CountryTableViewEditor>();
    country->SetData({"CountryTable_Peru", "", 0, 0, 0, 0, "", "", "gates_table_day", "", ""});
    // The id is the part of the record's id after the underscore.
    EXPECT_EQ(country->Id, "Peru");
    EXPECT_EQ(country->Resource, "gates_table_day");
    DesignScene::SetActiveName("GdNightMapEditor");
    country->OnValidate();
    // The name is written with the id in lower case, so Peru ends up as peru. The resource's
    // ending follows the scene: Night in its name gives night, and a name with no such word leaves
    // the ending empty.
    EXPECT_EQ(country->GetNode()->Name(), "CountryTable_peru");
    EXPECT_EQ(country->Resource, "gates_table_night");
    DesignScene::SetActiveName("SomethingElse");
    country->OnValidate();
    EXPECT_EQ(country->Resource, "gates_table_");

    // The scene is named before SetData, because MapType is expected to be Light straight after
    // it, with no OnValidate in between.
    DesignScene::SetActiveName("GdLightLevelsEditor");
    auto* board = View<NewLevelTableViewEditor>();
    board->SetData({"NewLevels_1", "", 0, 0, 0, 0, "", "", "", "Snow", ""});
    EXPECT_EQ(board->Ground, LocNewLevelsTableGroundType::Snow);
    EXPECT_EQ(board->MapType, "Light");
    board->InitTextureNames();
    // The map type goes into the middle of both texture names: NewLevels, then Light, then the
    // part for the picture.
    EXPECT_EQ(board->BackgroungTextureName, "NewLevelsLight_background");
    EXPECT_EQ(board->WaterTextureName, "NewLevelsLight_water_stones");
}

} // namespace
