/*
 * Gates the rating request by the stored flag, the cooldown, the level count and a visit to a
 * level, and records when it was shown. The setters raise the change event after the flag or the
 * time is written; loading them does not.
 */
#include "core/rating/app_rating_manager.h"

#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/levels_manager.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/shop/app_rating_popup.h"

namespace peaks {

bool AppRatingManager::CanShowSetRatingPopup() const {
    if (!NeedShowAgain) return false;
    if (Game::ServerTime().Now() < LastTimePopupShow + Cooldown) return false;
    if (Game::Levels().NumCompleted() < MinLevelsCompleted) return false;
    // Asked only after the player has played a level in this run of the game.
    auto& locations = Game::Locations();
    // Created is asked first, so this check does not itself create the location through
    // FindOrCreate.
    return locations.Created(LocationId::Solitaire) && locations.FindOrCreate(LocationId::Solitaire)->EnterCounts > 0;
}

void AppRatingManager::ShowSetRatingPopups(engine::Callback<void()> callback) {
    // Showing the request counts as a postponement until SetNeedShowAgain says otherwise. Flag and
    // time are both set before the popup opens, so the cooldown runs from the opening, not from
    // the answer.
    NeedShowAgain = true;
    OnChangeListeners.Invoke();
    LastTimePopupShow = Game::ServerTime().Now();
    OnChangeListeners.Invoke();
    AppRatingPopup::Open(std::move(callback));
}

void AppRatingManager::SetNeedShowAgain(bool value) {
    NeedShowAgain = value;
    OnChangeListeners.Invoke();
}

void AppRatingManager::ReadStates(const boost::json::object* data) {
    if (data == nullptr) return;
    NeedShowAgain = DictUtils::ReadBool(*data, "NeedShowAgain", false);
    LastTimePopupShow = DictUtils::ReadLong(*data, "LastTimePopupShow", 0);
}

boost::json::object AppRatingManager::GetStates() const {
    boost::json::object states;
    states["NeedShowAgain"] = NeedShowAgain;
    states["LastTimePopupShow"] = LastTimePopupShow;
    return states;
}

} // namespace peaks
