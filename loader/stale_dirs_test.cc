#include "stale_dirs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "private_dir.h"
#include "test_util.h"

namespace {

TEST(TempDirPid, AcceptsOnlyTheNamesOfThrowAwayDirectories) {
  struct Case {
    const char* name;
    int want;
    unsigned long pid;
  };
  const Case kCases[] = {
      {"temp-123", 1, 123},
      {"temp-123-1", 1, 123},
      {"temp-7-20", 1, 7},
      {"temp-2147483647", 1, 2147483647},
      {"temp-2147483648", 0, 0},  // no pid kill could take
      {"temp-99999999999999999999999", 0, 0},
      {"temp-12-99999999999999999999999", 0, 0},
      {"temp-0", 0, 0},
      {"temp-012", 0, 0},
      {"temp-12-0", 0, 0},
      {"temp-12-01", 0, 0},
      {"temp-", 0, 0},
      {"temp-abc", 0, 0},
      {"temp-12x", 0, 0},
      {"temp-12-", 0, 0},
      {"temp-12-3-4", 0, 0},
      {"temp--12", 0, 0},
      {"temp-+12", 0, 0},
      {"temp- 12", 0, 0},
      {"Temp-12", 0, 0},
      {"xtemp-12", 0, 0},
      {"cache-12", 0, 0},
      {".", 0, 0},
      {"..", 0, 0},
  };
  for (const Case& c : kCases) {
    unsigned long pid = 0;
    EXPECT_EQ(temp_dir_pid(c.name, &pid), c.want) << c.name;
    EXPECT_EQ(pid, c.pid) << c.name;
  }
}

// The id of a process that has just ended and been reaped. Ids are handed
// out in turn, so it stays free for the length of a test.
pid_t dead_pid() {
  pid_t pid = fork();
  if (pid == 0)
    _exit(0);
  int status;
  waitpid(pid, &status, 0);
  return pid;
}

// Sets the modification time of path (a link itself, not its target) to
// seconds ago.
bool age(const std::string& path, long seconds) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = time(nullptr) - seconds;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A throw-away directory as a run leaves it: a file and a subdirectory
// with a file, last changed seconds ago.
bool leftover(const std::string& path, long seconds) {
  return mkdir(path.c_str(), 0700) == 0 && write_file(path + "/qorl", "host") &&
         mkdir((path + "/lib").c_str(), 0700) == 0 && write_file(path + "/lib/A.pm", "1;") &&
         age(path, seconds);
}

const long kOld = 2 * kStaleTempDirAge;
const long kYoung = kStaleTempDirAge / 6;

TEST(RemoveStaleTempDirs, RemovesOnlyOldDirectoriesOfEndedProcesses) {
  ScopedTempDir tmp;
  const std::string user = tmp / "qor-746573746572";
  ASSERT_EQ(mkdir(user.c_str(), 0700), 0);
  const std::string dead = std::to_string(dead_pid());
  const std::string self = std::to_string(getpid());

  struct Case {
    std::string name;
    long seconds;
    bool removed;
  };
  const Case kDirs[] = {
      {"temp-" + dead, kOld, true},
      {"temp-" + dead + "-3", kOld, true},
      {"temp-" + dead + "-1", kYoung, false},
      {"temp-" + self, kOld, false},
      {"temp-" + self + "-1", kOld, false},
      {"temp-1", kOld, false},  // pid 1 always exists, whoever owns it
      {"temp-abc", kOld, false},
      {"temp-" + dead + "x", kOld, false},
      {"temp-0" + dead, kOld, false},
      {"cache-" + dead, kOld, false},
  };
  for (const Case& c : kDirs)
    ASSERT_TRUE(leftover(user + "/" + c.name, c.seconds)) << c.name;

  // A link under a leftover's name, to a directory outside, and a plain
  // file under such a name: neither is a throw-away directory.
  const std::string outside = tmp / "outside";
  ASSERT_TRUE(leftover(outside, kOld));
  const std::string link = user + "/temp-" + dead + "-2";
  ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);
  ASSERT_TRUE(age(link, kOld));
  const std::string file = user + "/temp-" + dead + "-4";
  ASSERT_TRUE(write_file(file, "data"));
  ASSERT_TRUE(age(file, kOld));

  remove_stale_temp_dirs(user.c_str());

  for (const Case& c : kDirs) {
    EXPECT_EQ(exists(user + "/" + c.name), !c.removed) << c.name;
    if (!c.removed) {
      EXPECT_EQ(read_file(user + "/" + c.name + "/lib/A.pm"), "1;") << c.name;
    }
  }
  EXPECT_FALSE(is_real_dir(link));
  EXPECT_TRUE(exists(link));
  EXPECT_EQ(read_file(outside + "/lib/A.pm"), "1;");
  EXPECT_EQ(read_file(outside + "/qorl"), "host");
  EXPECT_EQ(read_file(file), "data");
}

TEST(RemoveStaleTempDirs, PerUserDirectoryGivenAsALinkIsNotWalked) {
  ScopedTempDir tmp;
  const std::string real = tmp / "real";
  ASSERT_EQ(mkdir(real.c_str(), 0700), 0);
  const std::string stale = real + "/temp-" + std::to_string(dead_pid());
  ASSERT_TRUE(leftover(stale, kOld));
  ASSERT_EQ(symlink(real.c_str(), (tmp / "qor-6162").c_str()), 0);
  remove_stale_temp_dirs((tmp / "qor-6162").c_str());
  EXPECT_TRUE(is_real_dir(stale));
  remove_stale_temp_dirs((tmp / "missing").c_str());  // nothing to walk
}

// make_private_dir clears the leftovers of its per-user directory before it
// chooses, in either mode; a given directory involves no per-user directory.
TEST(RemoveStaleTempDirs, MakePrivateDirRemovesLeftoversFirst) {
  struct Case {
    const char* mode;
    const char* setting;
    bool removed;
  };
  const Case kCases[] = {
      {"throw-away", "QOR_CLEAN=1", true},
      {"cache", "QOR_CLEAN=0", true},
      {"given directory", "QOR_TEMP=/given/dir", false},
  };
  for (const Case& c : kCases) {
    ScopedTempDir tmp;
    const std::string user = tmp / "qor-6162";  // USER=ab
    ASSERT_EQ(mkdir(user.c_str(), 0700), 0);
    ASSERT_EQ(chmod(user.c_str(), 0700), 0);
    const std::string stale = user + "/temp-" + std::to_string(dead_pid());
    ASSERT_TRUE(leftover(stale, kOld));
    std::string chosen = in_child([&] {
      set_environment({"TMPDIR=" + tmp.path(), "USER=ab", c.setting});
      char* argv[] = {const_cast<char*>("prog"), nullptr};
      char* dir = make_private_dir(argv);
      return std::string(dir ? dir : "<none>");
    });
    EXPECT_NE(chosen, "<none>") << c.mode;
    EXPECT_NE(chosen, stale) << c.mode;
    EXPECT_EQ(exists(stale), !c.removed) << c.mode;
  }
}

}  // namespace
