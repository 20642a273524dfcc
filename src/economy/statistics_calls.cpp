// The economy's statistics calls that need the statistics' own constants. Kept apart while those
// constants come with stand-ins of the economy's types, which cannot share a file with the real
// ones.
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"

namespace peaks::unbuilt {

void TrackRemindAboutPrestartBoosters() {
    Game::Statistics().TrackInterfacesEvent("RemindAboutPBoosters", StatEventInterfaces::Open);
}

} // namespace peaks::unbuilt
