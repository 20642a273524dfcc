#pragma once

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

enum class DiaryPopupType : int32_t { DiaryPopup = 0, DiaryLeaf = 1, DiaryNote = 2, DiaryPelmoWithFatherPhoto = 3 };
BOOST_DESCRIBE_ENUM(DiaryPopupType, DiaryPopup, DiaryLeaf, DiaryNote, DiaryPelmoWithFatherPhoto)

// One diary page: the popup that shows it and what it draws.
struct DiarySettings {
    int32_t Id = 0;
    DiaryPopupType PopupType = DiaryPopupType::DiaryPopup;
    std::string Bg;
    glm::vec2 BgOffset{0};
    std::vector<std::string> Resources;
};

// The diary's pages, which the story's acts open by id. Which pages were seen is not kept.
class DiaryManager : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    // Appends the file's pages; an unknown popup kind raises.
    void Read(std::string_view text);
    // The first page with the id; an unknown id is logged and on_complete runs at once.
    void OpenPopup(int32_t id, Action on_complete);
    void OpenPopup(const DiarySettings& settings, Action on_complete);
    // Developer walk: every page in turn, each one's closing showing the next.
    void CheatOpenAll();

    std::vector<DiarySettings> List;
    const DiarySettings* CurrentCheatDiary = nullptr;
};

} // namespace peaks
