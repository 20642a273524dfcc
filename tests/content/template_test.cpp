/*
 * Parses JSON templates, builds node trees from them and checks the nodes, the field values and
 * the error texts. Parsed templates sit in an in-memory source, and that source is passed back
 * into Expand and Instantiate so nested ids and sprites resolve through it. The fixture keeps a
 * component kind registered for the length of a test, because building looks kinds up by name.
 * Errors that the text alone reveals come from Parse; those that need the source or the registry
 * come out at building.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace {

using engine::Template;

// A component kind of the tests' own, read through the registry like any other.
class Badge : public engine::Component {
public:
    std::string label;
    float size = 1;
    engine::Color tint;
    engine::SpritePtr icon;
};

// The present value of a member goes in as the fallback, so a field absent from the JSON keeps its
// default. A field of the wrong type is an error instead: the "typo" case below gives Size a
// string and the build fails.
void ReadBadge(Badge& badge, engine::TemplateFields& fields) {
    badge.label = fields.String("Label", badge.label);
    badge.size = fields.Float("Size", badge.size);
    badge.tint = fields.Colour("Tint", badge.tint);
    // Sprite takes no fallback, so without this check a badge with no "Icon" would ask for a
    // sprite it never named.
    if (fields.Has("Icon")) badge.icon = fields.Sprite("Icon");
}

class Library : public engine::TemplateSource {
public:
    // Returns void because ASSERT_TRUE can only be used in such a function. A text that fails to
    // parse stores nothing, and a second Add under the same id replaces the first.
    void Add(const std::string& id, const std::string& text) {
        std::string error;
        auto parsed = Template::Parse(id, text, &error);
        ASSERT_TRUE(parsed) << error;
        templates[id] = parsed;
    }
    // Null for an unknown id is what the "lost" case turns into its "is not loaded" error.
    std::shared_ptr<const Template> FindTemplate(const std::string& id) const override {
        auto found = templates.find(id);
        return found == templates.end() ? nullptr : found->second;
    }
    // Answers any id with a new sprite carrying that id as its name, so a test can tell which
    // sprite was asked for without loading an image.
    engine::SpritePtr FindSprite(const std::string& id) const override {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = id;
        return sprite;
    }
    std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }
    std::map<std::string, std::shared_ptr<const Template>> templates;
};

class Templates : public ::testing::Test {
protected:
    // Has to run before a template is built, not before it is parsed: "alien" below parses with an
    // unregistered kind and fails in Instantiate.
    void SetUp() override { engine::ComponentKinds::Add<Badge>("Badge", &ReadBadge); }
    void TearDown() override { engine::ComponentKinds::Unregister("Badge"); }
    Library library;
};

constexpr const char* kButton =
    R"({"Name":"Button","Layer":5,"Components":[{"Kind":"Badge","Label":"Play","Tint":"#FF000080"}],
    "Children":[{"Name":"Icon","Position":[1,2],"Scale":[2,2,1],"Active":false,
                 "Components":[{"Kind":"Badge","Icon":{"$sprite":"coin"}}]}]})";

TEST_F(Templates, InstantiatesADetachedTreeWithItsComponents) {
    library.Add("button", kButton);
    std::string error;
    auto node = library.templates["button"]->Instantiate(library, &error);
    ASSERT_TRUE(node) << error;
    EXPECT_EQ(node->Parent(), nullptr);
    EXPECT_EQ(node->Layer(), 5);
    auto* badge = node->GetComponent<Badge>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->label, "Play");
    // The last two digits of "#FF000080" are the alpha: hex 80 is 128, so 128/255, about 0.5.
    EXPECT_FLOAT_EQ(badge->tint.a, 128.0f / 255.0f);
    engine::Node* icon = node->Find("Icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->ActiveSelf());
    // The template gives two numbers, [1,2], and z is filled in as 0.
    EXPECT_EQ(icon->LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(icon->LocalScale(), glm::vec3(2, 2, 1));
    ASSERT_TRUE(icon->GetComponent<Badge>());
    EXPECT_EQ(icon->GetComponent<Badge>()->icon->name, "coin");
    // The sprite is named by a component of the child, yet the template lists it among its own
    // references.
    EXPECT_EQ(library.templates["button"]->References(),
              (std::vector<engine::TemplateRef>{{engine::TemplateRef::Kind::Sprite, "coin"}}));
}

TEST_F(Templates, NestsOtherTemplatesWithOverrides) {
    library.Add("button", kButton);
    // Override keys are paths inside the nested template: "" is its root and "Icon" its child.
    // "Children" here adds to the nodes that "button" brings along.
    library.Add("popup", R"({"Name":"Popup","Children":[
        {"Template":"button","Name":"Ok","Position":[0,-3],
         "Overrides":{"":{"Components":[{"Kind":"Badge","Label":"OK"}]},"Icon":{"Active":true}},
         "Children":[{"Name":"Extra"}]}]})");
    const auto& popup = *library.templates["popup"];
    EXPECT_EQ(popup.References().front().id, "button");
    EXPECT_EQ(popup.FindNode("Ok")->uses, "button");

    std::string error;
    // After expansion the nested nodes are reached by paths through the node that uses them, such
    // as "Ok/Icon".
    auto expanded = popup.Expand(library, &error);
    ASSERT_TRUE(expanded) << error;
    // Values read without instantiating.
    EXPECT_EQ(expanded->FindField("Ok", "Badge", "Label")->as_string(), "OK");
    EXPECT_EQ(expanded->FindField("Ok", "Badge", "Tint")->as_string(), "#FF000080") << "untouched fields stay";
    EXPECT_TRUE(expanded->FindNode("Ok/Icon")->active);
    EXPECT_EQ(expanded->FindNode("Ok")->position, glm::vec3(0, -3, 0));
    EXPECT_TRUE(expanded->FindNode("Ok/Extra"));

    auto node = popup.Instantiate(library, &error);
    ASSERT_TRUE(node) << error;
    EXPECT_EQ(node->Find("Ok")->GetComponent<Badge>()->label, "OK");
    // The overrides have to land on a copy, since other templates may nest the same shared
    // "button".
    EXPECT_EQ(library.templates["button"]->FindField("", "Badge", "Label")->as_string(), "Play")
        << "the nested template itself is unchanged";
}

TEST_F(Templates, RefusesBrokenTemplatesWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case parse_cases[] = {
        {R"({"Name":"A","Children":[{"Name":"B"},)", "not JSON"},
        {R"({"Name":"A","Scale":"big"})", "\"Scale\" must be 2 or 3 numbers"},
        {R"({"Name":"A","Components":[{"Label":"x"}]})", "has no \"Kind\""},
        {R"({"Name":"A","Layer":40})", "\"Layer\""},
        {R"({"Name":"A","Childs":[]})", "unknown key \"Childs\""},
        {R"(["A"])", "must be an object"},
    };
    for (const Case& c : parse_cases) {
        std::string error;
        EXPECT_FALSE(Template::Parse("t", c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // These five get through Add, so their text is well formed.
    library.Add("loop", R"({"Name":"A","Children":[{"Template":"loop"}]})");
    library.Add("lost", R"({"Name":"A","Children":[{"Template":"absent"}]})");
    library.Add("alien", R"({"Name":"A","Components":[{"Kind":"Spaceship"}]})");
    library.Add("typo", R"({"Name":"A","Components":[{"Kind":"Badge","Size":"huge"}]})");
    // "alien" also has an unknown kind, but the expected error is about the override path, so
    // paths have to be resolved before component kinds are looked up.
    library.Add("path", R"({"Name":"A","Children":[{"Template":"alien","Overrides":{"Nowhere":{"Active":false}}}]})");
    const std::pair<const char*, const char*> build_cases[] = {
        {"loop", "nests itself"},
        {"lost", "\"absent\" is not loaded"},
        {"alien", "unknown component kind \"Spaceship\""},
        {"typo", "Badge.Size: expected a number"},
        {"path", "finds no node"},
    };
    for (auto [id, reason] : build_cases) {
        std::string error;
        EXPECT_FALSE(library.templates[id]->Instantiate(library, &error));
        EXPECT_NE(error.find(reason), std::string::npos) << id << " -> " << error;
    }
}

} // namespace
