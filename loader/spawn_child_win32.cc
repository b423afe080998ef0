// Starting the interpreter host on Windows: the argument vector is joined
// into one command line by the system, so entries that its splitting would
// change are quoted first.
#include "spawn_child.h"

#include <errno.h>
#include <process.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "quote.h"

// The launcher's own arguments are split, never wildcard-expanded.
extern "C" {
int _dowildcard = 0;
}

int spawn_and_wait(const char* path, char* const argv[], int* status) {
  std::vector<std::string> quoted;
  for (char* const* a = argv; *a; ++a)
    quoted.push_back(argument_needs_quoting(*a) ? quote_argument(*a) : std::string(*a));
  std::vector<const char*> vector;
  for (const std::string& q : quoted) vector.push_back(q.c_str());
  vector.push_back(nullptr);
  // A child's exit code of -1 reads like a failed start: errno tells them apart.
  errno = 0;
  intptr_t rc = _spawnvp(_P_WAIT, path, vector.data());
  if (rc == -1 && errno != 0) return -1;
  *status = static_cast<int>(rc);
  return 0;
}

int report_spawn_failure(const char* arg0, const char* host, const char*, int err) {
  fprintf(stderr, "%s: can't run %s: %s\n", arg0, host, strerror(err));
  return -1;
}

void allow_child_foreground() {
  // Looked up at run time: user32 may be missing (a service, a server core).
  HMODULE user32 = LoadLibraryA("user32");
  if (!user32) return;
  typedef BOOL(WINAPI * AllowFunction)(DWORD);
  // Through a generic function type, as GetProcAddress's result must be.
  AllowFunction allow = reinterpret_cast<AllowFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "AllowSetForegroundWindow")));
  if (allow) allow(ASFW_ANY);
}
