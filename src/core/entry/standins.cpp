#include "core/entry/standins.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "core/dict_utils.h"
#include "engine/base/log.h"

namespace peaks {

// The times and the stored dictionary always agree: the dictionary is what the saving keeps,
// the times are what the next start examines.
void SolitaireStatisticsSnapshot::SaveState(const SolitaireStatisticsSnapshot& data) {
    StartTime = data.StartTime;
    EndTime = data.EndTime;
    state_["StartTime"] = StartTime;
    state_["EndTime"] = EndTime;
}
void SolitaireStatisticsSnapshot::SetState(const engine::json::object* state) {
    state_ = state ? *state : engine::json::object{};
    StartTime = DictUtils::ReadLong(state_, "StartTime", 0);
    EndTime = DictUtils::ReadLong(state_, "EndTime", 0);
}
void SolitaireStatisticsSnapshot::SetEndTime(int64_t time) {
    EndTime = time;
    state_["EndTime"] = time;
}
engine::Event<SolitaireStatisticsSnapshot*>& SolitaireStatisticsSnapshot::OnChangeListeners() {
    static engine::Event<SolitaireStatisticsSnapshot*> event;
    return event;
}

namespace res_standin {
namespace {
std::string content_root;
bool english = true;

// The content sources above the program (build/<preset>/...), else "assets" here.
std::filesystem::path DefaultRoot() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (auto dir = fs::read_symlink("/proc/self/exe", error).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets" / "core" / "feature.json", error)) return dir / "assets";
        if (dir == dir.parent_path()) break;
    }
    return "assets";
}

std::optional<std::string> Find(const std::string& folder, const std::string& id) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = content_root.empty() ? DefaultRoot() : fs::path(content_root);
    std::vector<fs::path> features;
    for (const auto& entry : fs::directory_iterator(root, error)) features.push_back(entry.path());
    std::sort(features.begin(), features.end());
    for (const auto& feature : features) {
        std::ifstream file(feature / folder / (id + ".json"), std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

// A source table holds both languages of each line; the texts manager takes one.
std::string OneLanguage(const std::string& text) {
    auto parsed = engine::json::Parse(text);
    if (!parsed || !parsed->is_object()) return text;
    engine::json::array list;
    if (auto* items = parsed->as_object().if_contains("List"); items && items->is_array()) {
        for (const auto& item : items->as_array()) {
            if (!item.is_object()) continue;
            const auto& entry = item.as_object();
            engine::json::object line;
            if (auto* id = entry.if_contains("Id")) line["Id"] = *id;
            if (auto* said = entry.if_contains(english ? "En" : "Ru"))
                line["Text"] = *said;
            else if (auto* plain = entry.if_contains("Text"))
                line["Text"] = *plain;
            list.push_back(std::move(line));
        }
    }
    return engine::json::Write(engine::json::object{{"List", std::move(list)}});
}
} // namespace

void SetContentRoot(std::string root) {
    content_root = std::move(root);
}
void SetEnglish(bool value) {
    english = value;
}
void LoadCommon(engine::Callback<void(bool)> done) {
    done(true);
}

bool LoadTexts(const std::vector<std::pair<std::string, Reader>>& files, const std::vector<std::string>& plain) {
    bool all = true;
    for (const auto& [id, reader] : files) {
        const bool table = id.ends_with("_texts");
        auto text = Find(table ? "texts" : "settings", id);
        if (!text) {
            engine::log::Error("Can't find resource {}", id);
            all = false;
            continue;
        }
        if (reader) reader(table ? OneLanguage(*text) : *text);
    }
    for (const auto& id : plain) {
        if (!Find("texts", id) && !Find("settings", id)) {
            // Templates, materials and lists come with the resources manager.
        }
    }
    return all;
}

void SetPause(bool) {}

namespace {
ContentFake* content = nullptr;
} // namespace

void SetContent(ContentFake* fake) {
    content = fake;
}

void LoadExtendedManifest(bool from_server, engine::Callback<void(bool)> done) {
    // The packaged copy is always there; the content server only when a test provides one.
    done(from_server ? (content && content->ManifestFromServer()) : true);
}
void ClearExtendedManifest() {}
std::vector<std::string> OutdatedExtendedAssets() {
    return content ? content->Outdated() : std::vector<std::string>{};
}
std::vector<std::string> MissingLocationAssets(int32_t location_id) {
    return content ? content->Missing(location_id) : std::vector<std::string>{};
}
void Download(const std::vector<std::string>& ids, engine::Callback<void(float)> progress,
              engine::Callback<void(bool)> done) {
    const bool ok = content && content->Download(ids);
    if (ok) progress(1.0f);
    done(ok);
}
} // namespace res_standin

} // namespace peaks
