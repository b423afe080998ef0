// file_status and the program location over the real Windows file system:
// msvcrt's _stat64 refuses a directory named with a trailing backslash, and
// GetModuleFileNameA names the program whatever argv[0] says.
#include <gtest/gtest.h>
#include <direct.h>
#include <string.h>
#include <windows.h>

#include <string>

#include "loader_config.h"
#include "paths.h"
#include "platform_rules.h"
#include "windows_test_util.h"

namespace {

TEST(WindowsPaths, FileStatusOfDirectoriesRootsFilesAndNothing) {
  WinTempDir tmp;
  ASSERT_TRUE(make_dir(tmp / "dir"));
  ASSERT_TRUE(write_file(tmp / "file", "12345"));
  struct Case {
    std::string path;
    int result;
    unsigned type;  // st_mode & 0xF000
    long long size;  // -1: not compared
  };
  const Case kCases[] = {
      {tmp / "dir", 0, kModeDirectory, -1},
      {tmp / "dir\\", 0, kModeDirectory, -1},
      {tmp / "dir/", 0, kModeDirectory, -1},
      {"C:\\", 0, kModeDirectory, -1},
      {"\\", 0, kModeDirectory, -1},
      {tmp / "file", 0, kModeRegular, 5},
      {tmp / "missing", -1, 0, 0},
      {tmp / "missing\\", -1, 0, 0},
      {tmp / "dir\\missing", -1, 0, 0},
  };
  for (const Case& c : kCases) {
    FileStatus st;
    memset(&st, 0x55, sizeof st);
    EXPECT_EQ(file_status(c.path.c_str(), &st), c.result) << c.path;
    EXPECT_EQ(st.mode & kModeTypeMask, c.type) << c.path;
    if (c.size >= 0) {
      EXPECT_EQ(st.size, c.size) << c.path;
    }
    if (c.result != 0) {
      EXPECT_EQ(st.mtime, 0) << c.path << ": the record is cleared";
    }
  }
}

// The test executable copied under a directory with a blank in its name and
// run with an argv[0] that names nothing.
TEST(WindowsPaths, LocateProgramTakesTheModulePathWhateverArgv0Says) {
  WinTempDir tmp;
  ASSERT_TRUE(make_dir(tmp / "with blank"));
  const std::string exe = tmp / "with blank\\Prog.exe";
  ASSERT_TRUE(CopyFileA(self_path().c_str(), exe.c_str(), TRUE));
  for (const char* argv0 : {"nothing-here", "C:\\elsewhere\\other.exe"}) {
    ChildRun run;
    run.env = base_environment();
    run.env.push_back("QOR_PROGNAME=C:\\stale.exe");
    run.exe = exe;
    run.argv0 = argv0;
    run.steps = {"locate", "var=QOR_PROGNAME"};
    ChildReport r = run_child(run);
    ASSERT_EQ(r.status, 0u) << argv0;
    EXPECT_EQ(r["locate"], exe) << argv0;
    EXPECT_EQ(r["var:QOR_PROGNAME"], exe) << argv0;
  }
}

// The fallback search with the Windows rules over real files: a directory of
// the searched name, a missing directory and the private directory are
// passed over; the entry's trailing backslashes are dropped.
TEST(WindowsPaths, PathSearchFindsTheFirstFileOfTheName) {
  WinTempDir tmp;
  for (const char* dir : {"a", "a\\tool.exe", "private", "found"})
    ASSERT_TRUE(make_dir(tmp / dir)) << dir;
  ASSERT_TRUE(write_file(tmp / "private\\tool.exe", "MZ"));
  ASSERT_TRUE(write_file(tmp / "found\\tool.exe", "MZ"));
  const std::string private_dir = tmp / "private";
  struct Case {
    const char* name;
    std::string list;
    std::string want;
  };
  const Case kCases[] = {
      {"tool.exe", tmp / "a;" + tmp / "missing;" + private_dir + ";" + tmp / "found\\\\",
       tmp / "found\\tool.exe"},
      {"TOOL.EXE", tmp / "found", tmp / "found\\TOOL.EXE"},
      {"tool.exe", tmp / "a;" + private_dir, "tool.exe"},
      {"found\\tool.exe", tmp.path(), "found\\tool.exe"},  // a path is not searched for
  };
  for (const Case& c : kCases) {
    std::string list = c.list;
    char* got = search_path_list(kWindowsRules, c.name, &list[0], private_dir.c_str(),
                                 kLauncherPathMax);
    EXPECT_EQ(got, c.want) << c.name << " in " << c.list;
  }
}

// With the current directory on drive C:, the empty entry and "." search it.
TEST(WindowsPaths, PathSearchTakesAnEmptyEntryForTheCurrentDirectory) {
  WinTempDir tmp;
  ASSERT_TRUE(write_file(tmp / "tool.exe", "MZ"));
  char saved[4096];
  ASSERT_NE(_getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(_chdir(tmp.path().c_str()), 0);
  std::string list = "C:\\missing;;C:\\other";
  std::string got = search_path_list(kWindowsRules, "tool.exe", &list[0], nullptr,
                                     kLauncherPathMax);
  _chdir(saved);
  EXPECT_EQ(got, ".\\tool.exe");
}

}  // namespace
