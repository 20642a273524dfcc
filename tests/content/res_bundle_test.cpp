/*
 * Drives asset bundles, which are zip archives with an index.json, from the manifest into the
 * resource dictionaries. A test writes or serves an archive, reads a manifest that lists it,
 * starts a load and then delivers the waiting web requests, so it decides when each step happens.
 * Unpacking runs behind the frames and has to be waited for where no delivery takes place, as with
 * cached copies and reads from disk. Results are read from the shared Res dictionaries, the
 * loader's error flag, the completion count and the captured log.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_file.h"
#include "content/resources/res_file_bundle.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_read_json.h"
#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "support/png_file.h"

namespace {

using peaks::Res;
using peaks::ResLoader;

// Filled from JSON by member name through the description below, so the key in the bundled
// settings must be spelled Tempo.
struct TuneJson {
    int Tempo = 0;
};
BOOST_DESCRIBE_STRUCT(TuneJson, (), (Tempo))

class Bundles : public test::ResTest {
protected:
    // Queues the ids, starts the load and counts its completion, whether it succeeds or fails. On
    // return a load from the web has only sent its requests, so the caller delivers them before it
    // looks at the returned loader's Error().
    ResLoader* LoadIds(std::vector<std::string> ids) {
        ResLoader* loader = ResLoader::Create();
        loader->Add(ids);
        loader->Load(ResLoader::Done::Free([this] { ++completions_; }), nullptr);
        // A cached bundle is read at once; its unpacking is waited for here.
        peaks::ResFileBundle::CompleteUnpacked();
        return loader;
    }
    // Goes up once for each loader that finishes, failed ones included.
    int completions_ = 0;
};

// The root's name lets a test tell this template from others: the dependency test nests it under
// Popup, and the duplicate test sets it against Other.
constexpr const char* kTemplate = R"({"Name":"Root","Children":[{"Name":"Label"}]})";

// The bundle with the size its member file is said to unpack to changed, in the member's own
// header and in the archive's list alike, so that the two agree.
std::string WithSize(std::string bytes, const std::string& file, uint32_t size) {
    // Visits each record with the given signature and, where the name at name_at begins with the
    // wanted file, overwrites its four size bytes, lowest first as ZIP keeps them. For 10 they
    // become 0a 00 00 00, for 0xfffffff0 they become f0 ff ff ff. Only the length of the wanted
    // name is compared, so a longer name that begins alike would be changed too.
    auto patch = [&](const char* signature, size_t name_at, size_t size_at) {
        // The search goes on 4 bytes later, past the signature just found, or it would find the
        // same one for ever.
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4)) {
            if (bytes.compare(at + name_at, file.size(), file) != 0) continue;
            for (size_t i = 0; i < 4; ++i) bytes[at + size_at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
        }
    };
    // A member's own header keeps the unpacked size at byte 22 and the name at 30; the archive's
    // list keeps them at 24 and 46. The packed size is left as it was, so only the claim about the
    // unpacked size is untrue.
    patch("PK\x03\x04", 30, 22);
    patch("PK\x01\x02", 46, 24);
    return bytes;
}

TEST_F(Bundles, UnpackEveryKindIntoItsDictionary) {
    const std::string atlas_extra =
        R"("Sprites":[{"Name":"palm","Rect":[0,0,4,4],"Pivot":[0.5,0]},{"Name":"hut","Rect":[4,0,4,4]}])";
    WriteContent("bundles/map", test::BundleBuilder()
                                    .Add("map_view", "Template", kTemplate)
                                    .Add("map_settings", "Text", R"({"Tempo":3})")
                                    .Add("map_texts", "Text", R"({"List":[{"Id":"MapTitle","Text":"The shore"}]})")
                                    .Add("stray_text", "Text", "not listed")
                                    .Add("read_me", "Text", "for the reader")
                                    .Stored() // as the packer keeps pictures and sounds
                                    .Add("flag", "Picture", test::SolidPng(2, 3), R"("Pivot":[0,1])")
                                    .Add("map_atlas", "Atlas", test::SolidPng(8, 4), atlas_extra)
                                    .Add("tune", "Settings", R"({"Tempo":120})")
                                    .Add("splash", "Audio", "OggS...")
                                    .Add("glow", "Material", R"({"Shader":"Greyscale","Values":{"_Amount":0.5}})")
                                    .Add("mystery", "Hologram", "?")
                                    .Build());
    // Leaves out stray_text, which the archive does hold; listing it here would put the text into
    // the dictionary and fail the check below.
    ReadManifest(R"({"Id":"All","Children":[{"Id":"map_bundle","Path":"bundles/map","Children":[
        {"Id":"map_view"},{"Id":"map_settings"},{"Id":"map_texts"},{"Id":"read_me"},{"Id":"flag"},
        {"Id":"map_atlas","Children":[{"Id":"palm"},{"Id":"hut"}]},{"Id":"tune"},{"Id":"splash"},{"Id":"glow"}]}]})");
    std::string read;
    ResLoader* loader = ResLoader::Create();
    // The reader takes the text in place of the dictionary, so read_me is expected in the string
    // and not in TextFiles. It holds a reference to a local, so the load has to finish before the
    // test returns.
    loader->AddTextFileWithReader("read_me",
                                  peaks::ResFileText::Reader::Free([&read](const std::string& t) { read = t; }));
    loader->Add("map");
    loader->Load(ResLoader::Done::Free([this] { ++completions_; }), nullptr);
    web_.Deliver();
    ASSERT_EQ(completions_, 1);
    // The asset of the unknown kind Hologram does not fail the loader; it costs one logged line,
    // counted further down.
    EXPECT_FALSE(loader->Error());

    EXPECT_TRUE(Res::Prefabs().Has("map_view"));
    EXPECT_EQ(Res::TextFiles().ReadJson<TuneJson>("map_settings")->Tempo, 3);
    EXPECT_EQ(texts_.Get("MapTitle"), "The shore") << "text tables go to the texts, not the dictionary";
    EXPECT_FALSE(Res::TextFiles().Has("map_texts"));
    EXPECT_FALSE(Res::TextFiles().Has("stray_text")) << "a text the catalogue does not list is dropped";
    EXPECT_EQ(read, "for the reader");
    EXPECT_FALSE(Res::TextFiles().Has("read_me"));
    EXPECT_EQ(Res::Sprites().Find("flag")->pivot, glm::vec2(0, 1));
    // 2 by 3 pixels at 4 bytes each make 24 bytes.
    EXPECT_EQ(Res::Sprites().Find("flag")->texture->Pixels().size(), 2u * 3u * 4u);
    // Has to be counted before palm is looked up, because that lookup adds a sprite of its own.
    EXPECT_EQ(Res::Sprites().Items().size(), 1u) << "a picture yields exactly one sprite";

    // Atlas sprites come out of the atlas on first use.
    EXPECT_FALSE(Res::Sprites().Has("palm"));
    auto palm = Res::Sprites().Find("palm");
    ASSERT_TRUE(palm);
    // palm covers 4 of the atlas's 8 pixels across and all 4 down, so from the corner 0, 0 it
    // reaches 4/8 = 0.5 and 4/4 = 1.
    EXPECT_EQ(palm->uv, glm::vec4(0, 0, 0.5f, 1));
    EXPECT_EQ(palm->pivot, glm::vec2(0.5f, 0));
    EXPECT_TRUE(Res::Sprites().Has("palm"));

    EXPECT_EQ(Res::ScriptableObjects().Find<TuneJson>("tune")->Tempo, 120);
    // The text "OggS..." is 7 characters long and no real sound, so unpacking keeps the bytes
    // without decoding them.
    EXPECT_EQ(Res::AudioClips().Find("splash")->get()->bytes.size(), 7u);
    EXPECT_EQ((*Res::Materials().Find("glow"))->shader, engine::ShaderKind::Greyscale);
    EXPECT_EQ(ErrorsWith("Unknown asset: mystery in bundle: map_bundle"), 1u);
    EXPECT_TRUE(Res::Loaded("map", false));

    auto instance = Res::Prefabs().Instantiate("map_view");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Name(), "Root");
    EXPECT_TRUE(instance->Find("Label"));
}

TEST_F(Bundles, WaitForTheirDependenciesBeforeUnpacking) {
    WriteContent("bundles/kit", test::BundleBuilder().Add("button", "Template", kTemplate).Build());
    WriteContent("bundles/popup",
                 test::BundleBuilder()
                     .Add("popup", "Template", R"({"Name":"Popup","Children":[{"Template":"button"}]})")
                     .Build());
    ReadManifest(R"({"Id":"All","Children":[
        {"Id":"kit_bundle","Path":"bundles/kit","Children":[{"Id":"button"}]},
        {"Id":"popup_bundle","Path":"bundles/popup","Dependencies":["kit_bundle"],"Children":[{"Id":"popup"}]}]})");
    LoadIds({"popup"});
    ASSERT_EQ(web_.Sent().size(), 2u) << "loading a bundle brings its dependencies";
    // The popup arrives before the kit, the order that would break a bundle unpacked on arrival:
    // its template names button, which is not there yet.
    web_.DeliverOne("popup");
    EXPECT_FALSE(Res::Loaded("popup_bundle", true)) << "waits for the kit";
    web_.Deliver();
    EXPECT_TRUE(Res::Loaded("kit_bundle", false));
    // Both bundles have arrived, yet the loader completes only once a frame has passed, hence the
    // Tick.
    EXPECT_EQ(completions_, 0);
    Tick(1.0f / 60);
    EXPECT_EQ(completions_, 1);
    auto popup = Res::Prefabs().Instantiate("popup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Child(0)->Name(), "Root") << "the nested template came from the dependency";
}

TEST_F(Bundles, UnpackAfterAFailedDependencyToo) {
    WriteContent("bundles/popup", test::BundleBuilder().Add("popup", "Template", kTemplate).Build());
    // kit_bundle has a path but no content was written for it, and unknown_bundle is not in the
    // manifest at all. Neither may hold the popup back for ever: its template is still unpacked,
    // while the loader reports an error.
    ReadManifest(R"({"Id":"All","Children":[{"Id":"kit_bundle","Path":"bundles/kit"},
        {"Id":"popup_bundle","Path":"bundles/popup","Dependencies":["kit_bundle","unknown_bundle"],"Children":[{"Id":"popup"}]}]})");
    ResLoader* loader = LoadIds({"popup"});
    web_.Deliver();
    Tick(1.0f / 60);
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(loader->Error());
    EXPECT_TRUE(Res::Prefabs().Has("popup"));
    EXPECT_EQ(ErrorsWith("depends on unknown asset unknown_bundle"), 1u);
}

// Each broken bundle fails its loader with one line naming the bundle, and never crashes.
// A bundle that cannot be opened fails; one that opens with a broken asset logs that asset and
// completes, so its other assets and the loaders that hold it go on.
TEST_F(Bundles, BrokenBundlesFailAndBrokenAssetsAreLoggedWithOneNamedLine) {
    // Used by the cut case: a zip archive keeps its list of members at the end, so the first half
    // has none.
    const std::string good = test::BundleBuilder().Add("view", "Template", kTemplate).Build();
    // Pictures are measured at unpacking and decoded only when drawn, so a damaged one must still
    // be found here: one byte of its image data changed, its end cut off, a header naming a bit
    // depth its colour type has not, or a size no texture could take (its image data a stand-in:
    // it is never unpacked).
    const std::string png = test::SolidPng(8, 8);
    std::string damaged = png;
    // The four letters of IDAT are followed by the two bytes of the zlib header, so +6 is the
    // first byte of the compressed data. The picture's header and chunk lengths stay intact, so
    // measuring it would not show the damage.
    damaged[png.find("IDAT") + 6] ^= 0x20;
    // The IEND letters come after a 4-byte length, so stepping back 4 drops exactly the closing
    // chunk and leaves the image data whole.
    const std::string cut_png = png.substr(0, png.find("IEND") - 4);
    // Stored members have equal packed and unpacked sizes, so a changed unpacked size contradicts
    // the bytes that are there.
    const std::string stored = test::BundleBuilder().Stored().Add("flag", "Picture", png).Build();
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
        bool whole = false; // the bundle itself cannot be read
    };
    // Build(false) leaves out the builder's own index, so noindex has none and hole can bring one
    // that names an absent member. A sprite entry without a rectangle refuses the whole bundle,
    // while a damaged atlas picture costs only that asset. In badheader the bit depth is 3 with
    // colour type 6, for which PNG allows only 8 and 16. The size 0xfffffff0 stays below
    // 0xffffffff, which ZIP uses to say that the real size is written elsewhere.
    const Case cases[] = {
        {"cut", good.substr(0, good.size() / 2), "Cant load Bundle", true},
        {"noise", "PK\x03\x04 this is not really a zip", "Cant load Bundle", true},
        {"noindex", test::BundleBuilder().Member("assets/view", kTemplate).Build(false), "no index.json", true},
        {"hole",
         test::BundleBuilder()
             .Member("index.json", R"({"Format":1,"Assets":[{"Name":"v","Kind":"Template","File":"x"}]})")
             .Build(false),
         "missing member", true},
        {"template", test::BundleBuilder().Add("view", "Template", R"({"Name":"Root","Colour":3})").Build(),
         "Bad template view"},
        {"picture", test::BundleBuilder().Add("flag", "Picture", "\x89PNG broken").Build(),
         "Bad sprite embedded to bundle"},
        {"damaged", test::BundleBuilder().Add("flag", "Picture", damaged).Build(), "Bad sprite embedded to bundle"},
        {"cutpng", test::BundleBuilder().Add("flag", "Picture", cut_png).Build(), "Bad sprite embedded to bundle"},
        {"badheader", test::BundleBuilder().Add("flag", "Picture", test::PngFile(8, 8, 3, 6)).Build(),
         "Bad sprite embedded to bundle"},
        {"huge", test::BundleBuilder().Add("flag", "Picture", test::PngFile(30000, 30000, 8, 6, "\x78\x9c")).Build(),
         "Bad sprite embedded to bundle"},
        {"wide",
         test::BundleBuilder()
             .Add("atlas", "Atlas", test::PngFile(engine::kLargestPictureSide + 1, 1, 8, 6), R"("Sprites":[])")
             .Build(),
         "Bad atlas embedded to bundle"},
        {"damagedatlas", test::BundleBuilder().Add("atlas", "Atlas", damaged, R"("Sprites":[])").Build(),
         "Bad atlas embedded to bundle"},
        {"atlas",
         test::BundleBuilder().Add("atlas", "Atlas", test::SolidPng(4, 4), R"("Sprites":[{"Name":"a"}])").Build(),
         "has no name or rectangle", true},
        {"table", test::BundleBuilder().Add("shore_texts", "Text", "<html>login</html>").Build(),
         "Bad text table shore_texts"},
        // A member stored as it is that says it is larger or smaller than the bytes it holds: no
        // room is made for the size it claims, and no part of it is read.
        {"storedhuge", WithSize(stored, "assets/flag", 0xfffffff0u), "Cant read flag"},
        {"storedshort", WithSize(stored, "assets/flag", 10), "Cant read flag"},
        {"deflatedhuge",
         WithSize(test::BundleBuilder().Add("flag", "Picture", png).Build(), "assets/flag", 0xfffffff0u),
         "Cant read flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::string(c.name) + "_bundle";
        WriteContent("bundles/" + std::string(c.name), c.bytes);
        // shore_texts is listed for every case though only the table case holds it. There it is
        // needed, since an unlisted text is dropped and its bad content would go unnoticed; in the
        // other cases its absence must add no line to the log.
        ReadManifest(R"({"Id":"All","Children":[{"Id":")" + id + R"(","Path":"bundles/)" + c.name +
                     R"(","Children":[{"Id":"shore_texts"}]}]})");
        // The old capture is destroyed before the new one is built. Assigning alone would build
        // the new one first, and the two would overlap.
        log_.reset();
        log_ = std::make_unique<test::LogCapture>();
        completions_ = 0;
        ResLoader* loader = LoadIds({id});
        web_.Deliver();
        // A load that fails must complete as well, or whoever waits for it would never go on.
        EXPECT_EQ(completions_, 1);
        EXPECT_EQ(loader->Error(), c.whole);
        // Ends the test when the count is wrong, because the checks after it read the first
        // problem, which might not exist.
        ASSERT_EQ(log_->Problems().size(), 1u);
        // A bundle that failed is named in the form "Id: cut_bundle"; the line for a broken asset
        // only has to contain the bundle's name.
        EXPECT_NE(log_->Problems()[0].find(c.whole ? "Id: " + id : id), std::string::npos) << log_->Problems()[0];
        EXPECT_NE(log_->Problems()[0].find(c.reason), std::string::npos) << log_->Problems()[0];
    }
}

TEST(Pictures, UpToTheLargestSideAreRead) {
    // A single row keeps the picture small while its width meets the limit exactly. The wide case
    // above is one pixel wider and is refused, so together they fix the limit as inclusive.
    const engine::TexturePtr page =
        engine::DecodePicture("page", test::PngFile(engine::kLargestPictureSide, 1, 8, 6), nullptr);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Width(), engine::kLargestPictureSide);
    EXPECT_EQ(page->Pixels().size(), size_t{engine::kLargestPictureSide} * 4) << "the image library unpacks it too";
}

TEST_F(Bundles, CachedBundlesAreKeptAndReadBackByVersion) {
    const std::string bytes = test::BundleBuilder().Add("view", "Template", kTemplate).Build();
    web_.Answer(kServer, [bytes](const std::string&) { return test::FakeRequests::Ok(bytes); });
    ReadManifest(R"({"Id":"All","Children":[{"Id":"au18_bundle","Path":"extended_bundles/au18","Version":"00ff",
        "Tags":["Extended"],"Children":[{"Id":"view"}]}]})");
    LoadIds({"au18"});
    web_.Deliver();
    ASSERT_EQ(completions_, 1);
    // Versions are compared by value, not as text: 00ff from the manifest and ff here are the same
    // one. The request below still carries 00ff as it was written.
    EXPECT_TRUE(Res::Cache().IsCachedVersion("au18_bundle", "ff"));
    EXPECT_EQ(web_.Sent(), std::vector<std::string>{std::string(kServer) + "extended_bundles/au18?version=00ff"});

    // Unloading empties the dictionary but leaves the cached copy, which the second load reads.
    Res::Unload("au18");
    EXPECT_FALSE(Res::Prefabs().Has("view"));
    LoadIds({"au18"});
    // Nothing is delivered before this check: LoadIds waits for the unpacking, so the completion
    // has come by the time it returns.
    EXPECT_EQ(completions_, 2) << "read from the cache, with no request";
    EXPECT_EQ(web_.Sent().size(), 1u);
    EXPECT_TRUE(Res::Prefabs().Has("view"));
}

// A cached copy that no longer opens is dropped and fetched again; the fetched one takes its place.
TEST_F(Bundles, ABrokenCachedCopyIsFetchedAgain) {
    const std::string bytes = test::BundleBuilder().Add("view", "Template", kTemplate).Build();
    web_.Answer(kServer, [bytes](const std::string&) { return test::FakeRequests::Ok(bytes); });
    ReadManifest(R"({"Id":"All","Children":[{"Id":"au18_bundle","Path":"extended_bundles/au18","Version":"00ff",
        "Tags":["Extended"],"Children":[{"Id":"view"}]}]})");
    const auto version = engine::Version128::FromText("00ff");
    // Stored under the very version the manifest asks for, so the copy counts as current and
    // proves unreadable only when it is opened.
    ASSERT_TRUE(Res::Cache().CurrentCache().Store("au18_bundle", version, "PK\x03\x04 not a zip any more"));
    ResLoader* loader = LoadIds({"au18"});
    peaks::ResFileBundle::CompleteUnpacked();
    // Checked before the delivery: the request itself shows that the cached copy was given up, as
    // a readable one sends none.
    EXPECT_EQ(web_.Sent(), std::vector<std::string>{std::string(kServer) + "extended_bundles/au18?version=00ff"});
    web_.Deliver();
    EXPECT_EQ(completions_, 1);
    // The unreadable copy does not count against the loader once the fetched one has unpacked.
    EXPECT_FALSE(loader->Error());
    EXPECT_TRUE(Res::Prefabs().Has("view"));
    EXPECT_EQ(Res::Cache().CurrentCache().Read("au18_bundle", version), bytes);
}

TEST_F(Bundles, ExtendedBundlesComeFromThePackagedCopyWithoutAServer) {
    Res::Settings().SetContentServer("");
    WriteContent("extended_bundles/au18", test::BundleBuilder().Add("view", "Template", kTemplate).Build());
    ReadManifest(R"({"Id":"All","Children":[{"Id":"au18_bundle","Path":"extended_bundles/au18","Version":"1",
        "Tags":["Extended"],"Children":[{"Id":"view"}]}]})");
    LoadIds({"au18"});
    web_.Deliver();
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(Res::Prefabs().Has("view"));
    // Unlike a request to the server, the path of the packaged copy carries no version, though the
    // manifest gives one.
    EXPECT_EQ(web_.Sent(), std::vector<std::string>{content_ + "/extended_bundles/au18"});
}

TEST_F(Bundles, TemplateThatCannotBeBuiltGivesNoNodeAndOneLine) {
    // The unknown component kind does not stop the template from entering the dictionary; it comes
    // to light only when a node is built from it.
    WriteContent("bundles/odd", test::BundleBuilder()
                                    .Add("odd_view", "Template", R"({"Name":"V","Components":[{"Kind":"Spaceship"}]})")
                                    .Build());
    ReadManifest(
        R"({"Id":"All","Children":[{"Id":"odd_bundle","Path":"bundles/odd","Children":[{"Id":"odd_view"}]}]})");
    LoadIds({"odd"});
    web_.Deliver();
    // The log starts afresh after the load, so the single line counted below comes from
    // Instantiate.
    log_.reset();
    log_ = std::make_unique<test::LogCapture>();
    engine::Node parent("Parent");
    EXPECT_EQ(Res::Prefabs().Instantiate("odd_view", &parent), nullptr);
    // A build that fails must leave nothing hanging from the parent it was given.
    EXPECT_EQ(parent.ChildCount(), 0u);
    ASSERT_EQ(log_->Problems().size(), 1u);
    EXPECT_NE(log_->Problems()[0].find("Cant instantiate template odd_view: node \"V\": unknown component kind"),
              std::string::npos)
        << log_->Problems()[0];
}

TEST_F(Bundles, DuplicateNamesKeepTheFirst) {
    WriteContent("bundles/one", test::BundleBuilder().Add("view", "Template", kTemplate).Build());
    WriteContent("bundles/two", test::BundleBuilder().Add("view", "Template", R"({"Name":"Other"})").Build());
    ReadManifest(
        R"({"Id":"All","Children":[{"Id":"one_bundle","Path":"bundles/one"},{"Id":"two_bundle","Path":"bundles/two"}]})");
    LoadIds({"one"});
    // The first bundle is delivered before the second is asked for, which settles whose view comes
    // first.
    web_.Deliver();
    LoadIds({"two"});
    web_.Deliver();
    EXPECT_EQ(ErrorsWith("Dict peaks::ResPrefabs Already has Id view"), 1u);
    // Both templates are called view, so the root's name tells them apart: Root from the first
    // bundle, Other from the second.
    EXPECT_EQ(Res::Prefabs().Items().at("view")->Root().name, "Root");
}

TEST_F(Bundles, BundlesReadStraightFromDisk) {
    WriteContent("bundles/map", test::BundleBuilder().Add("map_view", "Template", kTemplate).Build());
    WriteContent("bundles/junk", "not an archive");
    ReadManifest(R"({"Id":"All","Children":[{"Id":"map_bundle","Path":"bundles/map","Children":[{"Id":"map_view"}]},
        {"Id":"junk_bundle","Path":"bundles/junk"}]})");
    auto* map = Res::Assets().Find("map")->File().get();
    // No loader takes part here, so there is no completion to count and success is read from the
    // file itself.
    map->LoadFromDisk();
    peaks::ResFileBundle::CompleteUnpacked();
    EXPECT_TRUE(map->LoadedSuccess());
    EXPECT_TRUE(Res::Prefabs().Has("map_view"));
    Res::Assets().Find("junk")->File()->LoadFromDisk();
    // The copy is opened behind the frames, with its unpacking.
    peaks::ResFileBundle::CompleteUnpacked();
    EXPECT_EQ(ErrorsWith("on attempt 1: Cant load Bundle from disk:"), 1u);
    // Holds for the junk bundle too: a failed read from disk does not turn to the web.
    EXPECT_TRUE(web_.Sent().empty());
}

// Settings carried in a bundle go to their reader as the bundle unpacks; a reader that cannot
// read them (a cut-off or foreign file) is logged with a line naming it, and the bundle and its
// loader complete, so start-up goes on instead of waiting for ever.
TEST_F(Bundles, ReaderThatRaisesIsLoggedAndTheBundleCompletes) {
    // The settings break off after the key, but the reader below throws whatever text it gets, so
    // the outcome rests on the exception and not on parsing.
    WriteContent("bundles/rules", test::BundleBuilder()
                                      .Add("rules_settings", "Text", R"({"Tempo":)")
                                      .Add("rules_view", "Template", kTemplate)
                                      .Build());
    ReadManifest(R"({"Id":"All","Children":[{"Id":"rules_bundle","Path":"bundles/rules","Children":[
        {"Id":"rules_settings"},{"Id":"rules_view"}]}]})");
    ResLoader* loader = ResLoader::Create();
    // Asking for a text with a reader also brings in the bundle that holds it; nothing else is
    // added to this loader.
    loader->AddTextFileWithReader("rules_settings", peaks::ResFileText::Reader::Free([](const std::string&) {
                                      throw std::runtime_error("settings cut off");
                                  }));
    loader->Load(ResLoader::Done::Free([this] { ++completions_; }), nullptr);
    web_.Deliver();
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(loader->Error());
    // The log has to give both the asset's name and the exception's own words, each in exactly one
    // line.
    EXPECT_EQ(ErrorsWith("rules_settings"), 1u);
    EXPECT_EQ(ErrorsWith("settings cut off"), 1u);
    EXPECT_TRUE(Res::Prefabs().Has("rules_view")) << "the rest of the bundle still unpacks";
}

} // namespace
