#pragma once

#include <string>
#include <vector>

namespace peaks {

class LevelsManager;

// UNBUILT: the level start popup. Until it lands, opening it is only counted.
class LevelStartPopup {
public:
    static void Open(int level_number, int level_number_to_show, LevelsManager* levels_manager = nullptr) {
        (void)level_number, (void)level_number_to_show, (void)levels_manager;
        ++OpenCount();
    }
    static void OpenGoldCards(int level_number, int level_number_to_show, const std::vector<std::string>& heads,
                              LevelsManager* levels_manager = nullptr) {
        (void)heads;
        Open(level_number, level_number_to_show, levels_manager);
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
