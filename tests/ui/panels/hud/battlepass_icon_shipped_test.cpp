// The season pass's icon on the map's sidebar, on the shipped templates and pictures: it stays on
// the map for the whole season, so nothing it may show (its padlock, the mission preview's badges
// and icons) comes from the pass's own large atlas, which would then stay in the driver on the
// map long after the pass's screens closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "events/battlepass_settings.h"
#include "ui/packaged_fixture.h"

namespace {

class BattlepassIconArtTest : public test::PackagedUiTest {};

TEST_F(BattlepassIconArtTest, NothingTheSidebarIconShowsKeepsThePassAtlas) {
    const peaks::BattlepassSettings settings;
    std::vector<std::string> shown = {settings.MissionIconCoreBG, settings.MissionIconNotCoreBG};
    for (const auto& icon : settings.Icons) shown.push_back(icon.IconName);
    std::vector<std::string> ids = shown;
    ids.insert(ids.end(), {"BattlepassIcon", "DailyMissionsPopup", "battlepass_tile_1"});
    ASSERT_TRUE(Load(ids));

    engine::SpritePtr pass_only = peaks::Res::Sprites().Find("battlepass_tile_1");
    ASSERT_TRUE(pass_only && pass_only->texture);
    std::unique_ptr<engine::Node> icon = peaks::Res::Prefabs().Instantiate("BattlepassIcon");
    ASSERT_NE(icon, nullptr);
    // Its hidden parts too: the renderer uploads what hidden items draw.
    const auto images = icon->GetComponentsInChildren<engine::Image>(true);
    ASSERT_GT(images.size(), 5u);
    for (const engine::Image* image : images) {
        if (!image->GetSprite()) continue;
        EXPECT_NE(image->GetSprite()->texture, pass_only->texture) << image->GetSprite()->name;
    }
    // The badges the preview swaps in, which the pass's missions popup draws as well.
    for (const std::string& id : shown) {
        engine::SpritePtr sprite = peaks::Res::Sprites().Find(id);
        ASSERT_TRUE(sprite && sprite->texture) << id;
        EXPECT_NE(sprite->texture, pass_only->texture) << id;
    }
}

} // namespace
