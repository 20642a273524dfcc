#include "worldmap/location/themed_location_acts.h"

#include "core/game.h"
#include "core/startup/extended_resources.h"

namespace peaks {

ThemedLocationActs::~ThemedLocationActs() = default;

void ThemedLocationActs::Start() {
    if (started_) return;
    started_ = true;
    Game::DownloadContent().OnChangePreloaded.Add(this, &ThemedLocationActs::OnChangePreloaded);
}

void ThemedLocationActs::Stop() {
    if (!started_) return;
    started_ = false;
    Game::DownloadContent().OnChangePreloaded.Remove(this, &ThemedLocationActs::OnChangePreloaded);
}

void ThemedLocationActs::OnChangePreloaded() {
    ActsDictionary::Start(OnChangePreloadedName, nullptr);
}

} // namespace peaks
