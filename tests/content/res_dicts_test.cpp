/*
 * Checks the dictionaries that hold loaded content by id, and the Replacer, which uses them to
 * swap placeholder sprites in a node tree for loaded ones. A dictionary consults the catalogue
 * when an id is missing, so the fixture first reads a small manifest to separate known ids from
 * unknown ones. A sprite without a texture is a placeholder, and its name is the id to look up;
 * the sprites must therefore be in Res::Sprites() before a replace call runs.
 */
#include <gtest/gtest.h>

#include "content/res_fixture.h"
#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_read_json.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"

namespace {

using peaks::Res;

struct LivesJson {
    int Max = 5;
    std::vector<int> Costs;
};
// Lists the members by name for the JSON reader, as C++ can't find them by itself. A new field has
// to be added here too.
BOOST_DESCRIBE_STRUCT(LivesJson, (), (Max, Costs))

class Dicts : public test::ResTest {
protected:
    // These entries have no files; they only make the ids known, so that a lookup can answer "not
    // loaded" instead of "no such asset".
    void SetUp() override {
        ResTest::SetUp();
        ReadManifest(
            R"({"Id":"All","Children":[{"Id":"lives_settings"},{"Id":"map_atlas","Children":[{"Id":"palm"}]}]})");
    }
    // Builds a new atlas on each call. Its palm has no texture, so tests tell it from another palm
    // by pointer.
    static std::shared_ptr<engine::SpriteAtlas> Atlas() {
        auto atlas = std::make_shared<engine::SpriteAtlas>("map_atlas");
        auto palm = std::make_shared<engine::Sprite>();
        palm->name = "palm";
        atlas->Add(palm);
        return atlas;
    }
};

// Find gives null in both cases, and only the logged error tells them apart: lives_settings is in
// the manifest, ghost is not. Adding an id twice keeps the first text and logs an error.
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
    // Needed before the next Add, which would otherwise be refused as a duplicate and leave the
    // good text in place.
    Res::TextFiles().Remove("lives_settings");
    Res::TextFiles().Add("lives_settings", R"({"Max":"many"})");
    EXPECT_FALSE(Res::TextFiles().ReadJson<LivesJson>("lives_settings"));
    // The path starts at $, the root of the text, so $.Max points at the field of the wrong type.
    // The whole read fails; no partly filled struct comes back.
    EXPECT_EQ(ErrorsWith("lives_settings: $.Max: expected an integer"), 1u);
}

TEST_F(Dicts, AtlasSpritesWinAndAreFoundOnFirstUse) {
    Res::Sprites().AddAtlas(Atlas());
    // Adding an atlas doesn't enter its sprites under their own ids. They are entered by the first
    // Find, which is why Has turns true only after it.
    EXPECT_FALSE(Res::Sprites().Has("palm"));
    auto loose = std::make_shared<engine::Sprite>();
    // Added under the atlas sprite's name before the first Find, so both candidates exist when the
    // lookup has to choose.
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
    // Derives from engine::Object so that a callback can be bound to the object and its method;
    // the counter shows who was answered.
    struct Asker : engine::Object {
        int answers = 0;
        void On(std::shared_ptr<const engine::SpriteAtlas>) { ++answers; }
    } first, second;
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&first, &Asker::On));
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&second, &Asker::On));
    // Both requests are waiting by now, but the atlas goes to the first alone. The second asker
    // isn't served later either: its one answer comes from asking again once the atlas is there.
    Res::Sprites().AddAtlas(Atlas());
    EXPECT_EQ(first.answers, 1);
    EXPECT_EQ(second.answers, 0);
    Res::Sprites().GetAtlas("map_atlas", peaks::ResSprites::AtlasCallback(&second, &Asker::On));
    EXPECT_EQ(second.answers, 1) << "a loaded atlas is answered at once";
    // Caught by hand because the message is compared as well; FAIL covers the case where nothing
    // is thrown. An id outside the catalogue throws at once, since no atlas could ever answer it.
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
    // The placeholder has a name but no texture, so it is looked up by that name and the loaded
    // sprite itself comes back, not a copy.
    EXPECT_EQ(peaks::Replacer::Rebind(placeholder), loaded);
    EXPECT_EQ(peaks::Replacer::Rebind(loaded), loaded) << "a sprite with its picture stays";
    EXPECT_EQ(peaks::Replacer::Rebind(nullptr), nullptr);
    placeholder = std::make_shared<engine::Sprite>();
    placeholder->name = "ghost";
    // An unknown name gives null and not the placeholder, so callers must be ready to lose the
    // sprite.
    EXPECT_EQ(peaks::Replacer::Rebind(placeholder), nullptr);
    EXPECT_EQ(ErrorsWith("Res hasn't asset id: ghost"), 1u);
}

// Locations rebind their sprite renderers, interface views their images; each walk touches only
// its own kind, goes through the whole tree, and leaves sprites that have pictures alone.
TEST_F(Dicts, ReplacerWalksRenderersImagesAndMasks) {
    auto picture = [](const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->texture = std::make_shared<engine::Texture>(name, 1, 1, std::vector<uint8_t>(4));
        return sprite;
    };
    auto placeholder = [](const std::string& name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    };
    Res::Sprites().Add("palm", picture("palm"));
    Res::Sprites().Add("frame", picture("frame"));
    Res::Sprites().Add("cut", picture("cut"));
    // Never added to the dictionary: if the walk looked it up by name, the renderer would lose its
    // picture.
    auto own = picture("own");

    engine::Node root("Root");
    // Two levels below the root, so a walk that stops at direct children would miss it.
    auto* renderer = root.AddChild(std::make_unique<engine::Node>("Tree"))
                         ->AddChild(std::make_unique<engine::Node>("Leaf"))
                         ->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(placeholder("palm"));
    auto* kept = root.AddChild(std::make_unique<engine::Node>("Kept"))->AddComponent<engine::SpriteRenderer>();
    kept->SetSprite(own);
    auto* image = root.AddChild(std::make_unique<engine::Node>("Panel"))->AddComponent<engine::Image>();
    image->SetSprite(placeholder("frame"));
    auto* mask = root.AddChild(std::make_unique<engine::Node>("Mask"))->AddComponent<engine::SpriteMask>();
    mask->SetSprite(placeholder("cut"));

    peaks::Replacer::ReplaceSprites(&root);
    EXPECT_EQ(renderer->GetSprite(), Res::Sprites().Find("palm"));
    EXPECT_EQ(kept->GetSprite(), own);
    EXPECT_FALSE(image->GetSprite()->texture) << "images wait for ReplaceImages";

    peaks::Replacer::ReplaceImages(&root);
    EXPECT_EQ(image->GetSprite(), Res::Sprites().Find("frame"));

    // Both walks over the root have run by now and neither touched the mask. A mask is bound only
    // when it is handed over directly, as in the next call.
    EXPECT_FALSE(mask->GetSprite()->texture);
    peaks::Replacer::ReplaceSprites(mask);
    EXPECT_EQ(mask->GetSprite(), Res::Sprites().Find("cut"));
}

// A button shows its one picture in every state; an interface view's walk binds it with the
// rest, and a caller holding only the button binds it too.
TEST_F(Dicts, ReplacerBindsTheButtonsPicture) {
    auto loaded = std::make_shared<engine::Sprite>();
    loaded->name = "btn_green";
    loaded->texture = std::make_shared<engine::Texture>("btn_green", 1, 1, std::vector<uint8_t>(4));
    Res::Sprites().Add("btn_green", loaded);
    auto placeholder = std::make_shared<engine::Sprite>();
    placeholder->name = "btn_green";

    engine::Node button_node("BtnPlay");
    auto* button = button_node.AddComponent<peaks::KivButton>();
    auto* picture = button_node.AddChild(std::make_unique<engine::Node>("Image"))->AddComponent<engine::Image>();
    auto* other = button_node.AddChild(std::make_unique<engine::Node>("Badge"))->AddComponent<engine::Image>();
    picture->SetSprite(placeholder);
    // Both images share one placeholder, so only the choice of image can explain why the one on
    // the Image child is bound and the Badge is not.
    other->SetSprite(placeholder);
    peaks::Replacer::ReplaceButton(button);
    EXPECT_EQ(picture->GetSprite(), loaded);
    EXPECT_EQ(other->GetSprite(), placeholder) << "only the button's own picture";
    // A null button is accepted and does nothing.
    peaks::Replacer::ReplaceButton(nullptr);

    engine::Node panel("Panel");
    auto* nested = panel.AddChild(std::make_unique<engine::Node>("BtnBuy"));
    nested->AddComponent<peaks::KivButton>();
    auto* nested_picture = nested->AddChild(std::make_unique<engine::Node>("Image"))->AddComponent<engine::Image>();
    nested_picture->SetSprite(placeholder);
    // The walk starts at the panel, above the button, and still reaches the picture, so a view
    // needs no separate call for each button.
    peaks::Replacer::ReplaceImages(&panel);
    EXPECT_EQ(nested_picture->GetSprite(), loaded);
}

} // namespace
