#pragma once

#include <string>
#include <vector>

#include "economy/level_hard.h"
#include "engine/base/object.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

// The background of a popup: the wooden frame "Bg", its parchment "Sub" and the ribbon "Head"
// with the title. Hard levels tint wood and parchment red or purple and, where the ribbon has a
// "Double" part, show the title over a second line that names the difficulty.
class PopupBg {
public:
    explicit PopupBg(engine::Node* transform);

    void Redraw(const std::string& title_id, int level_number, LevelHard hard, engine::Text* desc_popup_title,
                bool long_hard_text, const std::vector<std::string>* heads);
    void ColorizeByLevelHard(LevelHard hard);
    void ChangeBackgroundByLevelHard(LevelHard hard, const std::vector<std::string>& heads);
    static void Colorize(engine::Image* image, LevelHard hard);

    engine::Image* Bg() const { return bg_.Peek(); }
    engine::Image* Sub() const { return sub_.Peek(); }
    engine::Image* Head() const { return head_.Peek(); }
    engine::Node* Double() const { return double_.Peek(); }
    engine::Text* Title() const { return title_.Peek(); }

private:
    engine::Ref<engine::Image> bg_;
    engine::Ref<engine::Image> sub_;
    engine::Ref<engine::Image> head_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Node> double_;
    engine::Ref<engine::Text> double_title_;
    engine::Ref<engine::Text> double_sub_title_;
};

} // namespace peaks
