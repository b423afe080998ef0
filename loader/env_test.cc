/*
 * Tests the environment primitives of env.h: lookups over fixed tables under both platform rule
 * sets, the clean-value and placeholder-field parsers, the image's own field, and the functions
 * that change the process environment. Those last ones run inside in_child lambdas that start from
 * an environment built by set_environment and return a report string, so each expectation is one
 * string that records results in the order they were produced.
 */
#include "env.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "test_util.h"

extern char** environ;

namespace {

TEST(EnvLookup, FindsNamesByTheRulesOfEachPlatform) {
  // Two spellings of PATH sit at indexes 0 and 1, so the rule set decides which one a lookup
  // returns, and "A=B=C" shows that only the first '=' ends the name.
  char* table[] = {const_cast<char*>("Path=C:\\bin"), const_cast<char*>("PATH=second"),
                   const_cast<char*>("QOR_X=1"),      const_cast<char*>("EMPTY="),
                   const_cast<char*>("A=B=C"),        nullptr};
  struct Case {
    const PlatformRules* rules;
    const char* name;
    const char* want;  // nullptr: not found
    int index;
  };
  // Each case gives the value expected and the entry index it must come from. An empty name never
  // matches because no entry has '=' at position 0. "PATH=ignored;text" is looked up as "PATH"
  // because the name stops at its first '='.
  const Case kCases[] = {
      {&kWindowsRules, "path", "C:\\bin", 0},
      {&kWindowsRules, "PATH", "C:\\bin", 0},  // the earlier of two spellings wins
      {&kWindowsRules, "PATH=ignored;text", "C:\\bin", 0},
      {&kWindowsRules, "qor_x", "1", 2},
      {&kWindowsRules, "EMPTY", "", 3},
      {&kWindowsRules, "A", "B=C", 4},
      {&kWindowsRules, "QOR", nullptr, -1},  // a prefix of a name is not the name
      {&kWindowsRules, "QOR_X_LONGER", nullptr, -1},
      {&kWindowsRules, "", nullptr, -1},
      {&kPosixRules, "path", nullptr, -1},
      {&kPosixRules, "PATH", "second", 1},
      {&kPosixRules, "Path", "C:\\bin", 0},
      {&kPosixRules, "PATH=x", "second", 1},
      {&kPosixRules, "qor_x", nullptr, -1},
      {&kPosixRules, "EMPTY", "", 3},
  };
  for (const Case& c : kCases) {
    int index = -1;
    const char* got = env_lookup_in(table, *c.rules, c.name, &index);
    SCOPED_TRACE(std::string(c.rules == &kPosixRules ? "posix " : "windows ") + c.name);
    if (!c.want) {
      EXPECT_EQ(got, nullptr);
      continue;
    }
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, c.want);
    EXPECT_EQ(index, c.index);
    // The returned pointer must lie inside the table entry just past its first '=': for "A=B=C",
    // strcspn gives 1, so the value starts at "B=C".
    EXPECT_EQ(got, table[c.index] + strcspn(table[c.index], "=") + 1) << "not a copy";
  }
  int index;
  EXPECT_EQ(env_lookup_in(table, kPosixRules, nullptr, &index), nullptr);
  EXPECT_EQ(env_lookup_in(nullptr, kPosixRules, "PATH", &index), nullptr);
}

TEST(CleanValue, OnWhenNotEmptyAndNotBeginningWithZero) {
  struct Case {
    const char* value;
    int want;
  };
  // Only the first character counts: " 1" and "false" are on, and "0x" is off.
  const Case kCases[] = {{nullptr, 0}, {"", 0},     {"0", 0},     {"00", 0},   {"0x", 0},
                         {" 1", 1},    {"1    ", 1}, {"1", 1},     {"yes", 1},  {"false", 1}};
  for (const Case& c : kCases)
    EXPECT_EQ(clean_value_is_on(c.value), c.want) << (c.value ? c.value : "nullptr");
}

// The placeholder text, put together at run time so that this test's own
// code holds no second copy of it.
std::string built_field() {
  // The marker is 17 characters and the 15 spaces bring the field to kCleanFieldSize, 32.
  return std::string("__ENV_QOR_") + "CLEAN__" + std::string(15, ' ');
}

TEST(CleanField, ReadsTheAssignmentAfterTheMarker) {
  struct Case {
    std::string field;
    int want;
    const char* value;
  };
  const std::string marker = built_field().substr(0, kCleanMarkerSize);
  // After the 17-byte marker and the 10 bytes of "QOR_CLEAN=", 5 bytes remain, so the value keeps
  // its filler spaces. The match is case-sensitive and must start right after the marker, so a
  // leading space fails.
  const Case kCases[] = {
      {built_field(), 0, ""},
      {marker + "QOR_CLEAN=1    ", 1, "1    "},
      {marker + "QOR_CLEAN=0    ", 1, "0    "},
      {marker + "QOR_CLEAN=12345", 1, "12345"},
      {marker + "qor_clean=1    ", 0, ""},
      {marker + " QOR_CLEAN=1   ", 0, ""},
  };
  for (const Case& c : kCases) {
    ASSERT_EQ(c.field.size(), static_cast<size_t>(kCleanFieldSize));
    // value starts empty, so a case that returns 0 must also leave it empty.
    char value[kCleanFieldSize + 1] = "";
    EXPECT_EQ(clean_field_value(c.field.c_str(), value), c.want) << c.field;
    EXPECT_STREQ(value, c.value) << c.field;
  }
}

// The packer finds the field by searching the image, so the built text must occur in the
// executable file exactly once. Reading /proc/self/exe ties this check to Linux.
TEST(CleanField, ImageHoldsTheBuiltFieldExactlyOnce) {
  EXPECT_EQ(std::string(qor_clean_field), built_field());
  std::string image = read_file("/proc/self/exe");
  ASSERT_FALSE(image.empty());
  const std::string field = built_field();
  int count = 0;
  for (size_t at = image.find(field); at != std::string::npos; at = image.find(field, at + 1))
    ++count;
  EXPECT_EQ(count, 1);
}

// Expected report "0 x y;0 <unset>;0 1;1 0": each assignment returns 0, an empty value unsets
// QOR_A, an empty name leaves the entry count unchanged, and KEEP is still found at index 0.
TEST(EnvAssign, SetsRemovesAndRefusesEmptyNames) {
  std::string report = in_child([] {
    set_environment({"KEEP=1"});
    std::string r;
    r += std::to_string(env_assign("QOR_A", "x y"));
    r += " " + env_or_unset("QOR_A") + ";";
    r += std::to_string(env_assign("QOR_A", ""));
    r += " " + env_or_unset("QOR_A") + ";";
    int before = 0;
    while (environ[before])
      ++before;
    env_assign("", "value");
    int after = 0;
    while (environ[after])
      ++after;
    r += std::to_string(after - before) + " " + env_or_unset("KEEP");
    int index = -1;
    const char* value = env_lookup("KEEP", &index);
    r += std::string(";") + (value ? value : "none") + " " + std::to_string(index);
    return r;
  });
  EXPECT_EQ(report, "0 x y;0 <unset>;0 1;1 0");
}

// The report follows this order, not the order the variables were set in. QOR_TMPDIR is listed
// although prepare_environment does not remove it, so the tests can show it survives.
const char* const kReported[] = {"PERL5LIB",  "PERLLIB",    "PERL5OPT",    "PERLIO",
                                 "QOR_TEMP",  "QOR_CLEAN",  "QOR_DEBUG",   "QOR_CACHE",
                                 "QOR_TMPDIR", "QOR_SPAWNED", "QOR_PROGNAME", "QOR_INITIALIZED"};

// Prepares an environment made of entries, with the image's field holding
// field, and reports every variable of kReported that is set and the flag.
std::string prepared(const std::vector<std::string>& entries, const std::string& field) {
  return in_child([&] {
    set_environment(entries);
    // The test patches the field before prepare_environment runs, the way the packer would.
    // prepare_environment reads it through a volatile pointer, so the new bytes are seen.
    memcpy(qor_clean_field, field.data(), kCleanFieldSize);
    prepare_environment();
    std::string r;
    for (const char* name : kReported)
      if (getenv(name))
        r += std::string(name) + "=" + getenv(name) + ";";
    return r + "flag=" + std::to_string(clean_flag());
  });
}

TEST(PrepareEnvironment, ClearsInheritedSettingsAndAppliesOverrides) {
  const std::string marker = built_field().substr(0, kCleanMarkerSize);
  const std::string unpatched = built_field();
  struct Case {
    const char* what;
    std::vector<std::string> env;
    std::string field;
    std::string want;
  };
  // QOR_GLOBAL_TEMP takes priority, then QOR_GLOBAL_CLEAN, then the field. An empty
  // QOR_GLOBAL_CLEAN still counts as present: it removes QOR_CLEAN and keeps the field from being
  // read. A field holding "0    " sets QOR_CLEAN but leaves the flag at 0.
  const Case kCases[] = {
      {"inherited settings go, QOR_TMPDIR stays",
       {"PERL5LIB=/p", "PERLLIB=/p", "PERL5OPT=-w", "PERLIO=:raw", "QOR_INITIALIZED=1",
        "QOR_SPAWNED=1", "QOR_TEMP=/t", "QOR_CLEAN=1", "QOR_DEBUG=1", "QOR_CACHE=/c",
        "QOR_PROGNAME=/x", "QOR_TMPDIR=/keep"},
       unpatched,
       "QOR_TMPDIR=/keep;QOR_INITIALIZED=1;flag=0"},
      {"global clean", {"QOR_GLOBAL_CLEAN=1"}, unpatched, "QOR_CLEAN=1;QOR_INITIALIZED=1;flag=1"},
      {"global temp wins over global clean and the field",
       {"QOR_GLOBAL_TEMP=/g", "QOR_GLOBAL_CLEAN=1"},
       marker + "QOR_CLEAN=1    ",
       "QOR_TEMP=/g;QOR_INITIALIZED=1;flag=0"},
      {"field patched with 1", {}, marker + "QOR_CLEAN=1    ",
       "QOR_CLEAN=1    ;QOR_INITIALIZED=1;flag=1"},
      {"field patched with 0", {}, marker + "QOR_CLEAN=0    ",
       "QOR_CLEAN=0    ;QOR_INITIALIZED=1;flag=0"},
      {"an empty global clean exists and removes, the field is not read",
       {"QOR_GLOBAL_CLEAN="},
       marker + "QOR_CLEAN=1    ",
       "QOR_INITIALIZED=1;flag=0"},
      {"global clean wins over the field", {"QOR_GLOBAL_CLEAN=0"}, marker + "QOR_CLEAN=1    ",
       "QOR_CLEAN=0;QOR_INITIALIZED=1;flag=0"},
      {"debug and tmpdir overrides",
       {"QOR_GLOBAL_DEBUG=3", "QOR_GLOBAL_TMPDIR=/t2", "QOR_TMPDIR=/old"},
       unpatched,
       "QOR_DEBUG=3;QOR_TMPDIR=/t2;QOR_INITIALIZED=1;flag=0"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(prepared(c.env, c.field), c.want) << c.what;
}

// The first clean_flag call caches its answer, so later changes to QOR_CLEAN, in either direction,
// give "11" and "00".
TEST(CleanFlag, IsComputedOnceForTheProcess) {
  std::string report = in_child([] {
    set_environment({"QOR_CLEAN=1"});
    std::string r = std::to_string(clean_flag());
    unsetenv("QOR_CLEAN");
    return r + std::to_string(clean_flag());
  });
  EXPECT_EQ(report, "11");
  report = in_child([] {
    set_environment({"QOR_CLEAN=0"});
    std::string r = std::to_string(clean_flag());
    setenv("QOR_CLEAN", "1", 1);
    return r + std::to_string(clean_flag());
  });
  EXPECT_EQ(report, "00");
}

TEST(LibraryPath, PrependsUnlessTheDirectoryOccurs) {
  struct Case {
    const PlatformRules* rules;
    const char* old_value;
    const char* dir;
    const char* want;  // nullptr: no change
  };
  // A match is any substring: "/d" is found inside "/x/d/y", so nothing changes. The Windows rules
  // join entries with ';' instead of ':'.
  const Case kCases[] = {
      {&kPosixRules, nullptr, "/d", "/d"},
      {&kPosixRules, "", "/d", "/d"},
      {&kPosixRules, "/a:/b", "/d", "/d:/a:/b"},
      {&kPosixRules, "/a:/d", "/d", nullptr},
      {&kPosixRules, "/x/d/y", "/d", nullptr},  // a substring is enough
      {&kWindowsRules, "C:\\a", "C:\\d", "C:\\d;C:\\a"},
  };
  for (const Case& c : kCases) {
    char* got = library_path_value(*c.rules, c.old_value, c.dir);
    if (c.want)
      EXPECT_STREQ(got, c.want);
    else
      EXPECT_EQ(got, nullptr);
    free(got);
  }
}

// The built-in variable name is empty, so prepend_library_path leaves the environment unchanged.
// The named calls give "/one", then "/two:/one", and the second "/one" is already present, so
// nothing changes.
TEST(LibraryPath, NamedVariableIsExtendedAndTheBuiltNameIsEmpty) {
  std::string report = in_child([] {
    set_environment({"A=1", "B=2"});
    std::string before;
    for (char** e = environ; *e; ++e)
      before += std::string(*e) + "\n";
    prepend_library_path("/private/dir");
    std::string after;
    for (char** e = environ; *e; ++e)
      after += std::string(*e) + "\n";
    std::string r = before == after ? "same;" : "changed;";
    prepend_library_path_named("QOR_TEST_LIBS", "/one");
    prepend_library_path_named("QOR_TEST_LIBS", "/two");
    prepend_library_path_named("QOR_TEST_LIBS", "/one");
    return r + env_or_unset("QOR_TEST_LIBS");
  });
  EXPECT_EQ(report, "same;/two:/one");
}

}  // namespace
