#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace boost::json {
class object;
class value;
} // namespace boost::json

namespace engine {

class Component;
class Template;

// One component of a template node: its kind's registered name and its fields as written.
struct TemplateComponent {
    std::string kind;
    std::shared_ptr<const boost::json::object> fields;
};

// A node of a template: what a scene node gets when the template is instantiated. A node that
// uses another template stands for that template's root, changed by its overrides.
struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f}; // Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::string uses; // id of the nested template, empty for a plain node
    // Partial nodes applied to the nested template, by path below its root ("" is the root).
    std::vector<std::pair<std::string, std::shared_ptr<const boost::json::object>>> overrides;

    const TemplateComponent* FindComponent(std::string_view kind) const;
    // Names joined by '/', relative to this node; "" is this node.
    const TemplateNode* Find(std::string_view path) const;
};

// Something a template names by id.
struct TemplateRef {
    enum class Kind : uint8_t { Sprite, Atlas, Template };
    Kind kind;
    std::string id;
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

// Where instantiation finds what a template names. The resources manager answers from its
// loaded content; a sprite that is not loaded yet may come back as a named placeholder
// without a texture, to be bound later.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    virtual std::shared_ptr<const Template> FindTemplate(const std::string& id) const = 0;
    virtual SpritePtr FindSprite(const std::string& id) const = 0;
    virtual std::shared_ptr<const SpriteAtlas> FindAtlas(const std::string& id) const = 0;
};

// The fields of one component as its kind's reader sees them: typed getters with fallbacks, and
// references resolved through the source. A field of the wrong shape is recorded as an error
// naming the field, and instantiation then fails as a whole.
class TemplateFields {
public:
    TemplateFields(const boost::json::object& fields, const TemplateSource& source, std::string kind);

    bool Has(std::string_view name) const;
    const boost::json::value* Raw(std::string_view name) const;
    bool Bool(std::string_view name, bool fallback);
    int Int(std::string_view name, int fallback);
    float Float(std::string_view name, float fallback);
    std::string String(std::string_view name, std::string fallback = {});
    glm::vec2 Vec2(std::string_view name, glm::vec2 fallback);
    glm::vec3 Vec3(std::string_view name, glm::vec3 fallback);
    glm::vec4 Vec4(std::string_view name, glm::vec4 fallback);
    // [[x, y], ...]; empty when absent.
    std::vector<glm::vec2> Vec2List(std::string_view name);
    // "#RRGGBB" or "#RRGGBBAA".
    Color Colour(std::string_view name, Color fallback);
    // {"$sprite": "id"}; null when absent.
    SpritePtr Sprite(std::string_view name);
    // {"$atlas": "id"}; null when absent.
    std::shared_ptr<const SpriteAtlas> Atlas(std::string_view name);
    // An enumeration by one of the given names, in order of value.
    int Choice(std::string_view name, std::initializer_list<std::string_view> names, int fallback);

    void Fail(std::string_view name, std::string_view message);
    const std::string& Error() const { return error_; }

private:
    const boost::json::object& fields_;
    const TemplateSource& source_;
    std::string kind_;
    std::string error_;
};

// The component kinds a template may name, each with how to add it to a node and how to read its
// fields. Each component's owner registers its own kinds at start-up; the engine's built-in
// kinds come with RegisterBuiltinComponentKinds. Registering a name again replaces it.
class ComponentKinds {
public:
    using Create = std::function<Component*(Node& node)>;
    using Read = std::function<void(Component& component, TemplateFields& fields)>;

    static void Register(std::string name, Create create, Read read);
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);

    template <class T>
    static void Add(std::string name, void (*read)(T&, TemplateFields&)) {
        Register(
            std::move(name), [](Node& node) -> Component* { return node.AddComponent<T>(); },
            [read](Component& component, TemplateFields& fields) { read(static_cast<T&>(component), fields); });
    }

    struct Kind {
        std::string name;
        Create create;
        Read read;
    };
    static const Kind* Find(std::string_view name);
};

// A parsed template: a tree of nodes with typed component fields, references to sprites,
// atlases and other templates by id, and nested templates with overrides. It is immutable and
// shared; instantiating makes a detached node tree that the caller attaches, so the hooks of its
// components run only once it is finished.
class Template {
public:
    // Null, with the reason in error, for text that is not a well-formed template.
    static std::shared_ptr<const Template> Parse(std::string id, std::string_view text, std::string* error);

    const std::string& Id() const { return id_; }
    const TemplateNode& Root() const { return root_; }
    // Every sprite, atlas and template it names, once each, in order of appearance.
    std::vector<TemplateRef> References() const;

    // The same tree with every nested template expanded and its overrides applied. Null, with
    // the reason in error, for a missing or circular nested template or an override path that
    // finds nothing.
    std::shared_ptr<const Template> Expand(const TemplateSource& source, std::string* error) const;

    // Reading values without instantiating. Nested templates are not looked into: expand first.
    const TemplateNode* FindNode(std::string_view path) const { return root_.Find(path); }
    const boost::json::value* FindField(std::string_view path, std::string_view kind, std::string_view field) const;

    // A new detached tree, or null with the reason in error.
    std::unique_ptr<Node> Instantiate(const TemplateSource& source, std::string* error) const;

private:
    std::string id_;
    TemplateNode root_;
};

// Registers the engine's own kinds: SpriteRenderer, Camera, Image, CanvasGroup, RectTransform,
// Canvas, Text, WorldText, BoxCollider2D, CircleCollider2D and PolygonCollider2D.
void RegisterBuiltinComponentKinds();

} // namespace engine
