#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the diary; its settings are read and not used yet.
class DiaryManager : public engine::Object {
public:
    void Read(std::string_view) {}
    // UNBUILT: opens the diary page's popup. No page is known until the settings are used, so
    // this is the unknown page's path: logged, and done at once.
    void Open(int32_t id, engine::Callback<void()> on_complete) {
        engine::log::Error("Undefined Diary with id={}", id);
        if (on_complete) on_complete();
    }
};

} // namespace peaks
