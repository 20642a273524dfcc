#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the game's files are and how they are read and written. Packaged content is the
// output of the content build beside the program; the data folder is the player's, under the
// XDG data home (or --data-dir). Writes replace a file by write, sync, rename, so a kill at any
// moment leaves the old file or the new one, never a mix.
namespace engine::files {

void SetPackagedRoot(std::string path);
const std::string& PackagedRoot();
void SetDataRoot(std::string path);
const std::string& DataRoot();
// The default data folder: $XDG_DATA_HOME/peaks or ~/.local/share/peaks.
std::string DefaultDataRoot();

// Reads a regular file of at most max_bytes whole; nullopt for anything else. A folder, a pipe or a
// device named like the file is refused at once rather than read, so that it can neither block
// the game nor feed it without end.
std::optional<std::string> ReadText(const std::string& path, size_t max_bytes = SIZE_MAX);
// Returns false (and logs the reason) when the file could not be written; the old file stays.
bool WriteAtomic(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool MakeDirectories(const std::string& path);
std::vector<std::string> List(const std::string& directory); // names, sorted
// Joins a path below a root, refusing a relative part that would leave it (".." or absolute);
// returns nullopt then.
std::optional<std::string> JoinInside(const std::string& root, std::string_view relative);

} // namespace engine::files
