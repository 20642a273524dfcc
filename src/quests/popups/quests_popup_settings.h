#pragma once

#include "engine/scene/component.h"
#include "tween/ease.h"

namespace peaks {

// The quests popup's timings and offsets, set by its template on the popup's root; what the
// template leaves out keeps these values.
struct QuestsPopupSettings : engine::Component {
    // A bought row slides out to the left.
    float MoveLeftDuration = 0.25f;
    EaseType MoveLeftEase = EaseType::SineIn;
    // The rows below it move up one by one; the chapter bar fills over both durations.
    float MoveUpDuration = 0.15f;
    float MoveUpDelay = 0.05f;
    EaseType MoveUpEase = EaseType::SineInOut;
    // Where the gift icons' reward tooltip stands off the icon.
    float TooltipOffsetX = 0.0f;
    float TooltipOffsetY = 80.0f;
    // Lists the map's first quests, bought or not, to look at the rows.
    bool DebugEnabled = false;
    int DebugCount = 10;

    // Teaches the templates this component's kind; once.
    static void RegisterKind();
};

} // namespace peaks
