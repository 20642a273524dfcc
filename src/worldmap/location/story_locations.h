#pragma once

#include <memory>
#include <string>
#include <vector>

#include "worldmap/location/themed_location.h"

namespace peaks {

class ThemedLocationPanels;

// The two story maps the player restores by buying quests. They share everything but a few
// names and rules, which each map's StoryTraits holds: the prefix of its story files, its music,
// its load act, its preload group, how its characters join the render set and when its quest
// icons may show.
class StoryLocation : public ThemedLocation {
public:
    struct StoryTraits {
        const char* Prefix; // "au18": the story files are "<prefix>_quests_settings" and so on
        const char* Music;
        const char* OnLoadActName;
        const char* PreloadGroup;
        bool LegacyCharacters; // characters join the render set the old way and start on showing
    };

    StoryLocation(LocationId id, const StoryTraits& traits);
    ~StoryLocation() override;

    void LoadResources() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;
    void OnBackKeyClick() override;
    ThemedLocationPanels* Panels() override;
    std::vector<std::string> GetWorldIdsToLoad() const override;
    void InitSettings() override;
    void SetCameraPosition() override;
    void ResetRenderList() override;
    void PlayActs() override;
    void StartAfterPopups() override;
    void OnStarted() override;
    void OnPanelsAppear() override;
    void TryShowTutorial() override;

    void ShowIntroTutorial();
    void SetIntroDialogueShowed();
    void Quit();

    const StoryTraits& Traits() const { return traits_; }
    std::string FileId(const char* suffix) const;

private:
    void LoadDialogues();
    void ReadQuests(const std::string& text);
    void ReadChapters(const std::string& text);
    void ReadUpgrades(const std::string& text);

    StoryTraits traits_;
    std::unique_ptr<ThemedLocationPanels> panels_;
};

class Au18 : public StoryLocation {
public:
    static constexpr const char* Music = "au18_music_map";
    static constexpr const char* OnLoadActName = "OnAu18Load";
    Au18();
    bool CanShowQuestIcons() const override;
};

class Au19 : public StoryLocation {
public:
    static constexpr const char* Music = "au19_music_map";
    static constexpr const char* OnLoadActName = "OnAu19Load";
    static constexpr const char* Preload = "au_19chapter_1__3";
    Au19();
    bool CanShowQuestIcons() const override;
};

} // namespace peaks

namespace peaks {

// Makes the location factory build the two story maps.
void RegisterStoryLocations();

} // namespace peaks
