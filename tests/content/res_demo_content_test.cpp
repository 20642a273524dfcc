/*
 * Loads real built content from its manifest to finished sprites, prefabs and texts, with requests
 * going through the test's fetcher. The manifest has to be in the catalogue before the loader is
 * filled, because the loader is given only ids. One Deliver completes the manifest and a second
 * one the assets.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "content/res_fixture.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_seams.h"
#include "engine/assets/template.h"

namespace {

using peaks::Res;

// The demo feature as the content build made it, loaded the way the game loads it.
class DemoContent : public test::ResTest {
protected:
    // The base fixture is set up first, then the settings are pointed at the built content in
    // place of its own folder.
    void SetUp() override {
        ResTest::SetUp();
        Res::Settings().Init(std::string(PEAKS_CONTENT) + "/", "1", nullptr);
        Res::Settings().SetFetcher(&web_);
    }
};

TEST_F(DemoContent, LoadsFromThePackagedManifest) {
    peaks::res_seams::SetEnglish(true);
    int loaded = 0;
    Res::Assets().LoadSettings("resources_common", false, peaks::ResAssetsDict::Done::Free([&loaded] { ++loaded; }),
                               nullptr);
    web_.Deliver();
    ASSERT_EQ(loaded, 1);
    std::vector<std::string> tables;
    // Set before the load, since the loader's text reader passes the table on through this hook
    // while the content arrives.
    peaks::res_seams::SetTextTableReader([&tables](const std::string& text) { tables.push_back(text); });

    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(std::vector<std::string>{"demo_badge", "demo_coin"});
    loader->AddTextFileWithReader("demo_texts", peaks::ResFileText::Reader::Free([](const std::string& text) {
                                      peaks::res_seams::ReadTextTable(text);
                                  }));
    loader->Load(nullptr, nullptr);
    web_.Deliver();
    EXPECT_FALSE(loader->Error());
    EXPECT_TRUE(log_->Problems().empty());

    auto coin = Res::Sprites().Find("demo_coin");
    ASSERT_TRUE(coin);
    ASSERT_TRUE(coin->texture);
    EXPECT_EQ(coin->size, glm::vec2(96, 96));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_NE(tables[0].find("Welcome to the island!"), std::string::npos) << "the English table in English";

    const auto* badge = Res::Prefabs().Find("demo_badge");
    ASSERT_TRUE(badge);
    // A prefab field holds a reference to the sprite by id, under $sprite, and not the picture
    // itself.
    const auto* sprite = (*badge)->FindField("Coin", "SpriteRenderer", "Sprite");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->at("$sprite").as_string(), "demo_coin");
}

} // namespace
