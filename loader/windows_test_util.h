// Helpers of the Windows layer's tests: a scratch directory, files, and a
// child process of this test executable that runs a list of loader steps in
// an environment, current directory and under a program path that the test
// chooses. The child is the only way to hand a process an environment that
// the runtime itself could not produce (two spellings of one name), and it
// gives each run its own clean flag, which is computed once per process.
#ifndef QOR_LOADER_WINDOWS_TEST_UTIL_H_
#define QOR_LOADER_WINDOWS_TEST_UTIL_H_

#include <map>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory (GetTempPath),
// removed with everything in it when the object goes.
class WinTempDir {
 public:
  WinTempDir();
  ~WinTempDir();
  WinTempDir(const WinTempDir&) = delete;
  WinTempDir& operator=(const WinTempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Writes contents to path; false on failure.
bool write_file(const std::string& path, const std::string& contents);
// Creates a directory; false on failure.
bool make_dir(const std::string& path);
// Whether something exists at path, and whether it is a directory.
bool exists(const std::string& path);
bool is_dir(const std::string& path);
// Removes path and everything below it with the kernel's own calls (read-only
// attributes cleared first): the tests' clean-up, independent of remove_tree.
void remove_all(const std::string& path);
// The full path of this test executable.
std::string self_path();

// A run of this executable as a child. The child performs steps in order,
// each "name" or "name=argument":
//   prepare         prepare_environment()
//   private_dir     make_private_dir({argv0}) ...
//   private_dir=A   ... or make_private_dir({argv0, A}); reports "private_dir"
//                   (the path or "<none>")
//   locate          locate_program(argv0, no path list): reports "locate"
//   take=DIR        creates DIR\temp-<pid> and DIR\temp-<pid>-1, names that a
//                   later private_dir then finds taken
//   clean_flag      reports "clean_flag"
//   remove          remove_private_dir(the directory private_dir chose)
//   remove=PATH     remove_private_dir(PATH)
//   lookup=NAME     env_lookup(NAME): reports "lookup:NAME" (the value or
//                   "<none>") and "entry:NAME" (the whole entry found)
//   assign=N=V      env_assign(N, V)
//   var=NAME        reports "var:NAME": the kernel's view of the variable
//                   (GetEnvironmentVariableA), or "<unset>"
// and always reports "pid".
struct ChildRun {
  std::vector<std::string> env;    // the child's whole environment
  std::vector<std::string> steps;
  std::string exe;                 // default: this executable
  std::string argv0;               // default: exe
  std::string cwd;                 // default: the parent's current directory
};

struct ChildReport {
  unsigned long status = ~0ul;     // exit code; ~0 when it could not be run
  std::map<std::string, std::string> values;
  // The value of key, or "<missing>".
  std::string operator[](const std::string& key) const;
};

ChildReport run_child(const ChildRun& run);

// The child's side: when argv asks for a child run, performs it and returns
// true (exit status in *status); else false.
bool child_main(int argc, char** argv, int* status);

// The least environment a child runs in: SystemRoot, nothing that the
// loader reads.
std::vector<std::string> base_environment();

#endif  // QOR_LOADER_WINDOWS_TEST_UTIL_H_
