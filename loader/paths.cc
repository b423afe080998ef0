/*
 * Finds the running program's file and does the path arithmetic the loader needs. The *_in
 * functions take the separator rules as a parameter, and the plain ones use native_rules().
 * locate_program prefers the module path, falls back to searching a PATH list only when that path
 * is missing, and publishes its choice in QOR_PROGNAME. Buffers come from loader_alloc and are
 * sized by the configured path_max, and file queries go through sys_status and sys_access, so the
 * host's configuration sets both the limits and the layer used.
 */
#include "paths.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "env.h"
#include "loader_config.h"
#include "platform.h"

namespace {

bool is_separator(const PlatformRules& rules, char c) {
  return c == rules.separator || (rules.slash_also_separates && c == '/');
}

// "\\server\share\": a network share root, which keeps its trailing
// separator.
bool is_network_root(const PlatformRules& rules, const char* path, size_t size) {
  if (size < 3 || !is_separator(rules, path[0]) || !is_separator(rules, path[1]))
    return false;
  // Example "\\srv\share\" (12 chars): the server scan stops at index 5, share starts at 6, and
  // the share scan stops at 11, which is size - 1, so it is a root; with "x\" appended the scan
  // stops at 11 but size - 1 is 13, so it is not.
  size_t i = 2;
  while (i < size && !is_separator(rules, path[i]))
    ++i;
  if (i == 2 || i >= size - 1)
    return false;  // no server name, or no share name after it
  size_t share = ++i;
  while (i < size && !is_separator(rules, path[i]))
    ++i;
  return i > share && i == size - 1;
}

}  // namespace

char* module_path() {
  size_t size = loader_config().path_max;
  // A full path_max buffer is taken; when native_module_path returns 0 there is no path, and the
  // buffer is dropped.
  char* buf = static_cast<char*>(loader_alloc(size));
  if (buf && native_module_path(buf, size) == 0)
    return nullptr;  // a one-shot process frees almost nothing
  return buf;
}

char* search_path_list(const PlatformRules& rules, const char* name, char* path_list,
                       const char* skip_dir, size_t path_max) {
  // name comes back unchanged when it already holds the separator, when there is no list, or when
  // no buffer can be had; callers detect "not found" by comparing the result pointer with name.
  char* unchanged = const_cast<char*>(name);
  if (strchr(name, rules.separator) || !path_list)
    return unchanged;
  size_t name_size = strlen(name);
  char* candidate = static_cast<char*>(loader_alloc(path_max));
  if (!candidate)
    return unchanged;
  // Entries are cut out by hand rather than with strtok, which would pass
  // over empty entries: an empty entry stands for the current directory.
  char* entry = path_list;
  for (;;) {
    char* end = strchr(entry, rules.list_separator);
    char* next = end ? end + 1 : nullptr;
    // The list is cut in place, which is why the launcher passes a copy of PATH.
    if (end)
      *end = '\0';
    const char* dir = entry[0] ? entry : ".";
    // skip_dir is compared with the raw entry, before "." is substituted and before trailing
    // separators go, so "/t/bin/" is not skipped for "/t/bin".
    if (!skip_dir || strcmp(entry, skip_dir) != 0) {
      size_t dir_size = strlen(dir);
      // Trailing separators are trimmed before joining: "/t/bin///" gives "/t/bin/prog", and an
      // entry of only separators such as "/" gives "/prog".
      while (dir_size > 0 && dir[dir_size - 1] == rules.separator)
        --dir_size;
      // With path_max 12 there is room for 11 characters: "bin" gives 3 + 1 + 4 = 8 for "prog",
      // while a 7-character entry gives 12 and ends the whole search, not just this entry.
      if (dir_size + 1 + name_size > path_max - 1)
        break;
      snprintf(candidate, path_max, "%.*s%c%s", static_cast<int>(dir_size), dir,
               rules.separator, name);
      FileStatus st;
      // Only a regular file that passes the execute check counts, so a directory or a
      // non-executable file of that name is passed over.
      if (sys_status(candidate, &st) == 0 && (st.mode & kModeTypeMask) == kModeRegular &&
          sys_access(candidate, kAccessExecute) == 0)
        return candidate;
    }
    if (!next)
      break;
    entry = next;
  }
  return unchanged;
}

char* locate_program(const char* name, char* path_list) {
  int index;
  const char* qor_temp = env_lookup("QOR_TEMP", &index);
  char* result = module_path();
  // The PATH search skips the entry equal to QOR_TEMP, so it cannot return the host file extracted
  // into that private directory.
  if (!result)
    result = search_path_list(native_rules(), name, path_list, qor_temp,
                              loader_config().path_max);
  // Set even when nothing was found, in which case the value is name itself.
  env_assign("QOR_PROGNAME", result);
  return result;
}

const char* path_basename_in(const PlatformRules& rules, const char* path) {
  // Only rules.separator counts, so under Windows rules "C:/a/b.exe" is its own base, and a path
  // ending in a separator gives the empty string.
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == rules.separator)
      base = p + 1;
  return base;
}

const char* path_basename(const char* path) {
  return path_basename_in(native_rules(), path);
}

const char* path_dirname_in(const PlatformRules& rules, const char* path, char* buf,
                            size_t size) {
  static const char kDot[] = ".";
  static const char kPosixRoot[] = "/";
  static const char kWindowsRoot[] = "\\";
  if (!path || !path[0])
    return kDot;
  const char sep = rules.separator;
  const char* end = path + strlen(path) - 1;
  while (end > path && *end == sep)
    --end;
  while (end > path && *end != sep)
    --end;
  // Reached when no separator remains after the first character: "/b" and "///" give the root
  // constant and "b" gives ".", without writing to buf.
  if (end == path)
    return *path == sep ? (sep == '/' ? kPosixRoot : kWindowsRoot) : kDot;
  // Collapses the separators before the last component, so "a//b" gives "a", while "//b" stops at
  // the first character and copies the one-character "/".
  while (end > path && *end == sep)
    --end;
  size_t length = static_cast<size_t>(end - path) + 1;
  // length + 1 includes the terminator: "abcd/e" needs 5 bytes, so size 4 gives nullptr.
  if (length + 1 > size)
    return nullptr;
  memcpy(buf, path, length);
  buf[length] = '\0';
  return buf;
}

const char* path_dirname(const char* path) {
  static char buf[kLauncherPathMax];
  size_t size = loader_config().path_max;
  // The static buffer has the launcher's size, and the configured path_max is used when it is
  // smaller, so the host's 261 accepts a 260-character directory and refuses 261.
  return path_dirname_in(native_rules(), path, buf, size < sizeof buf ? size : sizeof buf);
}

size_t status_path_length(const PlatformRules& rules, const char* path) {
  if (!path)
    return 0;
  size_t size = strlen(path);
  // Paths shorter than 2, or not ending in a separator, are queried whole; otherwise only one
  // separator is dropped, so "C:\Temp\\" keeps one of its two separators (8).
  if (size < 2 || !is_separator(rules, path[size - 1]))
    return size;
  // A drive "C:\" or "C:/" keeps its separator; without drive_paths, "C:/" loses it and gives 2.
  if (rules.drive_paths && (size == 2 || size == 3) && path[1] == ':')
    return size;
  if (rules.drive_paths && is_network_root(rules, path, size))
    return size;
  return size - 1;
}

int file_status(const char* path, FileStatus* st) {
  size_t size = status_path_length(native_rules(), path);
  // path[size] is the terminator exactly when nothing was trimmed, and then path is queried
  // without a copy.
  if (path && path[size] == '\0')
    return sys_status(path, st);
  char trimmed[kLauncherPathMax];
  // The trimmed copy lives on the stack, capped at the launcher's limit; a longer path fails with
  // ENAMETOOLONG, and a nullptr path fails with EFAULT.
  if (!path || size >= sizeof trimmed) {
    memset(st, 0, sizeof *st);
    errno = path ? ENAMETOOLONG : EFAULT;
    return -1;
  }
  memcpy(trimmed, path, size);
  trimmed[size] = '\0';
  return sys_status(trimmed, st);
}
