// Running the interpreter host as a child process and waiting for it.
// (Named so that it never hides the system's <spawn.h>.)
#ifndef QOR_LOADER_SPAWN_CHILD_H_
#define QOR_LOADER_SPAWN_CHILD_H_

// Starts the program at `path` with the argument vector `argv` (argv[0]
// included, NULL-terminated, passed unchanged) and the current environment,
// and waits for it to end. While it waits, SIGINT and SIGQUIT (which the
// terminal sends to the whole process group, the child included) are
// ignored, and SIGTERM and SIGHUP are passed on to the child.
// Returns 0 and stores the child's exit status in *status: its exit code,
// or 128 + N when a signal N killed it. Returns -1 with errno set when the
// child could not be started or waited for.
int spawn_and_wait(const char* path, char* const argv[], int* status);

// 1 when dir lies on a file system mounted without the right to run
// programs (noexec), so that no host written there can start; else 0.
int is_noexec_dir(const char* dir);

#endif  // QOR_LOADER_SPAWN_CHILD_H_
