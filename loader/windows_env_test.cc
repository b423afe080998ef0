// The environment primitives and the start-up preparation over the runtime's
// own environment (_environ, _putenv), each run in a child process that
// starts with exactly the environment the case gives.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "env.h"
#include "windows_test_util.h"

namespace {

// The case's entries follow the base environment in the given order, so an earlier spelling of a
// name comes first in the child's block. An empty exe runs this test executable itself.
ChildReport run_steps(const std::vector<std::string>& entries,
                      const std::vector<std::string>& steps, const std::string& exe = "") {
  ChildRun run;
  run.env = base_environment();
  run.env.insert(run.env.end(), entries.begin(), entries.end());
  run.steps = steps;
  run.exe = exe;
  return run_child(run);
}

// "Path" comes before "PATH", so every spelling finds the first entry. The name "PATH=C:\x;y"
// counts only up to its '=', while "PAT" and "PATHS" match nothing.
TEST(WindowsEnv, LookupIgnoresLetterCaseAndTheFirstSpellingWins) {
  ChildReport r = run_steps({"Path=C:\\first", "PATH=C:\\second", "windir=C:\\windows"},
                            {"lookup=PATH", "lookup=path", "lookup=PATH=C:\\x;y", "lookup=WinDir",
                             "lookup=PAT", "lookup=PATHS"});
  ASSERT_EQ(r.status, 0u);
  for (const char* name : {"PATH", "path", "PATH=C:\\x;y"}) {
    EXPECT_EQ(r[std::string("lookup:") + name], "C:\\first") << name;
    EXPECT_EQ(r[std::string("entry:") + name], "Path=C:\\first") << name;
  }
  EXPECT_EQ(r["lookup:WinDir"], "C:\\windows");
  EXPECT_EQ(r["lookup:PAT"], "<none>");
  EXPECT_EQ(r["lookup:PATHS"], "<none>");
}

// An empty value removes the variable, and only the first '=' splits name from value. The var
// steps read the operating system's copy, so the changes must reach it as well as _environ.
TEST(WindowsEnv, AssignmentsReachTheProcessEnvironment) {
  ChildReport r = run_steps({"Path=C:\\old", "QOR_GONE=x"},
                            {"assign=PATH=C:\\new", "assign=QOR_GONE=", "assign=QOR_NEW=a=b",
                             "lookup=path", "lookup=QOR_GONE", "lookup=QOR_NEW", "var=Path",
                             "var=QOR_GONE", "var=QOR_NEW"});
  ASSERT_EQ(r.status, 0u);
  EXPECT_EQ(r["lookup:path"], "C:\\new");
  EXPECT_EQ(r["var:Path"], "C:\\new");
  EXPECT_EQ(r["lookup:QOR_GONE"], "<none>");
  EXPECT_EQ(r["var:QOR_GONE"], "<unset>");
  EXPECT_EQ(r["lookup:QOR_NEW"], "a=b");
  EXPECT_EQ(r["var:QOR_NEW"], "a=b");
}

// The test executable copied with its placeholder field rewritten as the
// packer rewrites it ("" leaves the field as built).
std::string patched_copy(const WinTempDir& tmp, const std::string& value) {
  // Building the marker from two halves keeps the whole marker text out of this code's own
  // strings. The search below demands exactly one match in the image.
  const std::string marker = std::string("__ENV_QOR_") + "CLEAN__";
  const std::string built = marker + std::string(kCleanFieldSize - marker.size(), ' ');
  HANDLE in = CreateFileA(self_path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, 0, nullptr);
  if (in == INVALID_HANDLE_VALUE)
    return "";
  std::string image(GetFileSize(in, nullptr), '\0');
  DWORD got = 0;
  ReadFile(in, &image[0], static_cast<DWORD>(image.size()), &got, nullptr);
  CloseHandle(in);
  size_t at = image.find(built);
  if (got != image.size() || at == std::string::npos || image.find(built, at + 1) != std::string::npos)
    return "";  // the field must be there, once
  // The value follows the marker and blanks pad it to the field's size. The size stays the same,
  // so no other byte of the image moves.
  std::string field = marker + value;
  field.resize(kCleanFieldSize, ' ');
  image.replace(at, kCleanFieldSize, field);
  std::string copy = tmp / "patched.exe";
  // The copy lives in tmp and goes when tmp is destroyed at the end of the case.
  return write_file(copy, image) ? copy : "";
}

TEST(WindowsEnv, PrepareEnvironmentClearsInheritedSettingsAndAppliesOverrides) {
  // Any of these that a case's want does not name must read "<unset>" after prepare.
  const char* const kReported[] = {"PERL5LIB",  "PERLLIB",   "PERL5OPT",  "PERLIO",
                                   "QOR_INITIALIZED", "QOR_SPAWNED", "QOR_TEMP", "QOR_CLEAN",
                                   "QOR_DEBUG", "QOR_CACHE", "QOR_PROGNAME", "QOR_TMPDIR"};
  struct Case {
    const char* what;
    std::vector<std::string> env;
    const char* field;  // nullptr: as built; else the text after the marker
    std::map<std::string, std::string> want;  // the variables set; all others unset
    const char* clean_flag;
  };
  // Mixed letter case shows that removal matches names regardless of case.
  const std::vector<std::string> kInherited = {
      "PERL5LIB=C:\\lib", "perllib=C:\\lib", "Perl5Opt=-w",      "PERLIO=:raw",
      "QOR_INITIALIZED=2", "QOR_SPAWNED=1", "qor_temp=C:\\old", "QOR_CLEAN=1",
      "QOR_DEBUG=1",      "QOR_CACHE=C:\\c", "Qor_Progname=x",  "QOR_TMPDIR=C:\\keep"};
  // A QOR_GLOBAL_ variable sets the variable without the prefix, even over the patched field.
  // QOR_GLOBAL_TEMP keeps throw-away mode off despite QOR_GLOBAL_CLEAN. The field counts only as
  // "QOR_CLEAN=" in capitals, and its padding blanks stay in the value, as "1    " shows.
  const Case kCases[] = {
      {"inherited settings go, whatever their spelling; QOR_TMPDIR stays",
       kInherited, nullptr, {{"QOR_TMPDIR", "C:\\keep"}}, "0"},
      {"global overrides are copied",
       {"QOR_TMPDIR=C:\\old", "QOR_GLOBAL_DEBUG=2", "qor_global_tmpdir=C:\\g",
        "QOR_GLOBAL_CLEAN=1"},
       "QOR_CLEAN=0", {{"QOR_DEBUG", "2"}, {"QOR_TMPDIR", "C:\\g"}, {"QOR_CLEAN", "1"}}, "1"},
      {"an imposed directory is never a throw-away one",
       {"QOR_GLOBAL_TEMP=C:\\given", "QOR_GLOBAL_CLEAN=1"}, "QOR_CLEAN=1",
       {{"QOR_TEMP", "C:\\given"}}, "0"},
      {"the patched field switches throw-away mode on",
       {"QOR_CLEAN=0"}, "QOR_CLEAN=1", {{"QOR_CLEAN", "1    "}}, "1"},
      {"the field patched with 0 leaves it off",
       {}, "QOR_CLEAN=0", {{"QOR_CLEAN", "0    "}}, "0"},
      {"a field of other text is no setting",
       {}, "qor_clean=1", {}, "0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh directory per case, so each patched copy is separate.
    WinTempDir tmp;
    std::string exe;
    if (c.field) {
      exe = patched_copy(tmp, c.field);
      ASSERT_NE(exe, "");
    }
    // prepare must run first, since clean_flag and the var reads report its result.
    std::vector<std::string> steps = {"prepare", "clean_flag"};
    for (const char* name : kReported)
      steps.push_back(std::string("var=") + name);
    ChildReport r = run_steps(c.env, steps, exe);
    ASSERT_EQ(r.status, 0u);
    std::map<std::string, std::string> want = c.want;
    // Every case expects QOR_INITIALIZED to be 1, including after an inherited 2.
    want["QOR_INITIALIZED"] = "1";
    for (const char* name : kReported) {
      auto it = want.find(name);
      EXPECT_EQ(r[std::string("var:") + name], it == want.end() ? "<unset>" : it->second) << name;
    }
    EXPECT_EQ(r["clean_flag"], c.clean_flag);
  }
}

}  // namespace
