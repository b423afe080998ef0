// make_private_dir with the Windows rules over the real file system, each
// run in a child process that starts with exactly the environment (and
// current directory, and program file) the case gives.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "private_dir.h"
#include "windows_test_util.h"

namespace {

// What a child reports after the launcher's first steps: prepare the
// environment, choose the private directory.
ChildReport choose(const std::vector<std::string>& entries, const std::string& exe = "",
                   const char* argument = nullptr, const std::string& cwd = "") {
  ChildRun run;
  run.env = base_environment();
  run.env.insert(run.env.end(), entries.begin(), entries.end());
  run.exe = exe;
  run.cwd = cwd;
  run.steps = {"prepare", argument ? std::string("private_dir=") + argument : "private_dir",
               "clean_flag", "var=QOR_TEMP", "var=QOR_CLEAN"};
  return run_child(run);
}

// The throw-away directory of the reporting child under user_dir.
std::string temp_dir(const std::string& user_dir, const ChildReport& r) {
  return user_dir + "\\temp-" + r["pid"];
}

TEST(WindowsPrivateDir, TheUserNameIsWrittenInHex) {
  WinTempDir tmp;
  struct Case {
    std::vector<std::string> users;
    const char* hex;
  };
  const Case kCases[] = {
      {{"USERNAME=ab"}, "6162"},
      {{"USER=", "USERNAME=ab"}, "6162"},
      {{"USER=cd", "USERNAME=ab"}, "6364"},
      {{"username=a b"}, "612062"},
      {{}, "53595354454d"},  // SYSTEM
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hex);
    std::vector<std::string> env = c.users;
    env.push_back("QOR_TMPDIR=" + tmp.path());
    env.push_back("QOR_GLOBAL_CLEAN=1");
    ChildReport r = choose(env);
    ASSERT_EQ(r.status, 0u);
    const std::string want = temp_dir(tmp / (std::string("qor-") + c.hex), r);
    EXPECT_EQ(r["private_dir"], want);
    EXPECT_EQ(r["var:QOR_TEMP"], want);
    EXPECT_EQ(r["var:QOR_CLEAN"], "1");
    EXPECT_EQ(r["clean_flag"], "1");
    EXPECT_TRUE(is_dir(want));
  }
}

TEST(WindowsPrivateDir, TheFirstWritableBaseDirectoryWins) {
  WinTempDir tmp;
  ASSERT_EQ(tmp.path().compare(0, 3, "C:\\"), 0) << "the scratch directory must be on drive C:";
  for (const char* dir : {"q", "t", "win", "win\\temp", "nowin"})
    ASSERT_TRUE(make_dir(tmp / dir)) << dir;
  ASSERT_TRUE(write_file(tmp / "file", "not a directory"));
  // The root of the current drive (C:) is the base when nothing else is:
  // a user name of this test alone keeps the per-user directory its own.
  const std::string user = "wt" + std::to_string(GetCurrentProcessId());
  std::string user_hex_text(2 * user.size(), '\0');
  user_hex(user.c_str(), &user_hex_text[0]);  // its digits are checked above
  const std::string root_user_dir = "\\qor-" + user_hex_text;
  struct Case {
    std::vector<std::string> env;
    std::string user_dir;  // where the per-user directory must be
  };
  const Case kCases[] = {
      {{"QOR_TMPDIR=" + tmp / "q", "TMPDIR=" + tmp / "t"}, tmp / "q\\qor-6162"},
      {{"QOR_TMPDIR=" + tmp / "missing", "TMPDIR=" + tmp / "file", "TEMPDIR=" + tmp / "t"},
       tmp / "t\\qor-6162"},
      {{"TEMP=" + tmp / "file", "TMP=" + tmp / "t"}, tmp / "t\\qor-6162"},
      {{"TEMP=", "tmp=" + tmp / "t"}, tmp / "t\\qor-6162"},
      {{"QOR_TMPDIR=" + tmp / "q\\"}, tmp / "q\\qor-6162"},
      {{"WinDir=" + tmp / "win"}, tmp / "win\\temp\\qor-6162"},
      {{"windir=" + tmp / "win", "TMP=" + tmp / "missing"}, tmp / "win\\temp\\qor-6162"},
      {{"WinDir=" + tmp / "nowin"}, root_user_dir},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.user_dir);
    std::vector<std::string> env = c.env;
    env.push_back(c.user_dir == root_user_dir ? "USERNAME=" + user : "USERNAME=ab");
    env.push_back("QOR_GLOBAL_CLEAN=1");
    ChildReport r = choose(env, "", nullptr, tmp.path());
    ASSERT_EQ(r.status, 0u);
    std::string made = temp_dir(c.user_dir, r);
    EXPECT_EQ(r["private_dir"], made);
    EXPECT_TRUE(is_dir(made[0] == '\\' ? "C:" + made : made)) << "the root of drive C:";
  }
  remove_all("C:" + root_user_dir);
}

// A trailer naming the cache directory, after some other bytes.
std::string with_trailer(const std::string& bytes, const std::string& name) {
  return bytes + name + std::string(41 - name.size(), '\0') + "CACHE" +
         std::string("\0\0\0\x2e", 4) + "\nQOR.pm\n";
}

std::string file_bytes(const std::string& path) {
  HANDLE in = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                          nullptr);
  std::string bytes(GetFileSize(in, nullptr), '\0');
  DWORD got = 0;
  ReadFile(in, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(in);
  return bytes.substr(0, got);
}

TEST(WindowsPrivateDir, TheCacheDirectoryIsNamedByTheProgramFile) {
  WinTempDir tmp;
  ASSERT_TRUE(make_dir(tmp / "base"));
  ASSERT_TRUE(make_dir(tmp / "bin"));
  const std::string self = file_bytes(self_path());
  ASSERT_FALSE(self.empty());
  const std::string qorl = tmp / "bin\\qorl.exe";
  const std::string capitals = tmp / "QORL.EXE";
  const std::string myqorl = tmp / "bin\\myqorl.exe";
  for (const std::string& exe : {qorl, capitals, myqorl})
    ASSERT_TRUE(write_file(exe, self)) << exe;
  ASSERT_TRUE(write_file(tmp / "packed.exe", with_trailer(self, "0123456789abcdef0123456789abcdef01234567")));
  ASSERT_TRUE(write_file(tmp / "app.qor", with_trailer("PK", "app-name")));
  ASSERT_TRUE(write_file(tmp / "unnamed.QOR", with_trailer("PK", "")));
  // Files without a trailer: the SHA-1 of their bytes, known answers.
  ASSERT_TRUE(write_file(tmp / "abc.qor", "abc"));
  ASSERT_TRUE(write_file(tmp / "million.qor", std::string(1000000, 'a')));
  struct Case {
    std::string exe;
    const char* argument;
    const char* leaf;  // nullptr: the digest of the executable, 40 hex digits
  };
  const Case kCases[] = {
      {tmp / "packed.exe", nullptr, "cache-0123456789abcdef0123456789abcdef01234567"},
      {tmp / "packed.exe", "app.qor", "cache-0123456789abcdef0123456789abcdef01234567"},
      {qorl, "app.qor", "cache-app-name"},
      {capitals, "unnamed.QOR", "cache-"},
      {qorl, "abc.qor", "cache-a9993e364706816aba3e25717850c26c9cd0d89d"},
      {qorl, "million.qor", "cache-34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {qorl, "app.qor.txt", nullptr},
      {myqorl, "app.qor", nullptr},
  };
  const std::string user_dir = tmp / "base\\qor-6162";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.exe + " " + (c.argument ? c.argument : ""));
    ChildReport r = choose({"USERNAME=ab", "TMP=" + tmp / "base"}, c.exe, c.argument, tmp.path());
    ASSERT_EQ(r.status, 0u);
    const std::string dir = r["private_dir"];
    EXPECT_EQ(r["var:QOR_TEMP"], dir);
    ASSERT_EQ(dir.compare(0, user_dir.size() + 1, user_dir + "\\"), 0) << dir;
    const std::string leaf = dir.substr(user_dir.size() + 1);
    if (c.leaf) {
      EXPECT_EQ(leaf, c.leaf);
    } else {
      EXPECT_EQ(leaf.size(), 46u) << leaf;
      EXPECT_EQ(leaf.find_first_not_of("0123456789abcdef", 6), std::string::npos) << leaf;
    }
    EXPECT_EQ(r["var:QOR_CLEAN"], "<unset>");
    EXPECT_EQ(r["clean_flag"], "0");
    EXPECT_TRUE(is_dir(user_dir));
    EXPECT_FALSE(exists(dir)) << "the caller creates the cache directory";
  }
}

// A leftover directory of the same process id moves the name on; the
// throw-away directory then goes at the end of the run, the leftovers and
// the per-user directory stay.
TEST(WindowsPrivateDir, TheThrowAwayNameCountsOnAndTheDirectoryGoesAtTheEnd) {
  WinTempDir tmp;
  const std::string user_dir = tmp / "qor-6162";
  ASSERT_TRUE(make_dir(user_dir));
  ChildRun run;
  run.env = base_environment();
  run.env.insert(run.env.end(), {"USERNAME=ab", "TEMP=" + tmp.path(), "QOR_GLOBAL_CLEAN=1"});
  run.steps = {"prepare", "take=" + user_dir, "private_dir", "clean_flag", "var=QOR_TEMP",
               "remove"};
  ChildReport r = run_child(run);
  ASSERT_EQ(r.status, 0u);
  const std::string first = temp_dir(user_dir, r);
  EXPECT_EQ(r["private_dir"], first + "-2");
  EXPECT_EQ(r["var:QOR_TEMP"], first + "-2");
  EXPECT_EQ(r["clean_flag"], "1");
  EXPECT_FALSE(exists(first + "-2"));
  EXPECT_TRUE(is_dir(first));
  EXPECT_TRUE(is_dir(first + "-1"));
}

TEST(WindowsPrivateDir, AnImposedDirectoryIsTakenAsGiven) {
  WinTempDir tmp;
  const std::string given = tmp / "given\\dir";
  ChildReport r = choose({"USERNAME=ab", "QOR_TMPDIR=" + tmp.path(), "QOR_GLOBAL_TEMP=" + given,
                          "QOR_GLOBAL_CLEAN=1"});
  ASSERT_EQ(r.status, 0u);
  EXPECT_EQ(r["private_dir"], given);
  EXPECT_EQ(r["var:QOR_TEMP"], given);
  EXPECT_EQ(r["var:QOR_CLEAN"], "<unset>");
  EXPECT_EQ(r["clean_flag"], "0");
  EXPECT_FALSE(exists(tmp / "given"));
  EXPECT_FALSE(exists(tmp / "qor-6162"));
}

}  // namespace
