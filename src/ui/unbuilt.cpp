#include "ui/unbuilt.h"

#include <algorithm>
#include <stdexcept>

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/input/standins.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popups_manager.h"

namespace peaks::ui_unbuilt {

namespace {

struct Registry {
    StandInWorld world;
    std::unique_ptr<PopupsManager> popups = std::make_unique<PopupsManager>();
    std::unique_ptr<InterfacesManager> interfaces = std::make_unique<InterfacesManager>();
    std::unique_ptr<peaks::Mouse> mouse = MakeMouse();
    std::unique_ptr<KeysManager> keys = MakeKeys();

    static std::unique_ptr<peaks::Mouse> MakeMouse() {
        auto mouse = std::make_unique<peaks::Mouse>();
        mouse->Init();
        standin::mouse = mouse.get();
        return mouse;
    }
    // The back key is free from the start here: the game unlocks it once it has started.
    static std::unique_ptr<KeysManager> MakeKeys() {
        auto keys = std::make_unique<KeysManager>();
        keys->Unlock(KeysManager::kBackKey);
        return keys;
    }
};

Registry*& Current() {
    static Registry* registry = nullptr;
    return registry;
}

Registry& Get() {
    if (!Current()) Current() = new Registry();
    return *Current();
}

} // namespace

StandInWorld& World() {
    return Get().world;
}

void ResetWorld() {
    delete Current();
    Current() = new Registry();
}

PopupsManager& Popups() {
    return *Get().popups;
}
InterfacesManager& Interfaces() {
    return *Get().interfaces;
}

peaks::Mouse& Mouse() {
    return *Get().mouse;
}
KeysManager& Keys() {
    return *Get().keys;
}
bool MouseLocked() {
    return Mouse().Locked();
}
engine::Event<>& BackListeners() {
    return Keys().OnBackListeners;
}

void PlaySound(const std::string& id) {
    if (World().sounds_enabled) World().played.push_back(id);
}
void StopSound(const std::string& id) {
    World().stopped.push_back(id);
}
bool SoundsPreloading() {
    return World().sounds_preloading;
}
void PreloadSounds(const std::vector<std::string>& ids) {
    World().preloaded.insert(World().preloaded.end(), ids.begin(), ids.end());
}
bool SoundsEnabled() {
    return World().sounds_enabled;
}
void SetSoundsEnabled(bool value) {
    World().sounds_enabled = value;
    World().sounds_changed();
}
engine::Event<>& SoundsChanged() {
    return World().sounds_changed;
}
bool MusicEnabled() {
    return World().music_enabled;
}
void SetMusicEnabled(bool value) {
    World().music_enabled = value;
    World().music_changed();
}
engine::Event<>& MusicChanged() {
    return World().music_changed;
}

std::string Text(const std::string& id) {
    auto it = World().texts.find(id);
    return it == World().texts.end() ? std::string() : it->second;
}
void TrackInterfacesEvent(const std::string& name, int kind) {
    World().interface_events.emplace_back(name, kind);
}
bool TutorialFading() {
    return World().tutorial_fading;
}
bool DialogueActive() {
    return World().dialogue_active;
}
engine::Event<>& DialogueStarted() {
    return World().dialogue_started;
}
engine::Event<>& DialogueCompleted() {
    return World().dialogue_completed;
}
bool ShopOpened() {
    return World().shop_opened;
}
engine::Event<>& ShopChanged() {
    return World().shop_changed;
}
glm::vec2 MapWorldToScreen(glm::vec2 world) {
    // Until the map's camera is in, the interface camera stands for it.
    if (auto* camera = Interfaces().Camera()) return glm::vec2(camera->WorldToScreenPoint({world.x, world.y, 0}));
    return world;
}
glm::vec2 SafeAreaOffsets() {
    return World().safe_area_offsets;
}
void ApplySafeArea(engine::RectTransform* rect) {
    // The whole window is the safe area on a desktop.
    if (rect) rect->SetAnchors({0, 0}, {1, 1});
}
engine::Event<>& SafeAreaChanged() {
    return World().safe_area_changed;
}

engine::Node* Instantiate(const std::string& id, engine::Node* parent) {
    auto it = World().templates.find(id);
    if (it != World().templates.end()) return it->second(parent);
    return Res::Prefabs().Instantiate(id, parent);
}

engine::SpritePtr FindSprite(const std::string& id) {
    auto it = World().sprites.find(id);
    if (it != World().sprites.end()) return it->second;
    if (id.empty() || !Res::Sprites().Has(id)) return nullptr;
    return Res::Sprites().Find(id);
}

engine::MaterialPtr FindMaterial(const std::string& id) {
    auto it = World().materials.find(id);
    if (it != World().materials.end()) return it->second;
    if (Res::Materials().Has(id)) return *Res::Materials().Find(id);
    // Not loaded: a plain highlight material of that name keeps the look close.
    auto material = std::make_shared<engine::Material>();
    material->name = id;
    material->shader = engine::ShaderKind::Highlight;
    World().materials[id] = material;
    return material;
}

void ReplaceImages(engine::Node* view) {
    if (view) Replacer::ReplaceImages(view);
}

namespace {
std::string ByHard(LevelHard hard, const char* normal, const char* red, const char* purple) {
    switch (hard) {
        case LevelHard::Normal: return normal;
        case LevelHard::Red: return red;
        case LevelHard::Purple: return purple;
    }
    throw std::invalid_argument("Unknown LevelHard " + std::to_string(static_cast<int>(hard)));
}
} // namespace

std::string ChoosePopupTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn PopupTitle", "KivFontEn RedStroke", "KivFontEn PurpleStroke");
}
std::string ChoosePopupSubTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn BrownAlpha", "KivFontEn BrownAlpha", "KivFontEn BrownAlpha");
}
std::string ChoosePopupDescTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn TextBrown", "KivFontEn Red", "KivFontEn Purple");
}

} // namespace peaks::ui_unbuilt
