/*
 * Checks that lines reach the log file at once, and that lines written while no file is open wait
 * for the next one.
 */
#include "engine/core/Log.h"

#include "engine/core/Files.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A file that cannot be read counts as empty, so it holds no text.
bool Holds(const std::filesystem::path& file, std::string_view text) {
    return ReadFile(file).value_or("").find(text) != std::string::npos;
}

TEST(LogTest, TheFileHoldsEachLineAsItIsWrittenAndTheLinesFromBeforeItOpened) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "game.log";
    // With any earlier file closed, the next line has to wait for the file opened below.
    Log::CloseFile();
    Log::Info("before the file, {}", 1);
    {
        const LogFile open(file);
        // Read while the log is still open, so lines must not linger in a buffer.
        EXPECT_TRUE(Holds(file, "before the file, 1"));
        Log::Debug("while it is open, {}", 2);
        EXPECT_TRUE(Holds(file, "while it is open, 2"));
    }
    Log::Info("after it, {}", 3);
    EXPECT_FALSE(Holds(file, "after it"));

    // Only what came after the last file closed goes to the next.
    const LogFile next(folder.Path() / "next.log");
    EXPECT_TRUE(Holds(folder.Path() / "next.log", "after it, 3"));
    EXPECT_FALSE(Holds(folder.Path() / "next.log", "before the file"));
}

} // namespace
