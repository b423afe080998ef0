// Helpers of the loader's tests: scratch directories, files, and running a
// piece of code in a child process where process-wide state (environment,
// clean flag, configuration) may change freely.
#ifndef QOR_LOADER_TEST_UTIL_H_
#define QOR_LOADER_TEST_UTIL_H_

#include <functional>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with
// everything in it (links not followed) when the object goes.
class ScopedTempDir {
 public:
  ScopedTempDir();
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes contents to path with the given permissions; false on failure.
bool write_file(const std::string& path, const std::string& contents, int mode = 0644);
// The contents of path, or "" when it cannot be read.
std::string read_file(const std::string& path);
// Whether something (a link included, not followed) exists at path.
bool exists(const std::string& path);
// Whether path is a real directory (a link is not).
bool is_real_dir(const std::string& path);
// lstat's permission bits of path, or -1.
int mode_of(const std::string& path);
// The stdout of a shell command that the test builds from fixed text.
std::string command_output(const std::string& command);

// Runs body in a forked child and returns the text it returned, or a text
// beginning "child failed" when the child did not end normally.
std::string in_child(const std::function<std::string()>& body);

// Replaces the process environment with entries ("NAME=value"). For use in
// a child.
void set_environment(const std::vector<std::string>& entries);

// The value of name in the process environment, or "<unset>".
std::string env_or_unset(const char* name);

#endif  // QOR_LOADER_TEST_UTIL_H_
