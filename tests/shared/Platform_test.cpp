// Whether two names name one file: by the file's identity, and for names
// that do not exist yet by where the file would be created.
#include "shared/frame/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

class NameSameFile : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("name-same-file-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "sub");
    testfiles::writeBytes(folder_ / "model.k", "*NODE\n");
    testfiles::writeBytes(folder_ / "other.k", "*NODE\n");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string at(const std::string& name) const { return (folder_ / name).string(); }
  bool same(const std::string& first, const std::string& second) const {
    return nameSameFile(at(first).c_str(), at(second).c_str());
  }
  // Links where the platform lets a test make them; false (the test is
  // skipped) where it does not.
  bool link(const std::string& name, const std::string& target, bool symbolic) const {
    std::error_code error;
    if (symbolic) {
      fs::create_symlink(target, folder_ / name, error);
    } else {
      fs::create_hard_link(folder_ / target, folder_ / name, error);
    }
    return !error;
  }

  fs::path folder_;
};

TEST_F(NameSameFile, ExistingFilesMeetByIdentity) {
  struct Row {
    const char* first;
    const char* second;
    bool same;
  };
  const Row rows[] = {
      {"model.k", "model.k", true},
      {"model.k", "./model.k", true},
      {"model.k", "sub/../model.k", true},
      {"model.k", "other.k", false},  // the same bytes are no same file
      {"model.k", "sub", false},      // a folder is no file
      {"sub", "sub", false},
      {"model.k", "new.k", false},  // a file and a name that does not exist yet
  };
  for (const Row& row : rows) {
    EXPECT_EQ(same(row.first, row.second), row.same) << row.first << " and " << row.second;
    EXPECT_EQ(same(row.second, row.first), row.same) << row.second << " and " << row.first;
  }
}

TEST_F(NameSameFile, NewNamesMeetByFolderAndLastPart) {
  EXPECT_TRUE(same("new.k", "new.k"));
  EXPECT_TRUE(same("new.k", "./new.k"));
  EXPECT_TRUE(same("new.k", "sub/../new.k"));
  EXPECT_FALSE(same("new.k", "sub/new.k"));
  EXPECT_FALSE(same("new.k", "new2.k"));
  EXPECT_FALSE(same("missing/new.k", "missing/new.k"));  // no folder: nothing can be created
}

TEST_F(NameSameFile, LinksMeetTheirTargets) {
  if (!link("hard.k", "model.k", false) || !link("soft.k", "model.k", true) ||
      !link("ahead.k", "later.k", true)) {
    GTEST_SKIP() << "links cannot be made here";
  }
  EXPECT_TRUE(same("hard.k", "model.k"));
  EXPECT_TRUE(same("soft.k", "model.k"));
  EXPECT_TRUE(same("soft.k", "hard.k"));
  // A link that leads nowhere yet: opening it for writing creates its target.
  EXPECT_TRUE(same("ahead.k", "later.k"));
  EXPECT_FALSE(same("ahead.k", "model.k"));
}

TEST_F(NameSameFile, DevicesNeverMeet) {
  const char* device = fs::exists("/dev/null") ? "/dev/null" : "NUL";
  EXPECT_FALSE(nameSameFile(device, device));
}

}  // namespace
