#pragma once

#include <glm/vec2.hpp>

#include "engine/base/callback.h"
#include "worldmap/characters/loc_character.h"

namespace peaks {

class LocCharacter3DView;

enum class LocCharacter3DAnimState {
    Idle = 0,
    Walk = 1,
    Run = 2,
    Happy = 3,
    Greeting = 4,
    Surprised = 5,
    Angry = 6,
    Dissatisfied = 7,
    Sad = 8,
    Scared = 9,
    Thoughtful = 10,
    Arround = 11,
    Show = 12,
    Scared_2 = 13,
};

struct LocCharacter3DAnimSettings {
    LocCharacter3DAnimState AnimState = LocCharacter3DAnimState::Idle;
    float Speed = 1;
};

// A character drawn by an animated model: it takes its first enabled view when shown, stands at
// a spawn point, and is then turned, moved and animated by its behaviours and by the scripts.
class LocCharacter3D : public LocCharacter {
public:
    using Action = engine::Callback<void()>;

    void Init(MapWorld& world, const LocCharacterJson& json) override;
    void Show() override;
    void SetView(LocCharacterView* view) override;

    LocCharacter3DView* Char3DView() const;
    void PlayAnim(LocCharacter3DAnimState state);
    float GetAnimSpeed(LocCharacter3DAnimState state) const;
    void SetPosition(glm::vec2 position);
    void SetZ(float z);
    void Rotate(float angle);
    float GetCurrentViewAngle() const;
    void SetCurrentViewScale(float scale);
    float GetCurrentViewScale() const;
    void SetHardInPreload(bool value);
    void UpdateCameraState();
    void Appear(bool fast, Action callback);
    void Disappear(bool fast, Action callback);
    void SetTimeScale(float time_scale);
    float TimeScale() const { return time_scale_; }
    LocCharacterView* FindEnabledView() const;
    // Keeps the model drawn over the views that stand behind it on the map.
    void UpdateDrawOrder();
    const std::vector<LocCharacter3DAnimSettings>& AnimsSettings() const { return anims_settings_; }

private:
    std::vector<LocCharacter3DAnimSettings> anims_settings_;
    float time_scale_ = 1;
};

} // namespace peaks
