#pragma once

#include <string>
#include <vector>

#include "content/resources/res_loader.h"
#include "core/game.h"
#include "engine/base/object.h"
#include "worldmap/map_fixture.h"

namespace test {

// The packed content on a headless screen, with the given templates and pictures loaded as the
// start-up and the maps load them, for the dialogue scene and the tooltips.
class ScriptedUiTest : public MapTest {
protected:
    bool LoadIds(const std::vector<std::string>& ids) {
        bool done = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(ids);
        loader->Load(peaks::ResLoader::Done::Free([&done] { done = true; }), nullptr);
        for (int i = 0; i < 300 && !done; ++i) Frame();
        loader->Kill();
        return done;
    }
    // A tap as a finger makes it, in screen pixels from the lower left.
    void Tap(glm::vec2 at) { Drag(at, at, 1); }
    glm::vec2 Middle() const { return Screen() / 2.0f; }
};

// Counts the raises of an event.
struct Count : engine::Object {
    int n = 0;
    void Up() { ++n; }
};

} // namespace test
