#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "devtools/mapeditor/map_editor_records.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class VectorClip;
} // namespace engine

namespace peaks {

// The components of the designers' map scenes. Nothing in the running game makes them: the
// designers' tools read their getters, call their setters and report each edit (OnValidate).

// The name of the design scene being edited ("GdLightMapEditor", "GdNightLevelsEditor", ...),
// which the views read to tell the light maps from the night ones.
class DesignScene {
public:
    static const std::string& ActiveName();
    static void SetActiveName(std::string name);
};

// A view of the map scene as the map files describe it: its kind, flip, place and box.
class LocViewEditor : public engine::Component {
public:
    int Id = 0;
    virtual std::string GetViewType() const = 0;
    virtual bool GetFlip() const = 0;
    virtual double GetX() const = 0;
    virtual double GetY() const = 0;
    virtual double GetOffsetX() const = 0;
    virtual double GetOffsetY() const = 0;
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    virtual std::string GetParent() const = 0;
};

// An animated view: its clips and how they play. Place and box from its node and 2D box.
class AnimInfinViewEditor : public LocViewEditor {
public:
    struct Anims {
        engine::VectorClip* Clip = nullptr;
        int Fps = 0;
        int Repeat = 0;
        int Mass = 0;
        bool OnClick = false;
    };
    std::vector<Anims> Children;
    AnimsLogicType Type = AnimsLogicType::None;
    std::string BundleId;

    std::string GetViewType() const override { return "animInfin"; }
    bool GetFlip() const override;
    double GetX() const override;
    double GetY() const override;
    double GetOffsetX() const override;
    double GetOffsetY() const override;
    double GetWidth() const override;
    double GetHeight() const override;
    std::string GetParent() const override;
};

// A background picture of the map.
class BackgroundViewEditor : public LocViewEditor {
public:
    std::string GetViewType() const override { return "texture"; }
    bool GetFlip() const override { return false; }
    double GetX() const override;
    double GetY() const override;
    double GetOffsetX() const override { return 0; }
    double GetOffsetY() const override { return 0; }
    double GetWidth() const override;
    double GetHeight() const override;
    std::string GetParent() const override { return {}; }
};

// A level marker of the levels scene, placed from its record.
class LevelViewEditor : public engine::Component {
public:
    virtual void SetNumber() {}
    virtual void SetData(const LevelEditorData& data) = 0;
    virtual void SetVisual() = 0;
    // What an edit in the scene does, while the object is active.
    virtual void OnValidate() = 0;
    // Local place (X, parent's local y + Y, 0).
    void SetPosition(const LevelEditorData& data);
    // Names view after the record and moves it under the first background whose vertical span
    // holds the record's Y; none keeps the parent.
    void SetParent(const LevelEditorData& data, engine::Node* view, const std::vector<engine::Node*>& backgrounds);
};

class LevelMarkerViewEditor : public LevelViewEditor {
public:
    int Number = 0;
    void SetNumber() override;
    void SetData(const LevelEditorData& data) override;
    void SetVisual() override {}
    void OnValidate() override;
};

class LevelSpecialMarkerViewEditor : public LevelMarkerViewEditor {};

class LevelBonusMarkerViewEditor : public LevelViewEditor {
public:
    int Number = 0;
    int AdditionalNumber = 0;
    void SetData(const LevelEditorData& data) override;
    void SetVisual() override {}
    void OnValidate() override;
};

class LevelChestViewEditor : public LevelViewEditor {
public:
    int Number = 0;
    void SetData(const LevelEditorData& data) override;
    void SetVisual() override {}
    void OnValidate() override;
};

// A table of the map (a country's gates, a new-levels board), placed from its record in pixels.
class TableViewEditor : public engine::Component {
public:
    static constexpr double kPixelsPerUnit = 100.0;
    // Local place (X / 100, -Y / 100 - parent's local y, 0): records count pixels downwards.
    virtual void SetPosition(const TablesData& data);
    virtual void SetData(const TablesData& data) = 0;
    virtual void SetVisual() = 0;
    virtual void OnValidate() = 0;
    void SetParent(const TablesData& data, engine::Node* view, const std::vector<engine::Node*>& backgrounds);
};

class CountryTableViewEditor : public TableViewEditor {
public:
    static constexpr std::string_view kPrefix = "CountryTable_";
    std::string Id;
    std::string RusText;
    std::string Resource;
    void SetData(const TablesData& data) override;
    void SetVisual() override {}
    void OnValidate() override;
    // "Day" in the light scenes, "Night" in the night ones, empty elsewhere.
    static std::string SceneType();
};

class NewLevelTableViewEditor : public TableViewEditor {
public:
    LocNewLevelsTableGroundType Ground = LocNewLevelsTableGroundType::None;
    std::string MapType;
    std::string BackgroungTextureName = "NewLevels[TYPE]_background";
    std::string Grass1TextureName = "NewLevels[TYPE]_green_grass_1";
    std::string Grass2TextureName = "NewLevels[TYPE]_green_grass_2";
    std::string SnowTextureName = "NewLevels[TYPE]_snow";
    std::string WaterTextureName = "NewLevels[TYPE]_water_stones";
    void SetData(const TablesData& data) override;
    void SetVisual() override {}
    void OnValidate() override { SetVisual(); }
    void InitTextureNames();
    void InitGround() {}
    void InitBackground() {}
    // "Light" in the light scenes, "Night" in the night ones, empty elsewhere.
    static std::string SceneType();
};

// Shows where a map icon stands: its world place, copied every frame.
class MapIconDebugger : public engine::Component {
public:
    glm::vec3 Position{0};

protected:
    void Update(float dt) override;
};

} // namespace peaks
