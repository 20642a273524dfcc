#pragma once

#include <string>

#include "engine/base/object.h"

namespace engine {
class Text;
}

namespace peaks {

class KivTween;

// UNBUILT: the pulsing "tap to continue" of the level win popup. Until it lands, it sets its
// text and shows or hides it at once.
class LevelWinPopupTapToContinue : public engine::Object {
public:
    void Init(engine::Text* label, const std::string& text);
    void Appear();
    void Disappear();
    void DisappearFast();
    void Stop() {}

private:
    engine::Ref<engine::Text> label_;
};

} // namespace peaks
