/*
 * Checks that a joined path cannot leave its root and that an atomic write replaces a file whole,
 * creates missing folders and leaves no temporary file behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/files.h"

namespace {

namespace files = engine::files;

TEST(Files, JoinInsideRefusesWhatLeavesTheRoot) {
    EXPECT_EQ(files::JoinInside("/data", "saves/game.json"), "/data/saves/game.json");
    EXPECT_EQ(files::JoinInside("/data/", "a..b/c"), "/data/a..b/c");
    // "a/.." is refused too, though it only leads back to the root.
    for (const char* bad : {"..", "../x", "a/../../x", "a/..", "/etc/passwd", "\\x", "a\\..\\..\\x", "c:/x"}) {
        EXPECT_FALSE(files::JoinInside("/data", bad)) << bad;
    }
}

TEST(Files, WriteAtomicReplacesTheWholeFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("peaks-files-" + std::to_string(::getpid()));
    const std::string path = (dir / "nested" / "save.json").string();
    ASSERT_TRUE(files::WriteAtomic(path, "first version, rather long"));
    // The second text is shorter, so writing over the first in place would leave its tail behind.
    ASSERT_TRUE(files::WriteAtomic(path, "second"));
    EXPECT_EQ(files::ReadText(path), "second");
    EXPECT_EQ(files::List((dir / "nested").string()), std::vector<std::string>{"save.json"}) << "no temporary left";
    EXPECT_FALSE(files::WriteAtomic((dir / "nested" / "save.json" / "under_a_file").string(), "x"));
    EXPECT_EQ(files::ReadText(path), "second");
    std::filesystem::remove_all(dir);
}

} // namespace
