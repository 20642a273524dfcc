/*
 * Keeps the loaded dialogues by id and plays them on one reusable scene. Init must come before
 * Show, because it creates the scene and hooks its completion; Load fills the settings that Show
 * looks up. Show raises the start event and hands the settings to the scene, whose completion
 * comes back through OnDialogueComplete to clear IsActive and tell the waiting listeners.
 */
#include "scripted/dialogues_manager.h"

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "scripted/dialogues/dialogue.h"

namespace peaks {

DialoguesManager::DialoguesManager() = default;

DialoguesManager::~DialoguesManager() {
    if (listening_back_ && Game::Built()) Game::Keys().OnBackListeners.Remove(this, &DialoguesManager::OnBackKeyClick);
}

void DialoguesManager::Init() {
    // A repeated Init calls Create again on the same scene object, but this check and the flag
    // below keep both subscriptions single.
    if (!dialogue_) {
        dialogue_ = std::make_unique<dialogues::Dialogue>();
        dialogue_->OnCompleteListeners.Add(this, &DialoguesManager::OnDialogueComplete);
    }
    dialogue_->Create();
    if (!listening_back_) {
        Game::Keys().OnBackListeners.Add(this, &DialoguesManager::OnBackKeyClick);
        listening_back_ = true;
    }
}

std::vector<std::string> DialoguesManager::GetIdsToLoad() {
    return {dialogues::Dialogue::PrefabName};
}

void DialoguesManager::Load(const std::string& json_text) {
    // Cleared first, and the text is read into a local array, so a failed read passes nothing
    // half-read into Settings.
    Settings = {};
    DialogueSettingsArray file;
    engine::json::Reader reader("dialogues");
    if (!engine::json::ReadText(json_text, file, reader)) {
        for (const auto& error : reader.Errors()) engine::log::Error("{}", error.Text());
        return;
    }
    for (DialogueSettings& dialogue : file.Dialogues) {
        if (Settings.Contains(dialogue.Id)) engine::log::Error("Dialogue id repeated: {}", dialogue.Id);
        const int32_t id = dialogue.Id;
        Settings.Set(id, std::move(dialogue));
    }
}

bool DialoguesManager::Has(int32_t id) const {
    return Settings.Contains(id);
}

void DialoguesManager::Show(int32_t id) {
    const DialogueSettings* settings = Settings.Find(id);
    if (!settings || !dialogue_ || !dialogue_->GameObject()) {
        if (settings)
            engine::log::Error("Dialogue scene is missing, dialogue id: {}", id);
        else
            engine::log::Error("Can't find dialogue id: {}", id);
        // Whoever waits for the dialogue, a script or the map's intro, must not wait for good;
        // but a dialogue still on screen keeps its chain running.
        if (dialogue_ && dialogue_->BlackScreen) return;
        // No scene will report an end on this path, so the completion is raised by hand.
        IsActive = false;
        OnCompleteListeners();
        return;
    }
    // Set before the event, so start listeners already see a dialogue as active.
    IsActive = true;
    OnStartListeners();
    dialogue_->Set(*settings);
    dialogue_->Show();
}

void DialoguesManager::Hide() {
    if (dialogue_) dialogue_->Hide();
}

void DialoguesManager::Skip() {
    if (dialogue_) dialogue_->Skip();
}

void DialoguesManager::OnDialogueComplete() {
    IsActive = false;
    OnCompleteListeners();
}

void DialoguesManager::OnBackKeyClick() {
    if (IsActive) Skip();
}

} // namespace peaks
