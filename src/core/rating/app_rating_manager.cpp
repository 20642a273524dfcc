#include "core/rating/app_rating_manager.h"

#include "core/dict_utils.h"
#include "core/input/standins.h"

namespace peaks {

bool AppRatingManager::CanShowSetRatingPopup() const {
    if (!NeedShowAgain) return false;
    if (standin::now < LastTimePopupShow + Cooldown) return false;
    if (standin::levels_completed < MinLevelsCompleted) return false;
    // Asked only after the player has played a level in this run of the game.
    return standin::solitaire_visits_this_session > 0;
}

void AppRatingManager::ShowSetRatingPopups(engine::Callback<void()> callback) {
    NeedShowAgain = true;
    OnChangeListeners.Invoke();
    LastTimePopupShow = standin::now;
    OnChangeListeners.Invoke();
    if (standin::open_app_rating_popup) {
        standin::open_app_rating_popup(std::move(callback));
    } else {
        callback();
    }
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
