#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "locations/location.h"
#include "locations/locations_factory.h"
#include "locations/locations_manager.h"

namespace test {

// A fresh registry on a temporary data folder for as long as it lives; the previous one is torn
// down first.
class TestRegistry {
public:
    TestRegistry() {
        peaks::Game::Teardown();
        dir_ = std::filesystem::temp_directory_path() / ("peaks-registry-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        peaks::Game::SetDataPath(dir_.string());
        peaks::Game::Build();
    }
    ~TestRegistry() {
        peaks::Game::Teardown();
        for (peaks::LocationId id : QuietIds()) peaks::LocationsFactory::Unregister(id);
        QuietIds().clear();
        std::filesystem::remove_all(dir_);
    }
    // The ids given quiet locations, taken back with the registry.
    static std::vector<peaks::LocationId>& QuietIds() {
        static std::vector<peaks::LocationId> ids;
        return ids;
    }
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

private:
    std::filesystem::path dir_;
};

// A location with nothing on the screen, for tests that only need one to be current or entered.
class QuietLocation : public peaks::Location {
public:
    explicit QuietLocation(peaks::LocationId id) : Location(id, "", "") {}
    void CreateGameObject() override {}
    static std::unique_ptr<peaks::Location> Make(peaks::LocationId id) { return std::make_unique<QuietLocation>(id); }
};

// Makes a quiet location of the id current, without a switch. Ids that the factory never makes
// (Match3) get one made here, kept until the next such call.
inline peaks::Location* EnterQuietLocation(peaks::LocationId id) {
    peaks::Location* location = nullptr;
    if (id == peaks::LocationId::Match3) {
        static std::unique_ptr<peaks::Location> unmade;
        unmade = std::make_unique<QuietLocation>(id);
        location = unmade.get();
    } else {
        peaks::LocationsFactory::Register(id, &QuietLocation::Make);
        TestRegistry::QuietIds().push_back(id);
        location = peaks::Game::Locations().FindOrCreate(id);
    }
    peaks::Game::Locations().StartFromCreatedLoadScreen(location);
    return location;
}

} // namespace test
