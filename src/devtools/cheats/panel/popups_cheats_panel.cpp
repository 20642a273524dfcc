/*
 * Builds the console's buttons for opening popups by hand: a fixed set first, then an about and a
 * buy button for each prestart booster, then one that resets the resource cache. A button is a
 * category, a label and a callback, and no popup is touched until its callback runs.
 */
#include "devtools/cheats/panel/popups_cheats_panel.h"

#include "content/resources/res.h"
#include "content/resources/res_cache.h"
#include "core/game.h"
#include "economy/prestart_booster_id.h"
#include "popups/level/level_start_popup.h"
#include "popups/shop/about_booster_popup.h"
#include "popups/shop/buy_booster_popup.h"
#include "popups/shop/options_popup.h"
#include "popups/story/plain_popups.h"
#include "quests/diary_manager.h"

namespace peaks {

std::vector<Option> PopupsCheatsPanel::Options() {
    std::vector<Option> options;
    options.push_back(Button(Category, "OpenAboutGamePopup", [] { AboutGamePopup::Open(); }));
    options.push_back(Button(Category, "OpenOptionsPopup", [] { OptionsPopup::Open(); }));
    options.push_back(Button(Category, "OpenLevelStartPopup", [] { LevelStartPopup::Open(1, 1, nullptr); }));
    // The plain popups, which nothing in the game opens.
    options.push_back(Button(Category, "OpenBoosterPopup", [] { BoosterPopup::Open(); }));
    options.push_back(Button(Category, "OpenTestPopup", [] { TestPopup::Open(); }));
    // Every diary page in turn, each opening when the one before is closed.
    options.push_back(Button(Category, "OpenAllDiaryPages", [] { Game::Diary().CheatOpenAll(); }));
    // The name goes only into the label, while the id decides which booster the popup shows. The
    // order here is the order of the buttons.
    const std::pair<const char*, PrestartBoosterId> boosters[] = {
        {"Peek", PrestartBoosterId::Peek}, {"Plane", PrestartBoosterId::Plane}, {"Fan", PrestartBoosterId::Fan}};
    // The Fan entry becomes "OpenAboutPrestartFanPopup". Each callback copies the id, because it
    // runs long after this loop and the local table are gone.
    for (auto [name, id] : boosters) {
        options.push_back(Button(AboutItemCategory, std::string("OpenAboutPrestart") + name + "Popup",
                                 [id = id] { AboutPrestartBoosterPopup::Open(id, nullptr); }));
    }
    // A second pass keeps the buy buttons together after the about ones.
    for (auto [name, id] : boosters) {
        options.push_back(Button(BuyItemCategory, std::string("OpenBuyPrestart") + name + "Popup",
                                 [id = id] { BuyPrestartBoosterPopup::Open(id, nullptr); }));
    }
    options.push_back(Button("Cache", "ClearCache", [] { Res::Cache().Reset(); }));
    return options;
}

} // namespace peaks
