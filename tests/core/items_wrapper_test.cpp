#include <gtest/gtest.h>

#include <map>

#include "core/items_wrapper.h"
#include "engine/assets/template.h"

namespace {

using engine::Template;

class Templates : public engine::TemplateSource {
public:
    std::shared_ptr<const Template> Add(const std::string& id, const std::string& text) {
        std::string error;
        auto parsed = Template::Parse(id, text, &error);
        EXPECT_TRUE(parsed) << error;
        templates_[id] = parsed;
        return parsed;
    }
    std::shared_ptr<const Template> FindTemplate(const std::string& id) const override {
        auto found = templates_.find(id);
        return found == templates_.end() ? nullptr : found->second;
    }
    engine::SpritePtr FindSprite(const std::string&) const override { return nullptr; }
    std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }

private:
    std::map<std::string, std::shared_ptr<const Template>> templates_;
};

// A reward popup asks its wrapper for the layout made for the number of items it shows.
TEST(ItemsWrapper, GivesTheFirstLayoutMadeForTheCount) {
    peaks::ItemsWrapper::RegisterKind();
    Templates source;
    auto two = source.Add("two_items", R"({"Name":"Two"})");
    source.Add("two_items_alt", R"({"Name":"TwoAlt"})");
    auto three = source.Add("three_items", R"({"Name":"Three"})");
    auto popup = source.Add("reward_popup", R"({"Name":"Popup","Components":[{"Kind":"ItemsWrapper","Prefabs":[
        {"Count":2,"Prefab":{"$template":"two_items"}},{"Count":3,"Prefab":{"$template":"three_items"}},
        {"Count":2,"Prefab":{"$template":"two_items_alt"}}]}]})");
    std::string error;
    auto node = popup->Instantiate(source, &error);
    ASSERT_TRUE(node) << error;
    auto* wrapper = node->GetComponent<peaks::ItemsWrapper>();
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->GetPrefab(2), two);
    EXPECT_EQ(wrapper->GetPrefab(3), three);
    EXPECT_EQ(wrapper->GetPrefab(4), nullptr);

    auto broken = source.Add("broken_popup", R"({"Name":"Popup","Components":[{"Kind":"ItemsWrapper","Prefabs":[
        {"Count":1,"Prefab":{"$template":"nowhere"}}]}]})");
    EXPECT_FALSE(broken->Instantiate(source, &error));
    EXPECT_NE(error.find("Prefabs[0]"), std::string::npos) << error;
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

} // namespace
