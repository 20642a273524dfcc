#pragma once

#include <memory>
#include <string>

#include "worldmap/views/views_fixture.h"

namespace peaks {
class LocCharactersManager;
class MapWorld;
} // namespace peaks

namespace test {

// A map world made from texts: a field of 40 by 20 units around the origin, the camera at the
// origin, and the views and characters files that a test writes.
class CharactersTest : public ViewsTest {
public:
    CharactersTest();
    ~CharactersTest() override;

protected:
    void SetUp() override;
    void TearDown() override;
    // Sets the world up with these views (records of the views file) and characters.
    void MakeWorld(const std::string& views_json, const std::string& characters_json);

    std::unique_ptr<peaks::MapWorld> world_;
    std::unique_ptr<peaks::LocCharactersManager> characters_;
};

} // namespace test
