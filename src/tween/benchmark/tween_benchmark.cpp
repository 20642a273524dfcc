#include "tween/benchmark/tween_benchmark.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/assets/template.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {

// The copy that the benchmark makes Amount times: a node with a mover and nothing it refers to.
constexpr const char* kMoverTemplate = R"({"Name":"Mover","Components":[{"Kind":"RandomMover"}]})";

// The mover template names no sprite, atlas or other template, so nothing is ever looked up.
class NoReferences : public engine::TemplateSource {
public:
    std::shared_ptr<const engine::Template> FindTemplate(const std::string&) const override { return nullptr; }
    engine::SpritePtr FindSprite(const std::string&) const override { return nullptr; }
    std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string&) const override { return nullptr; }
};

const engine::Template& MoverTemplate() {
    static const std::shared_ptr<const engine::Template> parsed = [] {
        RandomMover::RegisterKind();
        std::string error;
        auto mover = engine::Template::Parse("tween_benchmark_mover", kMoverTemplate, &error);
        if (!mover) throw std::logic_error("the benchmark's mover template: " + error);
        return mover;
    }();
    return *parsed;
}

std::unique_ptr<engine::Node> MakeCopy(const std::string& prefab) {
    std::unique_ptr<engine::Node> made;
    std::string error;
    if (prefab.empty()) {
        made = MoverTemplate().Instantiate(NoReferences(), &error);
    } else {
        made = Res::Prefabs().Instantiate(prefab);
        if (!made) error = "template " + prefab + " could not be copied";
    }
    if (!made) throw std::runtime_error("the benchmark's mover: " + error);
    if (!made->GetComponent<RandomMover>())
        throw std::runtime_error("the benchmark's template " + prefab + " carries no RandomMover");
    return made;
}

float RandomRange(float lo, float hi) {
    return engine::Services::Random().Range(lo, hi);
}

} // namespace

void RandomMover::RegisterKind() {
    if (!engine::ComponentKinds::Has("RandomMover"))
        engine::ComponentKinds::Add<RandomMover>(
            "RandomMover", +[](RandomMover&, engine::TemplateFields&) {});
}

float RandomMover::GetRandomDuration() {
    return RandomRange(kMinDuration, kMaxDuration);
}

glm::vec2 RandomMover::GetRandomPosition() {
    float x = RandomRange(-kRange, kRange);
    float y = RandomRange(-kRange, kRange);
    return {x, y};
}

void RandomMover::CreateRandomTween() {
    // Resetting the one tween (rather than taking a new one each time) keeps the pool bounded:
    // the timer that calls this has already ended, so nothing of the old walk is cut short.
    tween_ = KivTween::Reset(tween_, nullptr);
    float duration = GetRandomDuration();
    tween_->MoveTo(GetNode(), GetRandomPosition(), duration);
    tween_->DoAfter(engine::Callback<void()>(this, [this] { CreateRandomTween(); }), duration);
}

void RandomMover::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void TweenBenchmark::Awake() {
    RandomMover::RegisterKind();
    for (int32_t i = 0; i < Amount; ++i) {
        engine::Node* copy = GetNode()->AddChild(MakeCopy(Prefab));
        glm::vec2 at = RandomMover::GetRandomPosition();
        copy->SetLocalPosition({at.x, at.y, 0.0f});
        copy->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy->GetComponent<RandomMover>()->CreateRandomTween();
    }
}

} // namespace peaks
