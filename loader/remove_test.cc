/*
 * Tests the removal guard against both platforms' path rules, then builds a real tree in a
 * temporary directory and runs remove_tree and remove_private_dir on it. The tree has files,
 * hidden names, nested and empty directories and symbolic links. Every removal test ends with
 * expect_outside_intact, which proves that nothing beside or above the target was touched.
 */
#include "remove.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "test_util.h"

namespace {

// The table covers the clean flag, the case-sensitive "qor-" prefix, trailing separators, relative
// paths, null and empty input, and dot components. For example, "/tmp/qor-61" is refused because
// its parent's last component is "tmp".
TEST(RemovalGuard, OnlyCleanRunsUnderAQorDirectory) {
  struct Case {
    const PlatformRules* rules;
    const char* path;
    int clean;
    int want;
  };
  // Only a last component of exactly "." or ".." is refused, so "..." and ".temp" pass like any
  // other name.
  const Case kCases[] = {
      {&kPosixRules, "/tmp/qor-61/temp-1", 1, 1},
      {&kPosixRules, "/tmp/qor-61/temp-1", 0, 0},
      {&kPosixRules, "/tmp/other/temp-1", 1, 0},
      {&kPosixRules, "/tmp/QOR-61/temp-1", 1, 0},
      {&kPosixRules, "/tmp/qor-61/temp-1///", 1, 1},
      {&kPosixRules, "/home/u/.cache/qor-61/temp-1", 1, 1},
      {&kPosixRules, "qor-61/temp-1", 1, 1},
      {&kPosixRules, "/tmp/qor-61", 1, 0},
      {&kPosixRules, "temp-1", 1, 0},
      {&kPosixRules, "", 1, 0},
      {&kPosixRules, nullptr, 1, 0},
      {&kPosixRules, "/tmp/qor-61\\temp-1", 1, 0},
      // "." or ".." after the per-user directory names it or its parent.
      {&kPosixRules, "/tmp/qor-61/..", 1, 0},
      {&kPosixRules, "/tmp/qor-61/../", 1, 0},
      {&kPosixRules, "/tmp/qor-61/.", 1, 0},
      {&kPosixRules, "/tmp/qor-61/.//", 1, 0},
      {&kPosixRules, "/tmp/qor-61/...", 1, 1},
      {&kPosixRules, "/tmp/qor-61/.temp", 1, 1},
      {&kWindowsRules, "C:\\Temp\\qor-61\\temp-1\\", 1, 1},
      {&kWindowsRules, "C:\\Users\\u\\.cache\\qor-61\\temp-1", 1, 1},
      {&kWindowsRules, "C:\\Temp\\qor-61/temp-1", 1, 0},
      {&kWindowsRules, "C:\\Temp\\qor-61\\..", 1, 0},
      {&kWindowsRules, "C:\\Temp\\qor-61\\temp-1/..", 1, 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(removal_allowed(*c.rules, c.path, c.clean), c.want)
        << (c.path ? c.path : "nullptr") << " clean=" << c.clean;
}

// A throw-away directory "<tmp>/.cache/qor-61/temp-1" with files, hidden
// files, nested and empty subdirectories, and a sibling that must stay.
class RemoveTree : public ::testing::Test {
 protected:
  // base_ holds a sibling file, and user_ holds cache-x, which must survive. Entries like "..dots"
  // and ".hidden" check that the walk skips only the exact "." and ".." names.
  void SetUp() override {
    base_ = tmp_ / ".cache";
    user_ = base_ + "/qor-61";
    dir_ = user_ + "/temp-1";
    for (const std::string& d : {base_, user_, dir_, dir_ + "/sub", dir_ + "/sub/deeper",
                                 dir_ + "/empty", dir_ + "/.hidden-dir", user_ + "/cache-x"})
      ASSERT_EQ(mkdir(d.c_str(), 0700), 0) << d;
    for (const std::string& f : {dir_ + "/host", dir_ + "/.hidden", dir_ + "/..dots",
                                 dir_ + "/sub/a.so", dir_ + "/sub/deeper/b.pm",
                                 dir_ + "/.hidden-dir/c", user_ + "/cache-x/keep",
                                 base_ + "/sibling"})
      ASSERT_TRUE(write_file(f, "x")) << f;
    // These files sit outside the .cache tree and serve as link targets later; the "precious"
    // contents show they were neither followed nor emptied.
    ASSERT_TRUE(write_file(tmp_ / "outside", "precious"));
    ASSERT_EQ(mkdir((tmp_ / "outdir").c_str(), 0700), 0);
    ASSERT_TRUE(write_file(tmp_ / "outdir/inner", "precious"));
  }
  void expect_outside_intact() {
    EXPECT_EQ(read_file(tmp_ / "outside"), "precious");
    EXPECT_EQ(read_file(tmp_ / "outdir/inner"), "precious");
    EXPECT_EQ(read_file(user_ + "/cache-x/keep"), "x");
    EXPECT_EQ(read_file(base_ + "/sibling"), "x");
    EXPECT_TRUE(is_real_dir(user_));
  }
  ScopedTempDir tmp_;
  std::string base_, user_, dir_;
};

TEST_F(RemoveTree, RemovesEverythingInsideAndNothingElse) {
  remove_tree(dir_.c_str());
  EXPECT_FALSE(exists(dir_));
  expect_outside_intact();
}

// Each link must be unlinked in place, because opening it as a directory with O_NOFOLLOW fails.
TEST_F(RemoveTree, LinksInsideAreRemovedNotFollowed) {
  ASSERT_EQ(symlink((tmp_ / "outside").c_str(), (dir_ + "/file-link").c_str()), 0);
  ASSERT_EQ(symlink((tmp_ / "outdir").c_str(), (dir_ + "/dir-link").c_str()), 0);
  ASSERT_EQ(symlink((tmp_ / "outdir").c_str(), (dir_ + "/sub/deeper/dir-link").c_str()), 0);
  // Resolved from dir_, three ".." steps climb temp-1, qor-61 and .cache, so the target is
  // tmp_/outdir.
  ASSERT_EQ(symlink("../../../outdir", (dir_ + "/relative-link").c_str()), 0);
  ASSERT_EQ(symlink("/nonexistent/target", (dir_ + "/dangling").c_str()), 0);
  remove_tree(dir_.c_str());
  EXPECT_FALSE(exists(dir_));
  expect_outside_intact();
}

// Trailing slashes are trimmed before the O_NOFOLLOW open, so "temp-2/" and "temp-2//" are refused
// just like the bare link.
TEST_F(RemoveTree, ALinkGivenAsTheDirectoryIsLeftAlone) {
  const std::string link = user_ + "/temp-2";
  ASSERT_EQ(symlink((tmp_ / "outdir").c_str(), link.c_str()), 0);
  remove_tree(link.c_str());
  remove_tree((link + "/").c_str());
  remove_tree((link + "//").c_str());
  EXPECT_TRUE(exists(link));
  expect_outside_intact();
}

// Null, empty and missing paths return early with no effect, while "dir_//" is trimmed to dir_ and
// fully removed.
TEST_F(RemoveTree, TrailingSlashesAndNothingAtAll) {
  remove_tree(nullptr);
  remove_tree("");
  remove_tree((tmp_ / "missing").c_str());
  remove_tree((dir_ + "//").c_str());
  EXPECT_FALSE(exists(dir_));
  expect_outside_intact();
}

TEST_F(RemoveTree, EmptyDirectoryIsRemoved) {
  remove_tree((dir_ + "/empty").c_str());
  EXPECT_FALSE(exists(dir_ + "/empty"));
  EXPECT_TRUE(exists(dir_ + "/host"));
}

TEST_F(RemoveTree, PrivateDirIsRemovedOnlyWhenTheGuardPasses) {
  struct Case {
    const char* what;
    const char* clean;
    std::string path;
    bool removed;
  };
  // notqor/temp-1 really exists, so a refusal shows up as the directory still being present, not
  // as a missing path.
  ASSERT_EQ(mkdir((base_ + "/notqor").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((base_ + "/notqor/temp-1").c_str(), 0700), 0);
  const Case kCases[] = {
      {"cache run", "0", dir_, false},
      {"not under qor-", "1", base_ + "/notqor/temp-1", false},
      {"the per-user directory's parent", "1", user_ + "/..", false},
      {"the per-user directory itself", "1", user_ + "/.", false},
      {"throw-away run", "1", dir_, true},
  };
  for (const Case& c : kCases) {
    std::string path = c.path;
    std::string clean = c.clean;
    // Both the QOR_CLEAN setting and the removal run inside the in_child callback.
    in_child([&] {
      set_environment({"QOR_CLEAN=" + clean});
      remove_private_dir(path.c_str());
      return std::string();
    });
    // For user_ + "/..", exists checks base_, which must still be there after a refused removal.
    EXPECT_EQ(exists(path), !c.removed) << c.what;
  }
  expect_outside_intact();
}

}  // namespace
