#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace peaks {

// The speech bubble beside the mascot in the win, exit, pre-lose and lose popups. It speaks in
// pictures: in the gold-cards tournament the win streak that was won or is about to be lost,
// otherwise, on the losing side, the life at stake. The pictures are set on the template.
class RaccoonBubble : public engine::Component {
public:
    // The picture and alpha group of the bubble's own object.
    engine::Image* GetImage() const;
    engine::CanvasGroup* GetCanvasGroup() const;
    // Only the name is used; the sprite is taken from the loaded ones.
    std::string LoseLife;
    std::vector<std::string> GoldCardsWinSprites;
    std::vector<std::string> GoldCardsLoseSprites;

    void ShowWinBubble();
    void ShowLoseBubble();
    void ShowLoseHeartBubble();
    void SetWinGoldCardsSprite(int32_t streak);
    void SetLoseGoldCardsSprite(int32_t streak);
    void SetLoseLifeSprite();
    void Show();
    void Hide();
    void SetAlpha(float alpha);
    void ResetAlpha() { SetAlpha(1.0f); }

private:
    void SetSprite(const std::string& name);
};

} // namespace peaks
