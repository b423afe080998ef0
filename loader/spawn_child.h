// Running the interpreter host as a child process and waiting for it.
// (Named so that it never hides the system's <spawn.h>.)
#ifndef QOR_LOADER_SPAWN_CHILD_H_
#define QOR_LOADER_SPAWN_CHILD_H_

// Starts the program at `path` with the argument vector `argv` (argv[0]
// included, NULL-terminated) and the current environment, and waits for it
// to end. The child receives exactly these argument strings: on POSIX they
// are passed unchanged; on Windows, whose process start joins them into one
// command line, every entry that is empty, ends with a backslash or holds a
// blank, tab, line feed, carriage return, vertical tab or double quote is
// sent in its quoted form (quote.h).
// On POSIX, while it waits, SIGINT and SIGQUIT (which the terminal sends to
// the whole process group, the child included) are ignored, and SIGTERM and
// SIGHUP are passed on to the child.
// Returns 0 and stores the child's exit status in *status: its exit code,
// or on POSIX 128 + N when a signal N killed it. Returns -1 with errno set
// when the child could not be started or waited for.
int spawn_and_wait(const char* path, char* const argv[], int* status);

// Writes the launcher's message for a host at `host` that could not be
// started (errno value `err`; `dir` is the private directory) and returns
// the launcher's exit status for that case: 255 on POSIX, -1 on Windows.
int report_spawn_failure(const char* arg0, const char* host, const char* dir, int err);

// Lets the child bring its windows to the foreground (Windows: user32's
// AllowSetForegroundWindow, looked up at run time; failures are ignored).
// Nothing to do on POSIX.
void allow_child_foreground();

#endif  // QOR_LOADER_SPAWN_CHILD_H_
