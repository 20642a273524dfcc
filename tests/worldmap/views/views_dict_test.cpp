/*
 * Checks how a dictionary of map views is filled from a text resource, how bad records end the
 * reading, and how a second resource attaches animation trees to views already read. AddViews has
 * to come before InitAnims, which finds its views by id. One test goes through MapWorld instead,
 * to show that the world survives a views file on which the dictionary throws.
 */
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_anim_infin.h"
#include "worldmap/views/loc_view_empty.h"
#include "worldmap/views/loc_view_texture.h"
#include "worldmap/views/loc_views_dict.h"
#include "worldmap/views/views_fixture.h"

namespace {

using peaks::LocViewType;

class ViewsDict : public test::ViewsTest {};

TEST_F(ViewsDict, ReadsKindsOrdersAndParentsWhateverTheirOrderInTheFile) {
    // Children are listed before their parents here, so positions can be settled only once the
    // records have been read.
    AddText("test_views", R"({"List": [
        {"Id": "c", "Type": "texture", "X": 1, "Y": -2, "Z": 0.5, "Parent": "b", "Width": 2, "Height": 2},
        {"Id": "b", "Type": "TEXTURE", "X": 5, "Y": 5, "Parent": "a", "Width": 3, "Height": 3},
        {"Id": "a", "Type": "Texture", "X": 10, "Y": 20, "Width": 4, "Height": 4},
        {"Id": "orphan", "Type": "Empty", "X": 3, "Y": 4, "Parent": "nobody"},
        {"Id": "back", "Type": "Background"}]})");
    test::LogCapture log;
    peaks::LocViewsDict dict;
    dict.AddViews("test_views", nullptr, 0);

    ASSERT_EQ(dict.Count(), 5u);
    // The order is the record's place in the file counted from 0, and a is the third.
    EXPECT_EQ(dict.GetView("a").SortingOrder(), 2);
    EXPECT_NE(dynamic_cast<peaks::LocViewTexture*>(dict.Find("c")), nullptr);
    // b is placed on a before c on b: c ends at a's corner + b's offset + its own.
    const auto& c = dict.GetView("c");
    // X is 10 + 5 + 1 = 16 and Y is 20 + 5 - 2 = 23. The parent id is empty afterwards, so the
    // offset is not waiting to be applied again.
    EXPECT_EQ(c.Area().X(), 16);
    EXPECT_EQ(c.Area().Y(), 23);
    EXPECT_EQ(c.Position(), glm::vec3(16, 23, 0.5f));
    EXPECT_TRUE(c.ParentId().empty());
    // A parent that does not exist is no error: the view stays at its own coordinates.
    EXPECT_EQ(dict.GetView("orphan").Area().X(), 3);
    // A background is drawn by nothing on the map: an empty view that keeps its kind.
    EXPECT_NE(dynamic_cast<peaks::LocViewEmpty*>(dict.Find("back")), nullptr);
    EXPECT_EQ(dict.GetView("back").Type(), LocViewType::Background);
    int errors = 0;
    for (const auto& line : log.Problems())
        errors += line.find("Unknown LocViewType = Background") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(dict.AddedList().size(), 5u);
    dict.ClearAddedViews();
    // Lookups differ for an absent id: FindAdded answers null, while GetView throws.
    EXPECT_EQ(dict.FindAdded("a"), nullptr);
    EXPECT_THROW(dict.GetView("missing"), std::out_of_range);
}

TEST_F(ViewsDict, BadRecordsStopTheReading) {
    struct Case {
        const char* name;
        const char* text;
        // Views left in the dictionary after the throw. Reading stops at the bad record, so c in
        // the first case is not reached. The cycle keeps both views, because it shows up only when
        // parents are resolved after reading.
        size_t kept;
    };
    const Case cases[] = {
        {"unknown kind", R"({"List": [{"Id": "a", "Type": "Empty"}, {"Id": "b", "Type": "Tree"}, {"Id": "c"}]})", 1},
        {"same id twice", R"({"List": [{"Id": "a", "Type": "Empty"}, {"Id": "a", "Type": "Empty"}]})", 1},
        {"parent cycle", R"({"List": [{"Id": "a", "Type": "Empty", "Parent": "b"},
                                       {"Id": "b", "Type": "Empty", "Parent": "a"}]})",
         2},
    };
    for (const auto& c : cases) {
        AddText("bad_views", c.text);
        // A new dictionary for each case, or the views kept by one would add to the count of the
        // next.
        peaks::LocViewsDict dict;
        EXPECT_ANY_THROW(dict.AddViews("bad_views", nullptr, 0)) << c.name;
        EXPECT_EQ(dict.Count(), c.kept) << c.name;
    }
}

// The map's world is set up while its location loads: a broken views file keeps the views read
// before the bad record and the world still gets its field, camera and input.
TEST_F(ViewsDict, ABrokenViewsFileStillLeavesAWholeWorld) {
    AddText("broken_views", R"({"List": [{"Id": "a", "Type": "Empty"}, {"Id": "b", "Type": "Tree"}]})");
    test::LogCapture log;
    peaks::MapWorld world;
    // The dictionary throws on the unknown kind, so Init has to catch that, log the file's name
    // and carry on to the field size.
    EXPECT_NO_THROW(world.Init(std::string(R"({"Files": {"Views": "broken_views"},
        "Zoom": {"DefaultCameraSize": 5, "MaxZoomCamera": 1, "MinZoomCamera": 1},
        "FieldSize": {"X": -10, "Y": 5, "Width": 20, "Height": 10}})")));
    EXPECT_EQ(world.Views().Count(), 1u);
    EXPECT_EQ(world.FieldRect(), peaks::LocRect(-10, 5, 20, 10));
    EXPECT_TRUE(log.Contains("broken_views"));
}

TEST_F(ViewsDict, AnimationsFileGivesEachAnimatedViewATreeOfItsOwn) {
    AddText("anim_views", R"({"List": [
        {"Id": "wave_1", "Type": "AnimInfin"}, {"Id": "wave_2", "Type": "AnimInfin"},
        {"Id": "rock", "Type": "Texture"}]})");
    // The id list also names a plain texture and an id with no view; both are passed over without
    // an error.
    AddText("anim_logic", R"({"Anims": [{"BundleId": "x", "Ids": ["wave_1", "wave_2", "rock", "nothing"],
        "AnimsLogic": {"Type": "Queue", "Children": [{"Type": "Mc", "Mc": "wave", "Mass": 1}]}}]})");
    peaks::LocViewsDict dict;
    dict.AddViews("anim_views", nullptr, 0);
    dict.InitAnims("anim_logic");
    dict.InitAnims("");
    auto* one = dynamic_cast<peaks::LocViewAnimInfin*>(dict.Find("wave_1"));
    auto* two = dynamic_cast<peaks::LocViewAnimInfin*>(dict.Find("wave_2"));
    ASSERT_TRUE(one && two && one->Logic() && two->Logic());
    // Both waves come from one entry, yet each gets its own tree and not a shared pointer.
    EXPECT_NE(one->Logic(), two->Logic());
    // An animated view loads the clips named in its tree, here wave, and not its own id; the
    // texture still loads by its id.
    EXPECT_EQ(one->GetIdsToLoad(), std::vector<std::string>{"wave"});
    EXPECT_TRUE(dict.GetView("rock").GetIdsToLoad() == std::vector<std::string>{"rock"});
}

} // namespace
