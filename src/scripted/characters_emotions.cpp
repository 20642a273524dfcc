#include "scripted/characters_emotions.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/access/access_enums.h"
#include "core/enum_utils.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "locations/location_id.h"
#include "tween/animation/anims_logic.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

namespace {

// One set whose sprites are loading, with everyone who asked for it meanwhile.
class SetLoad : public engine::Object {
public:
    std::string Name;
    ResLoader* Loader = nullptr;
    std::vector<CharactersEmotions::OnSet> Waiting;

    void OnLoadComplete();
};

// One head's clips loading, with everyone who asked for them meanwhile.
class HeadLoad : public engine::Object {
public:
    std::string Name;
    ResLoader* Loader = nullptr;
    std::vector<HeadsAnimations::OnClips> Waiting;

    void OnLoadComplete();
};

struct Heads {
    std::map<std::string, std::unique_ptr<AnimsLogic>> anims;
    std::map<std::string, HeadsAnimations::Clips> anims_mcs;
    std::map<std::string, std::unique_ptr<HeadLoad>> loading;
};

Heads& H() {
    static Heads heads;
    return heads;
}

struct Registry {
    engine::OrderedMap<std::string, std::unique_ptr<EmotionsSet>> characters;
    engine::OrderedMap<std::string, TutorialEmotionsSetSettings> data;
    std::map<std::string, std::unique_ptr<SetLoad>> loading;
};

Registry& R() {
    static Registry registry;
    return registry;
}

bool BelongsTo(const TutorialEmotionsSetSettings& settings, LocationId location) {
    return settings.Location == LocationId::None || settings.Location == location;
}

void SetLoad::OnLoadComplete() {
    // Settle the registry before calling out: free the loader and this record, so a caller that
    // asks again finds the built set.
    std::vector<CharactersEmotions::OnSet> waiting = std::move(Waiting);
    const std::string name = Name;
    if (Loader) Loader->Kill();
    Loader = nullptr;
    auto found = R().loading.find(name);
    std::unique_ptr<SetLoad> self = std::move(found->second);
    R().loading.erase(found);
    EmotionsSet* set = nullptr;
    if (auto* built = R().characters.Find(name)) {
        set = built->get();
    } else if (const auto* settings = R().data.Find(name)) {
        set = &CharactersEmotions::SetEmotions(*settings);
    }
    if (!set) return; // forgotten by Reset meanwhile
    for (auto& callback : waiting) callback(*set);
}

void HeadLoad::OnLoadComplete() {
    std::vector<HeadsAnimations::OnClips> waiting = std::move(Waiting);
    const std::string name = Name;
    if (Loader) Loader->Kill();
    Loader = nullptr;
    auto found = H().loading.find(name);
    std::unique_ptr<HeadLoad> self = std::move(found->second);
    H().loading.erase(found);
    HeadsAnimations::Clips clips;
    if (auto logic = H().anims.find(name); logic != H().anims.end()) {
        McsQueue queue;
        logic->second->FillMcsQueue(queue);
        for (const AnimsLogicMc* mc : queue) {
            if (auto clip = FindSwfClip(mc->Mc())) clips.push_back(std::move(clip));
        }
    }
    // An empty list is not kept: the head may get its program later.
    if (!clips.empty()) H().anims_mcs[name] = clips;
    for (auto& callback : waiting) callback(clips);
}

} // namespace

void TutorialEmotionSettings::Init(const TutorialEmotionJson& json) {
    Name = json.Name;
    SpriteName = json.SpriteName;
    OffsetX = json.OffsetX;
    OffsetY = json.OffsetY;
}

void TutorialEmotionsSetSettings::Init(const TutorialEmotionsSetJson& json) {
    Name = json.Name;
    NameText = json.NameText;
    HiddenName = json.HiddenName;
    ArrowOffset = {json.ArrowOffset.x, json.ArrowOffset.y};
    SpriteOffset = {json.SpriteOffset.x, json.SpriteOffset.y};
    Emotions.clear();
    for (const TutorialEmotionJson& emotion : json.Emotions) Emotions.emplace_back().Init(emotion);
}

void EmotionsSet::Add(const std::string& name, Emotion emotion) {
    if (Dict.Contains(name)) throw std::invalid_argument("An item with the same key has already been added: " + name);
    Dict.Set(name, std::move(emotion));
}

void CharactersEmotions::Read(const std::string& content) {
    TutorialHeadsFileJson file;
    engine::json::Reader reader("heads");
    if (!engine::json::ReadText(content, file, reader)) {
        for (const auto& error : reader.Errors()) engine::log::Error("{}", error.Text());
    }
    const LocationId location = file.LocName.empty() ? LocationId::None : EnumUtils::ToEnum<LocationId>(file.LocName);
    for (const TutorialEmotionsSetJson& json : file.Emotions) AddNew(json, location);
    for (const engine::json::value& value : file.Animations) {
        AnimsLogicJson record;
        engine::json::Reader anim_reader("heads animations");
        if (!ReadAnimsLogicJson(value, anim_reader, record)) {
            for (const auto& error : anim_reader.Errors()) engine::log::Error("{}", error.Text());
            continue;
        }
        if (auto logic = AnimsLogicFactory::TryCreateByData(&record))
            HeadsAnimations::Add(record.Name, std::move(logic));
    }
}

void CharactersEmotions::AddNew(const TutorialEmotionsSetJson& json, LocationId location) {
    if (R().data.Contains(json.Name))
        throw std::invalid_argument("An item with the same key has already been added: " + json.Name);
    TutorialEmotionsSetSettings settings;
    settings.Init(json);
    settings.Location = location;
    R().data.Set(json.Name, std::move(settings));
}

std::vector<std::string> CharactersEmotions::GetIdsToLoad(LocationId location) {
    std::vector<std::string> ids;
    for (const auto& [name, settings] : R().data) {
        if (!BelongsTo(settings, location)) continue;
        for (const TutorialEmotionSettings& emotion : settings.Emotions) ids.push_back(emotion.SpriteName);
    }
    return ids;
}

void CharactersEmotions::GetEmotionsSet(const std::string& name, OnSet on_complete) {
    if (auto* built = R().characters.Find(name)) {
        on_complete(**built);
        return;
    }
    // A second request while the sprites load joins the first, so the set is built once.
    if (auto found = R().loading.find(name); found != R().loading.end()) {
        found->second->Waiting.push_back(std::move(on_complete));
        return;
    }
    const TutorialEmotionsSetSettings& settings = R().data.At(name);
    auto load = std::make_unique<SetLoad>();
    SetLoad* raw = load.get();
    raw->Name = name;
    raw->Waiting.push_back(std::move(on_complete));
    raw->Loader = ResLoader::Create();
    for (const TutorialEmotionSettings& emotion : settings.Emotions) raw->Loader->Add(emotion.SpriteName);
    R().loading[name] = std::move(load);
    raw->Loader->Load({raw, &SetLoad::OnLoadComplete}, nullptr);
}

void CharactersEmotions::SetEmotions(LocationId location) {
    for (const auto& [name, settings] : R().data) {
        if (BelongsTo(settings, location) && !R().characters.Contains(name)) SetEmotions(settings);
    }
}

EmotionsSet& CharactersEmotions::SetEmotions(const TutorialEmotionsSetSettings& settings) {
    auto set = std::make_unique<EmotionsSet>();
    set->Name = settings.Name;
    set->NameText = settings.NameText;
    set->HiddenName = settings.HiddenName;
    set->SpriteOffset = settings.SpriteOffset;
    set->ArrowOffset = settings.ArrowOffset;
    for (const TutorialEmotionSettings& emotion : settings.Emotions) {
        // A missing picture was logged by its loader; the face then has no sprite.
        set->Add(emotion.Name, Emotion{emotion.OffsetX, emotion.OffsetY, Res::Sprites().Find(emotion.SpriteName)});
    }
    return *R().characters.Set(settings.Name, std::move(set));
}

void CharactersEmotions::Clear() {
    R().data = {};
}

void CharactersEmotions::Reset() {
    for (auto& [name, load] : R().loading) {
        if (load->Loader) load->Loader->Kill();
    }
    R().loading.clear();
    R().characters = {};
    R().data = {};
}

engine::OrderedMap<std::string, std::unique_ptr<EmotionsSet>>& CharactersEmotions::Characters() {
    return R().characters;
}

engine::OrderedMap<std::string, TutorialEmotionsSetSettings>& CharactersEmotions::CharactersData() {
    return R().data;
}

void HeadsAnimations::Add(const std::string& name, std::unique_ptr<AnimsLogic> logic) {
    H().anims[name] = std::move(logic);
}

void HeadsAnimations::GetAnimation(const std::string& name, OnClips on_complete) {
    if (auto found = H().anims_mcs.find(name); found != H().anims_mcs.end()) {
        on_complete(found->second);
        return;
    }
    auto logic = H().anims.find(name);
    if (logic == H().anims.end()) {
        on_complete({});
        return;
    }
    if (auto found = H().loading.find(name); found != H().loading.end()) {
        found->second->Waiting.push_back(std::move(on_complete));
        return;
    }
    std::vector<std::string> ids;
    logic->second->GetIdsToLoad(ids);
    auto load = std::make_unique<HeadLoad>();
    HeadLoad* raw = load.get();
    raw->Name = name;
    raw->Waiting.push_back(std::move(on_complete));
    raw->Loader = ResLoader::Create();
    raw->Loader->Add(ids);
    H().loading[name] = std::move(load);
    raw->Loader->Load({raw, &HeadLoad::OnLoadComplete}, nullptr);
}

void HeadsAnimations::Clear() {
    H().anims.clear();
}

void HeadsAnimations::Reset() {
    for (auto& [name, load] : H().loading) {
        if (load->Loader) load->Loader->Kill();
    }
    H().loading.clear();
    H().anims.clear();
    H().anims_mcs.clear();
}

} // namespace peaks
