#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/save_files.h"
#include "engine/base/json.h"

namespace peaks {

class GameState;

// The save file in the data folder, gzipped JSON, with one backup of the previous content.
// Every write first writes the current file's content to the backup and then replaces the file,
// each step whole or not at all, so that a kill at any moment leaves the last saving that was on
// disk whole in the save file. The backup is a file of its own, and only a whole saving ever
// becomes the backup: a damaged save file leaves the backup as it is.
class GameStateLocalStorage {
public:
    static constexpr const char* SavingFileName = "game_save.json";
    static constexpr const char* BackupPostfix = ".bak";

    // An empty folder is the engine's data folder.
    explicit GameStateLocalStorage(std::string data_path = {});

    const std::string& DataPath() const { return data_path_; }
    const std::string& FileName() const { return file_name_; }
    const std::string& BackupFileName() const { return backup_file_name_; }

    // False, logged, when the file could not be written (a full or read-only disk); the old
    // save file then stays whole.
    bool Save(const GameState& state);
    // The same for a saving's states alone; used by the saver's own thread, which must touch
    // nothing else of the game.
    bool SaveStates(const engine::json::object& states);
    bool SaveInFile(const std::string& file_path, std::string_view content);
    std::string Load();
    std::string GetFromFile(const std::string& file_path);
    void Clear();
    std::string LoadBackup() { return GetFromFile(backup_file_name_); }
    // Writes a whole backup's content as the save file; false when there is none or the write
    // is refused (a read-only folder).
    bool RestoreLocalBackup();
    void CreateLocalBackup();

    // A saving unpacks to far less; a file that unpacks to more is damaged, not read.
    static constexpr size_t kMaxTextBytes = 32u << 20;
    // No bytes for empty text.
    static std::vector<uint8_t> CompressString(std::string_view value);
    // Empty text for no bytes, and (logged) for bytes that do not unpack or unpack beyond
    // kMaxTextBytes.
    static std::string DecompressString(const std::vector<uint8_t>& value);
    // The bytes unpack whole to a JSON object.
    static bool IsWholeSaving(const std::vector<uint8_t>& bytes);

    void SetFiles(std::unique_ptr<SaveFiles> files);
    SaveFiles& Files() { return *files_; }

private:
    std::string data_path_;
    std::string file_name_;
    std::string backup_file_name_;
    std::unique_ptr<SaveFiles> files_;
};

} // namespace peaks
