// The per-user directory check on POSIX.
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "private_dir.h"

int user_dir_is_safe(const char* path) {
  struct stat st;
  // lstat: a symbolic link planted at the directory's place is refused, not
  // followed.
  if (lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
      (st.st_mode & 07777) == 0700)
    return 1;
  fprintf(stderr, "private subdirectory %s is unsafe (please remove it and retry your operation)\n",
          path);
  return 0;
}
