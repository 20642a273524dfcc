/*
 * Carries a level file from disk to memory and back: List finds the files, Read gives the text,
 * and the caller parses it into a JSON object. SetBlocks and SetSeeds change that object, and
 * Format turns it into the text that Write stores. The functions share no state, so edits live
 * only in the caller's object until Write runs.
 */
#include "level_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/base/json.h"

namespace peaks {

namespace fs = std::filesystem;

std::vector<fs::path> LevelFile::List(const fs::path& folder) {
    constexpr std::string_view prefix = "level_", suffix = ".json";
    // The number comes first in the pair, so level_2 sorts before level_10; by name alone it would
    // come after. Equal numbers fall back to the path.
    std::vector<std::pair<int, fs::path>> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // "level_.json" has 11 characters, 6 of prefix and 5 of suffix, and is dropped here, so
        // std::stoi below gets at least one digit.
        if (!entry.is_regular_file() || file.size() <= prefix.size() + suffix.size()) continue;
        if (!file.starts_with(prefix) || !file.ends_with(suffix)) continue;
        const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        found.emplace_back(std::stoi(digits), entry.path());
    }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    paths.reserve(found.size());
    for (auto& [number, path] : found) paths.push_back(path);
    return paths;
}

std::string LevelFile::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole table. An entry 3 -> {7, 8} becomes {"Index":3,"Blocks":[7,8]}, and the map's
// order puts the indexes in ascending order.
void LevelFile::SetBlocks(boost::json::object& level, const std::map<int, std::vector<int>>& blocks) {
    boost::json::array table;
    for (const auto& [index, covered] : blocks) {
        boost::json::array list;
        for (int j : covered) list.push_back(j);
        table.push_back(boost::json::object{{"Index", index}, {"Blocks", std::move(list)}});
    }
    level["Blocks"] = std::move(table);
}

void LevelFile::SetSeeds(boost::json::object& level, const char* key, const std::vector<int32_t>& seeds) {
    boost::json::array list;
    for (int32_t seed : seeds) list.push_back(seed);
    level[key] = std::move(list);
}

// A missing key or a value that is no array gives an empty list, and elements that are not
// integers are passed over.
std::vector<int32_t> LevelFile::GetSeeds(const boost::json::object& level, const char* key) {
    std::vector<int32_t> seeds;
    const auto* list = level.if_contains(key);
    if (!list || !list->is_array()) return seeds;
    for (const auto& seed : list->as_array()) {
        if (seed.is_int64()) seeds.push_back(static_cast<int32_t>(seed.as_int64()));
    }
    return seeds;
}

std::string LevelFile::Format(const boost::json::object& level) {
    std::string out = "{\n";
    size_t member = 0;
    for (const auto& [key, value] : level) {
        out += "  " + engine::json::Write(boost::json::value(std::string(key))) + ": ";
        // The first element decides the layout: a list of objects gets a line for each, while
        // seeds and empty arrays stay on the member's own line.
        if (value.is_array() && !value.as_array().empty() && value.as_array().front().is_object()) {
            out += "[\n";
            const auto& items = value.as_array();
            for (size_t i = 0; i < items.size(); ++i) {
                out += "    " + engine::json::Write(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
            }
            out += "  ]";
        } else {
            out += engine::json::Write(value);
        }
        out += ++member < level.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

void LevelFile::Write(const fs::path& path, const std::string& text) {
    if (!engine::files::WriteAtomic(path.string(), text)) throw std::runtime_error("cannot be written");
}

} // namespace peaks
