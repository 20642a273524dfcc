/*
 * Gives location tests a manager over a fresh scene, locations that record what is asked of them,
 * and a clock stepped by hand. SetUp rebuilds the game registry over a temporary folder and
 * registers the test locations before the manager can create one; TearDown takes things apart so
 * that the manager and scene go before the registry and the folder. The journal and the lock count
 * are static, shared by all locations of a test, and so are reset in SetUp.
 */
#include "locations/locations_fixture.h"

#include <filesystem>

#include <unistd.h>
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/input/mouse_locker.h"

#include "core/game.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/base/object.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/locations_factory.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace test {

using peaks::LocationId;

namespace {
// SetUp registers these ids and TearDown unregisters the same list; an id missed there would stay
// in the factory for later tests.
constexpr LocationId kTestIds[] = {LocationId::IntroCartoon, LocationId::Au18,      LocationId::Au19,
                                   LocationId::LevelsRoad,   LocationId::Solitaire, LocationId::MiniGame};
std::unique_ptr<peaks::Location> MakeTest(LocationId id) {
    return std::make_unique<TestLocation>(id);
}

// The compiler names this file from the build folder, two levels above the test binary.
std::filesystem::path SourceRoot() {
    std::filesystem::path file(__FILE__);
    if (file.is_relative()) file = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / file;
    // Three steps up drop the file name, then locations, then tests:
    // /src/tests/locations/locations_fixture.cpp gives /src.
    return std::filesystem::weakly_canonical(file).parent_path().parent_path().parent_path();
}

// The guide's screen as the game ships it, read from the sources.
void AddGuideTemplate() {
    const char* id = peaks::LocationSwitchEffectGuide::PrefabName;
    if (peaks::Res::Prefabs().Has(id)) return;
    engine::RegisterBuiltinComponentKinds();
    const auto path = SourceRoot() / "assets/locations/templates" / (std::string(id) + ".json");
    auto text = engine::files::ReadText(path.string());
    // A failed ASSERT returns from this helper alone, but gtest skips the test body after a fatal
    // failure during SetUp.
    ASSERT_TRUE(text) << path;
    std::string error;
    auto parsed = engine::Template::Parse(id, *text, &error);
    ASSERT_TRUE(parsed) << error;
    peaks::Res::Prefabs().Add(id, parsed);
}
} // namespace

int LocationsTest::locks = 0;

TestLocation::TestLocation(LocationId id) : Location(id, "test_location", "test_music") {}

// One list for all locations keeps the order of calls between two of them, such as the old one's
// Remove before the new one's Add.
std::vector<std::string>& TestLocation::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void TestLocation::Note(const std::string& what) const {
    Journal().push_back(std::string(peaks::LocationName(Id())) + "." + what);
}

// Unless the load is held, it completes inside this call, before the caller gets control back.
void TestLocation::LoadResources() {
    Note("Load");
    loading = true;
    if (!hold_loading) FinishLoading();
}

void TestLocation::FinishLoading() {
    // Both flags have to be set before the listeners run, because the manager carries on with the
    // switch from inside Invoke.
    loading = false;
    LoadedForShowing = true;
    OnLoadCompleteListeners.Invoke();
}

void TestLocation::CreateGameObject() {
    SetGameObject(Root()->CreateChild(std::string(peaks::LocationName(Id()))));
}

void TestLocation::AddToScene() {
    // Noted ahead of the base call, so that whatever the base sets off is journalled after this
    // entry.
    Note("Add");
    Location::AddToScene();
}

void TestLocation::Start() {
    Note("Start");
    Location::Start();
}

void TestLocation::Stop() {
    Note("Stop");
    Location::Stop();
}

void TestLocation::RemoveFromScene() {
    Note("Remove");
    Location::RemoveFromScene();
}

void LocationsTest::SetUp() {
    engine::FrameTime::Reset();
    peaks::KivTween::Update();
    locks = 0;
    // The two actions keep a balance: zero means that as many locks were given back as were taken.
    peaks::MouseLocker::ActionLock = peaks::MouseLocker::Action::Free([] { ++locks; });
    peaks::MouseLocker::ActionUnlock = peaks::MouseLocker::Action::Free([] { --locks; });
    // The registry the locations report to: music, the player's last location, the keys.
    peaks::Game::Teardown();
    // The process id keeps test programs that run side by side out of each other's folder.
    data_ = std::filesystem::temp_directory_path() / ("peaks-locations-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_);
    peaks::Game::SetDataPath(data_.string());
    peaks::Game::Build();
    TestLocation::Journal().clear();
    for (LocationId id : kTestIds) peaks::LocationsFactory::Register(id, &MakeTest);
    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene_.get());
    manager_ = std::make_unique<peaks::LocationsManager>();
    manager_->Init(scene_->Root()->CreateChild("Locations"));
    auto* canvas = scene_->Root()->CreateChild("Interface")->AddComponent<engine::Canvas>();
    peaks::Game::Interfaces().Init(canvas, nullptr, canvas->GetNode()->CreateChild("Panels"));
    AddGuideTemplate();
}

void LocationsTest::TearDown() {
    // Whatever a test did, no switch may leave input locked once it is over.
    if (!manager_->Effect()) {
        EXPECT_EQ(locks, 0) << "an input lock outlived the switches";
    }
    manager_.reset();
    for (LocationId id : kTestIds) peaks::LocationsFactory::Unregister(id);
    // Cleared before the scene is destroyed, so that the current scene is not left pointing at
    // freed memory.
    engine::Scene::SetCurrent(nullptr);
    scene_.reset();
    Frame(0);
    engine::Graveyard::Flush();
    peaks::Game::Teardown();
    // The crash facts and statistics written on their own thread land before their folder goes.
    engine::files::FinishWrites();
    std::filesystem::remove_all(data_);
    peaks::MouseLocker::ActionLock = nullptr;
    peaks::MouseLocker::ActionUnlock = nullptr;
}

TestLocation* LocationsTest::Find(LocationId id) {
    // The cast is unchecked and holds for the ids in kTestIds; for others, such as Dummy, the
    // factory makes another class.
    return static_cast<TestLocation*>(manager_->FindOrCreate(id));
}

void LocationsTest::Frame(float seconds) {
    engine::FrameTime::Advance(seconds);
    peaks::KivTween::Update();
}

void LocationsTest::Run(float seconds) {
    constexpr float kStep = 0.01f;
    // The small margin absorbs rounding in the sum of steps: for 0.03 the frames start at 0, 0.01
    // and 0.02, and without it a sum just under 0.03 could add a fourth.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) Frame(kStep);
}

} // namespace test
