/*
 * Fills a map's dictionary of act scripts from the files its world settings list, then plays one
 * of those scripts whenever the download content reports a preload change. Init reads the files;
 * Start and Stop bracket the subscription, guarded by a shared flag.
 */
#include "worldmap/location/themed_location_acts.h"

#include <exception>
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

#include "core/game.h"
#include "core/startup/extended_resources.h"
#include "engine/base/log.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"

namespace peaks {

ThemedLocationActs::~ThemedLocationActs() = default;

void ThemedLocationActs::Init(const MapWorld& world) {
    const WorldSettings* settings = world.Settings();
    if (!settings) return;
    for (const std::string& id : settings->FilesSettings.Acts) {
        if (id.empty()) continue;
        const std::string* text = Res::TextFiles().Find(id);
        if (!text) continue;
        try {
            ActsDictionary::Init(*text);
        } catch (const std::exception& error) {
            // The scripts read so far stay; the rest of this file and the later ones are lost,
            // and their names complete at once when started.
            engine::log::Error("The act file {} does not read: {}", id, error.what());
            return;
        }
    }
}

void ThemedLocationActs::Start() {
    // A repeated Start must not add a second listener, or one change could play the act twice.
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
    // The qualified name is needed because this class's own Start hides the base one. Nothing
    // waits for the act, so no completion is given.
    ActsDictionary::Start(OnChangePreloadedName, nullptr);
}

} // namespace peaks
