#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace peaks {

// A level file as the tool reads and rewrites it: the JSON as authored, with the computed
// "Blocks" table and the found seeds put in, written back one card a line so that a person can
// still read and edit it.
class LevelFile {
public:
    // The level files of a folder ("level_N.json"), by level number.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
    static std::string Read(const std::filesystem::path& path);

    static void SetBlocks(boost::json::object& level, const std::map<int, std::vector<int>>& blocks);
    static void SetSeeds(boost::json::object& level, const char* key, const std::vector<int32_t>& seeds);
    static std::vector<int32_t> GetSeeds(const boost::json::object& level, const char* key);

    // Top-level members one a line, and arrays one element a line.
    static std::string Format(const boost::json::object& level);
    // Write, sync, rename: a failed write never leaves half a level behind.
    static void Write(const std::filesystem::path& path, const std::string& text);
};

} // namespace peaks
