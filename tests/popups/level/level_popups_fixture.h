#pragma once

#include <string>
#include <vector>

#include "core/localization.h"
#include "worldmap/map_fixture.h"

namespace peaks {
class Popup;
}

namespace test {

// The level popups on the packed content, over the story map with its HUD: the registry is
// built, the economy's settings are read as at start-up, and a popup opens as the game opens it.
class LevelPopupsTest : public MapTest {
protected:
    void SetUp() override { OpenAt(1280, 720, peaks::Language::En); }
    void OpenAt(int width, int height, peaks::Language language);
    void BeforeContent() override;

    // True when every id loaded.
    bool Load(const std::vector<std::string>& ids);
    // Runs frames until the popup is open (or 5 s have passed).
    bool RunUntilOpen(const peaks::Popup* popup);
    // Runs frames until no popup is counted open (or 5 s have passed).
    bool RunUntilClosed();
    // A real tap on the centre of a node found by name below the popups.
    bool Tap(const std::string& name);
    // A tap in the middle of the node's rectangle; false without one.
    bool Tap(engine::Node* node);

private:
    peaks::Language language_ = peaks::Language::En;
};

} // namespace test
