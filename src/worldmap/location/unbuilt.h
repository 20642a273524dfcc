#pragma once

#include <glm/vec2.hpp>

#include <set>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "locations/location_id.h"

namespace peaks {

class MapWorld;
class ThemedLocation;

// UNBUILT: what the map locations call in the scripted flow and the quests before those are in.
// Each line names the real call it stands for; once that body is in, the line becomes the call
// and this file goes away.
namespace unbuilt::worldmap {

// QuestsManager.StartNew(id).
void StartNewQuests(LocationId id);
// QuestsManager.GetCameraPositionToActiveQuest(id): until quests are in, the world camera's
// start spot.
glm::vec2 CameraPositionToActiveQuest(LocationId id);
// UpgradesManager.GetViews(id): the stage views of the location's upgrades, walked here from
// the loaded "<location>_upgrades_settings" with the stages the upgrades manager keeps.
std::vector<std::string> UpgradeViews(LocationId id);
// The tutorials: TutorialSettingsDict.Read(text), TutorialsManager.Show(id), .IsShown(id).
void ShowTutorial(int id);
bool TutorialShown(int id);
// The map-entry distributor: Start, Stop, StopCompletely; the quit popup; the sales triggers;
// challenges enabled. Each remembers that it was asked, for the tests.
struct Calls {
    int quit_popups = 0;
    std::vector<int> sales_triggers;
    std::vector<int> tutorials_shown;
};
Calls& calls();

} // namespace unbuilt::worldmap
} // namespace peaks

namespace peaks::unbuilt::worldmap {

// Until the tutorials, quests and dialogues bring their files, the story maps ask only for the
// ones the catalogue already holds.
std::vector<std::string> Existing(std::vector<std::string> ids);

} // namespace peaks::unbuilt::worldmap
