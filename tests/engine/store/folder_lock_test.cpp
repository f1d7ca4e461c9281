/*
 * Takes a lock on a data folder through separate lock objects in one process and checks the three
 * outcomes: held, in use and failed. Taking the lock also makes the folder, and releasing it
 * leaves the lock file behind while freeing the folder for the next holder.
 */
#include "engine/store/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::FolderLock;

TEST(FolderLock, OneHolderAtATimeWhoSaysWhoItIs) {
    testsupport::TempDir dir;
    const fs::path folder = dir.path() / "data";
    FolderLock first;
    ASSERT_EQ(first.take(folder), FolderLock::Outcome::held) << first.problem();
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(fs::is_directory(folder));

    FolderLock second;
    EXPECT_EQ(second.take(folder), FolderLock::Outcome::in_use);
    EXPECT_FALSE(second.held());
    // Both locks live in this process, so the holder reported is the test's own process id.
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));

    // Another folder is free; the first one is free again once its holder lets go.
    FolderLock elsewhere;
    EXPECT_EQ(elsewhere.take(dir.path() / "other"), FolderLock::Outcome::held);
    first.release();
    EXPECT_EQ(second.take(folder), FolderLock::Outcome::held);
    EXPECT_TRUE(fs::exists(folder / FolderLock::file_name)) << "the lock file stays for the next game";
}

TEST(FolderLock, AFolderThatCannotBeMadeIsAProblemNotALock) {
    testsupport::TempDir dir;
    // A plain file where a parent folder is needed makes creating the folder fail.
    std::ofstream(dir.path() / "plain") << "a file, not a folder";
    FolderLock lock;
    EXPECT_EQ(lock.take(dir.path() / "plain" / "data"), FolderLock::Outcome::failed);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.problem().find("cannot make the folder"), std::string::npos) << lock.problem();
}

}  // namespace
