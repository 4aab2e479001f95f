// Atomic whole-file writes: replace in place, exact permission bits, clean failure, no temporaries left.
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using engine::Files;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tp_files_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
    fs::path f = dir / "sub" / "a.bin";
    ASSERT_TRUE(Files::WriteAtomicText(f, "first version, longer"));
    ASSERT_TRUE(Files::WriteAtomicText(f, "second"));
    EXPECT_EQ(Files::ReadText(f).value(), "second");
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir / "sub")) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, ModeIsExactlyWhatWasAsked) {
    fs::path f = dir / "secret.json";
    ASSERT_TRUE(Files::WriteAtomicText(f, "{}", nullptr, 0600));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, FailureKeepsTheOldFileAndSaysWhy) {
    fs::path f = dir / "keep.txt";
    ASSERT_TRUE(Files::WriteAtomicText(f, "old"));
    fs::path blocked = dir / "keep.txt" / "child.txt";  // parent is a file
    std::string error;
    EXPECT_FALSE(Files::WriteAtomicText(blocked, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Files::ReadText(f).value(), "old");
    EXPECT_FALSE(Files::ReadAll(dir).has_value());  // a folder is not a file
}
