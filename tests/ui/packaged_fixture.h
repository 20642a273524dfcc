#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/localization.h"
#include "engine/assets/template.h"
#include "ui/ui_component_kinds.h"
#include "ui_fixture.h"

namespace test {

// The interface on the packaged content as the game ships it, instead of the small catalogue of
// UiTest. Skips when the content has not been built.
class PackagedUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        if (!std::filesystem::exists(content / "resources_common.json")) GTEST_SKIP() << "no packed content";
        engine::RegisterBuiltinComponentKinds();
        peaks::RegisterUiComponentKinds();
        peaks::ui_res::ClearBuilders();
        peaks::Game::Localization().Init(Language());
        peaks::Res::Shutdown();
        peaks::Res::Init(content.string() + "/", "1", nullptr);
        bool ready = false;
        peaks::Res::Assets().LoadSettings("resources_common", false,
                                          peaks::ResAssetsDict::Done::Free([&ready] { ready = true; }), nullptr);
        Pump([&ready] { return ready; });
        ASSERT_TRUE(ready);
    }

    // The language the content is read in.
    virtual peaks::Language Language() const { return peaks::Language::En; }

    // Loads the ids; false when one failed.
    static bool Load(const std::vector<std::string>& ids) {
        bool loaded = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(ids);
        loader->Load(peaks::ResLoader::Done::Free([&loaded] { loaded = true; }), nullptr);
        Pump([&loaded] { return loaded; });
        const bool ok = loaded && !loader->Error();
        loader->Kill();
        return ok;
    }

    // Frames of 20 ms, with the files arriving, until done or about twelve seconds.
    template <class Done>
    static void Pump(Done done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            engine::Http::Poll();
            peaks::ResRunner::Tick(0.02f);
            Step(20);
        }
    }
};

} // namespace test
