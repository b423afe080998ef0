// The walk over the per-user directory on POSIX.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "remove.h"
#include "stale_dirs.h"

namespace {

bool process_is_gone(unsigned long pid) {
  // EPERM: the process exists but belongs to someone else.
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

void remove_stale_temp_dirs(const char* user_dir) {
  int fd = open(user_dir, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  time_t now = time(nullptr);
  while (struct dirent* entry = readdir(dir)) {
    unsigned long pid;
    struct stat st;
    if (!temp_dir_pid(entry->d_name, &pid) ||
        fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
      continue;
    // A modification time in the future counts as young.
    if (now - st.st_mtime < kStaleTempDirAge || !process_is_gone(pid))
      continue;
    char path[PATH_MAX];
    if (snprintf(path, sizeof path, "%s/%s", user_dir, entry->d_name) < static_cast<int>(sizeof path))
      remove_tree(path);
  }
  closedir(dir);
}
