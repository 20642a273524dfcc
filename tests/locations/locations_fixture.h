#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "locations/location.h"
#include "locations/locations_manager.h"

namespace test {

// A location of the test: a plain node for its object, a load that completes at once or when
// the test says so, and a journal of what the manager asked of it.
class TestLocation : public peaks::Location {
public:
    explicit TestLocation(peaks::LocationId id);

    void LoadResources() override;
    float GetLoadingProgress() const override { return progress; }
    void CreateGameObject() override;
    void AddToScene() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;
    void OnBackKeyClick() override { Note("Back"); }

    // Completes a load that is being held.
    void FinishLoading();
    void Note(const std::string& what) const;

    bool hold_loading = false;
    bool loading = false;
    float progress = 0;

    static std::vector<std::string>& Journal();
};

// A location manager over a fresh scene, with the test kind registered for the ids that later
// features own, input locks counted, and the tween library stepped on the virtual clock.
class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestLocation* Find(peaks::LocationId id);
    // Runs frames of 1/100 s for about that long.
    void Run(float seconds);
    void Frame(float seconds);

    static int locks;
    std::unique_ptr<engine::Scene> scene_;
    std::filesystem::path data_;
    std::unique_ptr<peaks::LocationsManager> manager_;
};

} // namespace test
