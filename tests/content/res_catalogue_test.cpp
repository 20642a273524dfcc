/*
 * Checks the path from a manifest to the catalogue: JSON entries become assets with files, tags,
 * groups and versions, and Res then loads or unloads them by id. Some tests feed JSON straight in
 * through ReadManifest, while others write a file or fake a reply and go through LoadSettings,
 * LoadServer or LoadLocal. In those, nothing arrives until web_ delivers the reply, and some steps
 * also need a Tick. Res holds the catalogue and the dictionaries as shared state, so each test
 * sets up the entries it needs before it asks for them.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_file.h"
#include "content/resources/res_utils.h"

namespace {

using peaks::Res;
using peaks::ResAssetTag;
using peaks::ResFileType;

class Catalogue : public test::ResTest {};

// Only map_bundle names a path in its branch, so the atlas, its sprites and map_view all rest on
// that one file. The dependency "nowhere" has no entry on purpose, and Size is written as text
// although it is read back as a number.
constexpr const char* kManifest = R"({"Id":"All","Children":[
    {"Id":"map_bundle","Path":"bundles/map","Tags":["Cached"],"Group":"map","Dependencies":["core_bundle","nowhere"],
     "Children":[{"Id":"map_atlas","Children":[{"Id":"palm"},{"Id":"hut"}]},{"Id":"map_view"}]},
    {"Id":"core_bundle","Path":"bundles/core","Group":"map"},
    {"Id":"win_texts","Path":"texts/win_texts.json","Tags":["En"]},
    {"Id":"coin","Path":"pictures/coin.png","Pivot":{"x":0.5,"y":0.25},"Size":"1234"}]})";

TEST_F(Catalogue, ReadsNestedEntriesWithTheirFilesTagsAndGroups) {
    ReadManifest(kManifest);
    auto& assets = Res::Assets();
    EXPECT_FALSE(assets.Has("All"));
    auto bundle = assets.Find("map");
    ASSERT_TRUE(bundle) << "an id also matches its _bundle entry";
    EXPECT_EQ(bundle->Id(), "map_bundle");
    EXPECT_TRUE(assets.Has("map"));
    assets.Remove("map");
    EXPECT_TRUE(assets.Has("map")) << "Remove takes exactly the id given";
    EXPECT_EQ(bundle->Parent(), nullptr) << "top entries of an All root have no parent";

    auto palm = assets.Find("palm");
    ASSERT_TRUE(palm);
    EXPECT_EQ(palm->Parent()->Id(), "map_atlas");
    EXPECT_EQ(palm->File(), bundle->File()) << "a child without a path lives in its parent's file";
    // The Cached tag is written on map_bundle alone, two levels up, so a child also answers for
    // the tags above it.
    EXPECT_TRUE(palm->HasTag(ResAssetTag::Cached));
    // The climb goes from palm through map_atlas to map_bundle, since all three share a file, and
    // ends there because map_bundle has no parent.
    EXPECT_EQ(palm->FindTopParentWithSameFile(), bundle);
    EXPECT_EQ(bundle->File()->Type(), ResFileType::Bundle);
    EXPECT_EQ(assets.Find("coin")->File()->Size(), 1234);

    EXPECT_EQ(assets.GetIdsByGroup("map"), (std::vector<std::string>{"map_bundle", "core_bundle"}));
    EXPECT_EQ(assets.GetIdsWithTag(ResAssetTag::En), std::vector<std::string>{"win_texts"});

    // Loading the map brings its dependencies after it; ids the catalogue lacks are skipped.
    auto files = palm->Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->Id(), "map_bundle");
    EXPECT_EQ(files[1]->Id(), "core_bundle");
}

// The place of the English prefix depends on the kind of file. For a file with an extension it
// goes before the folder, so popups/win.json becomes localizations_en_popups/win.json; for a
// bundle it goes before the last name, so bundles/map becomes bundles/localizations_en_map.
// Entries without the En tag keep their path.
TEST_F(Catalogue, EnglishLoadsTheVariantOfTaggedEntriesOnly) {
    language_.Init(peaks::Language::En);
    ReadManifest(R"({"Id":"All","Children":[
        {"Id":"popup","Path":"popups/win.json","Tags":["En"]},
        {"Id":"map","Path":"bundles/map","Tags":["En"]},
        {"Id":"plain","Path":"popups/lose.json"}]})");
    EXPECT_EQ(Res::Assets().Find("popup")->Path(), "localizations_en_popups/win.json");
    EXPECT_EQ(Res::Assets().Find("map")->Path(), "bundles/localizations_en_map");
    EXPECT_EQ(Res::Assets().Find("plain")->Path(), "popups/lose.json");
}

// A refused path costs only its own entry: "fine" comes last in the same manifest and is still
// added. The "deep" path begins inside a folder, but one step in and two steps out end above the
// content folder, so a look at the start of the path alone would miss it.
TEST_F(Catalogue, RefusesPathsThatLeaveTheContentFolder) {
    ReadManifest(R"({"Id":"All","Children":[
        {"Id":"up","Path":"../../home/player/.ssh/id.json"},
        {"Id":"deep","Path":"texts/../../escape.json"},
        {"Id":"absolute","Path":"/etc/passwd.json"},
        {"Id":"fine","Path":"texts/fine.json"}]})");
    EXPECT_FALSE(Res::Assets().Has("up"));
    EXPECT_FALSE(Res::Assets().Has("deep"));
    EXPECT_FALSE(Res::Assets().Has("absolute"));
    EXPECT_TRUE(Res::Assets().Has("fine"));
    EXPECT_EQ(ErrorsWith("Res refuses path"), 3u);

    // Entries added from code go through the same path check as those read from a manifest.
    Res::Assets().AddServerRes("sneaky", "../sneaky.json");
    EXPECT_FALSE(Res::Assets().Has("sneaky"));
}

// A second manifest can't redirect an id that is already known: the later entry is dropped with an
// error and the path stays one.json.
TEST_F(Catalogue, KeepsTheFirstEntryOfAnId) {
    ReadManifest(R"({"Id":"All","Children":[{"Id":"a","Path":"one.json"}]})");
    ReadManifest(R"({"Id":"All","Children":[{"Id":"a","Path":"two.json"}]})");
    EXPECT_EQ(Res::Assets().Find("a")->Path(), "one.json");
    EXPECT_EQ(ErrorsWith("Res already has asset id: a"), 1u);
}

// The kind follows from the extension, compared without regard to case and after the version query
// is cut off. A path with no extension is a bundle, and an extension that isn't known gives
// Unknown, for which the factory throws instead of making a file.
TEST(ResUtils, ChoosesTheFileKindFromThePath) {
    struct Case {
        const char* path;
        ResFileType type;
    };
    for (const Case& c : {Case{"bundles/map", ResFileType::Bundle}, Case{"pictures/COIN.PNG", ResFileType::Texture},
                          Case{"a/b.jpg", ResFileType::Texture}, Case{"settings.json?version=3", ResFileType::Text},
                          Case{"levels.csv", ResFileType::Text}, Case{"notes.txt", ResFileType::Unknown}}) {
        EXPECT_EQ(peaks::ResUtils::ChooseResFileType(c.path), c.type) << c.path;
    }
    EXPECT_THROW(
        {
            try {
                peaks::ResFileFactory::Create(ResFileType::Unknown);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Unknown ResFileType Unknown");
                // Thrown again so that EXPECT_THROW sees it; the inner catch is there only to
                // compare the message.
                throw;
            }
        },
        std::exception);
    // Backslashes separate folders too, and both the query and the extension are dropped.
    EXPECT_EQ(peaks::ResUtils::GetFileName("C:\\game\\art\\coin.png?version=12"), "coin");
    // The cut is made at the first version query, so a doubled one goes as a whole.
    EXPECT_EQ(peaks::ResUtils::RemoveVersion("a.json?version=1?version=2"), "a.json");
    EXPECT_TRUE(peaks::ResUtils::IsWebUrl("HTTPS://x"));
    // A text shorter than the scheme must simply give false.
    EXPECT_FALSE(peaks::ResUtils::IsWebUrl("ht"));
}

// The version is the clock's seconds divided by 60 and rounded down: 179 gives 2 and 180 gives 3.
// Adding the same server id again replaces the entry, unlike a repeated id in a manifest, or the
// file would keep version 2.
TEST_F(Catalogue, ServerEntriesGetAVersionThatChangesEachMinute) {
    clock_.SetNow(179);
    Res::Assets().AddServerRes("daily_bonus_settings", "daily_bonus_settings.json");
    auto file = Res::Assets().Find("daily_bonus_settings")->File();
    EXPECT_EQ(file->Version(), "2");
    EXPECT_TRUE(file->IsExtendedOrOnServer());
    clock_.SetNow(180);
    Res::Assets().AddServerRes("daily_bonus_settings", "daily_bonus_settings.json");
    EXPECT_EQ(Res::Assets().Find("daily_bonus_settings")->File()->Version(), "3");
    Res::Assets().AddNew("local", "local.json", false);
    // A local entry doesn't take its version from the clock, which would still give 3 here, and
    // its address carries no version query.
    EXPECT_EQ(Res::Assets().Find("local")->File()->Version(), "7");
    EXPECT_EQ(Res::Assets().Find("local")->File()->CreateUrl(), content_ + "/local.json");
}

TEST_F(Catalogue, LoadsAPackagedManifestOnceAndReportsItsEntries) {
    WriteContent("resources_common.json", R"({"Id":"All","Children":[{"Id":"x","Path":"x.json"}]})");
    int completed = 0;
    auto done = peaks::ResAssetsDict::Done::Free([&completed] { ++completed; });
    Res::Assets().LoadSettings("resources_common", false, done, nullptr);
    // This call neither waits nor loads: its callback runs at once, while the entries are still
    // missing. A caller that needs the entries can't rely on that callback alone.
    Res::Assets().LoadSettings("resources_common", false, done, nullptr);
    EXPECT_EQ(completed, 1) << "a second call while the first runs completes at once";
    EXPECT_FALSE(Res::Assets().Has("x"));
    web_.Deliver();
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Res::Assets().Has("x"));
    EXPECT_TRUE(log_->Problems().empty());
}

// The manifest is parsed on a worker while the frames go on; the frame after its reply puts its
// entries in the catalogue, and only then is the caller told.
TEST_F(Catalogue, AManifestIsParsedBehindTheFramesAndIsInBeforeItsCallback) {
    WriteContent("resources_common.json", R"({"Id":"All","Children":[{"Id":"x","Path":"x.json"}]})");
    int completed = 0;
    bool had_entry = false;
    Res::Assets().LoadSettings("resources_common", false, peaks::ResAssetsDict::Done::Free([&] {
                                   ++completed;
                                   // Read inside the callback, because after the tick the entry
                                   // would be there whichever of the two came first.
                                   had_entry = Res::Assets().Has("x");
                               }),
                               nullptr);
    web_.Answer();
    EXPECT_EQ(completed, 0) << "the reply's frame does not parse it";
    EXPECT_FALSE(Res::Assets().Has("x"));
    Tick(1.0f / 60);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(had_entry) << "the caller hears of the manifest before its entries are in";
    EXPECT_TRUE(log_->Problems().empty());
}

// Every broken manifest ends in its error callback with one line naming it, and adds nothing.
TEST_F(Catalogue, BrokenPackagedManifestsFailWithOneLineAndAddNothing) {
    struct Case {
        const char* name;
        const char* text; // null: the file is missing
    };
    // Several cases put a good entry "a" before the broken part, so they show that a manifest is
    // taken whole or not at all: had entries been added as they were read, "a" would be left
    // behind.
    const Case cases[] = {
        {"missing", nullptr},
        {"cut", R"({"Id":"All","Children":[{"Id":"a","Path":"a.json"},{"Id":"b","Pa)"},
        {"tag", R"({"Id":"All","Children":[{"Id":"a","Path":"a.json"},{"Id":"b","Path":"b.json","Tags":["Gold"]}]})"},
        {"kind", R"({"Id":"All","Children":[{"Id":"a","Path":"a.json"},{"Id":"b","Path":"b.txt"}]})"},
        {"shape", R"({"Id":"All","Children":{"Id":"a"}})"},
        {"html", "<html><body>Please log in</body></html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own id, so no load is mistaken for an earlier one and the logged line
        // can be matched to its case.
        const std::string id = std::string("manifest_") + c.name;
        if (c.text) WriteContent(id + ".json", c.text);
        // The old capture is destroyed before the new one is made. Assignment alone would build
        // the new one first, and two would be alive at once. A fresh log also lets each case
        // expect exactly one problem.
        log_.reset();
        log_ = std::make_unique<test::LogCapture>();
        int errors = 0;
        Res::Assets().LoadSettings(id, false, nullptr, peaks::ResAssetsDict::Done::Free([&errors] { ++errors; }));
        web_.Deliver();
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(Res::Assets().Has("a"));
        ASSERT_EQ(log_->Problems().size(), 1u);
        EXPECT_NE(log_->Problems()[0].find("Id: " + id), std::string::npos) << log_->Problems()[0];
    }
}

// The reply arrives but isn't JSON, and that is retried like a failed request. Each Deliver
// answers one request and the ticks between let the waits run out: three requests in all, yet one
// error callback.
TEST_F(Catalogue, ServerManifestThatCannotBeReadIsRetriedThenFails) {
    web_.Answer(kServer, [](const std::string&) { return test::FakeRequests::Ok("<html>login</html>"); });
    int errors = 0;
    Res::ExtAssets().LoadServer(nullptr, peaks::ResAssetsDict::Done::Free([&errors] { ++errors; }));
    web_.Deliver();
    Tick(0.12f);
    web_.Deliver();
    Tick(1.1f);
    web_.Deliver();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Res::ExtAssets().Error());
    EXPECT_TRUE(Res::ExtAssets().ServerVersion());
    ASSERT_EQ(web_.Sent().size(), 3u);
    // Searching backwards from position 0 finds only a match at the very start, so this compares
    // the beginning of the address and leaves the version value open.
    EXPECT_EQ(
        web_.Sent()[0].rfind(std::string(kServer) + "extended_resources/meta/1/resources_extended.json?version=", 0),
        0u);
}

TEST_F(Catalogue, ExtendedManifestFallsBackToThePackagedCopyWithoutAServer) {
    Res::Settings().SetContentServer("");
    WriteContent(
        "resources_extended.json",
        R"({"Id":"All","Children":[{"Id":"au18_bundle","Path":"extended_bundles/au18","Tags":["Extended"]}]})");
    int errors = 0;
    int completed = 0;
    auto& ext = Res::ExtAssets();
    // The packaged copy was written to the top of the content folder, while this call asks for the
    // one under extended_resources, so it fails although the copy exists.
    ext.LoadServer(nullptr, peaks::ResAssetsDict::Done::Free([&errors] { ++errors; }));
    web_.Deliver();
    EXPECT_EQ(errors, 1) << "no server: the packaged path is tried once, with no retry";
    EXPECT_EQ(web_.Sent(), std::vector<std::string>{content_ + "/extended_resources/meta/1/resources_extended.json"});
    // Clearing drops the failed attempt, so that LoadLocal starts afresh.
    ext.Clear();
    ext.LoadLocal(peaks::ResAssetsDict::Done::Free([&completed] { ++completed; }), nullptr);
    web_.Deliver();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ext.ServerVersion());
    EXPECT_TRUE(ext.Loaded());
    EXPECT_TRUE(Res::Assets().Has("au18"));
    ext.Clear();
    EXPECT_FALSE(Res::Assets().Has("au18"));
    // Clear also takes the manifest's own entry out of the catalogue, not only the assets it
    // brought in.
    EXPECT_FALSE(Res::Assets().Has("resources_extended"));
}

// An entry without a file is loaded when each of its leaves is found in a dictionary that counts.
// Here "group" needs both: "a" is found among the texts, but "b" as a material isn't enough, and
// only the prefab "b" completes it. An empty list is loaded, an unknown id is not.
TEST_F(Catalogue, FileLessLeavesCountAsLoadedOnlyInTheListedDictionaries) {
    ReadManifest(R"({"Id":"All","Children":[{"Id":"group","Children":[{"Id":"a"},{"Id":"b"}]},{"Id":"m"}]})");
    EXPECT_TRUE(Res::Loaded(std::vector<std::string>{}, false));
    Res::TextFiles().Add("a", "text");
    EXPECT_TRUE(Res::Loaded("a", false));
    EXPECT_FALSE(Res::Loaded("group", false));
    Res::Materials().Add("b", nullptr);
    Res::Materials().Add("m", nullptr);
    EXPECT_FALSE(Res::Loaded("m", false)) << "materials do not count";
    Res::Prefabs().Add("b", nullptr);
    EXPECT_TRUE(Res::Loaded("group", false));
    EXPECT_FALSE(Res::Loaded("nothing", true));
}

TEST_F(Catalogue, UnloadDropsContentSoItLoadsAgain) {
    WriteContent("texts/hello.json", R"({"greeting":"hi"})");
    ReadManifest(R"({"Id":"All","Children":[{"Id":"hello","Path":"texts/hello.json"}]})");
    Res::Preload("hello");
    // Preload has only sent the request so far. Unloading in that state is refused with an error
    // and the load goes on, so the text still arrives with Deliver.
    Res::Unload("hello");
    EXPECT_EQ(ErrorsWith("Cant unload Asset id: hello. File is loading now!"), 1u);
    web_.Deliver();
    EXPECT_TRUE(Res::TextFiles().Has("hello"));
    Res::Unload("hello");
    EXPECT_FALSE(Res::TextFiles().Has("hello"));
    // The file must count as not loaded as well; with only the text dropped, a later load could
    // take the file as done and bring nothing back.
    EXPECT_FALSE(Res::Loaded("hello", true));
    Res::Unload("nobody");
    EXPECT_EQ(ErrorsWith("Cant find Asset to Unload id: nobody"), 1u);
}

} // namespace
