#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {
class InterfacesManager;
class KeysManager;
class Mouse;
class PopupsManager;
} // namespace peaks

// UNBUILT: stand-ins for the registry (which would own the mouse and keys made here), the sounds and music, the texts,
// the resources, the safe area and a few managers of later features, none of which has its
// body in yet. Each line names the real call it stands for; once that body is in, the line
// becomes the call and the stand-in goes. Tests drive the stand-ins through World().
namespace peaks::ui_unbuilt {

// What the stand-ins remember, so tests can set the world around the interface and read back
// what it asked for.
struct StandInWorld {
    bool sounds_enabled = true;
    bool sounds_preloading = true;
    bool music_enabled = true;
    engine::Event<> sounds_changed;
    engine::Event<> music_changed;
    std::vector<std::string> played;
    std::vector<std::string> stopped;
    std::vector<std::string> preloaded;
    std::vector<std::pair<std::string, int>> interface_events;
    std::map<std::string, std::string> texts;
    bool tutorial_fading = false;
    bool dialogue_active = false;
    engine::Event<> dialogue_started;
    engine::Event<> dialogue_completed;
    bool shop_opened = false;
    engine::Event<> shop_changed;
    glm::vec2 safe_area_offsets{0, 0};
    engine::Event<> safe_area_changed;
    // Templates by id: each builds a fresh tree under the parent and returns its root.
    std::map<std::string, std::function<engine::Node*(engine::Node*)>> templates;
    std::map<std::string, engine::SpritePtr> sprites;
    std::map<std::string, engine::MaterialPtr> materials;
};
StandInWorld& World();
// Back to an empty world with fresh managers.
void ResetWorld();

PopupsManager& Popups();         // Game::Popups()
InterfacesManager& Interfaces(); // Game::Interfaces()

peaks::Mouse& Mouse();            // Game::Mouse()
KeysManager& Keys();              // Game::Keys()
bool MouseLocked();               // Game::Mouse().Locked()
engine::Event<>& BackListeners(); // Game::Keys().OnBackListeners

void PlaySound(const std::string& id);                        // Game::Sounds().Play(id)
void StopSound(const std::string& id);                        // Game::Sounds().Stop(id)
bool SoundsPreloading();                                      // Game::Sounds().EnabledPreloading()
void PreloadSounds(const std::vector<std::string>& ids);      // Game::Sounds().Preload(ids)
bool SoundsEnabled();                                         // Game::Sounds().Enabled()
void SetSoundsEnabled(bool value);                            // Game::Sounds().SetEnabled(value)
engine::Event<>& SoundsChanged();                             // Game::Sounds().OnChangeListeners
bool MusicEnabled();                                          // Game::Music().Enabled()
void SetMusicEnabled(bool value);                             // Game::Music().SetEnabled(value)
engine::Event<>& MusicChanged();                              // Game::Music().OnChangeListeners
std::string Text(const std::string& id);                      // Game::Texts().Get(id)
void TrackInterfacesEvent(const std::string& name, int kind); // Game::Statistics().TrackInterfacesEvent
bool TutorialFading();                                        // Game::Tutorial().IsFading
bool DialogueActive();                                        // Game::Dialogues().IsActive
engine::Event<>& DialogueStarted();                           // Game::Dialogues().OnStartListeners
engine::Event<>& DialogueCompleted();                         // Game::Dialogues().OnCompleteListeners
bool ShopOpened();                                            // ShopPopup::Opened
engine::Event<>& ShopChanged();                               // ShopPopup::OnChangeListeners
glm::vec2 MapWorldToScreen(glm::vec2 world);     // Game::Locations().Map.World.Camera.GetWorldToScreenPoint
glm::vec2 SafeAreaOffsets();                     // SafeArea Dx, Dy
void ApplySafeArea(engine::RectTransform* rect); // SafeArea.Apply(rect)
engine::Event<>& SafeAreaChanged();              // SafeArea.OnChangeListeners

// The resources manager, with templates, sprites and materials that a test sets in World()
// taking precedence.
engine::Node* Instantiate(const std::string& id, engine::Node* parent);
engine::SpritePtr FindSprite(const std::string& id);
engine::MaterialPtr FindMaterial(const std::string& id);
void ReplaceImages(engine::Node* view);

// LevelHard and LevelHardColorizer of the levels manager.
enum class LevelHard { Normal = 0, Red = 1, Purple = 2 };
std::string ChoosePopupTitleMaterial(LevelHard hard);
std::string ChoosePopupSubTitleMaterial(LevelHard hard);
std::string ChoosePopupDescTitleMaterial(LevelHard hard);

} // namespace peaks::ui_unbuilt
