#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
} // namespace engine

namespace peaks {

class ResAssetsDict;
class ResAudioClips;
class ResCache;
class ResExtAssets;
class ResMaterials;
class ResPrefabs;
class ResScriptableObjects;
class ResSettings;
class ResSprites;
class ResSwfClips;
class ResTextFiles;
class ResVideoClips;

// The resources manager: the catalogue of everything loadable by id, the dictionaries that
// loaded content lands in, the bundle cache, the settings and the extended manifest. Its parts
// are made once, on first use, and live until Shutdown; every feature takes loaded content from
// here by id after its loader has completed.
class Res {
public:
    // resources_path is the packaged-content folder followed by "/"; the version is the text that
    // packaged files are versioned with; the runner's node gets the component that drives the
    // manager's per-frame work (tests drive it with ResRunner::Tick instead).
    static void Init(std::string resources_path, std::string resources_version, engine::Component* runner);
    // Frees everything: catalogue, content, loaders and timers.
    static void Shutdown();

    static ResCache& Cache();
    static ResSettings& Settings();
    static ResExtAssets& ExtAssets();
    static ResPrefabs& Prefabs();
    static ResSprites& Sprites();
    static ResTextFiles& TextFiles();
    static ResSwfClips& SwfClips();
    static ResMaterials& Materials();
    static ResAudioClips& AudioClips();
    static ResVideoClips& VideoClips();
    static ResScriptableObjects& ScriptableObjects();
    static ResAssetsDict& Assets();

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    static bool Loaded(const std::string& id, bool including_completed_with_error);
    static bool Loaded(const std::vector<std::string>& ids, bool including_completed_with_error);
    // Loads ids with a loader that kills itself when done.
    static void Preload(const std::string& id);
    static void Preload(const std::vector<std::string>& ids);
    static void SetPause(bool state);
    static void Unload(const std::string& id);
};

} // namespace peaks
