/*
 * Checks how versions are read from text and how downloaded bundles are stored and looked up by
 * name and version. The Cache tests write bundles straight into the store behind Res::Cache() and
 * then ask the cache itself, so both must work on the same folder. A bundle counts as current only
 * under the version its manifest entry names; other versions may lie beside it.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "engine/assets/bundle_cache.h"

namespace {

using engine::Version128;
using peaks::Res;

// Text is hexadecimal: "12" gives 0x12, which is 18. In a full text the first 16 digits go to high
// and the last 16 to low; Hex pads to 32 digits.
TEST(Version128, ReadsVersionTextsAsHexadecimal) {
    EXPECT_EQ(Version128::FromText("12").low, 0x12u);
    EXPECT_EQ(Version128::FromText("12").Hex(), "00000000000000000000000000000012");
    const auto full = Version128::FromText("0123456789abcdefFEDCBA9876543210");
    EXPECT_EQ(full.high, 0x0123456789abcdefu);
    EXPECT_EQ(full.low, 0xfedcba9876543210u);
    EXPECT_EQ(Version128::FromText(full.Hex()), full);
    // Texts that are not hexadecimal still give one fixed value each.
    EXPECT_EQ(Version128::FromText("release-7"), Version128::FromText("release-7"));
    EXPECT_NE(Version128::FromText("release-7"), Version128::FromText("release-8"));
}

class Cache : public test::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        ReadManifest(R"({"Id":"All","Children":[
            {"Id":"au18_bundle","Path":"extended_bundles/au18","Version":"a1","Tags":["Extended"],"Group":"au18"},
            {"Id":"au19_bundle","Path":"extended_bundles/au19","Version":"b2","Tags":["Extended"],"Group":"au18"}]})");
    }
    const engine::BundleCache& Store() { return Res::Cache().CurrentCache(); }
};

TEST_F(Cache, AnswersByNameAndCurrentVersion) {
    auto& cache = Res::Cache();
    auto au18 = Res::Assets().Find("au18");
    EXPECT_EQ(cache.CachePath(), root_ + "/data/external_resources");
    EXPECT_FALSE(cache.HaveCache("au18_bundle"));
    EXPECT_FALSE(peaks::ResGroupCache::IsLoaded("au18"));
    // A group with no entries has nothing left to load, so it counts as loaded.
    EXPECT_TRUE(peaks::ResGroupCache::IsLoaded("nothing_here"));

    // An older version on the device: the bundle is there, but not the current one.
    Store().Store("au18_bundle", Version128::FromText("a0"), "old");
    EXPECT_TRUE(cache.HaveCache("au18_bundle"));
    EXPECT_FALSE(cache.IsCached(*au18));
    Store().Store("au18_bundle", Version128::FromText("a1"), "new");
    Store().Store("au19_bundle", Version128::FromText("b2"), "new");
    EXPECT_TRUE(cache.IsCached(*au18));
    EXPECT_EQ(cache.GetCachedVersions("au18_bundle").size(), 2u);
    EXPECT_TRUE(peaks::ResGroupCache::IsLoaded("au18"));

    Store().Store("au18_bundle", Version128::FromText("12"), "x");
    // The number 12 stands for the text "12", so it clears version 0x12 and not 0xc. Versions a0
    // and a1 remain, hence the two below.
    cache.ClearBundleVersion("au18_bundle", 12);
    EXPECT_FALSE(cache.IsCachedVersion("au18_bundle", "12"));
    EXPECT_EQ(cache.GetCachedVersions("au18_bundle").size(), 2u);

    EXPECT_TRUE(cache.ClearCache(*au18));
    EXPECT_FALSE(cache.HaveCache("au18_bundle"));
    EXPECT_TRUE(cache.HaveCache("au19_bundle"));
    EXPECT_TRUE(cache.Reset());
    EXPECT_FALSE(cache.HaveCache("au19_bundle"));
}

TEST_F(Cache, RefusesNamesThatLeaveItsFolder) {
    const std::string outside = root_ + "/data/precious";
    Store().Store("precious", Version128::FromText("1"), "keep me");
    for (const char* name : {"..", "../data", "a/b", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Store().Store(name, Version128::FromText("1"), "x"));
        Res::Cache().ClearBundle(name);
    }
    EXPECT_TRUE(Res::Cache().HaveCache("precious"));
    // Four names, each refused once by Store and once by ClearBundle, give eight errors.
    EXPECT_EQ(ErrorsWith("Bundle cache refuses the name"), 8u);
}

} // namespace
