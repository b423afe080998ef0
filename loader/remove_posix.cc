// remove_tree on POSIX: every step works relative to an open directory and
// opens nothing through a symbolic link, so a link (planted beforehand or
// swapped in during the walk) is removed as a link and never followed.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <unistd.h>

#include "remove.h"

namespace {

const int kOpenDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool is_dot_or_dot_dot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Empties the directory open as fd and closes fd.
void remove_entries(int fd) {
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  while (struct dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (is_dot_or_dot_dot(name))
      continue;
    // Opening with O_NOFOLLOW | O_DIRECTORY succeeds only for a real
    // directory; a link, a file or anything else is unlinked in place.
    int sub = openat(fd, name, kOpenDirFlags);
    if (sub >= 0) {
      remove_entries(sub);
      unlinkat(fd, name, AT_REMOVEDIR);
    } else {
      unlinkat(fd, name, 0);
    }
  }
  closedir(dir);
}

}  // namespace

void remove_tree(const char* path) {
  if (!path || !path[0])
    return;
  // A trailing slash would make the system follow a link at the last
  // component: drop trailing slashes first.
  size_t size = strlen(path);
  while (size > 1 && path[size - 1] == '/')
    --size;
  char dir[PATH_MAX];
  if (size >= sizeof dir)
    return;
  memcpy(dir, path, size);
  dir[size] = '\0';
  int fd = open(dir, kOpenDirFlags);
  if (fd < 0)
    return;  // not a directory, a link, or unreadable: left in place
  remove_entries(fd);
  rmdir(dir);
}
