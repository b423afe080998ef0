/*
 * Tests the private directory helpers as pure functions over hand-built environment tables under
 * both rule sets, then make_private_dir end to end. The end-to-end runs go through in_child, so
 * environment changes, the redirected stderr and the process id stay in a child.
 * run_make_private_dir has the child write the result, QOR_TEMP, QOR_CLEAN and clean_flag one per
 * line, followed by the captured stderr, and parses that back. The fixture's temporary directory
 * serves as TMPDIR, and "tester 1" is the user of every run_make_private_dir call, so their
 * per-user directory is tmp/qor-<kUserHex>.
 */
#include "private_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "env.h"
#include "test_util.h"

namespace {

TEST(UserName, UserThenUsernameThenSystem) {
  struct Case {
    const PlatformRules* rules;
    std::vector<const char*> env;
    const char* want;
  };
  // POSIX rules compare names with case, so "username=cd" is not USERNAME; Windows rules ignore
  // case and find it.
  const Case kCases[] = {
      {&kPosixRules, {"USER=ab", "USERNAME=cd"}, "ab"},
      {&kPosixRules, {"USER=", "USERNAME=cd"}, "cd"},
      {&kPosixRules, {"USERNAME=cd"}, "cd"},
      {&kPosixRules, {"USER=", "USERNAME="}, "SYSTEM"},
      {&kPosixRules, {}, "SYSTEM"},
      {&kPosixRules, {"username=cd"}, "SYSTEM"},
      {&kWindowsRules, {"username=cd"}, "cd"},
  };
  for (const Case& c : kCases) {
    std::vector<char*> table;
    for (const char* e : c.env)
      table.push_back(const_cast<char*>(e));
    // The table ends with nullptr, like the process environment.
    table.push_back(nullptr);
    EXPECT_STREQ(user_name_in(table.data(), *c.rules), c.want);
  }
}

TEST(UserHex, TwoLowerCaseDigitsPerByte) {
  struct Case {
    const char* name;
    const char* want;
  };
  // Bytes above 0x7f still give two digits, and an empty name gives an empty string.
  const Case kCases[] = {{"ab", "6162"},         {"SYSTEM", "53595354454d"},
                         {"a b", "612062"},      {"\xe9t\xff", "e974ff"},
                         {"", ""}};
  for (const Case& c : kCases) {
    char hex[32];
    user_hex(c.name, hex);
    EXPECT_STREQ(hex, c.want);
  }
}

TEST(JoinPath, AddsOneSeparatorUnlessThereIsOne) {
  struct Case {
    const PlatformRules* rules;
    const char* dir;
    const char* want;
  };
  // The rules' separator decides, not the host's: "D:\\" already ends in one, so only the leaf is
  // added.
  const Case kCases[] = {
      {&kPosixRules, "/tmp", "/tmp/qor-61"},       {&kPosixRules, "/tmp/", "/tmp/qor-61"},
      {&kPosixRules, "/", "/qor-61"},              {&kPosixRules, ".", "./qor-61"},
      {&kWindowsRules, "\\", "\\qor-61"},          {&kWindowsRules, "C:\\TEMP", "C:\\TEMP\\qor-61"},
      {&kWindowsRules, "D:\\", "D:\\qor-61"},
  };
  for (const Case& c : kCases) {
    char* got = join_path(*c.rules, c.dir, "qor-61");
    EXPECT_STREQ(got, c.want);
    free(got);
  }
}

TEST(ProgramFile, TheLauncherMayReadAnArchiveNamedFirst) {
  struct Case {
    const PlatformRules* rules;
    const char* located;
    const char* arg1;  // nullptr: no argument
    bool archive;
  };
  // ".qor" alone qualifies; "app.QOR" and "QORL" fail only under POSIX rules; "C:\\bin\\qorl"
  // lacks ".exe", so it is not the Windows launcher name.
  const Case kCases[] = {
      {&kPosixRules, "/usr/bin/qorl", "app.qor", true},
      {&kPosixRules, "qorl", "dir/app.qor", true},
      {&kPosixRules, "/usr/bin/qorl", ".qor", true},
      {&kPosixRules, "/usr/bin/qorl", "qor", false},
      {&kPosixRules, "/usr/bin/qorl", "app.QOR", false},
      {&kPosixRules, "/usr/bin/qorl", "app.qor.txt", false},
      {&kPosixRules, "/usr/bin/qorl", nullptr, false},
      {&kPosixRules, "/usr/bin/myqorl", "app.qor", false},
      {&kPosixRules, "/usr/bin/QORL", "app.qor", false},
      {&kWindowsRules, "C:\\bin\\QORL.EXE", "app.QOR", true},
      {&kWindowsRules, "qorl.exe", "app.qor", true},
      {&kWindowsRules, "C:\\bin\\myqorl.exe", "app.qor", false},
      {&kWindowsRules, "C:\\bin\\qorl", "app.qor", false},
  };
  for (const Case& c : kCases) {
    // A nullptr arg1 leaves argv[1] null, which must return located.
    char* argv[] = {const_cast<char*>("argv0"), const_cast<char*>(c.arg1), nullptr};
    const char* got = program_file_for(*c.rules, c.located, argv);
    // EXPECT_EQ on const char* compares addresses, so it also proves the very argument or located
    // is returned, not a copy.
    EXPECT_EQ(got, c.archive ? c.arg1 : c.located)
        << c.located << " " << (c.arg1 ? c.arg1 : "nullptr");
  }
}

TEST(BaseDir, FirstUsableCandidateWins) {
  ScopedTempDir tmp;
  ASSERT_EQ(mkdir((tmp / "good").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((tmp / "other").c_str(), 0700), 0);
  ASSERT_TRUE(write_file(tmp / "file", "x"));
  // Under the Windows rules "<WinDir>\temp" is one name on this system.
  ASSERT_EQ(mkdir((tmp / "win\\temp").c_str(), 0700), 0);
  const std::string good = "TEMP=" + (tmp / "good");
  const std::string other = "TMP=" + (tmp / "other");
  const std::string file = "TEMPDIR=" + (tmp / "file");
  const std::string missing = "QOR_TMPDIR=" + (tmp / "missing");
  const std::string windir = "WinDir=" + (tmp / "win");
  struct Case {
    const PlatformRules* rules;
    std::vector<std::string> env;
    std::string want;
  };
  // First case: missing directory, empty TMPDIR and a plain file are passed over, and TEMP beats
  // TMP by list order. The third keeps a trailing slash as given. POSIX rules ignore WinDir and
  // end at "/tmp"; Windows rules accept "<WinDir>\temp".
  const Case kCases[] = {
      {&kPosixRules, {missing, "TMPDIR=", file, good, other}, tmp / "good"},
      {&kPosixRules, {"QOR_TMPDIR=" + (tmp / "other"), good}, tmp / "other"},
      {&kPosixRules, {"TMPDIR=" + (tmp / "good/")}, tmp / "good/"},
      {&kPosixRules, {file, windir}, "/tmp"},
      {&kWindowsRules, {file, windir}, tmp / "win\\temp"},
      {&kWindowsRules, {"temp=" + (tmp / "good"), windir}, tmp / "good"},
      {&kWindowsRules, {}, "."},
  };
  for (const Case& c : kCases) {
    std::vector<char*> table;
    for (const std::string& e : c.env)
      table.push_back(const_cast<char*>(e.c_str()));
    table.push_back(nullptr);
    char* got = choose_base_dir(table.data(), *c.rules);
    EXPECT_STREQ(got, c.want.c_str());
    free(got);
  }
}

TEST(BaseDir, ReadOnlyDirectoryIsPassedOver) {
  ScopedTempDir tmp;
  // 0755 lets user nobody enter tmp to reach ro and rw.
  ASSERT_EQ(chmod(tmp.path().c_str(), 0755), 0);
  const std::string ro = tmp / "ro", rw = tmp / "rw";
  ASSERT_EQ(mkdir(ro.c_str(), 0555), 0);
  ASSERT_EQ(mkdir(rw.c_str(), 0700), 0);
  // The superuser may write anywhere: the check then runs as user nobody.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(rw.c_str(), 65534, 65534), 0);
  }
  std::string ro_entry = "TEMP=" + ro, rw_entry = "TMP=" + rw;
  char* table[] = {&ro_entry[0], &rw_entry[0], nullptr};
  // Running in a child keeps setuid from changing the test process.
  std::string got = in_child([&] {
    if (root && (setgid(65534) != 0 || setuid(65534) != 0))
      return std::string("can't become nobody");
    char* base = choose_base_dir(table, kPosixRules);
    return std::to_string(is_writable_dir(ro.c_str())) + " " + (base ? base : "(none)");
  });
  // "0" shows is_writable_dir rejects ro, and the base is rw, the next candidate.
  EXPECT_EQ(got, "0 " + rw);
}

TEST(TempDir, CountsOnWhileTheNameIsTaken) {
  ScopedTempDir tmp;
  char* first = make_temp_dir(kPosixRules, tmp.path().c_str(), 4242);
  EXPECT_EQ(std::string(first), tmp / "temp-4242");
  EXPECT_TRUE(is_real_dir(first));
  // Only group and other bits are checked, since the umask may clear more.
  EXPECT_EQ(mode_of(first) & 0077, 0);
  char* second = make_temp_dir(kPosixRules, tmp.path().c_str(), 4242);
  EXPECT_EQ(std::string(second), tmp / "temp-4242-1");
  // A file holding a name also makes mkdir fail with EEXIST, so the count moves past it.
  ASSERT_TRUE(write_file(tmp / "temp-4242-2", "a file takes the name too"));
  char* fourth = make_temp_dir(kPosixRules, tmp.path().c_str(), 4242);
  EXPECT_EQ(std::string(fourth), tmp / "temp-4242-3");
  // Another failure ends the loop with the name all the same.
  char* lost = make_temp_dir(kPosixRules, (tmp / "missing").c_str(), 7);
  EXPECT_EQ(std::string(lost), tmp / "missing/temp-7");
  EXPECT_FALSE(exists(lost));
  for (char* p : {first, second, fourth, lost})
    free(p);
}

// A trailer naming the cache directory, after some loader bytes.
std::string packed(const std::string& name) {
  // The name is padded with NULs to 41 bytes, so it may have at most 41 characters; the bytes
  // after it are kept exactly as the trailer format reads them.
  return std::string(4096, 'L') + name + std::string(41 - name.size(), '\0') + "CACHE" +
         std::string("\0\0\0\x2e", 4) + "\nQOR.pm\n";
}

// A 40-character cache name, which fits the 41-byte field.
const char kDigits40[] = "c085a883be5ba2566d61702738269f3b91cfd3bc";
const char kUserHex[] = "7465737465722031";  // "tester 1"

// Runs make_private_dir in a child with TMPDIR=tmp, USER="tester 1" and the
// given extra environment entries and argument vector; reports the result,
// QOR_TEMP, QOR_CLEAN, the clean flag and what the child wrote to stderr.
// prepare, when given, runs in the child first.
struct RunResult {
  std::string result;
  std::string qor_temp;
  std::string qor_clean;
  int flag;
  std::string err;
};

// env and args are taken by value so the child's additions stay in its own copies.
RunResult run_make_private_dir(const ScopedTempDir& tmp, std::vector<std::string> env,
                         std::vector<std::string> args,
                         const std::function<void()>& prepare = nullptr) {
  std::string report = in_child([&] {
    env.push_back("TMPDIR=" + tmp.path());
    env.push_back("USER=tester 1");
    set_environment(env);
    if (prepare)
      prepare();
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::string err_file = tmp / "stderr";
    int fd = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // stderr goes to a file so the child can return what make_private_dir printed.
    dup2(fd, 2);
    close(fd);
    char* dir = make_private_dir(argv.data());
    std::string r = std::string(dir ? dir : "<none>") + "\n" + env_or_unset("QOR_TEMP") + "\n" +
                    env_or_unset("QOR_CLEAN") + "\n" + std::to_string(clean_flag()) + "\n";
    return r + read_file(err_file);
  });
  RunResult run;
  std::vector<std::string> lines;
  size_t start = 0;
  // The first four lines are fixed fields; with fewer, the whole report lands in result and flag
  // is -1, so the failing expectation shows it.
  for (int i = 0; i < 4; ++i) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos)
      return {report, "", "", -1, ""};
    lines.push_back(report.substr(start, end - start));
    start = end + 1;
  }
  return {lines[0], lines[1], lines[2], std::stoi(lines[3]), report.substr(start)};
}

class MakePrivateDir : public ::testing::Test {
 protected:
  std::string user_dir() const { return tmp_ / (std::string("qor-") + kUserHex); }
  ScopedTempDir tmp_;
};

TEST_F(MakePrivateDir, GivenDirectoryIsTakenAsItIs) {
  RunResult run = run_make_private_dir(tmp_, {"QOR_TEMP=/given/dir"}, {"prog"});
  EXPECT_EQ(run.result, "/given/dir");
  EXPECT_EQ(run.qor_temp, "/given/dir");
  EXPECT_EQ(run.qor_clean, "<unset>");
  // A given QOR_TEMP means the per-user directory is never created.
  EXPECT_FALSE(exists(user_dir()));
}

TEST_F(MakePrivateDir, CacheDirectoryIsNamedByTheProgramFile) {
  ASSERT_TRUE(write_file(tmp_ / "packed", packed(kDigits40)));
  ASSERT_TRUE(write_file(tmp_ / "unnamed", packed("")));
  std::string plain(70000, 'p');
  ASSERT_TRUE(write_file(tmp_ / "plain", plain));
  const std::string plain_sha1 = command_output("sha1sum '" + (tmp_ / "plain") + "'").substr(0, 40);
  ASSERT_EQ(plain_sha1.size(), 40u);
  struct Case {
    const char* program;
    std::string leaf;
  };
  // "unnamed" has a trailer with an empty name, giving bare "cache-"; "plain" has no trailer, so
  // its name is the SHA-1 of the whole file, checked against sha1sum.
  const Case kCases[] = {
      {"packed", std::string("cache-") + kDigits40},
      {"unnamed", "cache-"},
      {"plain", "cache-" + plain_sha1},
  };
  for (const Case& c : kCases) {
    // Without PATH the program file is argv[0] as given.
    RunResult run = run_make_private_dir(tmp_, {}, {tmp_ / c.program, "arg"});
    EXPECT_EQ(run.result, user_dir() + "/" + c.leaf) << c.program;
    EXPECT_EQ(run.qor_temp, run.result);
    EXPECT_EQ(run.qor_clean, "<unset>");
    EXPECT_EQ(run.flag, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(exists(run.result)) << "the caller creates the cache directory";
  }
  EXPECT_TRUE(is_real_dir(user_dir()));
  // The exact 0700 shows native_mkdir_private set the mode the safety check requires.
  EXPECT_EQ(mode_of(user_dir()), 0700);
}

TEST_F(MakePrivateDir, WithPathTheRunningExecutableNamesTheCache) {
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = '\0';
  const std::string sha1 = command_output(std::string("sha1sum '") + exe + "'").substr(0, 40);
  // With PATH set, the expected cache name is the SHA-1 of this test binary, read through
  // /proc/self/exe, not of anything named "whatever".
  RunResult run = run_make_private_dir(tmp_, {"PATH=/usr/bin:/bin"}, {"whatever"});
  EXPECT_EQ(run.result, user_dir() + "/cache-" + sha1);
}

TEST_F(MakePrivateDir, LauncherNamedQorlReadsTheArchiveOfItsFirstArgument) {
  ASSERT_EQ(mkdir((tmp_ / "bin").c_str(), 0700), 0);
  ASSERT_TRUE(write_file(tmp_ / "bin/qorl", "no trailer", 0755));
  ASSERT_TRUE(write_file(tmp_ / "app.qor", packed("app-build")));
  // bin/qorl has no trailer; its base name matches the launcher name, so the archive's trailer
  // names the cache.
  RunResult run = run_make_private_dir(tmp_, {}, {tmp_ / "bin/qorl", tmp_ / "app.qor"});
  EXPECT_EQ(run.result, user_dir() + "/cache-app-build");
  ASSERT_TRUE(write_file(tmp_ / "bin/myqorl", packed("own"), 0755));
  // myqorl is not the launcher name, so its own trailer wins despite the ".qor" argument.
  run = run_make_private_dir(tmp_, {}, {tmp_ / "bin/myqorl", tmp_ / "app.qor"});
  EXPECT_EQ(run.result, user_dir() + "/cache-own");
}

TEST_F(MakePrivateDir, ThrowAwayModeCreatesATempDirectory) {
  ASSERT_TRUE(write_file(tmp_ / "packed", packed(kDigits40)));
  RunResult run = run_make_private_dir(tmp_, {"QOR_CLEAN=1"}, {tmp_ / "packed"});
  const std::string prefix = user_dir() + "/temp-";
  ASSERT_EQ(run.result.compare(0, prefix.size(), prefix), 0) << run.result;
  const std::string pid = run.result.substr(prefix.size());
  EXPECT_EQ(pid.find_first_not_of("0123456789"), std::string::npos) << pid;
  EXPECT_TRUE(is_real_dir(run.result));
  EXPECT_EQ(mode_of(run.result), 0700);
  EXPECT_EQ(run.qor_temp, run.result);
  EXPECT_EQ(run.qor_clean, "1");
  // QOR_CLEAN=1 given before the run sets the clean flag, unlike the unreadable program case.
  EXPECT_EQ(run.flag, 1);
}

TEST_F(MakePrivateDir, LeftoverTempDirectoryOfTheSamePidMovesTheNameOn) {
  const std::string user = user_dir();
  // prepare runs in the child, so getpid() there equals the id make_private_dir uses.
  RunResult run = run_make_private_dir(tmp_, {"QOR_CLEAN=1"}, {tmp_ / "prog"}, [&] {
    mkdir(user.c_str(), 0700);
    mkdir((user + "/temp-" + std::to_string(getpid())).c_str(), 0700);
  });
  const std::string suffix = "-1";
  ASSERT_GT(run.result.size(), suffix.size());
  EXPECT_EQ(run.result.substr(run.result.size() - 2), "-1") << run.result;
  EXPECT_TRUE(is_real_dir(run.result));
}

TEST_F(MakePrivateDir, UnreadableProgramGivesATempDirectoryButNoCleanFlag) {
  RunResult run = run_make_private_dir(tmp_, {}, {tmp_ / "missing-program"});
  // 6 is the length of "/temp-".
  EXPECT_EQ(run.result.compare(0, user_dir().size() + 6, user_dir() + "/temp-"), 0) << run.result;
  EXPECT_EQ(run.qor_clean, "1");
  // QOR_CLEAN=1 is exported, but clean_flag keeps its computed 0.
  EXPECT_EQ(run.flag, 0) << "this process must not remove a directory it was not told to";
}

TEST_F(MakePrivateDir, UserNameFallsBackToUsername) {
  std::string report = in_child([&] {
    set_environment({"TMPDIR=" + tmp_.path(), "USERNAME=ab", "QOR_CLEAN=1"});
    char* argv[] = {const_cast<char*>("prog"), nullptr};
    char* dir = make_private_dir(argv);
    return std::string(dir ? dir : "<none>");
  });
  // 15 is the length of "/qor-6162/temp-", 6162 being the hex of "ab".
  EXPECT_EQ(report.compare(0, tmp_.path().size() + 15, tmp_.path() + "/qor-6162/temp-"), 0)
      << report;
}

TEST_F(MakePrivateDir, UnsafePerUserDirectoryIsRefused) {
  const std::string warning = "private subdirectory " + user_dir() +
                              " is unsafe (please remove it and retry your operation)\n";
  ASSERT_EQ(mkdir(user_dir().c_str(), 0755), 0);
  // chmod after mkdir, since the umask could otherwise clear bits and change the mode tested.
  ASSERT_EQ(chmod(user_dir().c_str(), 0755), 0);
  RunResult run = run_make_private_dir(tmp_, {"QOR_CLEAN=1"}, {"prog"});
  EXPECT_EQ(run.result, "<none>");
  EXPECT_EQ(run.err, warning);
  // Unset QOR_TEMP and the unchanged mode show the refusal assigns and repairs nothing.
  EXPECT_EQ(run.qor_temp, "<unset>");
  EXPECT_EQ(mode_of(user_dir()), 0755);

  // A link planted at its place, to a directory that would pass, is refused
  // and nothing is created through it.
  ASSERT_EQ(rmdir(user_dir().c_str()), 0);
  ASSERT_EQ(mkdir((tmp_ / "elsewhere").c_str(), 0700), 0);
  // lstat sees the link itself, so the check fails although the target has mode 0700.
  ASSERT_EQ(symlink((tmp_ / "elsewhere").c_str(), user_dir().c_str()), 0);
  run = run_make_private_dir(tmp_, {"QOR_CLEAN=1"}, {"prog"});
  EXPECT_EQ(run.result, "<none>");
  EXPECT_EQ(run.err, warning);
  // An empty listing shows no temp directory was made through the link.
  EXPECT_EQ(command_output("ls -A '" + (tmp_ / "elsewhere") + "'"), "");
}

TEST_F(MakePrivateDir, SaysWhyItNamedNoDirectory) {
  // Only an unsafe per-user directory can be set up here: the fixed
  // fallbacks (/tmp, ".") are writable, so the no-base case is shown end to
  // end, in a mount namespace.
  ASSERT_EQ(mkdir(user_dir().c_str(), 0755), 0);
  ASSERT_EQ(chmod(user_dir().c_str(), 0755), 0);
  std::string report = in_child([&] {
    set_environment({"TMPDIR=" + tmp_.path(), "USER=tester 1", "QOR_CLEAN=1"});
    char* argv[] = {const_cast<char*>("prog"), nullptr};
    // The preset kPrivateDirNoBase proves make_private_dir overwrote failure.
    PrivateDirFailure failure = kPrivateDirNoBase;
    char* dir = make_private_dir(argv, &failure);
    return std::string(dir ? dir : "<none>") + " " + std::to_string(failure);
  });
  EXPECT_EQ(report, "<none> " + std::to_string(kPrivateDirUnsafe));
}

TEST_F(MakePrivateDir, PerUserDirectoryOfAnotherOwnerIsRefused) {
  if (geteuid() != 0)
    GTEST_SKIP() << "only the superuser can give a directory away";
  ASSERT_EQ(mkdir(user_dir().c_str(), 0700), 0);
  // Mode 0700 would pass, so only the other owner can cause the refusal.
  ASSERT_EQ(chown(user_dir().c_str(), 65534, 65534), 0);
  RunResult run = run_make_private_dir(tmp_, {"QOR_CLEAN=1"}, {"prog"});
  EXPECT_EQ(run.result, "<none>");
  EXPECT_NE(run.err.find("is unsafe"), std::string::npos);
}

}  // namespace
