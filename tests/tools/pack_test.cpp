/*
 * Runs the content build as a separate process and judges it by its exit status, its printed text
 * and the files it leaves behind. A test writes a small tree of sources under the fixture's assets
 * folder, then calls Pack to build it or Check to look the sources over without naming an output
 * folder. After a build, the manifests are read back as JSON and the bundles through
 * BundleArchive. The status is asserted before any output file is opened, so that a failed build
 * shows its own message instead of a missing file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/bundle_archive.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"

namespace {

namespace fs = std::filesystem;

// The status is what pclose gives, a wait status and not a plain exit code: on Linux an exit code
// of 1 reads as 256. Compare it with zero and nothing else. It is -1 when the pipe could not be
// opened.
struct Result {
    int status = 0;
    std::string output;
};

// Runs the content build with the arguments, catching what it prints.
Result RunPack(const std::string& arguments) {
    // popen in read mode catches standard output alone, so standard error is joined to it. Without
    // that the messages about faults could miss the output that the tests search.
    const std::string command = std::string(PEAKS_PACK) + " " + arguments + " 2>&1";
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A line longer than 511 characters arrives in pieces, which the appending joins again. The
    // output is read to its end before the pipe is closed, since a child that still writes would
    // otherwise meet a closed pipe.
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    result.status = pipe ? ::pclose(pipe) : -1;
    return result;
}

// The shell splits the command, so the quotes keep a path with spaces in one argument. The paths
// must not hold a single quote themselves.
Result Pack(const std::string& assets, const std::string& out) {
    return RunPack("--assets '" + assets + "' --out '" + out + "'");
}

Result Check(const std::string& assets, const std::string& sources) {
    return RunPack("--assets '" + assets + "' --sources '" + sources + "'");
}

// Sources go to "assets" and built files to "out", both under one folder per test. Tests that need
// code to scan put it beside these two.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time apart, and the test's name keeps the
        // tests of one run apart. Ids are used again by the system, so a folder left by a run that
        // crashed is removed first.
        dir_ = fs::temp_directory_path() / ("peaks-pack-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& path, const std::string& text) {
        // Opening a stream creates a file but not its folders, so these come first. The stream is
        // a temporary that closes at the end of its statement, which puts the text on disk before
        // the build starts.
        fs::create_directories((dir_ / "assets" / path).parent_path());
        std::ofstream(dir_ / "assets" / path) << text;
    }
    // A function that returns a value cannot use the ASSERT macros, so a missing or malformed
    // manifest is recorded as a failure and an empty object is returned in its place.
    engine::json::object Manifest(const std::string& name) {
        auto text = engine::files::ReadText((dir_ / "out" / name).string());
        EXPECT_TRUE(text) << name;
        auto parsed = engine::json::Parse(text.value_or(""));
        EXPECT_TRUE(parsed && parsed->is_object());
        return parsed && parsed->is_object() ? parsed->get_object() : engine::json::object();
    }
    fs::path dir_;
};

// Its ten-pixel side matters to the atlas test, whose limit on the page's height is worked out
// from it.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#5CB947"/></svg>)";

// Builds the project's own demo sources, not a tree written by the test, so its expected names and
// counts change together with that content.
TEST_F(PackTest, BuildsTheDemoFeatureIntoABundleAndManifests) {
    const std::string out = (dir_ / "out").string();
    Result first = Pack(PEAKS_ASSETS, out);
    ASSERT_EQ(first.status, 0) << first.output;
    auto common = Manifest("resources_common.json");
    EXPECT_EQ(common.at("Id").as_string(), "All");
    const auto& entries = common.at("Children").as_array();
    // The entries are found by id, which leaves their order free. The pointers lead into the
    // manifest's own object, so it has to stay alive and unchanged while they are used.
    const engine::json::object* bundle = nullptr;
    const engine::json::object* texts = nullptr;
    for (const auto& e : entries) {
        if (e.at("Id") == "demo_bundle") bundle = &e.as_object();
        if (e.at("Id") == "demo_texts") texts = &e.as_object();
    }
    ASSERT_TRUE(bundle && texts);
    EXPECT_EQ(bundle->at("Path").as_string(), "bundles/demo");
    EXPECT_EQ(bundle->at("Version").as_string().size(), 32u);
    EXPECT_EQ(texts->at("Tags").as_array().front().as_string(), "En");

    auto bytes = engine::files::ReadText(out + "/bundles/demo");
    ASSERT_TRUE(bytes);
    // The manifest keeps the size as text, so the byte count is turned into text for the
    // comparison.
    EXPECT_EQ(bundle->at("Size").as_string(), std::to_string(bytes->size()));
    std::string error;
    auto archive = engine::BundleArchive::Open(*bytes, &error);
    ASSERT_TRUE(archive) << error;
    std::vector<std::string> names;
    for (const auto& asset : archive->Assets()) names.push_back(asset.name);
    // The atlas first, then the templates and the settings, each folder in name order.
    EXPECT_EQ(names,
              (std::vector<std::string>{"demo_atlas", "demo_badge", "demo_scene", "demo_burst", "demo_sparkles"}));
    EXPECT_EQ(archive->Assets()[0].sprites.size(), 7u);
    // The atlas is stored as it is, since a PNG deflates no further; the JSON members are deflated.
    EXPECT_NE(bytes->find("\x89PNG\r\n\x1a\n"), std::string::npos);
    EXPECT_EQ(bytes->find("\"Sprites\""), std::string::npos);

    // One source file of texts is split by language: the same file name appears in two folders,
    // Russian in one and English in the other.
    auto russian = engine::files::ReadText(out + "/texts/demo_texts.json");
    auto english = engine::files::ReadText(out + "/localizations_en_texts/demo_texts.json");
    ASSERT_TRUE(russian && english);
    EXPECT_NE(russian->find("Играть"), std::string::npos);
    EXPECT_NE(english->find("\"Play\""), std::string::npos);

    // The same sources give the same bundle, so its cached copies stay valid.
    Result second = Pack(PEAKS_ASSETS, out);
    ASSERT_EQ(second.status, 0) << second.output;
    // The first bundle is still held in memory, so building over the same folder does not disturb
    // the comparison. It covers the whole bundle, byte for byte.
    EXPECT_EQ(engine::files::ReadText(out + "/bundles/demo"), bytes);
}

// The island's template uses the kit twice, once for a sprite and once for a nested template. Both
// lead to the same bundle, so one dependency is expected and not two.
TEST_F(PackTest, RecordsDependenciesOnOtherFeaturesAndMarksExtendedContent) {
    Write("kit/pictures/kit_frame.svg", kSquare);
    Write("kit/templates/kit_button.json", R"({"Name":"Button"})");
    Write("island/feature.json", R"({"Manifest":"extended","Group":"island"})");
    Write("island/texts/island_texts.json", R"({"List":[{"Id":"IslandName","En":"Isle","Ru":"Остров"}]})");
    Write(
        "island/templates/island_view.json",
        R"({"Name":"View","Components":[{"Kind":"Image","Sprite":{"$sprite":"kit_frame"}}],"Children":[{"Template":"kit_button"}]})");
    Result result = Pack((dir_ / "assets").string(), (dir_ / "out").string());
    ASSERT_EQ(result.status, 0) << result.output;
    const auto extended = Manifest("resources_extended.json");
    // The order is part of what is checked: the feature's bundle is entry 0 and its texts are
    // entry 1.
    const auto& island = extended.at("Children").as_array().at(0).as_object();
    EXPECT_EQ(island.at("Id").as_string(), "island_bundle");
    EXPECT_EQ(island.at("Path").as_string(), "extended_bundles/island");
    EXPECT_EQ(island.at("Tags").as_array().at(0).as_string(), "Extended");
    EXPECT_EQ(island.at("Group").as_string(), "island");
    ASSERT_EQ(island.at("Dependencies").as_array().size(), 1u);
    EXPECT_EQ(island.at("Dependencies").as_array().at(0).as_string(), "kit_bundle");
    EXPECT_TRUE(fs::exists(dir_ / "out" / "extended_bundles" / "island")) << "extended content is packaged too";
    // Only what the bundle cache keeps belongs to a download group.
    const auto& texts = extended.at("Children").as_array().at(1).as_object();
    EXPECT_EQ(texts.at("Id").as_string(), "island_texts");
    EXPECT_FALSE(texts.contains("Group"));
}

// An atlas page ends where its pictures and their padding end, not at the square they were
// packed in, and every sprite's rectangle lies on it.
TEST_F(PackTest, CutsTheAtlasPageToThePicturesOnIt) {
    // The wide strip and the dot cannot share a row within the expected width without the page
    // growing, so they are taken as two rows: 2 * 10 pixels leave 4 of the allowed 24 for padding.
    Write("strip/pictures/strip_wide.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="10"><rect width="100" height="10"/></svg>)");
    Write("strip/pictures/strip_dot.svg", kSquare);
    Result result = Pack((dir_ / "assets").string(), (dir_ / "out").string());
    ASSERT_EQ(result.status, 0) << result.output;
    auto bytes = engine::files::ReadText((dir_ / "out" / "bundles" / "strip").string());
    ASSERT_TRUE(bytes);
    std::string error;
    auto archive = engine::BundleArchive::Open(*bytes, &error);
    ASSERT_TRUE(archive) << error;
    const engine::BundleAsset& atlas = archive->Assets().at(0);
    auto png = archive->Read(atlas.file);
    // The two sizes take up bytes 16 to 23, so at least 24 bytes must be there before they are
    // read.
    ASSERT_TRUE(png && png->size() > 24);
    // A PNG's size is the first thing in its header chunk, big-endian.
    auto word = [&](size_t at) {
        uint32_t value = 0;
        // Each step moves the value up by one byte and adds the next: 0, 0, 1, 2 gives 1 * 256 + 2
        // = 258. The cast is needed because a plain char may be signed, and a byte of 128 or more
        // would then spread its sign over the upper bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>((*png)[at + i]);
        return static_cast<float>(value);
    };
    // The width starts at 16: eight bytes of signature, four of chunk length and four of chunk
    // type come before it. The height follows four bytes later.
    const float width = word(16), height = word(20);
    EXPECT_LT(width, 128) << "the 128-pixel square is cut to the pictures";
    EXPECT_LE(height, 24) << "two rows of ten pixels and their padding";
    ASSERT_EQ(atlas.sprites.size(), 2u);
    // A rectangle keeps its corner in x and y and its size in z and w, so each sum is the far
    // edge, which may touch the page's edge but not pass it.
    for (const auto& sprite : atlas.sprites) {
        EXPECT_LE(sprite.rect.x + sprite.rect.z, width) << sprite.name;
        EXPECT_LE(sprite.rect.y + sprite.rect.w, height) << sprite.name;
    }
}

// A folder of folders is a group: each folder in it is a feature of its own, named after both.
TEST_F(PackTest, PacksEachFolderOfAGroupAsAFeature) {
    // The group folder holds no content itself, just the two feature folders. The hut's template
    // in one uses the picture in the other, so features of the same group still record a
    // dependency between them.
    Write("map/props/pictures/prop_hut.svg", kSquare);
    Write("map/isle/templates/isle_hut.json",
          R"({"Name":"Hut","Components":[{"Kind":"SpriteRenderer","Sprite":{"$sprite":"prop_hut"}}]})");
    Write("map/isle/settings/isle_world.json", R"({"Files":{}})");
    Result result = Pack((dir_ / "assets").string(), (dir_ / "out").string());
    ASSERT_EQ(result.status, 0) << result.output;
    const auto common = Manifest("resources_common.json");
    std::vector<std::string> ids;
    for (const auto& child : common.at("Children").as_array()) ids.emplace_back(child.at("Id").as_string());
    // The props were written first, yet the isle is expected first: the manifest follows the order
    // of names, not of creation.
    EXPECT_EQ(ids, (std::vector<std::string>{"map_isle_bundle", "map_props_bundle"}));
    const auto& isle = common.at("Children").as_array().at(0).as_object();
    ASSERT_EQ(isle.at("Dependencies").as_array().size(), 1u);
    EXPECT_EQ(isle.at("Dependencies").as_array().at(0).as_string(), "map_props_bundle");
}

// Each fault stops the build and names the file it is in.
TEST_F(PackTest, RefusesBrokenContentNamingTheFile) {
    struct Case {
        const char* name;
        // The paths are relative to the assets folder. A case may need two files, since a
        // duplicate shows up only between them.
        std::vector<std::pair<std::string, std::string>> files;
        std::string named_file;
        std::string message;
    };
    // An id is the file's name without its extension and is shared by all kinds of content, so a
    // picture and a settings file both called "leaf" clash. For the duplicates the file in "b"
    // must be named, not the one in "a": the fault belongs to the later folder.
    const std::vector<Case> cases = {
        {"broken reference",
         {{"a/templates/a_view.json",
           R"({"Name":"V","Components":[{"Kind":"Image","Sprite":{"$sprite":"nowhere"}}]})"}},
         "a/templates/a_view.json",
         "broken reference to sprite \"nowhere\""},
        {"broken nesting",
         {{"a/templates/a_view.json", R"({"Name":"V","Children":[{"Template":"a_missing"}]})"}},
         "a/templates/a_view.json",
         "broken reference to template \"a_missing\""},
        {"duplicate id",
         {{"a/pictures/leaf.svg", kSquare}, {"b/settings/leaf.json", "{}"}},
         "b/settings/leaf.json",
         "duplicate id \"leaf\""},
        {"missing translation",
         {{"a/texts/a_texts.json", R"({"List":[{"Id":"Hi","En":"Hi","Ru":"Привет"},{"Id":"Bye","En":"Bye"}]})"}},
         "a/texts/a_texts.json",
         "text \"Bye\" is missing in Russian"},
        {"duplicate text",
         {{"a/texts/a_texts.json", R"({"List":[{"Id":"Hi","En":"Hi","Ru":"Привет"}]})"},
          {"b/texts/b_texts.json", R"({"List":[{"Id":"Hi","En":"Hello","Ru":"Здравствуйте"}]})"}},
         "b/texts/b_texts.json",
         "duplicate text id \"Hi\""},
        {"malformed template",
         {{"a/templates/a_view.json", R"({"Name":"V","Children":[)"}},
         "a/templates/a_view.json",
         "not JSON"},
        {"malformed picture", {{"a/pictures/a_pic.svg", "<svg"}}, "a/pictures/a_pic.svg", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder. A broken file left from the case before would stop the build
        // first and hide the fault under test.
        fs::remove_all(dir_ / "assets");
        for (const auto& [path, text] : c.files) Write(path, text);
        Result result = Pack((dir_ / "assets").string(), (dir_ / "out").string());
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.output.find(c.named_file), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

// The texts that code and settings ask for, and the pictures that sprite tags name, must exist;
// a miss names its file and the id. What is only probed, built from a number or a table of node
// names is not asked for.
TEST_F(PackTest, ChecksTheTextsAndPicturesThatCodeAndContentAskFor) {
    // The tag in the English tip names "ticket", which is no file's name but an alias given in the
    // feature's settings below. The check therefore has to accept aliases as well as picture ids.
    const std::string texts = R"({"List":[{"Id":"Levels_Hard1","En":"Hard level","Ru":"Сложный уровень"},)"
                              R"({"Id":"Tip_1","En":"Tip <sprite=\"ticket\" name=\"ticket\">","Ru":"Совет"}]})";
    Write("a/texts/a_texts.json", texts);
    Write("a/pictures/icon_ticket.svg", kSquare);
    Write("a/feature.json", R"({"Pictures":{"icon_ticket":{"Aliases":["ticket"]}}})");
    // The value under "Text" is an id that exists, while the one under "Name" is not and must
    // still pass: what counts as a request depends on the member's name.
    Write("a/settings/a_settings.json", R"({"Bubble":{"Text":"Tip_1"},"Name":"not_a_text","Mark":""})");
    // Each line here must pass. "Tip_" joined with a number is judged as a prefix, and Tip_1
    // satisfies it. The constant and the method's return value are ids that exist, and "Optional"
    // is merely probed with Has. This text is scanned and never compiled.
    const std::string good = R"(
        // Game::Texts().Get("Commented_Out") is no request.
        struct Popup {
            static constexpr const char* TitleText = "Levels_Hard1";
            std::string Title() const override { return "Tip_1"; }
        };
        void Show(const std::string& number) {
            auto& texts = Game::Texts();
            Label(texts.Get(Popup::TitleText), Game::Texts().Get(popup->Title()));
            Label(Game::Texts().Get("Tip_" + number), Game::Texts().Get(std::string("Tip_") + number));
            Hints(Game::Texts().FindWithPrefixes("Tip_"));
            if (Game::Texts().Has("Optional")) Label("<sprite=3><sprite name=\"ticket\">");
            const char* nodes[][2] = {{"TitleNode", "Levels_Hard1"}};
        })";
    // The file stays in place for the failing cases below, so each of them adds one fault to
    // sources already known to pass.
    std::ofstream(dir_ / "good.cpp") << good;
    Result passed = Check((dir_ / "assets").string(), dir_.string());
    EXPECT_EQ(passed.status, 0) << passed.output;

    struct Case {
        const char* name;
        std::string code;
        std::string setting;
        std::string message;
    };
    // A request for a series looks for its first member: "Tip" needs the id "Tip1", and the
    // existing "Tip_1" does not answer it. A joined prefix needs just one id that begins with it,
    // and none begins with "Hint_".
    const std::vector<Case> cases = {
        {"a quoted id", R"(void F() { Game::Texts().Get("Levels_Hard2"); })", "", "text \"Levels_Hard2\""},
        {"a constant", "static constexpr const char* kSub = \"Levels_Hard1_Long\";\nvoid F() { texts.Get(kSub); }", "",
         "text \"Levels_Hard1_Long\""},
        {"a prefix", R"(void F(int n) { Game::Texts().Get("Hint_" + std::to_string(n)); })", "",
         "no text id begins with \"Hint_\""},
        {"a series", R"(void F() { Game::Texts().FindWithPrefixes("Tip"); })", "", "text \"Tip1\""},
        {"a setting", "", R"({"Texts":[{"TextId":"Au18_Missing"}]})", "text \"Au18_Missing\""},
        {"a sprite in code", R"(const char* k = "<sprite=\"currency_gems\" name=\"currency_gems\">";)", "",
         "sprite \"currency_gems\" is in no atlas"},
        {"a sprite in a setting", "", R"({"Text":"<sprite name=\"lottery\">"})", "sprite \"lottery\" is in no atlas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files of the previous case go, since a case writes just the one it needs and the
        // other would keep its old fault.
        fs::remove(dir_ / "bad.cpp");
        fs::remove(dir_ / "assets/a/settings/b_settings.json");
        if (!c.code.empty()) std::ofstream(dir_ / "bad.cpp") << c.code;
        if (!c.setting.empty()) Write("a/settings/b_settings.json", c.setting);
        Result result = Check((dir_ / "assets").string(), dir_.string());
        EXPECT_NE(result.status, 0);
        // The fault lies in the settings when the case has no code, so that decides which file the
        // message must name.
        EXPECT_NE(result.output.find(c.code.empty() ? "b_settings.json" : "bad.cpp"), std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

// An alias is a second id of the same picture, in the same place of the atlas.
TEST_F(PackTest, GivesAPictureItsAliases) {
    Write("a/pictures/icon_ticket.svg", kSquare);
    Write("a/feature.json", R"({"Pictures":{"icon_ticket":{"Aliases":["currency_fortune_tickets"]}}})");
    Result result = Pack((dir_ / "assets").string(), (dir_ / "out").string());
    ASSERT_EQ(result.status, 0) << result.output;
    auto bytes = engine::files::ReadText((dir_ / "out/bundles/a").string());
    ASSERT_TRUE(bytes);
    std::string error;
    auto archive = engine::BundleArchive::Open(*bytes, &error);
    ASSERT_TRUE(archive) << error;
    const auto& sprites = archive->Assets()[0].sprites;
    // One picture file gives two sprites. The equal rectangles below show that the alias takes no
    // room of its own on the page.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "icon_ticket");
    EXPECT_EQ(sprites[1].name, "currency_fortune_tickets");
    EXPECT_EQ(sprites[0].rect, sprites[1].rect);
}

} // namespace
