// Runs the command line that follows its own name and prints the exit code
// of that program as an unsigned 32-bit number ("exit code 4294967295"): a
// Unix parent of Wine sees only its low 8 bits.
#include <stdio.h>
#include <windows.h>

namespace {

// The command line without its first word (this program's name), which is
// either quoted or ends at the first blank.
const char* rest_of_command_line(const char* line) {
  if (*line == '"') {
    ++line;
    while (*line && *line != '"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != ' ' && *line != '\t') ++line;
  }
  while (*line == ' ' || *line == '\t') ++line;
  return line;
}

}  // namespace

int main() {
  static char line[32768];
  snprintf(line, sizeof line, "%s", rest_of_command_line(GetCommandLineA()));
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    fprintf(stderr, "exit-code: can't run %s (error %lu)\n", line, GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  fflush(stderr);
  printf("exit code %lu\n", static_cast<unsigned long>(code));
  return 0;
}
