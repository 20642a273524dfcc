// Apart from the popup: the game settings' language type and the check box's buttons cannot share
// a file.
#include "core/game.h"
#include "core/settings/game_settings.h"
#include "popups/shop/app_rating_popup.h"
#include "popups/shop/options_popup.h"

namespace peaks {

void OpenAppStorePage() {
    OpenSettingsAddress(Game::Settings().AppUrlAndroid());
}

} // namespace peaks
