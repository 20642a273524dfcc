/*
 * Loads the diary's pages from JSON into List and shows them by id or one after another. Read
 * turns each plain record into a DiarySettings; opening by id looks the page up there and passes
 * it to the overload that picks the popup class. The completion callback travels along to the
 * popup, and the developer walk uses it to call itself for the next page.
 */
#include "quests/diary_manager.h"

#include "core/enum_utils.h"
#include "engine/base/log.h"
#include "popups/story/diary_popups.h"
#include "quests/settings_reading.h"

namespace peaks {

namespace {

struct DiaryJson {
    int32_t Id = 0;
    std::string PopupType;
    std::string Bg;
    quests_files::VectorJson BgOffset;
    std::vector<std::string> Resources;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(DiaryJson, (), (Id, PopupType, Bg, BgOffset, Resources))

struct DiaryListJson {
    std::vector<DiaryJson> List;
};
BOOST_DESCRIBE_STRUCT(DiaryListJson, (), (List))

} // namespace

void DiaryManager::Read(std::string_view text) {
    const auto json = quests_files::ReadFile<DiaryListJson>(text, "diary_settings");
    for (const DiaryJson& page : json.List) {
        DiarySettings settings;
        settings.Id = page.Id;
        settings.PopupType = EnumUtils::ToEnum<DiaryPopupType>(page.PopupType);
        settings.Bg = page.Bg;
        settings.BgOffset = {page.BgOffset.x, page.BgOffset.y};
        settings.Resources = page.Resources;
        // Pages go in one by one, so those before a page that raises stay in List. With a repeated
        // id, OpenPopup finds the earlier page.
        List.push_back(std::move(settings));
    }
}

void DiaryManager::OpenPopup(int32_t id, Action on_complete) {
    for (const DiarySettings& page : List) {
        if (page.Id == id) {
            OpenPopup(page, std::move(on_complete));
            return;
        }
    }
    engine::log::Error("Undefined Diary with id={}", id);
    if (on_complete) on_complete();
}

void DiaryManager::OpenPopup(const DiarySettings& settings, Action on_complete) {
    switch (settings.PopupType) {
        case DiaryPopupType::DiaryPopup: DiaryPopup::Open(settings, std::move(on_complete)); break;
        case DiaryPopupType::DiaryLeaf: DiaryPopupLeaf::Open(settings, std::move(on_complete)); break;
        case DiaryPopupType::DiaryNote: DiaryPopupNote::Open(settings, std::move(on_complete)); break;
        case DiaryPopupType::DiaryPelmoWithFatherPhoto:
            DiaryPopupPelmoWithFatherPhoto::Open(settings, std::move(on_complete));
            break;
    }
}

void DiaryManager::CheatOpenAll() {
    if (List.empty()) return;
    const DiarySettings* next = &List.front();
    if (CurrentCheatDiary) {
        // The pointer leads into List, so List must not grow during the walk. With 3 pages the
        // calls show indexes 0, 1 and 2; the next one gets 3, resets the pointer and opens
        // nothing, so a later call starts again at index 0.
        const auto index = static_cast<size_t>(CurrentCheatDiary - List.data()) + 1;
        if (index >= List.size()) {
            CurrentCheatDiary = nullptr;
            return;
        }
        next = &List[index];
    }
    CurrentCheatDiary = next;
    engine::log::Info("Show cheat diary with id={}", next->Id);
    OpenPopup(*next, {this, &DiaryManager::CheatOpenAll});
}

} // namespace peaks
