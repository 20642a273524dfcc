#include "worldmap/views/anims_logic_reach.h"

#include "tween/animation/anims_logic.h"

namespace peaks {

bool CanGiveRegularClip(const AnimsLogic* logic) {
    if (!logic) return false;
    switch (logic->Type()) {
        case AnimsLogicType::Mc: return !logic->OnClick();
        case AnimsLogicType::Dict:
        case AnimsLogicType::None: return false;
        default: break;
    }
    const auto* container = dynamic_cast<const AnimsLogicWithChildren*>(logic);
    if (!container) return false;
    for (const AnimsLogic* child : container->Children()) {
        // A queue also fills a container child once beyond its mass; the others only by mass.
        bool reached = child->Mass() > 0 ||
                       (logic->Type() == AnimsLogicType::Queue && child->Type() != AnimsLogicType::Mc) ||
                       logic->Type() == AnimsLogicType::OnClick;
        if (reached && CanGiveRegularClip(child)) return true;
    }
    return false;
}

} // namespace peaks
