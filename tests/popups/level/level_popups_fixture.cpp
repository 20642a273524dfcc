/*
 * Boots the packed content for a level-popup test, then advances the game frame by frame until a
 * load, an opening or a closing has happened. OpenAt comes first, since it registers the popup
 * kinds and reads the settings that lives, levels and boosters work from. The waiting helpers give
 * up after a fixed number of frames and report that by returning false.
 */
#include "popups/level/level_popups_fixture.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "popups/level/level_popup_kinds.h"
#include "popups/shop/daily_bonus_popup.h"
#include "popups/shop/shop_popup.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace test {

void LevelPopupsTest::BeforeContent() {
    peaks::Game::Localization().Init(language_);
}

void LevelPopupsTest::OpenAt(int width, int height, peaks::Language language) {
    // Stored before Open, because BeforeContent initialises the localization from this field.
    language_ = language;
    Open(width, height);
    if (IsSkipped()) return;
    peaks::RegisterLevelPopupKinds();
    peaks::RegisterDailyBonusKinds();
    peaks::RegisterShopKinds();
    ASSERT_TRUE(
        Load({"BlackScreen", "levels_settings", "lives_settings", "prestart_boosters_settings", "level_1", "level_2"}));
    auto& files = peaks::Res::TextFiles();
    peaks::Game::Levels().Settings.Init(*files.Find("levels_settings"));
    peaks::Game::Lives().ReadSettings(*files.Find("lives_settings"));
    peaks::Game::PrestartBoosters().ReadSettings(*files.Find("prestart_boosters_settings"));
    // Needs MaxCount from the settings read just above. With no lives left, the start popup would
    // give way to the lives offer.
    peaks::Game::Lives().SetCount(peaks::Game::Lives().Settings.MaxCount);
}

bool LevelPopupsTest::Load(const std::vector<std::string>& ids) {
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(ids);
    loader->Load(peaks::ResLoader::Done::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < 600 && !loaded; ++i) Frame();
    // Running out of frames and finishing with an error both count as failure.
    const bool ok = loaded && !loader->Error();
    loader->Kill();
    return ok;
}

bool LevelPopupsTest::RunUntilOpen(const peaks::Popup* popup) {
    for (int i = 0; i < 300; ++i) {
        if (popup->GetStage() == peaks::Popup::Stage::Open) return true;
        Frame();
    }
    // The last of the 300 frames may be the one that opened it.
    return popup->GetStage() == peaks::Popup::Stage::Open;
}

bool LevelPopupsTest::RunUntilClosed() {
    for (int i = 0; i < 300 && peaks::Game::Popups().CountOpened() > 0; ++i) Frame();
    return peaks::Game::Popups().CountOpened() == 0;
}

bool LevelPopupsTest::Tap(const std::string& name) {
    // A null node from the search ends as false in the overload below.
    return Tap(peaks::Game::Interfaces().Panels()->FindDeep(name));
}

bool LevelPopupsTest::Tap(engine::Node* node) {
    auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    glm::vec3 corners[4];
    rect->WorldCorners(corners);
    const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    const glm::vec2 at = interface_camera_->WorldToScreenPoint(middle);
    engine::Input::Push(engine::InputEvent::Move(at));
    engine::Input::Push(engine::InputEvent::Down(at, 0));
    // The press lasts two frames, so it and the release are handled in separate ones.
    Frame();
    Frame();
    engine::Input::Push(engine::InputEvent::Up(at, 0));
    Frame();
    Frame();
    return true;
}

} // namespace test
