// Program location and path utilities.
#ifndef QOR_LOADER_PATHS_H_
#define QOR_LOADER_PATHS_H_

#include <stddef.h>
#include <stdint.h>

#include "platform_rules.h"

// What file_status reports; every field 0 when the query fails. Type bits of
// mode: 0xF000 mask, 0x4000 directory, 0x8000 regular file.
struct FileStatus {
  uint64_t dev;
  uint64_t ino;
  uint32_t mode;
  uint32_t nlink;
  uint32_t uid;
  uint32_t gid;
  uint64_t rdev;
  int64_t size;
  int64_t atime;
  int64_t mtime;
  int64_t ctime;
};

enum { kModeTypeMask = 0xF000, kModeDirectory = 0x4000, kModeRegular = 0x8000 };

// The full path of the running executable (on Linux /proc/self/exe), from
// the configured allocator; nullptr when unavailable or longer than
// path_max - 1.
char* module_path();

// The fallback search of locate_program, without the module path: name
// itself when it contains the separator; else the first entry of path_list
// (split at the list separator, cut up in place; nullptr: no search) where
// name is an executable regular file, skipping an entry equal to skip_dir and
// ending the search at an entry whose candidate would exceed path_max - 1
// characters. Returns a new string for a found candidate, else name itself.
char* search_path_list(const PlatformRules& rules, const char* name,
                       char* path_list, const char* skip_dir, size_t path_max);

// The running program's path: the module path when known, else
// search_path_list (skipping the value of QOR_TEMP). Sets QOR_PROGNAME to the
// result. The result is new, or name itself when nothing better was found.
char* locate_program(const char* name, char* path_list);

// The character after the last separator of path, or path itself. Nothing is
// allocated.
const char* path_basename_in(const PlatformRules& rules, const char* path);
const char* path_basename(const char* path);

// The directory part of path, trailing separators ignored ("x/cache-1//"
// gives "x"). Written into buf (size bytes) and returned; nullptr when it
// does not fit. A path without a directory part gives a constant
// one-character string: the separator when the path begins with one, else
// ".". nullptr or "" gives ".".
const char* path_dirname_in(const PlatformRules& rules, const char* path,
                            char* buf, size_t size);

// path_dirname_in with this build's rules into one static buffer of
// path_max bytes, overwritten by each call: copy a result you keep.
const char* path_dirname(const char* path);

// How many leading characters of path file_status queries: all of them,
// except that one trailing separator is dropped from a path that is not a
// root (not shorter than 2, not a drive "C:" / "C:\", not "\\server\share\").
size_t status_path_length(const PlatformRules& rules, const char* path);

// Fills st from the status of path (symbolic links followed), trimmed as
// status_path_length says. Returns 0, or -1 with errno set and st cleared.
int file_status(const char* path, FileStatus* st);

#endif  // QOR_LOADER_PATHS_H_
