/*
 * Builds a map world from in-memory texts and a characters manager on top of it, then takes them
 * down in reverse order.
 */
#include "worldmap/characters/characters_fixture.h"

#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"

namespace test {

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only forward declares.
CharactersTest::CharactersTest() = default;
CharactersTest::~CharactersTest() = default;

void CharactersTest::SetUp() {
    ViewsTest::SetUp();
}

// The manager was initialised with the world, so it goes first.
void CharactersTest::TearDown() {
    characters_.reset();
    world_.reset();
    ViewsTest::TearDown();
}

// The view records get their list wrapper here, while the characters text must be a whole file.
void CharactersTest::MakeWorld(const std::string& views_json, const std::string& characters_json) {
    AddText("t_views", R"({"List": [)" + views_json + "]}");
    AddText("t_characters", characters_json);
    world_ = std::make_unique<peaks::MapWorld>();
    world_->Init(R"({"Files": {"Views": "t_views", "Characters": "t_characters"},
                     "Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 1.6, "MinZoomCamera": 0.75, "IsActive": true},
                     "FieldSize": {"X": -20, "Y": 10, "Width": 40, "Height": 20, "CameraZ": -10}})");
    world_->SetCameraPosition({0, 0});
    characters_ = std::make_unique<peaks::LocCharactersManager>();
    characters_->Init(*world_);
}

} // namespace test
