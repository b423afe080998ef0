// A Windows console program that stands in for the interpreter host in the
// Windows launcher's tests: it reports what it received and exits with the
// status it is asked for. Every line is "<key> <value>"; values are written
// between brackets, or in hexadecimal where they may hold any byte:
//   path [<its own file>]
//   library [<the file of the library it loaded>]
//   arg <i> <argument i as the start-up split it, in hexadecimal>
//   env [<NAME=value>]   for every variable whose name begins with QOR_ or PERL
// Arguments it acts on (and reports like any other):
//   --exit=N   exit with status N (default 0)
//   --fill     create files and nested directories in QOR_TEMP
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

// The arguments are split, never wildcard-expanded, like the real host's.
extern "C" {
int _dowildcard = 0;
}

extern "C" __declspec(dllimport) const char* qor_test_library_name();
extern "C" __declspec(dllimport) DWORD qor_test_library_path(char* buf, DWORD size);

namespace {

void report(const char* key, const char* value) { printf("%s [%s]\n", key, value); }

void write_file(const char* path) {
  FILE* f = fopen(path, "wb");
  if (f) {
    fputs("qor\n", f);
    fclose(f);
  }
}

// Leaves something to remove in every level of the private directory.
void fill_private_dir() {
  const char* dir = getenv("QOR_TEMP");
  if (!dir) return;
  char path[MAX_PATH * 2];
  const char* const kDirs[] = {"fill", "fill\\a", "fill\\a\\b"};
  const char* const kFiles[] = {"top.txt", "fill\\one.txt", "fill\\a\\b\\deep.txt"};
  for (const char* d : kDirs) {
    snprintf(path, sizeof path, "%s\\%s", dir, d);
    _mkdir(path);
  }
  for (const char* f : kFiles) {
    snprintf(path, sizeof path, "%s\\%s", dir, f);
    write_file(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  char buf[32768];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  report("path", n ? buf : "");
  n = qor_test_library_path(buf, sizeof buf);
  report("library", n ? buf : qor_test_library_name());
  int status = 0;
  for (int i = 0; i < argc; ++i) {
    printf("arg %d ", i);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[i]); *p; ++p)
      printf("%02x", *p);
    printf("\n");
    if (strncmp(argv[i], "--exit=", 7) == 0) status = atoi(argv[i] + 7);
    if (strcmp(argv[i], "--fill") == 0) fill_private_dir();
  }
  for (char** e = _environ; *e; ++e)
    if (_strnicmp(*e, "QOR_", 4) == 0 || _strnicmp(*e, "PERL", 4) == 0) report("env", *e);
  fflush(stdout);
  return status;
}
