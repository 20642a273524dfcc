#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "locations/location.h"

namespace peaks {

class SolitaireEditor;
class SolitaireLevelData;

// The card-layout level editor, reached only in development builds through the console's
// go-to-location command. The location keeps the edited level for the whole run, so the level
// survives leaving the editor, playing it and coming back.
class SolitaireEditorLocation : public Location {
public:
    static constexpr const char* TemplateName = "SolitaireEditor";

    SolitaireEditorLocation();
    ~SolitaireEditorLocation() override;

    std::unique_ptr<SolitaireLevelData> Level;
    SolitaireEditor* Editor() const;

    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;
    // Plays the edited level on the card table, unless the table cannot lay it out.
    void PlayLevel();
    // Why the card table would fail to lay the level out or to begin it (a petard without its
    // cloud, too few cards for its tasks, no card in the draw pile...), or nothing when it can.
    static std::optional<std::string> TableRefusal(const SolitaireLevelData& level);

private:
    engine::Ref<SolitaireEditor> editor_;
};

// Lets the location manager make the editor location. The developer tools call it at start-up.
void RegisterSolitaireEditorLocation();

} // namespace peaks
