/*
 * Provides scratch directories, file helpers and a harness that runs the test executable as a
 * child process with an exact environment. run_child writes the steps one per line to a scratch
 * file and starts the executable, or a given copy, with "--qor-child", the steps file and a report
 * file. The child has only the given environment block and optionally its own current directory,
 * and the parent waits for it and reads the report back as a map. In the child, child_main sees
 * that command line and writes its pid first, then hands each step in file order to a Child. The
 * first unknown step ends the run with status 2. Child keeps the directory from a private_dir step
 * so that a later bare remove step can use it.
 */
#include "windows_test_util.h"

#include <direct.h>
#include <process.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <fstream>
#include <sstream>

#include "env.h"
#include "paths.h"
#include "private_dir.h"
#include "remove.h"

namespace {

// child_main takes a run as a child only when this is the first argument and exactly two more
// follow it.
const char kChildOption[] = "--qor-child";

// Reads the operating system's environment, not _environ. "<unset>" means the variable does not
// exist. A value too long for the buffer makes the call return the size it needs, and that gives
// "".
std::string env_value(const char* name) {
  char buf[32768];
  DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
  if (n == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
    return "<unset>";
  return std::string(buf, n < sizeof buf ? n : 0);
}

// A file that cannot be read gives "".
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// "NAME=value\0..." and a final NUL: the block CreateProcess hands over.
std::string environment_block(const std::vector<std::string>& env) {
  std::string block;
  for (const std::string& entry : env)
    block += entry + '\0';
  if (env.empty())
    block += '\0';
  return block + '\0';
}

// --- the child's side ---

class Child {
 public:
  Child(char* argv0, std::ofstream& out) : argv0_(argv0), out_(out) {}
  bool step(const std::string& step);

 private:
  // The parent splits each line at its first tab, so a key must hold no tab and a value no
  // newline.
  void put(const std::string& key, const std::string& value) { out_ << key << '\t' << value << '\n'; }
  void choose_dir(char* arg);
  void take(const std::string& user_dir);
  void lookup(const std::string& name);

  char* argv0_;
  std::ofstream& out_;
  // Set by the last private_dir step, and null before one runs. A bare remove step uses it.
  char* dir_ = nullptr;
};

void Child::choose_dir(char* arg) {
  // Mirrors a main argument list: the program name, the optional argument, then a terminating
  // null. With no argument, the null comes right after the name.
  char* argv[] = {argv0_, arg, nullptr};
  dir_ = make_private_dir(argv);
  put("private_dir", dir_ ? dir_ : "<none>");
}

void Child::take(const std::string& user_dir) {
  // Takes the first two throw-away names of this pid before private_dir runs, so the choice has to
  // move on to "-2".
  std::string first = user_dir + "\\temp-" + std::to_string(_getpid());
  _mkdir(first.c_str());
  _mkdir((first + "-1").c_str());
}

void Child::lookup(const std::string& name) {
  int index = -1;
  // env_lookup stores the matching entry's position in _environ, and the entry is reported exactly
  // as stored there.
  const char* value = env_lookup(name.c_str(), &index);
  put("lookup:" + name, value ? value : "<none>");
  put("entry:" + name, value ? _environ[index] : "<none>");
}

bool Child::step(const std::string& step) {
  // Splits at the first '=' only, so "assign=QOR_NEW=a=b" gives the name "assign" and the argument
  // "QOR_NEW=a=b". The assign step then splits that into QOR_NEW and "a=b".
  size_t eq = step.find('=');
  std::string name = step.substr(0, eq);
  std::string arg = eq == std::string::npos ? "" : step.substr(eq + 1);
  if (name == "prepare") {
    prepare_environment();
  } else if (name == "private_dir") {
    // The copy outlives arg, because the argument list is handed to make_private_dir.
    choose_dir(eq == std::string::npos ? nullptr : _strdup(arg.c_str()));
  } else if (name == "locate") {
    put("locate", locate_program(argv0_, nullptr));
  } else if (name == "take") {
    take(arg);
  } else if (name == "clean_flag") {
    put("clean_flag", std::to_string(clean_flag()));
  } else if (name == "remove") {
    // Without '=' this removes the directory of an earlier private_dir step.
    remove_private_dir(eq == std::string::npos ? dir_ : arg.c_str());
  } else if (name == "lookup") {
    lookup(arg);
  } else if (name == "assign") {
    size_t split = arg.find('=');
    env_assign(arg.substr(0, split).c_str(), arg.substr(split + 1).c_str());
  } else if (name == "var") {
    put("var:" + arg, env_value(arg.c_str()));
  } else {
    return false;
  }
  return true;
}

}  // namespace

WinTempDir::WinTempDir() {
  // The pid separates the parent from its children, and this counter separates the directories
  // within one process.
  static int serial = 0;
  char base[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof base, base);
  std::string dir(base, n);
  if (!dir.empty() && dir.back() == '\\')
    dir.pop_back();
  path_ = dir + "\\qorwt-" + std::to_string(_getpid()) + "-" + std::to_string(++serial);
  // Clears whatever an earlier process with the same pid left behind.
  remove_all(path_);
  _mkdir(path_.c_str());
}

WinTempDir::~WinTempDir() {
  remove_all(path_);
}

bool write_file(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
  out.close();
  return out.good();
}

// Fails on an existing directory, which is why callers use make_dir(d) || is_dir(d).
bool make_dir(const std::string& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool is_dir(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Clears read-only first so the deletions can succeed. A reparse point is deleted as itself and
// never followed. Failures are ignored.
void remove_all(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return;
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (!DeleteFileA(path.c_str()))
      RemoveDirectoryA(path.c_str());
    return;
  }
  WIN32_FIND_DATAA entry;
  HANDLE listing = FindFirstFileA((path + "\\*").c_str(), &entry);
  if (listing != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      if (name != "." && name != "..")
        remove_all(path + "\\" + name);
    } while (FindNextFileA(listing, &entry));
    FindClose(listing);
  }
  RemoveDirectoryA(path.c_str());
}

std::string self_path() {
  char buf[32768];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  return std::string(buf, n);
}

// Holds SystemRoot alone, so a child starts with nothing else from the parent's environment.
std::vector<std::string> base_environment() {
  return {"SystemRoot=" + env_value("SystemRoot")};
}

std::string ChildReport::operator[](const std::string& key) const {
  auto it = values.find(key);
  return it == values.end() ? "<missing>" : it->second;
}

ChildReport run_child(const ChildRun& run) {
  ChildReport report;
  WinTempDir scratch;
  const std::string steps_file = scratch / "steps";
  const std::string report_file = scratch / "report";
  std::string steps;
  for (const std::string& step : run.steps)
    steps += step + "\n";
  // When the steps cannot be written or the process cannot start, the report comes back with no
  // values.
  if (!write_file(steps_file, steps))
    return report;

  std::string exe = run.exe.empty() ? self_path() : run.exe;
  // argv0 only goes into the command line, and the image that runs is exe. This lets a case give
  // an argv[0] that names no file.
  std::string argv0 = run.argv0.empty() ? exe : run.argv0;
  // No argument holds a double quote or ends with a backslash, so plain
  // quoting reads back unchanged.
  std::string command = "\"" + argv0 + "\" " + kChildOption + " \"" + steps_file + "\" \"" +
                        report_file + "\"";
  std::string block = environment_block(run.env);
  STARTUPINFOA startup;
  memset(&startup, 0, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, &block[0],
                      run.cwd.empty() ? nullptr : run.cwd.c_str(), &startup, &process))
    return report;
  WaitForSingleObject(process.hProcess, INFINITE);
  // If GetExitCodeProcess fails, status stays at ~0u.
  DWORD code = ~0u;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  report.status = code;

  std::istringstream lines(read_file(report_file));
  std::string line;
  while (std::getline(lines, line)) {
    size_t tab = line.find('\t');
    // Lines without a tab are skipped, and a repeated key keeps its last value.
    if (tab != std::string::npos)
      report.values[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return report;
}

bool child_main(int argc, char** argv, int* status) {
  if (argc != 4 || strcmp(argv[1], kChildOption) != 0)
    return false;
  std::ofstream out(argv[3], std::ios::binary);
  Child child(argv[0], out);
  // Written first, so tests can build "temp-<pid>" names from r["pid"].
  out << "pid\t" << _getpid() << '\n';
  std::istringstream steps(read_file(argv[2]));
  std::string step;
  *status = 0;
  while (std::getline(steps, step))
    if (!child.step(step)) {
      out << "error\tunknown step " << step << '\n';
      *status = 2;
      break;
    }
  out.close();
  // A report that failed to write sets status 3, even after an unknown step.
  if (!out.good())
    *status = 3;
  return true;
}
