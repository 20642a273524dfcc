#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_read_json.h"

namespace {

using peaks::Res;

struct LivesJson {
    int Max = 5;
    std::vector<int> Costs;
};
BOOST_DESCRIBE_STRUCT(LivesJson, (), (Max, Costs))

class Dicts : public test::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        ReadManifest(
            R"({"Id":"All","Children":[{"Id":"lives_settings"},{"Id":"map_atlas","Children":[{"Id":"palm"}]}]})");
    }
    static std::shared_ptr<engine::SpriteAtlas> Atlas() {
        auto atlas = std::make_shared<engine::SpriteAtlas>("map_atlas");
        auto palm = std::make_shared<engine::Sprite>();
        palm->name = "palm";
        atlas->Add(palm);
        return atlas;
    }
};

TEST_F(Dicts, FindSaysWhetherAnIdWasNeverLoadedOrIsUnknown) {
    EXPECT_EQ(Res::TextFiles().Find("lives_settings"), nullptr);
    EXPECT_EQ(ErrorsWith("Res not loaded id: lives_settings"), 1u);
    EXPECT_EQ(Res::TextFiles().Find("ghost"), nullptr);
    EXPECT_EQ(ErrorsWith("Res hasn't asset id: ghost"), 1u);
    Res::TextFiles().Add("lives_settings", "first");
    Res::TextFiles().Add("lives_settings", "second");
    EXPECT_EQ(*Res::TextFiles().Find("lives_settings"), "first");
    EXPECT_EQ(ErrorsWith("Dict peaks::ResTextFiles Already has Id lives_settings"), 1u);
}

TEST_F(Dicts, ReadJsonReportsTheIdAndPathOfABadField) {
    Res::TextFiles().Add("lives_settings", R"({"Max":7,"Costs":[1,2]})");
    auto lives = Res::TextFiles().ReadJson<LivesJson>("lives_settings");
    ASSERT_TRUE(lives);
    EXPECT_EQ(lives->Max, 7);
    EXPECT_EQ(lives->Costs.size(), 2u);
    Res::TextFiles().Remove("lives_settings");
    Res::TextFiles().Add("lives_settings", R"({"Max":"many"})");
    EXPECT_FALSE(Res::TextFiles().ReadJson<LivesJson>("lives_settings"));
    EXPECT_EQ(ErrorsWith("lives_settings: $.Max: expected an integer"), 1u);
}

TEST_F(Dicts, AtlasSpritesWinAndAreFoundOnFirstUse) {
    Res::Sprites().AddAtlas(Atlas());
    EXPECT_FALSE(Res::Sprites().Has("palm"));
    auto loose = std::make_shared<engine::Sprite>();
    Res::Sprites().Add("palm", loose);
    auto palm = Res::Sprites().Find("palm");
    ASSERT_TRUE(palm);
    EXPECT_NE(palm, loose) << "the atlas's sprite wins";
    EXPECT_TRUE(Res::Sprites().Has("palm"));
    Res::Sprites().Add("coin", loose);
    Res::Sprites().Add("coin", loose);
    EXPECT_EQ(ErrorsWith("Dict peaks::ResSprites already has Id coin"), 1u);
}

TEST_F(Dicts, AtlasRequestsWaitForTheAtlasAndOnlyTheFirstIsAnswered) {
    struct Asker : engine::Object {
        int answers = 0;
        void On(std::shared_ptr<const engine::SpriteAtlas>) { ++answers; }
    } first, second;
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&first, &Asker::On));
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&second, &Asker::On));
    Res::Sprites().AddAtlas(Atlas());
    EXPECT_EQ(first.answers, 1);
    EXPECT_EQ(second.answers, 0);
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&second, &Asker::On));
    EXPECT_EQ(second.answers, 1) << "a loaded atlas is answered at once";
    try {
        Res::Sprites().GetAtlas("nowhere", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Атласа \"nowhere\" нет в списке ресурсов.");
    }
}

} // namespace

namespace {

TEST_F(Dicts, ReplacerBindsPlaceholdersToLoadedSprites) {
    auto loaded = std::make_shared<engine::Sprite>();
    loaded->name = "coin";
    loaded->texture = std::make_shared<engine::Texture>("coin", 1, 1, std::vector<uint8_t>(4));
    Res::Sprites().Add("coin", loaded);
    auto placeholder = std::make_shared<engine::Sprite>();
    placeholder->name = "coin";
    EXPECT_EQ(peaks::Replacer::Rebind(placeholder), loaded);
    EXPECT_EQ(peaks::Replacer::Rebind(loaded), loaded) << "a sprite with its picture stays";
    EXPECT_EQ(peaks::Replacer::Rebind(nullptr), nullptr);
    placeholder = std::make_shared<engine::Sprite>();
    placeholder->name = "ghost";
    EXPECT_EQ(peaks::Replacer::Rebind(placeholder), nullptr);
    EXPECT_EQ(ErrorsWith("Res hasn't asset id: ghost"), 1u);
}

} // namespace
