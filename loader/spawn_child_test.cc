/*
 * Each test runs /bin/sh through spawn_and_wait and checks one promise of its contract: the exit
 * status it reports, the argument strings the child sees, the failure result when nothing can
 * start, and the SIGINT disposition the child inherits. Every argv here is built by hand and ends
 * in nullptr, as spawn_and_wait requires.
 */
#include "spawn_child.h"

#include <errno.h>
#include <signal.h>

#include <gtest/gtest.h>

namespace {

int run_shell(const char* script, int* status) {
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                  const_cast<char*>(script), nullptr};
  return spawn_and_wait("/bin/sh", argv, status);
}

TEST(SpawnAndWait, ReportsTheChildsStatus) {
  struct Case { const char* script; int want; };
  const Case kCases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"exit 255", 255},
      {"kill -TERM $$", 128 + 15},
      {"kill -KILL $$", 128 + 9},
  };
  for (const Case& c : kCases) {
    int status = -1;
    EXPECT_EQ(0, run_shell(c.script, &status)) << c.script;
    EXPECT_EQ(c.want, status) << c.script;
  }
}

TEST(SpawnAndWait, PassesArgumentsUnchanged) {
  // With sh -c, the arguments after the script become $0, $1 and $2. The script checks that each
  // arrives byte for byte, including the empty string and the one with a quote and a trailing
  // backslash, and that exactly two follow $0.
  const char* script = "[ \"$0\" = 'x y' ] && [ \"$1\" = '' ] && [ \"$2\" = 'a\"b\\' ] && [ $# = 2 ]";
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(script),
                  const_cast<char*>("x y"), const_cast<char*>(""),
                  const_cast<char*>("a\"b\\"), nullptr};
  int status = -1;
  ASSERT_EQ(0, spawn_and_wait("/bin/sh", argv, &status));
  EXPECT_EQ(0, status);
}

TEST(SpawnAndWait, FailsWhenTheProgramCannotStart) {
  char* argv[] = {const_cast<char*>("none"), nullptr};
  int status = 7;
  errno = 0;
  // posix_spawn fails with ENOENT here, and status must keep the 7 it held before the call.
  EXPECT_EQ(-1, spawn_and_wait("/nonexistent/qor", argv, &status));
  EXPECT_EQ(ENOENT, errno);
  EXPECT_EQ(7, status);
}

TEST(SpawnAndWait, ChildGetsTheCallersSignalDispositions) {
  // The launcher ignores SIGINT while it waits; its child must not inherit
  // that, or Ctrl-C could never stop the application. A caller that ignores
  // SIGINT itself (a background job) passes that on.
  struct sigaction current;
  ASSERT_EQ(0, sigaction(SIGINT, nullptr, &current));
  // If this process already ignores SIGINT, the child inherits SIG_IGN, the self-kill does nothing
  // and the script exits 0. Otherwise SIGINT (2) kills it, giving 130.
  int want = current.sa_handler == SIG_IGN ? 0 : 128 + SIGINT;
  int status = -1;
  ASSERT_EQ(0, run_shell("kill -INT $$; exit 0", &status));
  EXPECT_EQ(want, status);
}

}  // namespace
