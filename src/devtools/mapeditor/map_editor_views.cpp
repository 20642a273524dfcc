/*
 * Translates between the designers' records and the nodes of the map scenes. Getters read a node's
 * place and 2D box as rounded numbers; SetData, SetParent and SetPosition carry a record into a
 * node, and OnValidate rebuilds the node's name after an edit. Names carry data: marker numbers
 * and country ids are parsed out of them and written back. The active scene name, shared by all
 * views, decides between the light and night variants.
 */
#include "devtools/mapeditor/map_editor_views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/enum_utils.h"
#include "engine/base/numbers.h"
#include "engine/input/collider.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

namespace {

// Empty until SetActiveName is called, and both SceneType functions then return an empty string.
std::string active_scene;

// Rounds halves away from zero: 1.23456 to 3 places goes through 1234.56 and 1235 to 1.235. It
// also strips the noise of widening a float, so 0.1f reads as 0.1.
double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Null when the node has no box; the getters then report 0 for sizes and offsets.
const engine::BoxCollider2D* Box(const engine::Component& view) {
    return view.GetNode()->GetComponent<engine::BoxCollider2D>();
}

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Joins all digits and drops what lies between them, so "bonusLevel12_3" gives "123"; callers must
// know how to split the result.
std::string Digits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

// A run of digits too long for a number reads as 0, as no digits do, rather than throwing.
int ToNumber(const std::string& digits) {
    const auto value = engine::ParseInt(digits);
    return value && *value <= std::numeric_limits<int>::max() ? static_cast<int>(*value) : 0;
}

bool Active(const engine::Component& view) {
    return view.GetNode() && view.GetNode()->ActiveInHierarchy();
}

// The first background whose span, from its top (its local y) down by its box's height, holds y.
engine::Node* BackgroundAt(double y, const std::vector<engine::Node*>& backgrounds) {
    for (engine::Node* background : backgrounds) {
        const auto* box = background ? background->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) continue;
        const double top = background->LocalPosition().y;
        const double height = box->Size().y;
        // Both ends count: a top of 10 and a height of 4 hold 6 to 10. Where two backgrounds share
        // an edge, the earlier in the list wins.
        if (top - height <= y && y <= top) return background;
    }
    return nullptr;
}

// The name is set even when no background holds y, and the parent then stays as it was.
// SetPosition reads the parent's y at the moment it is called, so moving a node to another
// background afterwards does not recompute its place.
void Reparent(const std::string& id, double y, engine::Node* view, const std::vector<engine::Node*>& backgrounds) {
    if (!view) return;
    view->SetName(id);
    if (engine::Node* background = BackgroundAt(y, backgrounds)) view->SetParent(background);
}

// Takes the parent's own local y, not its world place; a node without a parent counts from 0.
float ParentY(const engine::Node* node) {
    const engine::Node* parent = node->Parent();
    return parent ? parent->LocalPosition().y : 0.0f;
}

} // namespace

const std::string& DesignScene::ActiveName() {
    return active_scene;
}

void DesignScene::SetActiveName(std::string name) {
    active_scene = std::move(name);
}

// ---- map views ----

bool AnimInfinViewEditor::GetFlip() const {
    // Flip is stored as a turn about the vertical axis, and any positive angle counts as flipped.
    return GetNode()->LocalEuler().y > 0.0f;
}
double AnimInfinViewEditor::GetX() const {
    // Places keep three decimals, while box sizes and offsets keep two.
    return Round(GetNode()->LocalPosition().x, 3);
}
double AnimInfinViewEditor::GetY() const {
    return Round(GetNode()->LocalPosition().y, 3);
}
double AnimInfinViewEditor::GetOffsetX() const {
    const auto* box = Box(*this);
    return box ? Round(box->Offset().x, 2) : 0;
}
double AnimInfinViewEditor::GetOffsetY() const {
    const auto* box = Box(*this);
    return box ? Round(box->Offset().y, 2) : 0;
}
double AnimInfinViewEditor::GetWidth() const {
    const auto* box = Box(*this);
    return box ? Round(box->Size().x, 2) : 0;
}
double AnimInfinViewEditor::GetHeight() const {
    const auto* box = Box(*this);
    return box ? Round(box->Size().y, 2) : 0;
}
std::string AnimInfinViewEditor::GetParent() const {
    const engine::Node* parent = GetNode()->Parent();
    return parent ? parent->Name() : std::string();
}

double BackgroundViewEditor::GetX() const {
    return Round(GetNode()->LocalPosition().x, 2);
}
double BackgroundViewEditor::GetY() const {
    return Round(GetNode()->LocalPosition().y, 3);
}
double BackgroundViewEditor::GetWidth() const {
    const auto* box = Box(*this);
    return box ? Round(box->Size().x, 2) : 0;
}
double BackgroundViewEditor::GetHeight() const {
    const auto* box = Box(*this);
    return box ? Round(box->Size().y, 2) : 0;
}

// ---- level markers ----

void LevelViewEditor::SetPosition(const LevelEditorData& data) {
    GetNode()->SetLocalPosition({static_cast<float>(data.X), ParentY(GetNode()) + static_cast<float>(data.Y), 0.0f});
}

void LevelViewEditor::SetParent(const LevelEditorData& data, engine::Node* view,
                                const std::vector<engine::Node*>& backgrounds) {
    Reparent(data.Id, data.Y, view, backgrounds);
}

void LevelMarkerViewEditor::SetNumber() {
    engine::Node* node = GetNode();
    // The label sits on the first child, as either kind of text component; a marker without
    // children has nothing to update.
    if (node->ChildCount() == 0) return;
    engine::Node* first = node->Child(0);
    const std::string text = std::to_string(Number);
    if (auto* label = first->GetComponent<engine::WorldText>()) label->SetText(text);
    if (auto* label = first->GetComponent<engine::Text>()) label->SetText(text);
}

void LevelMarkerViewEditor::SetData(const LevelEditorData& data) {
    GetNode()->SetName(data.Id);
    // "level12" gives 12, and a name without digits gives 0. The label is not touched here;
    // OnValidate refreshes it.
    Number = ToNumber(Digits(data.Id));
}

void LevelMarkerViewEditor::OnValidate() {
    if (!Active(*this)) return;
    SetVisual();
    SetNumber();
    // Written in the form SetData reads, so the number survives a trip through the name.
    GetNode()->SetName("level" + std::to_string(Number));
}

void LevelBonusMarkerViewEditor::SetData(const LevelEditorData& data) {
    GetNode()->SetName(data.Id);
    const std::string digits = Digits(data.Id);
    // The last digit counts the bonus level after the main one.
    Number = digits.size() > 1 ? ToNumber(digits.substr(0, digits.size() - 1)) : 0;
    AdditionalNumber = digits.empty() ? 0 : digits.back() - '0';
}

void LevelBonusMarkerViewEditor::OnValidate() {
    if (!Active(*this)) return;
    SetVisual();
    GetNode()->SetName("bonusLevel" + std::to_string(Number) + "_" + std::to_string(AdditionalNumber));
}

void LevelChestViewEditor::SetData(const LevelEditorData& data) {
    GetNode()->SetName(data.Id);
    // Unlike the bonus marker, all digits form one number: "bonusLevel_15" gives 15.
    Number = ToNumber(Digits(data.Id));
}

void LevelChestViewEditor::OnValidate() {
    if (!Active(*this)) return;
    GetNode()->SetName("bonusLevel_" + std::to_string(Number));
}

// ---- tables ----

void TableViewEditor::SetPosition(const TablesData& data) {
    // kPixelsPerUnit is a double, so the whole-pixel values are not truncated: an X of 250 becomes
    // 2.5.
    GetNode()->SetLocalPosition({static_cast<float>(data.X / kPixelsPerUnit),
                                 static_cast<float>(-data.Y / kPixelsPerUnit) - ParentY(GetNode()), 0.0f});
}

void TableViewEditor::SetParent(const TablesData& data, engine::Node* view,
                                const std::vector<engine::Node*>& backgrounds) {
    // Converted to units and negated first, because the backgrounds' spans are in scene units with
    // y growing upwards.
    Reparent(data.Id, -data.Y / kPixelsPerUnit, view, backgrounds);
}

std::string CountryTableViewEditor::SceneType() {
    const std::string& scene = DesignScene::ActiveName();
    if (scene == "GdLightMapEditor" || scene == "GdLightLevelsEditor") return "Day";
    if (scene == "GdNightMapEditor" || scene == "GdNightLevelsEditor") return "Night";
    return {};
}

void CountryTableViewEditor::SetData(const TablesData& data) {
    GetNode()->SetName(data.Id);
    // Cuts by length without comparing the prefix: "CountryTable_Italy" gives "Italy", and a name
    // no longer than the prefix gives an empty id.
    Id = data.Id.size() > kPrefix.size() ? data.Id.substr(kPrefix.size()) : std::string();
    Resource = data.Resource;
}

void CountryTableViewEditor::OnValidate() {
    if (!Active(*this)) return;
    GetNode()->SetName(std::string(kPrefix) + Lower(Id));
    // SceneType gives "Day" or "Night", so the result is "gates_table_day" or "gates_table_night";
    // in other scenes nothing follows the underscore. The value SetData took from the record is
    // overwritten.
    Resource = "gates_table_" + Lower(SceneType());
    SetVisual();
}

// Tests the same scenes as the country table but answers "Light" rather than "Day", since the
// result goes into texture names.
std::string NewLevelTableViewEditor::SceneType() {
    const std::string& scene = DesignScene::ActiveName();
    if (scene == "GdLightMapEditor" || scene == "GdLightLevelsEditor") return "Light";
    if (scene == "GdNightMapEditor" || scene == "GdNightLevelsEditor") return "Night";
    return {};
}

void NewLevelTableViewEditor::SetData(const TablesData& data) {
    GetNode()->SetName(data.Id);
    Ground = EnumHelper::Parse<LocNewLevelsTableGroundType>(data.Ground);
    // Comes from the active scene rather than the record's MapType, so the scene name must be set
    // before the data.
    MapType = SceneType();
}

void NewLevelTableViewEditor::InitTextureNames() {
    for (std::string* name :
         {&BackgroungTextureName, &Grass1TextureName, &Grass2TextureName, &SnowTextureName, &WaterTextureName}) {
        // Needs MapType filled first: with "Light", "NewLevels[TYPE]_snow" becomes
        // "NewLevelsLight_snow", and an empty type just removes the mark. The mark is used up, so
        // later calls change nothing even if MapType has changed.
        const size_t at = name->find("[TYPE]");
        if (at != std::string::npos) name->replace(at, 6, MapType);
    }
}

// ---- map icons ----

void MapIconDebugger::Update(float) {
    Position = GetNode()->WorldPosition();
}

} // namespace peaks
