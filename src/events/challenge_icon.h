#pragma once

#include "engine/base/object.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace peaks {

class Challenge;

// A sidebar icon that opens its challenge's popup.
class ChallengeIcon : public SidebarIcon {
public:
    void SetChallenge(peaks::Challenge* challenge);
    void OnClick() override;

    engine::Ref<peaks::Challenge> Challenge;
    bool Updating = false;
};

class ChallengesIcons {};

} // namespace peaks
