/*
 * Checks that a failed replacement, profile write or copy leaves the old file's bytes as they
 * were, and that a successful one is exact and keeps the permissions. Write failures are provoked
 * by FileSizeLimit, held in an inner block so that preparing and reading the files happen under
 * the normal limit.
 */
#include "file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "profile_file.h"
#include "temp_folder.h"

namespace trimset {
namespace {

// Files may grow to at most `bytes` while this lives, as on a full disk; the
// write that crosses the limit fails part-way.
class FileSizeLimit {
   public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error, so it
        // must be set before the limit is lowered.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered; with the hard limit untouched, the destructor may raise
        // it again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }

   private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// Counts direct entries of whatever name, so a leftover temporary file shows up without the test
// knowing what it is called.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(FileReplaceTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    test::TempFolder folder;
    const std::string old_text =
        "[Weight_and_Balance]\r\nstation_load.0=170, 0, -1.5, -1, Pilot\r\n";
    folder.Write("Aircraft.cfg", old_text);
    std::optional<FileFailure> failure;
    {
        FileSizeLimit limit(4096);
        failure = ReplaceFile(folder / "Aircraft.cfg", std::string(64 * 1024, 'x'));
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->path, folder / "Aircraft.cfg");
    EXPECT_EQ(folder.Read("Aircraft.cfg"), old_text);
    EXPECT_EQ(FilesIn(folder.path()), 1u) << "the unfinished copy is removed";
}

TEST(FileReplaceTest, AProfileWriteThatFailsLeavesTheOldFileWhole) {
    test::TempFolder folder;
    // Changing one key writes the whole file again. The 8192 filler characters push that past the
    // 4096 byte limit; without them the write would fit.
    const std::string old_text =
        "[models]\r\nnormal=U4_Dorvan_580\r\n" + std::string(8192, ';') + "\r\n";
    folder.Write("Model.cfg", old_text);
    std::optional<FileFailure> failure;
    {
        FileSizeLimit limit(4096);
        failure = WriteIniString("models", "normal", "U4_Dorvan_580_wp", folder / "Model.cfg");
    }
    EXPECT_TRUE(failure);
    EXPECT_EQ(folder.Read("Model.cfg"), old_text);
}

TEST(FileReplaceTest, CopiesAreExactAndAMissingSourceLeavesTheTarget) {
    test::TempFolder folder;
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    const std::string variant("\x00\x01\r\n\x1a\xff", 6);
    folder.Write("Options/U4_Dorvan_580_1.air", variant);
    folder.Write("U4_Dorvan_580.air", "old");
    EXPECT_EQ(CopyFileOver(folder / "Options/U4_Dorvan_580_1.air", folder / "U4_Dorvan_580.air"),
              std::nullopt);
    EXPECT_EQ(folder.Read("U4_Dorvan_580.air"), variant);

    const auto failure = CopyFileOver(folder / "Options/missing.air", folder / "U4_Dorvan_580.air");
    ASSERT_TRUE(failure);
    // The failure names the source, the file that could not be read, and not the target.
    EXPECT_EQ(failure->path, folder / "Options/missing.air");
    EXPECT_EQ(folder.Read("U4_Dorvan_580.air"), variant);
}

TEST(FileReplaceTest, AReplacedFileKeepsItsPermissions) {
    test::TempFolder folder;
    folder.Write("Panel.cfg", "old");
    namespace fs = std::filesystem;
    fs::permissions(folder / "Panel.cfg",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(ReplaceFile(folder / "Panel.cfg", "new"), std::nullopt);
    EXPECT_EQ(fs::status(folder / "Panel.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace trimset
