#include "core/state/game_state_local_storage.h"

#include <zlib.h>

#include <stdexcept>

#include "core/game.h"
#include "core/state/game_state.h"
#include "engine/base/log.h"

namespace peaks {
namespace {

// Saves are written often and read once: the fastest level packs JSON nearly as well.
constexpr int kCompressionLevel = Z_BEST_SPEED;
constexpr int kGzipWindow = 15 + 16;         // gzip container
constexpr int kAnyContainerWindow = 15 + 32; // gzip or zlib, told by the header
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

GameStateLocalStorage::GameStateLocalStorage(std::string data_path)
    : data_path_(data_path.empty() ? std::string(Game::DataPath()) : std::move(data_path)),
      file_name_(data_path_ + "/" + SavingFileName),
      backup_file_name_(file_name_ + BackupPostfix),
      files_(std::make_unique<SaveFiles>()) {}

void GameStateLocalStorage::SetFiles(std::unique_ptr<SaveFiles> files) {
    files_ = files ? std::move(files) : std::make_unique<SaveFiles>();
}

bool GameStateLocalStorage::Save(const GameState& state) {
    return SaveStates(state.States);
}

bool GameStateLocalStorage::SaveStates(const engine::json::object& states) {
    CreateLocalBackup();
    return SaveInFile(file_name_, GameStateCrypto::Encode(states));
}

bool GameStateLocalStorage::SaveInFile(const std::string& file_path, std::string_view content) {
    const auto bytes = CompressString(content);
    if (files_->Write(file_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        return true;
    }
    engine::log::Error("The game could not be saved; the previous saving stays");
    return false;
}

std::string GameStateLocalStorage::Load() {
    return GetFromFile(file_name_);
}

std::string GameStateLocalStorage::GetFromFile(const std::string& file_path) {
    auto bytes = files_->Read(file_path);
    return bytes ? DecompressString(*bytes) : std::string();
}

void GameStateLocalStorage::Clear() {
    if (files_->Exists(file_name_)) files_->Remove(file_name_);
    if (files_->Exists(backup_file_name_)) files_->Remove(backup_file_name_);
}

bool GameStateLocalStorage::RestoreLocalBackup() {
    auto bytes = files_->Read(backup_file_name_);
    if (!bytes || !IsWholeSaving(*bytes)) return false;
    // Written as a file of its own: the two must never share one file, which one damage would
    // then ruin both of.
    return files_->Write(file_name_, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void GameStateLocalStorage::CreateLocalBackup() {
    // The backup takes the save file's content only when that is a whole saving: a damaged file
    // (a bad disk, a hand edit) must not replace the last good one. Should the write fail, the
    // previous backup stays as it was and the save file is still written.
    // Older versions of the game moved the backup aside under a second postfix while they copied;
    // a kill in between left it behind, where nothing would ever read or remove it.
    const std::string leftover = backup_file_name_ + BackupPostfix;
    if (files_->Exists(leftover)) files_->Remove(leftover);
    if (!files_->Exists(file_name_)) return;
    auto bytes = files_->Read(file_name_);
    if (!bytes || !IsWholeSaving(*bytes)) {
        engine::log::Warn("The save file is not a whole saving; the backup is kept as it is");
        return;
    }
    files_->Write(backup_file_name_, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool GameStateLocalStorage::IsWholeSaving(const std::vector<uint8_t>& bytes) {
    const std::string text = DecompressString(bytes);
    return !text.empty() && GameStateCrypto::Decode(text).has_value();
}

std::vector<uint8_t> GameStateLocalStorage::CompressString(std::string_view value) {
    if (value.empty()) return {};
    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start");
    }
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(value.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(value.data()));
    stream.avail_in = static_cast<uInt>(value.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: cannot pack");
    return out;
}

std::string GameStateLocalStorage::DecompressString(const std::vector<uint8_t>& value) {
    if (value.empty()) return {};
    try {
        z_stream stream{};
        if (inflateInit2(&stream, kAnyContainerWindow) != Z_OK) throw std::runtime_error("gzip: cannot start");
        std::string out;
        char buffer[65536];
        stream.next_in = const_cast<Bytef*>(value.data());
        stream.avail_in = static_cast<uInt>(value.size());
        int result = Z_OK;
        while (result != Z_STREAM_END) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END) {
                inflateEnd(&stream);
                throw std::runtime_error(std::string("gzip: ") + (stream.msg ? stream.msg : "data cut short"));
            }
            out.append(buffer, sizeof buffer - stream.avail_out);
            if (out.size() > kMaxTextBytes) {
                inflateEnd(&stream);
                throw std::runtime_error("gzip: unpacks to more than " + std::to_string(kMaxTextBytes) + " bytes");
            }
            if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
                inflateEnd(&stream);
                throw std::runtime_error("gzip: data cut short");
            }
        }
        inflateEnd(&stream);
        if (std::string_view(out).starts_with(kByteOrderMark)) out.erase(0, kByteOrderMark.size());
        return out;
    } catch (const std::exception& error) {
        engine::log::Error("Cant decompress local saved data");
        engine::log::Error("{}", error.what());
        return {};
    }
}

} // namespace peaks
