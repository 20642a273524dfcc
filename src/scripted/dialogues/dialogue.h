#pragma once

namespace peaks::dialogues {

class Dialogue {
public:
    static constexpr const char* PrefabName = "DialogueView";
};

} // namespace peaks::dialogues
