/*
 * Tests the path helpers under both rule sets and the PATH search on a real directory tree. The
 * *_in functions are called directly with kPosixRules or kWindowsRules, so the Windows cases also
 * run on this POSIX system. Tests that change the configuration or the working directory do so
 * inside in_child, build one report string there, and compare it.
 */
#include "paths.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "loader_config.h"
#include "test_util.h"

namespace {

const char* rules_name(const PlatformRules* rules) {
  // Any rules other than kPosixRules are labelled windows in failure messages.
  return rules == &kPosixRules ? "posix" : "windows";
}

TEST(PathBasename, TakesTheTextAfterTheLastSeparator) {
  struct Case {
    const PlatformRules* rules;
    const char* in;
    const char* want;
  };
  // Under Windows rules only the backslash splits, and under POSIX rules only the slash, so
  // "C:/a/b.exe" and "a\b" are each returned whole.
  const Case kCases[] = {
      {&kWindowsRules, "C:\\a\\b.exe", "b.exe"}, {&kWindowsRules, "b.exe", "b.exe"},
      {&kWindowsRules, "C:/a/b.exe", "C:/a/b.exe"}, {&kWindowsRules, "C:\\a\\", ""},
      {&kPosixRules, "/a/b", "b"},               {&kPosixRules, "b", "b"},
      {&kPosixRules, "/a/", ""},                 {&kPosixRules, "a\\b", "a\\b"},
  };
  for (const Case& c : kCases) {
    const char* got = path_basename_in(*c.rules, c.in);
    EXPECT_STREQ(got, c.want) << rules_name(c.rules) << " " << c.in;
    // The result points into the input, so nothing is allocated or copied.
    EXPECT_TRUE(got >= c.in && got <= c.in + strlen(c.in)) << "points into the path";
  }
}

TEST(PathDirname, DropsTheLastComponentAndTrailingSeparators) {
  struct Case {
    const PlatformRules* rules;
    const char* in;
    const char* want;
  };
  // A slash under Windows rules and a backslash under POSIX rules are not separators, so those
  // paths give ".".
  const Case kCases[] = {
      {&kWindowsRules, "a\\b", "a"},
      {&kWindowsRules, "a\\\\b", "a"},
      {&kWindowsRules, "\\a\\b", "\\a"},
      {&kWindowsRules, "C:\\x", "C:"},
      {&kWindowsRules, "x\\cache-1\\", "x"},
      {&kWindowsRules, "x\\cache-1\\\\", "x"},
      {&kWindowsRules, "b.exe", "."},
      {&kWindowsRules, "\\b.exe", "\\"},
      {&kWindowsRules, "a/b", "."},
      {&kPosixRules, "a/b", "a"},
      {&kPosixRules, "a//b", "a"},
      {&kPosixRules, "/a/b", "/a"},
      {&kPosixRules, "x/cache-1//", "x"},
      {&kPosixRules, "/tmp/qor-61/temp-1/", "/tmp/qor-61"},
      {&kPosixRules, "b", "."},
      {&kPosixRules, "/b", "/"},
      {&kPosixRules, "//b", "/"},
      {&kPosixRules, "/", "/"},
      {&kPosixRules, "///", "/"},
      {&kPosixRules, "", "."},
      {&kPosixRules, nullptr, "."},
      {&kPosixRules, "a\\b", "."},
  };
  for (const Case& c : kCases) {
    char buf[64];
    EXPECT_STREQ(path_dirname_in(*c.rules, c.in, buf, sizeof buf), c.want)
        << rules_name(c.rules) << " " << (c.in ? c.in : "nullptr");
  }
}

TEST(PathDirname, GivesNothingWhenTheDirectoryDoesNotFit) {
  char buf[8];
  // 5 bytes hold "abcd" and its terminator; 4 do not.
  EXPECT_STREQ(path_dirname_in(kPosixRules, "abcd/e", buf, 5), "abcd");
  EXPECT_EQ(path_dirname_in(kPosixRules, "abcd/e", buf, 4), nullptr);

  // The host's limit of 261 bytes, through the configuration.
  std::string report = in_child([] {
    LoaderConfig host = kLauncherConfig;
    host.path_max = kHostPathMax;
    loader_configure(&host);
    // Under the host's 261 bytes, 260 characters plus the terminator fit exactly, and 261
    // characters do not.
    std::string fits(260, 'd');
    std::string too_long(261, 'd');
    const char* a = path_dirname((fits + "/x").c_str());
    const char* b = path_dirname((too_long + "/x").c_str());
    return std::string(a && strlen(a) == 260 ? "fits" : "lost") + " " + (b ? "kept" : "none");
  });
  EXPECT_EQ(report, "fits none");
  char long_dir[300];
  memset(long_dir, 'd', 261);
  strcpy(long_dir + 261, "/x");
  // Here the same 261-character directory must come back under the launcher's limit of 32767.
  const char* got = path_dirname(long_dir);
  ASSERT_NE(got, nullptr) << "the launcher's limit is 32767";
  EXPECT_EQ(strlen(got), 261u);
}

TEST(StatusPath, DropsOneTrailingSeparatorExceptFromRoots) {
  struct Case {
    const PlatformRules* rules;
    const char* in;
    size_t want;
  };
  // Worked cases: the share root "\\srv\share\" keeps 12, and with "x\" added 14 drops to 13;
  // POSIX "//" gives 1, "C:/" gives 2 since drive rules do not apply there, and "a\" is untouched.
  const Case kCases[] = {
      {&kWindowsRules, "C:\\Temp\\", 7},      {&kWindowsRules, "C:\\Temp", 7},
      {&kWindowsRules, "C:\\Temp/", 7},       {&kWindowsRules, "C:\\Temp\\\\", 8},
      {&kWindowsRules, "C:\\", 3},            {&kWindowsRules, "C:", 2},
      {&kWindowsRules, "C:/", 3},             {&kWindowsRules, "\\", 1},
      {&kWindowsRules, "\\\\srv\\share\\", 12}, {&kWindowsRules, "\\\\srv\\share\\x\\", 13},
      {&kWindowsRules, "", 0},                {&kPosixRules, "/tmp/", 4},
      {&kPosixRules, "/tmp", 4},              {&kPosixRules, "/", 1},
      {&kPosixRules, "//", 1},                {&kPosixRules, "C:/", 2},
      {&kPosixRules, "a\\", 2},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(status_path_length(*c.rules, c.in), c.want) << rules_name(c.rules) << " " << c.in;
}

TEST(FileStatus, ReportsTypeAndSizeOrClearsTheRecord) {
  ScopedTempDir dir;
  ASSERT_TRUE(write_file(dir / "f", "12345"));
  FileStatus st;
  // A trailing slash on a directory is trimmed before the query and does not stop it.
  ASSERT_EQ(file_status((dir.path() + "/").c_str(), &st), 0);
  EXPECT_EQ(st.mode & kModeTypeMask, static_cast<uint32_t>(kModeDirectory));
  ASSERT_EQ(file_status((dir / "f").c_str(), &st), 0);
  EXPECT_EQ(st.mode & kModeTypeMask, static_cast<uint32_t>(kModeRegular));
  EXPECT_EQ(st.size, 5);
  ASSERT_EQ(file_status("/", &st), 0);
  EXPECT_EQ(st.mode & kModeTypeMask, static_cast<uint32_t>(kModeDirectory));
  // st is filled with a nonzero pattern first, so the checks prove that a failed query clears it.
  memset(&st, 0x55, sizeof st);
  EXPECT_EQ(file_status((dir / "missing").c_str(), &st), -1);
  EXPECT_EQ(st.mode, 0u);
  EXPECT_EQ(st.size, 0);
}

// A directory tree for the PATH search: bin holds an executable prog, dir
// holds a directory named prog, plain holds a prog that cannot be run.
class PathSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // bin2 also holds an executable prog, so getting bin2/prog shows that bin was passed over;
    // empty holds nothing.
    for (const char* d : {"bin", "bin2", "dir", "dir/prog", "plain", "empty"})
      ASSERT_EQ(mkdir((tmp_ / d).c_str(), 0755), 0);
    ASSERT_TRUE(write_file(tmp_ / "bin/prog", "#!/bin/sh\n", 0755));
    ASSERT_TRUE(write_file(tmp_ / "bin2/prog", "#!/bin/sh\n", 0755));
    ASSERT_TRUE(write_file(tmp_ / "plain/prog", "data", 0644));
  }
  std::string search(const std::string& list, const char* skip = nullptr,
                     size_t path_max = kLauncherPathMax, const char* name = "prog") {
    // A copy is passed because search_path_list cuts the list in place; a result that is the name
    // pointer itself is reported as "<name>".
    std::vector<char> copy(list.begin(), list.end());
    copy.push_back('\0');
    char* got = search_path_list(kPosixRules, name, copy.data(), skip, path_max);
    return got == name ? "<name>" : got;
  }
  ScopedTempDir tmp_;
};

TEST_F(PathSearch, FindsTheFirstExecutableFile) {
  const std::string t = tmp_.path();
  // An empty directory, a directory named prog and a non-executable prog are all passed over
  // before bin wins ahead of bin2.
  EXPECT_EQ(search(t + "/empty:" + t + "/dir:" + t + "/plain:" + t + "/bin:" + t + "/bin2"),
            t + "/bin/prog");
  // The trailing slashes on the entry are trimmed before joining.
  EXPECT_EQ(search(t + "/bin///:" + t + "/bin2"), t + "/bin/prog");
  EXPECT_EQ(search(t + "/empty:" + t + "/plain"), "<name>");
}

TEST_F(PathSearch, PassesOverThePrivateDirectory) {
  const std::string t = tmp_.path();
  const std::string skip = t + "/bin";
  EXPECT_EQ(search(t + "/bin:" + t + "/bin2", skip.c_str()), t + "/bin2/prog");
  // The comparison is with the entry as it stands, before its slashes go.
  EXPECT_EQ(search(t + "/bin/:" + t + "/bin2", skip.c_str()), t + "/bin/prog");
}

TEST_F(PathSearch, EmptyEntriesStandForTheCurrentDirectory) {
  const std::string t = tmp_.path();
  std::string report = in_child([&] {
    if (chdir((t + "/bin").c_str()) != 0)
      return std::string("chdir");
    // With the working directory at bin, a leading, a trailing and a middle empty entry each stand
    // for "." and give "./prog".
    return search(":" + t + "/bin2") + " " + search(t + "/empty:") + " " +
           search(t + "/empty::" + t + "/bin2");
  });
  EXPECT_EQ(report, "./prog ./prog ./prog");
}

TEST_F(PathSearch, NamesWithASeparatorAndOverlongEntriesEndTheSearch) {
  const std::string t = tmp_.path();
  // A name holding the separator is returned unchanged without searching, even though bin would
  // match.
  EXPECT_EQ(search(t + "/bin", nullptr, kLauncherPathMax, "sub/prog"), "<name>");
  EXPECT_EQ(search("", nullptr, kLauncherPathMax, "prog"), "<name>");
  // With room for 11 characters an entry longer than 6 ends the search, even
  // though a later entry would match.
  std::string short_link = t + "/b";
  ASSERT_EQ(symlink((t + "/bin").c_str(), short_link.c_str()), 0);
  std::string report = in_child([&] {
    if (chdir(t.c_str()) != 0)
      return std::string("chdir");
    // With path_max 12: "b" gives "b/prog" (6); "missing" needs 7 + 1 + 4 = 12 > 11 and ends the
    // search before b; "empty" needs 10, finds nothing, and the search goes on to b.
    return search("b", nullptr, 12) + " " + search("missing:b", nullptr, 12) + " " +
           search("empty:b", nullptr, 12);
  });
  EXPECT_EQ(report, "b/prog <name> b/prog");
  // A nullptr list means no search, and the name itself comes back.
  char* none = search_path_list(kPosixRules, "prog", nullptr, nullptr, kLauncherPathMax);
  EXPECT_STREQ(none, "prog");
}

TEST_F(PathSearch, WindowsRulesSplitAtSemicolonsAndJoinWithBackslashes) {
  // On this system "bin\prog" is a plain file name, which lets the Windows
  // rules find a real file.
  const std::string t = tmp_.path();
  // On POSIX a backslash is an ordinary file-name character, so this creates one file named
  // "bin\prog" inside the directory.
  ASSERT_TRUE(write_file(tmp_ / "bin\\prog", "#!/bin/sh\n", 0755));
  std::vector<char> list;
  // The trailing backslashes of the bin entry are trimmed, and the trailing ';' adds an empty
  // entry that is never reached.
  for (char c : t + "/empty;" + t + "/bin\\\\;")
    list.push_back(c);
  list.push_back('\0');
  char* got = search_path_list(kWindowsRules, "prog", list.data(), nullptr, kLauncherPathMax);
  EXPECT_EQ(std::string(got), t + "/bin\\prog");
  char name[] = "sub\\prog";
  char colon_list[] = "/usr/bin:/bin";
  // "sub\prog" holds the Windows separator, so it is returned as given; the colon list is not
  // consulted.
  EXPECT_EQ(search_path_list(kWindowsRules, name, colon_list, nullptr, kLauncherPathMax), name);
}

TEST(LocateProgram, UsesTheModulePathAndPublishesIt) {
  std::string report = in_child([] {
    char path_list[] = "/usr/bin:/bin";
    // The module path exists on this system, so the PATH search never runs: the name is ignored,
    // the list stays uncut, and QOR_PROGNAME gets the module path.
    char* got = locate_program("not-a-program", path_list);
    char real[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", real, sizeof real - 1);
    real[n > 0 ? n : 0] = '\0';
    return std::string(got == std::string(real) ? "module" : got) + " " +
           (getenv("QOR_PROGNAME") == std::string(real) ? "published" : "unpublished") + " " +
           (std::string(path_list) == "/usr/bin:/bin" ? "untouched" : "searched");
  });
  EXPECT_EQ(report, "module published untouched");
}

}  // namespace
