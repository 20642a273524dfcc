#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/economy_fixture.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"

namespace test {

// A built game at a fixed clock whose adventures a test registers by hand, or reads from a
// settings asset of its own.
class EventsFixture : public EconomyFixture {
protected:
    void TearDown() override {
        for (const auto& id : assets_) peaks::Res::ScriptableObjects().Remove(id);
        EconomyFixture::TearDown();
    }
    static peaks::AdventuresManager& adventures() { return peaks::Game::Adventures(); }
    template <class T>
    T& Register(std::unique_ptr<T> adventure) {
        T& kept = *adventure;
        adventures().Adventures.Set(kept.Id, std::move(adventure));
        return kept;
    }
    void AddAsset(const std::string& id, const std::string& json) {
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
        assets_.push_back(id);
    }

private:
    std::vector<std::string> assets_;
};

} // namespace test
