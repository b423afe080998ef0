/*
 * Test helpers built on plain POSIX calls. Scratch directories come from mkdtemp and are torn down
 * with nftw. Files are written and read whole, and the existence and mode checks use lstat, so
 * links are never followed. in_child forks, runs a body in the child and carries its string back
 * through a pipe. Most helpers report failure through their return value ("", false, -1 or "child
 * failed: ..."); only ScopedTempDir's constructor aborts.
 */
#include "test_util.h"

#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int remove_entry(const char* path, const struct stat*, int type, struct FTW*) {
  // FTW_DEPTH hands over a directory as FTW_DP after its contents, so rmdir finds it empty. Files
  // and links (which FTW_PHYS leaves unfollowed) are unlinked. Errors are ignored, and returning 0
  // keeps the walk going.
  if (type == FTW_DP)
    rmdir(path);
  else
    unlink(path);
  return 0;
}

}  // namespace

ScopedTempDir::ScopedTempDir() {
  const char* base = getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp rewrites the six X's in place, so the
  // pattern is copied into a writable, NUL-ended buffer.
  std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/qor-loader-test-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()))
    path_ = buf.data();
  else
    abort();
}

ScopedTempDir::~ScopedTempDir() {
  // 16 is the most file descriptors nftw may hold open at once.
  nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

bool write_file(const std::string& path, const std::string& contents, int mode) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0)
    return false;
  bool ok = write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
  // The chmod is needed because open's mode is reduced by the umask and is ignored for a file that
  // already exists; for example, 0777 under umask 022 would leave 0755.
  return close(fd) == 0 && ok && chmod(path.c_str(), mode) == 0;
}

namespace {

// Everything left to read from a stream.
std::string read_all(FILE* f) {
  std::string contents;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    contents.append(buf, n);
  return contents;
}

}  // namespace

std::string read_file(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f)
    return std::string();
  std::string contents = read_all(f);
  fclose(f);
  return contents;
}

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool is_real_dir(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int mode_of(const std::string& path) {
  struct stat st;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::string command_output(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p)
    return std::string();
  std::string out = read_all(p);
  pclose(p);
  return out;
}

std::string in_child(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0)
    return "child failed: pipe";
  // Flushing before fork stops stdio output still buffered in the parent from being written a
  // second time by the child.
  fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0)
    return "child failed: fork";
  if (pid == 0) {
    close(fds[0]);
    // The child writes the whole result, retrying after short writes, then leaves through _exit so
    // the test runner's exit handlers and buffers are not run twice. A failed write exits with 2,
    // which the parent reports as a failure.
    std::string text = body();
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0)
        _exit(2);
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  // The parent closes its write end so that read returns 0 once the child's end closes; only then
  // does it reap the child. A non-zero exit or a death by signal prefixes whatever text did
  // arrive.
  close(fds[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0)
    text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "child failed: " + text;
  return text;
}

void set_environment(const std::vector<std::string>& entries) {
  clearenv();
  for (const std::string& entry : entries)
    putenv(strdup(entry.c_str()));
}

std::string env_or_unset(const char* name) {
  const char* value = getenv(name);
  return value ? value : "<unset>";
}
