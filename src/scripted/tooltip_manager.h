#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class Reward;
class TooltipView;

enum class TooltipType { TextTooltip = 0, RewardTooltip = 1 };
enum class TooltipSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The small bubble beside an element that explains it: a line of text (why a booster is locked,
// what a mission asks) or the items of a reward (what a chest holds). One shows at a time; the
// next press anywhere or the back key hides it. The offset's direction picks the side the bubble
// stands on. One view per kind is made on first use and reused for the whole run.
class TooltipManager : public engine::Object {
public:
    TooltipManager();
    ~TooltipManager() override;

    // The text is already translated; the offset is in canvas units from the target.
    void Show(const std::string& text, engine::Node* target, glm::vec2 offset);
    void Show(const std::string& text, engine::Node* target, const glm::vec3& offset) {
        Show(text, target, glm::vec2(offset));
    }
    void Show(const Reward& reward, engine::Node* target, glm::vec2 offset);
    void Hide();

    void ShowView();
    void StartAutoHide();
    void StopAutoHide();
    void OnMouseClick(glm::vec2 position);
    void OnBackClick();
    TooltipView* GetView(TooltipType type);

    // The view shown last; null before the first tooltip.
    TooltipView* View = nullptr;
    // Once true the manager hears every press for the rest of the run.
    bool AutoHide = false;
    std::map<TooltipType, std::unique_ptr<TooltipView>> Pool;

private:
    bool listening_back_ = false;
};

} // namespace peaks
