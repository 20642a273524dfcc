#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "scripted/dialogue_settings.h"

namespace peaks {

namespace dialogues {
class Dialogue;
}

// The story's conversations. Each story map loads its own dialogues file on entry, replacing the
// other map's; scripts and the map's intro show a dialogue by id, and a dialogue may chain the
// next one. One dialogue shows at a time, on the one scene built by Init and reused. IsActive
// holds from the first Show of a chain until its last dialogue has hidden; OnStartListeners fires
// for every dialogue of a chain, OnCompleteListeners once at its end. Nothing is saved.
class DialoguesManager : public engine::Object {
public:
    static constexpr const char* UnknownIdError = "Can't find dialogue id: {0}";

    DialoguesManager();
    ~DialoguesManager() override;

    // Builds the scene (its template is loaded at start-up) and listens to the back key.
    void Init();
    static std::vector<std::string> GetIdsToLoad();
    // Replaces the dialogues by those of a dialogues file's text; a text that does not read
    // leaves none.
    void Load(const std::string& json_text);
    bool Has(int32_t id) const;
    void Show(int32_t id);
    // Ends the dialogue now shown, as finished or as skipped; a chained one still follows.
    void Hide();
    void Skip();

    void OnDialogueComplete();
    void OnBackKeyClick();

    dialogues::Dialogue* GetDialogue() const { return dialogue_.get(); }

    engine::OrderedMap<int32_t, DialogueSettings> Settings;
    bool IsActive = false;
    engine::Event<> OnStartListeners;
    engine::Event<> OnCompleteListeners;

private:
    std::unique_ptr<dialogues::Dialogue> dialogue_;
    bool listening_back_ = false;
};

} // namespace peaks
