/*
 * Turns a template's JSON text into a tree of TemplateNode, and that tree into live Nodes. Parse
 * checks one template by itself; a node that uses another template keeps its changes as JSON
 * overrides until Expand, which works on a copy, fetches nested templates from the TemplateSource
 * and applies the overrides. Instantiate expands first, then Build creates nodes and components
 * through the kinds in ComponentKinds, so a kind must be registered by then. Each kind's reader
 * gets its values through TemplateFields. Errors are passed up as text, and Parse, Expand and
 * Instantiate return null with it.
 */
#include "engine/assets/template.h"

#include <boost/json.hpp>

#include <algorithm>

#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

// How deep templates may nest inside each other; deeper means a cycle or a mistake.
constexpr int kMaxNesting = 16;
// Layers run from 0 to 31. The message in ApplyPartial spells the range out and has to change with
// this.
constexpr int kLayerCount = 32;

using json::object;
using json::value;

// A static inside the function is built on first use, so kinds can be registered during static
// initialisation. There is no lock.
std::vector<ComponentKinds::Kind>& KindList() {
    static std::vector<ComponentKinds::Kind> kinds;
    return kinds;
}

// Checks every item before it writes, so a refused value leaves out untouched. missing_z becomes z
// when the list has two numbers.
bool ReadVector(const value& v, glm::vec3& out, float missing_z) {
    if (!v.is_array()) return false;
    const auto& a = v.get_array();
    if (a.size() != 2 && a.size() != 3) return false;
    for (const auto& item : a) {
        if (!item.is_number()) return false;
    }
    out.x = static_cast<float>(a[0].to_number<double>());
    out.y = static_cast<float>(a[1].to_number<double>());
    out.z = a.size() == 3 ? static_cast<float>(a[2].to_number<double>()) : missing_z;
    return true;
}

// Writes a partial node (the keys of a template node, all optional) over a node. Used both to
// read plain nodes and to apply overrides, so both accept exactly the same keys.
bool ApplyPartial(TemplateNode& node, const object& obj, bool allow_structure, std::string& error) {
    // Keys are applied as they come, so a failure can leave the node half changed. Callers give up
    // the whole parse or expansion then, and the node with it.
    for (const auto& member : obj) {
        std::string_view key = member.key();
        const value& v = member.value();
        if (key == "Name") {
            // The comma operator sets the message and then yields false; the same form is used
            // throughout the parsing code.
            if (!v.is_string()) return error = "\"Name\" must be a text", false;
            node.name = std::string(v.get_string());
        } else if (key == "Active") {
            if (!v.is_bool()) return error = "\"Active\" must be true or false", false;
            node.active = v.get_bool();
        } else if (key == "Layer") {
            if (!v.is_int64() || v.get_int64() < 0 || v.get_int64() >= kLayerCount) {
                return error = "\"Layer\" must be a whole number from 0 to 31", false;
            }
            node.layer = static_cast<int>(v.get_int64());
        } else if (key == "Position") {
            // Two numbers keep the z the node has: [5, 6] over (1, 2, 3) gives (5, 6, 3).
            if (!ReadVector(v, node.position, node.position.z))
                return error = "\"Position\" must be 2 or 3 numbers", false;
        } else if (key == "Rotation") {
            if (!ReadVector(v, node.rotation, node.rotation.z))
                return error = "\"Rotation\" must be 2 or 3 numbers", false;
        } else if (key == "Scale") {
            // Unlike position and rotation, two numbers reset z to 1: [2, 2] over (1, 1, 3) gives
            // (2, 2, 1).
            if (!ReadVector(v, node.scale, 1.0f)) return error = "\"Scale\" must be 2 or 3 numbers", false;
        } else if (key == "Components") {
            if (!v.is_array()) return error = "\"Components\" must be a list", false;
            for (const auto& c : v.get_array()) {
                const auto* kind = c.is_object() ? c.get_object().if_contains("Kind") : nullptr;
                if (!kind || !kind->is_string() || kind->get_string().empty()) {
                    return error = "a component has no \"Kind\"", false;
                }
                std::string kind_name(kind->get_string());
                // Works on a copy without "Kind", so that the kind's name does not turn up among
                // the fields its reader sees.
                object fields = c.get_object();
                json::EraseKeepingOrder(fields, "Kind");
                auto found = std::find_if(node.components.begin(), node.components.end(),
                                          [&](const TemplateComponent& tc) { return tc.kind == kind_name; });
                // In a plain node each entry adds a component, even a second one of the same kind.
                // An override changes the first component of that kind, and adds one only when the
                // node has none.
                if (found == node.components.end() || allow_structure) {
                    node.components.push_back({kind_name, std::make_shared<const object>(std::move(fields))});
                } else {
                    // An override changes the fields it names and keeps the rest.
                    object merged = *found->fields;
                    // Merging goes one level deep: {"a": {"x": 5}} over {"a": {"x": 1, "y": 2}}
                    // leaves a as {"x": 5}, without y.
                    for (const auto& f : fields) merged[f.key()] = f.value();
                    found->fields = std::make_shared<const object>(std::move(merged));
                }
            }
        } else if (allow_structure && (key == "Children" || key == "Template" || key == "Overrides")) {
            continue; // read by the caller
        } else {
            // Misspelt keys are refused here. So are "Children", "Template" and "Overrides" inside
            // an override, which may change a node but not the shape of the tree.
            return error = "unknown key \"" + std::string(key) + "\"", false;
        }
    }
    return true;
}

// Reads a node and its children recursively. where gives the place for messages as child indices:
// "root/0/2" is the third child of the root's first child.
bool ParseNode(const value& v, TemplateNode& node, const std::string& where, std::string& error) {
    if (!v.is_object()) return error = where + ": a node must be an object", false;
    const auto& obj = v.get_object();
    if (const auto* uses = obj.if_contains("Template")) {
        if (!uses->is_string() || uses->get_string().empty())
            return error = where + ": \"Template\" must be an id", false;
        node.uses = std::string(uses->get_string());
        // The node's own keys change the nested root, like an override at "".
        object own = obj;
        for (const char* key : {"Template", "Overrides", "Children"}) json::EraseKeepingOrder(own, key);
        // The node's own keys are tried on a throwaway node, so that mistakes show when the text
        // is parsed. Their real target, the nested root, is known only on expansion. The name is
        // copied out so that Find can match this node before then.
        TemplateNode probe;
        if (!ApplyPartial(probe, own, false, error)) return error = where + ": " + error, false;
        node.name = probe.name;
        // Goes in first, and overrides are applied in order, so an entry in "Overrides" with an
        // empty path wins over the node's own keys.
        node.overrides.emplace_back("", std::make_shared<const object>(std::move(own)));
        if (const auto* overrides = obj.if_contains("Overrides")) {
            if (!overrides->is_object()) return error = where + ": \"Overrides\" must be an object", false;
            for (const auto& o : overrides->get_object()) {
                if (!o.value().is_object())
                    return error = where + ": override \"" + std::string(o.key()) + "\" must be an object", false;
                // Tried on a throwaway node for its keys and value types. Whether the path leads
                // to a node is found out in ExpandNode.
                TemplateNode check;
                if (!ApplyPartial(check, o.value().get_object(), false, error)) {
                    return error = where + ": override \"" + std::string(o.key()) + "\": " + error, false;
                }
                node.overrides.emplace_back(std::string(o.key()),
                                            std::make_shared<const object>(o.value().get_object()));
            }
        }
    } else {
        if (obj.contains("Overrides")) return error = where + ": \"Overrides\" needs \"Template\"", false;
        if (!ApplyPartial(node, obj, true, error)) return error = where + ": " + error, false;
    }
    // Children are allowed in both cases; on a node that uses a template they are added behind the
    // nested root's own.
    if (const auto* children = obj.if_contains("Children")) {
        if (!children->is_array()) return error = where + ": \"Children\" must be a list", false;
        for (size_t i = 0; i < children->get_array().size(); ++i) {
            TemplateNode child;
            if (!ParseNode(children->get_array()[i], child, where + "/" + std::to_string(i), error)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

// Gathers references at any depth of a field value. An object counts as one when its single member
// is "$sprite", "$atlas" or "$template" with a text, as in {"$sprite": "hero"}; with a second
// member it is searched like any other object.
void CollectFieldRefs(const value& v, std::vector<TemplateRef>& out) {
    auto add = [&out](TemplateRef ref) {
        // A linear search drops repeats and keeps the order of first appearance.
        if (std::find(out.begin(), out.end(), ref) == out.end()) out.push_back(std::move(ref));
    };
    if (v.is_object()) {
        const auto& obj = v.get_object();
        if (obj.size() == 1) {
            const auto& only = *obj.begin();
            if (only.value().is_string()) {
                std::string id(only.value().get_string());
                if (only.key() == "$sprite") return add({TemplateRef::Kind::Sprite, id});
                if (only.key() == "$atlas") return add({TemplateRef::Kind::Atlas, id});
                if (only.key() == "$template") return add({TemplateRef::Kind::Template, id});
            }
        }
        for (const auto& member : obj) CollectFieldRefs(member.value(), out);
    } else if (v.is_array()) {
        for (const auto& item : v.get_array()) CollectFieldRefs(item, out);
    }
}

// Lists what this tree names itself. Nested templates are reported by id and not followed, as
// there is no source here to fetch them from. Overrides are searched too, because before expansion
// they are the only place their references stand.
void CollectNodeRefs(const TemplateNode& node, std::vector<TemplateRef>& out) {
    if (!node.uses.empty()) {
        TemplateRef ref{TemplateRef::Kind::Template, node.uses};
        if (std::find(out.begin(), out.end(), ref) == out.end()) out.push_back(ref);
    }
    for (const auto& c : node.components) CollectFieldRefs(*c.fields, out);
    for (const auto& [path, partial] : node.overrides) CollectFieldRefs(*partial, out);
    for (const auto& child : node.children) CollectNodeRefs(child, out);
}

TemplateNode* FindMutable(TemplateNode& node, std::string_view path) {
    // The cast is sound because the search starts from a node that is itself mutable, and the
    // result lies in its tree.
    return const_cast<TemplateNode*>(node.Find(path));
}

// Replaces each node that uses a template by that template's expanded tree, in place. stack holds
// the ids being expanded at this moment, not all ids seen, so two siblings may use the same
// template.
bool ExpandNode(TemplateNode& node, const TemplateSource& source, std::vector<std::string>& stack, std::string& error) {
    if (!node.uses.empty()) {
        // If A uses B and B uses A, the stack is A, B when A comes up again, and it is refused.
        // Nesting that is too deep gets the same message. The outermost template occupies one of
        // the 16 places, which leaves 15 levels below it.
        if (std::find(stack.begin(), stack.end(), node.uses) != stack.end() || stack.size() >= kMaxNesting) {
            return error = "template \"" + node.uses + "\" nests itself", false;
        }
        auto nested = source.FindTemplate(node.uses);
        if (!nested) return error = "nested template \"" + node.uses + "\" is not loaded", false;
        // A copy, since the loaded template is shared and must not take on this use's overrides.
        TemplateNode expanded = nested->Root();
        stack.push_back(node.uses);
        // The nested tree is expanded before the overrides are applied, so their paths can reach
        // nodes that come from deeper templates. An error leaves the id on the stack, which does
        // not matter as the whole expansion ends.
        if (!ExpandNode(expanded, source, stack, error)) return false;
        stack.pop_back();
        for (const auto& [path, partial] : node.overrides) {
            // The path is looked up just before its override is applied. Once one override has
            // renamed "a" to "b", a later one has to say "b".
            TemplateNode* target = FindMutable(expanded, path);
            if (!target) return error = "override \"" + path + "\" of \"" + node.uses + "\" finds no node", false;
            if (!ApplyPartial(*target, *partial, false, error)) return false;
        }
        // Must come before the assignment to node, which replaces its children. Coming after the
        // overrides, it keeps these children out of reach of override paths.
        for (auto& child : node.children) expanded.children.push_back(std::move(child));
        node = std::move(expanded);
        // The appended children may use templates too; the nested ones are expanded already.
    }
    for (auto& child : node.children) {
        // A leaf that uses no template has nothing to expand.
        if (!child.uses.empty() || !child.children.empty()) {
            if (!ExpandNode(child, source, stack, error)) return false;
        }
    }
    return true;
}

// Fills an existing node from an expanded tree. Transform, layer and active state are set before
// the components are created, so creators and readers find them in place. On an error the partly
// built tree is left for the caller to drop.
bool Build(const TemplateNode& from, Node& node, const TemplateSource& source, std::string& error) {
    node.SetLocalPosition(from.position);
    node.SetLocalEuler(from.rotation);
    node.SetLocalScale(from.scale);
    node.SetLayer(from.layer);
    node.SetActive(from.active);
    for (const auto& c : from.components) {
        const auto* kind = ComponentKinds::Find(c.kind);
        if (!kind) return error = "node \"" + from.name + "\": unknown component kind \"" + c.kind + "\"", false;
        Component* component = kind->create(node);
        TemplateFields fields(*c.fields, source, c.kind);
        // A kind may have no reader; its fields are then not looked at.
        if (kind->read) kind->read(*component, fields);
        // Looked at once the reader has returned, so a reader runs to its end on fallback values
        // even after a fault.
        if (!fields.Error().empty()) return error = "node \"" + from.name + "\": " + fields.Error(), false;
    }
    for (const auto& child_from : from.children) {
        // The child is attached before it is built, so its components are created on a node that
        // already has its parent.
        Node* child = node.AddChild(std::make_unique<Node>(child_from.name));
        if (!Build(child_from, *child, source, error)) return false;
    }
    return true;
}

// Takes a null pointer as well as a value that is no number, so callers can pass a lookup result
// straight in.
std::optional<float> Number(const value* v) {
    if (!v || !v->is_number()) return std::nullopt;
    return static_cast<float>(v->to_number<double>());
}

int HexNibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// ---- TemplateNode

const TemplateComponent* TemplateNode::FindComponent(std::string_view kind) const {
    // With several components of one kind, the first is returned.
    for (const auto& c : components) {
        if (c.kind == kind) return &c;
    }
    return nullptr;
}

// Walks down by child names from this node: "a/b" is child b of child a, and an empty path is the
// node itself. Where siblings share a name the first one is followed, without going back to try
// the others.
const TemplateNode* TemplateNode::Find(std::string_view path) const {
    const TemplateNode* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const TemplateNode* next = nullptr;
        for (const auto& child : node->children) {
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        // Without a slash the name was the whole path, and emptying it ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

// ---- ComponentKinds

void ComponentKinds::Register(std::string name, Create create, Read read) {
    // A name registered again replaces the earlier entry in place, so the list holds each name
    // once.
    auto& kinds = KindList();
    for (auto& kind : kinds) {
        if (kind.name == name) {
            kind.create = std::move(create);
            kind.read = std::move(read);
            return;
        }
    }
    kinds.push_back({std::move(name), std::move(create), std::move(read)});
}

bool ComponentKinds::Has(std::string_view name) {
    return Find(name) != nullptr;
}

void ComponentKinds::Unregister(std::string_view name) {
    std::erase_if(KindList(), [name](const Kind& kind) { return kind.name == name; });
}

// The pointer leads into the list itself; registering a new kind or unregistering one can make it
// dangle, so it should not be kept.
const ComponentKinds::Kind* ComponentKinds::Find(std::string_view name) {
    for (const auto& kind : KindList()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// ---- TemplateFields

TemplateFields::TemplateFields(const object& fields, const TemplateSource& source, std::string kind)
    : fields_(fields), source_(source), kind_(std::move(kind)) {}

bool TemplateFields::Has(std::string_view name) const {
    return fields_.contains(name);
}

const value* TemplateFields::Raw(std::string_view name) const {
    return fields_.if_contains(name);
}

// Records a fault as "Kind.field: message". It does not stop the reader, which carries on with the
// fallback.
void TemplateFields::Fail(std::string_view name, std::string_view message) {
    if (!error_.empty()) return; // the first fault is the one worth reading
    error_ = kind_ + "." + std::string(name) + ": " + std::string(message);
}

// The pattern of most readers below: a missing field gives the fallback silently, a field of the
// wrong type gives it and records a fault. An explicit null counts as a wrong type here.
bool TemplateFields::Bool(std::string_view name, bool fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    if (!v->is_bool()) return Fail(name, "expected true or false"), fallback;
    return v->get_bool();
}

int TemplateFields::Int(std::string_view name, int fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    // The range is checked before the cast, so 2147483648 is a fault rather than a changed number.
    if (!v->is_int64() || v->get_int64() < INT32_MIN || v->get_int64() > INT32_MAX) {
        return Fail(name, "expected a whole number"), fallback;
    }
    return static_cast<int>(v->get_int64());
}

float TemplateFields::Float(std::string_view name, float fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    auto number = Number(v);
    if (!number) return Fail(name, "expected a number"), fallback;
    return *number;
}

std::string TemplateFields::String(std::string_view name, std::string fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    if (!v->is_string()) return Fail(name, "expected a text"), fallback;
    return std::string(v->get_string());
}

glm::vec4 TemplateFields::Vec4(std::string_view name, glm::vec4 fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    if (!v->is_array() || v->get_array().size() != 4) return Fail(name, "expected 4 numbers"), fallback;
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        auto number = Number(&v->get_array()[i]);
        // One bad item gives the whole fallback, not a mixture of both.
        if (!number) return Fail(name, "expected 4 numbers"), fallback;
        out[i] = *number;
    }
    return out;
}

std::vector<glm::vec2> TemplateFields::Vec2List(std::string_view name) {
    std::vector<glm::vec2> points;
    const auto* v = Raw(name);
    if (!v) return points;
    if (!v->is_array()) return Fail(name, "expected a list of [x, y]"), points;
    for (const auto& p : v->get_array()) {
        auto x = p.is_array() && p.get_array().size() == 2 ? Number(&p.get_array()[0]) : std::nullopt;
        auto y = p.is_array() && p.get_array().size() == 2 ? Number(&p.get_array()[1]) : std::nullopt;
        // One bad point discards those read before it, so the caller gets the full list or an
        // empty one.
        if (!x || !y) return Fail(name, "expected a list of [x, y]"), std::vector<glm::vec2>();
        points.emplace_back(*x, *y);
    }
    return points;
}

glm::vec3 TemplateFields::Vec3(std::string_view name, glm::vec3 fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    glm::vec3 out = fallback;
    // Two numbers take z from the fallback: [1, 2] with fallback (0, 0, 5) gives (1, 2, 5).
    if (!ReadVector(*v, out, fallback.z)) return Fail(name, "expected 2 or 3 numbers"), fallback;
    return out;
}

glm::vec2 TemplateFields::Vec2(std::string_view name, glm::vec2 fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    if (!v->is_array() || v->get_array().size() != 2) return Fail(name, "expected 2 numbers"), fallback;
    auto x = Number(&v->get_array()[0]);
    auto y = Number(&v->get_array()[1]);
    if (!x || !y) return Fail(name, "expected 2 numbers"), fallback;
    return {*x, *y};
}

Color TemplateFields::Colour(std::string_view name, Color fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    // Anything but a text becomes an empty view, which the length check below turns into a fault.
    std::string_view hex = v->is_string() ? std::string_view(v->get_string()) : std::string_view();
    if (hex.size() != 7 && hex.size() != 9) return Fail(name, "expected \"#RRGGBB\" or \"#RRGGBBAA\""), fallback;
    // Starts at 1 so that a colour without alpha digits is opaque.
    float channels[4] = {1, 1, 1, 1};
    const size_t count = (hex.size() - 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        int high = HexNibble(hex[1 + i * 2]);
        int low = HexNibble(hex[2 + i * 2]);
        if (hex[0] != '#' || high < 0 || low < 0) return Fail(name, "expected \"#RRGGBB\" or \"#RRGGBBAA\""), fallback;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Missing and null both mean no sprite and are no fault. An id is passed on to the source, and
// whatever that returns is handed back without recording a fault.
SpritePtr TemplateFields::Sprite(std::string_view name) {
    const auto* v = Raw(name);
    if (!v || v->is_null()) return nullptr;
    const auto* id = v->is_object() ? v->get_object().if_contains("$sprite") : nullptr;
    if (!id || !id->is_string()) return Fail(name, "expected {\"$sprite\": id}"), nullptr;
    return source_.FindSprite(std::string(id->get_string()));
}

std::shared_ptr<const SpriteAtlas> TemplateFields::Atlas(std::string_view name) {
    const auto* v = Raw(name);
    if (!v || v->is_null()) return nullptr;
    const auto* id = v->is_object() ? v->get_object().if_contains("$atlas") : nullptr;
    if (!id || !id->is_string()) return Fail(name, "expected {\"$atlas\": id}"), nullptr;
    return source_.FindAtlas(std::string(id->get_string()));
}

// Gives the position of the text among names: with "Left", "Right" the text "Right" gives 1.
// Callers depend on the order of the list, and letter case has to match. The fallback is returned
// as it is, without a check that it is a valid position.
int TemplateFields::Choice(std::string_view name, std::initializer_list<std::string_view> names, int fallback) {
    const auto* v = Raw(name);
    if (!v) return fallback;
    if (v->is_string()) {
        int index = 0;
        for (auto candidate : names) {
            if (candidate == v->get_string()) return index;
            ++index;
        }
    }
    std::string expected = "expected one of";
    // The message lists the accepted names, so the template can be corrected from the log alone.
    for (auto candidate : names) expected += " " + std::string(candidate);
    Fail(name, expected);
    return fallback;
}

// ---- Template

std::shared_ptr<const Template> Template::Parse(std::string id, std::string_view text, std::string* error) {
    std::string reason;
    auto parsed = json::Parse(text, &reason);
    auto result = std::make_shared<Template>();
    result->id_ = std::move(id);
    if (!parsed) {
        reason = "not JSON: " + reason;
    } else if (ParseNode(*parsed, result->root_, "root", reason)) {
        return result;
    }
    // error may be null when the caller does not want the reason.
    if (error) *error = reason;
    return nullptr;
}

std::vector<TemplateRef> Template::References() const {
    std::vector<TemplateRef> refs;
    CollectNodeRefs(root_, refs);
    return refs;
}

std::shared_ptr<const Template> Template::Expand(const TemplateSource& source, std::string* error) const {
    // Expansion changes the copy, so this template stays as parsed and can be expanded again with
    // another source.
    auto expanded = std::make_shared<Template>(*this);
    // Starting with its own id catches a template that uses itself at the first step.
    std::vector<std::string> stack{id_};
    std::string reason;
    if (ExpandNode(expanded->root_, source, stack, reason)) return expanded;
    if (error) *error = reason;
    return nullptr;
}

// Looks in the tree as it stands. Before expansion a node that uses a template has no components
// of its own, as they wait in its overrides, so their fields are not found. The pointer leads into
// the template's data and must not outlive it.
const value* Template::FindField(std::string_view path, std::string_view kind, std::string_view field) const {
    const TemplateNode* node = FindNode(path);
    const TemplateComponent* component = node ? node->FindComponent(kind) : nullptr;
    return component ? component->fields->if_contains(field) : nullptr;
}

// Expands anew on every call, so each instance reflects what the source holds at that time. If
// Build fails, the partial tree is destroyed with root and the caller gets null.
std::unique_ptr<Node> Template::Instantiate(const TemplateSource& source, std::string* error) const {
    std::string reason;
    auto expanded = Expand(source, &reason);
    if (expanded) {
        auto root = std::make_unique<Node>(expanded->root_.name);
        if (Build(expanded->root_, *root, source, reason)) return root;
    }
    if (error) *error = reason;
    return nullptr;
}

} // namespace engine
