#include "scripted/dialogues_manager.h"

#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "scripted/dialogues/dialogue.h"

namespace peaks {

DialoguesManager::DialoguesManager() = default;
DialoguesManager::~DialoguesManager() = default;

void DialoguesManager::Init() {}

std::vector<std::string> DialoguesManager::GetIdsToLoad() {
    return {dialogues::Dialogue::PrefabName};
}

void DialoguesManager::Load(const std::string& json_text) {
    Settings = {};
    DialogueSettingsArray file;
    engine::json::Reader reader("dialogues");
    if (!engine::json::ReadText(json_text, file, reader)) {
        for (const auto& error : reader.Errors()) engine::log::Error("{}", error.Text());
        return;
    }
    for (DialogueSettings& dialogue : file.Dialogues) Settings.Set(dialogue.Id, std::move(dialogue));
}

bool DialoguesManager::Has(int32_t id) const {
    return Settings.Contains(id);
}

void DialoguesManager::Show(int32_t id) {
    if (!Has(id)) {
        engine::log::Error("Can't find dialogue id: {}", id);
        return;
    }
}

void DialoguesManager::Hide() {}
void DialoguesManager::Skip() {}
void DialoguesManager::OnDialogueComplete() {}
void DialoguesManager::OnBackKeyClick() {}

} // namespace peaks
