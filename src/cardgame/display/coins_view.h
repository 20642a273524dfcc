#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/view.h"
#include "engine/base/callback.h"

namespace engine {
class ParticleSystem;
class SortingGroup;
class WorldText;
} // namespace engine

namespace peaks {

// A "+ n" coins label over the table: one per card thrown by the last blast, and the award that
// any effect can show where coins were earned.
class CoinsView : public View {
public:
    static constexpr const char* PrefabName = "CoinsView";
    static constexpr float EffectDuration = 0.05f;
    static inline const glm::vec3 BigScale{1, 1, 1};
    static inline const glm::vec3 SmallScale{0.6f, 0.6f, 0.6f};
    static constexpr float EffectScaleFactor = 1.2f;

    engine::WorldText* Text = nullptr;
    engine::SortingGroup* SortingGroup = nullptr;
    engine::ParticleSystem* Particles = nullptr;
    int Value = 0;
    glm::vec3 Scale{1, 1, 1};

    void Construct() override;
    void Clear() override;
    void MoveToDepth(int depth) override;

    // Pops up at start_pos, rises 2 units and fades; on_complete after 0.5 s.
    void PlayAwardEffect(int value, const glm::vec3& start_pos, const glm::vec3& scale,
                         engine::Callback<void()> on_complete);
    void Appear(const glm::vec3& scale);
    void AddValue(int value);
    // The number changes at the peak of a short pulse.
    void AddValueWithEffect(int value);
    void SetText();
    void SetAlpha(float a);
};

} // namespace peaks
