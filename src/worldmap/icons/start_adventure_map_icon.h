#pragma once

#include <memory>
#include <vector>

#include "worldmap/icons/map_icon.h"

namespace peaks {

class KivButton;
class ThemedLocation;

// The one button-like icon of the second story map before its story has begun: it stands at the
// map's first quest and, when clicked, plays the introduction cartoon (once per player) and then
// the map's introduction scene. Setting the first-visit timestamp is what ends it.
class StartAdventureMapIcon : public MapIcon {
public:
    static constexpr const char* IconPrefab = "StartAdventureIconPrefab";
    static constexpr const char* BtnStartAdventureTextId = "StartAdventureIcon_text";
    static constexpr const char* Au19IntroMultActName = "Au19IntroMult";
    static constexpr const char* Au19IntroSceneActName = "Au19IntroScene";
    static constexpr int PoolInitialCapacity = 1;

    StartAdventureMapIcon(ThemedLocation& location, engine::Node* parent, glm::vec2 icon_position);
    ~StartAdventureMapIcon() override;

    void Kill() override;
    void Appear() override;
    void UpdateState() override {}
    void SetListeners(bool value) override;
    void OnBtnStartAdventureClick();
    void OnMultShowComplete();
    glm::vec3 GetIconPosition() const;
    KivButton* Button() const { return button_.Peek(); }

protected:
    void BuildGameObject() override;
    // The prefab and the table that holds its caption.
    std::vector<std::string> GetIdsToLoad() const override;
    engine::Node* GetNewGameObject() override;
    float CameraZ() const override;

private:
    ThemedLocation& location_;
    engine::Ref<KivButton> button_;
};

// Whether the start icon exists: only on the second story map, until its first visit is marked
// or one of its quests is completed.
class StartAdventureIconsCollection {
public:
    StartAdventureIconsCollection();
    ~StartAdventureIconsCollection();
    void CreateOrFreeIcons(ThemedLocation& location, engine::Node* canvas);
    bool CanCreate(const ThemedLocation& location) const;
    std::vector<MapIcon*> GetAll() const;
    StartAdventureMapIcon* Icon() const { return icon_.get(); }

private:
    std::unique_ptr<StartAdventureMapIcon> icon_;
};

} // namespace peaks
