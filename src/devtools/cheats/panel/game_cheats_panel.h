#pragma once

#include <memory>

namespace peaks {

class CommonCheatsPanel;
class PopupsCheatsPanel;

// The option panel's two containers, handed to the debugging console for the run.
class GameCheatsPanel {
public:
    GameCheatsPanel();
    ~GameCheatsPanel();

    void Init();
    void Clear();

    std::unique_ptr<CommonCheatsPanel> OptionsContainer;
    std::unique_ptr<PopupsCheatsPanel> PopupsOptionsContainer;
};

} // namespace peaks
