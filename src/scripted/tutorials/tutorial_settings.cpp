/*
 * Turns the text of a tutorials file into the settings the runtime reads and keeps them by id.
 * Read finds a file's text and hands it to ReadText, which parses it into plain records and runs
 * TutorialSettings::Init on those it keeps; that Init calls the Init of the areas, characters and
 * steps below it. A bad enum name found at any depth throws up to ReadText, which stops there.
 * FileRead outlives Clear, so Read loads a given name only once.
 */
#include "scripted/tutorials/tutorial_settings.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/enum_utils.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "scripted/characters_emotions.h"

namespace peaks {

namespace {

// An empty name keeps the default; any other must name a value.
template <class E>
E ParseOr(const std::string& name, E fallback) {
    return name.empty() ? fallback : EnumUtils::ToEnum<E>(name);
}

} // namespace

void TutorialArrowSettings::Init(const TutorialArrowJson& json) {
    // Once an arrow is there its type is required: a missing one reads as an unknown name.
    Type = EnumUtils::ToEnum<ArrowType>(json.Type.value_or(""));
    Direction = ParseOr(json.Direction.value_or(""), ArrowDirection::Down);
    OffsetX = json.OffsetX;
    OffsetY = json.OffsetY;
}

void TutorialAreaSettings::Init(const TutorialAreaJson& json) {
    Type = ParseOr(json.Type, AreaType::Unknown);
    X = json.X;
    Y = json.Y;
    Width = json.Width;
    Height = json.Height;
    IsActive = json.Active;
    Arrow.reset();
    // Offsets alone make no arrow. A direction without a type does make one, and its Init then
    // throws, which ends the reading of the file.
    if (json.Arrow.Type || json.Arrow.Direction) Arrow.emplace().Init(json.Arrow);
    MaskSpritePath = json.Mask;
    SpecCoords = json.SpecCoords;
    RelativeParentName = json.ParentName;
    RelativeSceneObjectName = json.GameObjectName;
    IdCard = json.IdCard;
}

void TutorialBubbleSettings::Init(const TutorialBubbleJson& json) {
    Text = json.Text.value_or("");
    Direction = ParseOr(json.Direction, BubbleDirection::Left);
}

void TutorialCharacterSettings::Init(const TutorialCharacterJson& json) {
    Type = ParseOr(json.Type, CharacterType::Unknown);
    X = json.X;
    Y = json.Y;
    Width = json.Width;
    Height = json.Height;
    Sprite = json.Sprite;
    IsFlipped = json.Flip;
    Bubble.reset();
    // A text that is present but empty still makes a bubble; GetRequiredTextsIds leaves such a
    // bubble out.
    if (json.Bubble.Text) Bubble.emplace().Init(json.Bubble);
}

void TutorialStepSettings::Init(const TutorialStepJson& json) {
    HeadId = json.HeadId;
    Emotion = json.Emotion;
    Bubble.Init(json.Bubble);
}

void TutorialSettings::Init(const TutorialJson& json) {
    Id = json.Id;
    NextTutorial = json.NextTutorial;
    StartCondition = ParseOr(json.StartCondition, peaks::StartCondition::None);
    EndCondition = ParseOr(json.EndCondition, peaks::EndCondition::OnActiveAreaClick);
    StartLevel = json.StartLevel;
    EndTimeout = json.EndTimeout;
    WaitSecond = json.WaitSecond;
    SourceWidth = json.SourceWidth;
    SourceHeight = json.SourceHeight;
    CanBeSkipped = json.CanBeSkipped;
    Areas.clear();
    for (const TutorialAreaJson& area : json.Areas) Areas.emplace_back().Init(area);
    Characters.clear();
    auto add_character = [this](const TutorialCharacterJson& character) {
        if (character.Type.empty() && character.Sprite.empty()) return;
        Characters.emplace_back().Init(character);
    };
    // The single character goes in first, so the order fixes the index that a step's HeadId refers
    // to. With Character filled in, the first entry of the list gets index 1; with Character
    // blank, it gets index 0.
    add_character(json.Character);
    for (const TutorialCharacterJson& character : json.Characters) add_character(character);
    Steps.clear();
    for (const TutorialStepJson& step : json.Steps) {
        // Steps without a text are dropped and later ones move up: of three steps whose second has
        // no text, two remain.
        if (step.Bubble.Text) Steps.emplace_back().Init(step);
    }
}

std::vector<std::string> TutorialSettings::GetRequiredTextsIds() const {
    std::vector<std::string> ids;
    for (const TutorialCharacterSettings& character : Characters) {
        if (character.Bubble && !character.Bubble->Text.empty()) ids.push_back(character.Bubble->Text);
    }
    return ids;
}

void TutorialSettingsDict::Read(const std::string& file_name) {
    if (FileRead.count(file_name)) return;
    // Marked before reading: a file that fails is not tried again this run.
    FileRead[file_name] = true;
    const std::string* text = Res::TextFiles().Find(file_name);
    if (!text) return;
    ReadText(file_name, *text);
}

void TutorialSettingsDict::ReadText(const std::string& file_name, const std::string& json_text) {
    // Marks the name here too, so a text passed in directly makes a later Read of that name do
    // nothing.
    FileRead[file_name] = true;
    TutorialsFileJson file;
    engine::json::Reader reader(file_name);
    // Parse errors are only logged; the loop below still goes through whatever records the reader
    // filled in.
    if (!engine::json::ReadText(json_text, file, reader)) {
        for (const auto& error : reader.Errors()) engine::log::Error("{}", error.Text());
    }
    for (const TutorialJson& json : file.Tutorials) {
        const bool has_character = !json.Character.Type.empty() || !json.Character.Sprite.empty();
        // A record with neither areas nor characters is skipped, even if it has steps.
        if (json.Areas.empty() && !has_character && json.Characters.empty()) continue;
        // Filled as a local, so a record that throws halfway leaves nothing in the maps.
        TutorialSettings settings;
        try {
            settings.Init(json);
        } catch (const std::invalid_argument& error) {
            // The rest of the file is not read; what came before stays.
            engine::log::Error("{}: tutorial {}: {}", file_name, json.Id, error.what());
            return;
        }
        // Copied out because settings is moved from below.
        const int32_t id = settings.Id;
        // The last tutorial read for a level wins: ids 5 and then 9 with the same StartLevel leave
        // 9.
        if (settings.StartCondition == peaks::StartCondition::OnLevelStart) ByLevelStart[settings.StartLevel] = id;
        ByIds.Set(id, std::move(settings));
    }
}

const TutorialSettings* TutorialSettingsDict::Find(int32_t id) const {
    return ByIds.Find(id);
}

int32_t TutorialSettingsDict::GetOnLevelStart(const std::string& level_name) const {
    auto found = ByLevelStart.find(level_name);
    return found == ByLevelStart.end() ? 0 : found->second;
}

// Pointers got from Find or CheatGetAll must not be used after this, as the settings they point to
// are gone.
void TutorialSettingsDict::Clear() {
    CharactersEmotions::Clear();
    HeadsAnimations::Clear();
    ByIds = {};
    ByLevelStart.clear();
}

void TutorialSettingsDict::TryLoadHeads(ResLoader& loader, const std::string& file_name) {
    if (file_name.empty() || Res::Loaded(file_name, false)) return;
    loader.AddTextFileWithReader(file_name, {this, &TutorialSettingsDict::ReadHeads});
}

// The heads are held by CharactersEmotions rather than by this object, which is why Clear has to
// empty it separately.
void TutorialSettingsDict::ReadHeads(const std::string& json_text) {
    CharactersEmotions::Read(json_text);
}

std::vector<const TutorialSettings*> TutorialSettingsDict::CheatGetAll() const {
    std::vector<const TutorialSettings*> all;
    for (const auto& [id, settings] : ByIds) all.push_back(&settings);
    return all;
}

} // namespace peaks
