#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "economy/price.h"
#include "economy/price_json.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"

namespace test {

// Quests of a map put straight into the registry's quests manager, and which of them are on
// offer (started, not bought), as the map's quest settings and the player's progress would have
// them.
class MapQuests {
public:
    explicit MapQuests(peaks::LocationId map) : map_(map) {}

    peaks::QuestSettings& Add(int32_t id, const std::string& name, const std::string& icon, glm::vec2 camera,
                              int32_t gems_price = 0) {
        peaks::QuestsManagerSettings& settings = peaks::Game::Quests().Settings;
        peaks::QuestsLocationSettings* location = nullptr;
        if (auto* found = settings.LocSettingsDict.Find(map_)) location = found->get();
        if (!location) {
            auto made = std::make_unique<peaks::QuestsLocationSettings>();
            made->LocationId = map_;
            location = made.get();
            settings.LocSettingsDict.Set(map_, std::move(made));
        }
        auto quest = std::make_unique<peaks::QuestSettings>();
        quest->Id = id;
        quest->Name = name;
        quest->Icon = icon;
        quest->CameraPosition = camera;
        if (gems_price > 0) quest->SetPlainPrice(peaks::Price::TryCreate(peaks::PriceJson{"Gems", gems_price, ""}));
        peaks::QuestSettings& added = *quest;
        location->Quests.push_back(quest.get());
        settings.Items.Set(id, std::move(quest));
        return added;
    }
    // These quests are on offer; every other one that was offered has been bought.
    void Offer(const std::vector<int32_t>& ids) {
        peaks::QuestsManager& quests = peaks::Game::Quests();
        for (peaks::QuestSettings* quest : quests.Settings.GetLocQuests(map_)) {
            const bool wanted = std::find(ids.begin(), ids.end(), quest->Id) != ids.end();
            if (wanted && !quests.States.Started(quest->Id)) quests.States.Start(quest->Id, ++time_);
            if (!wanted && quests.IsActive(quest->Id)) quests.States.Complete(quest->Id, ++time_);
        }
        quests.States.LocationsStates.MarkAllChanged();
    }

private:
    peaks::LocationId map_;
    int64_t time_ = 1767225600;
};

} // namespace test
