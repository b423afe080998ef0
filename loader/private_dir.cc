/*
 * Chooses and prepares the private directory of a run. make_private_dir either takes a non-empty
 * QOR_TEMP as given, or builds "<base>/qor-<hex of user name>" from the first writable base
 * candidate, refuses it unless user_dir_is_safe passes, and then names a cache directory after the
 * program file, falling back to a numbered temp directory. The helpers take a PlatformRules and an
 * environment table so either platform's rules can be exercised on any host; make_private_dir
 * feeds them the native rules and environment. Its results reach the caller through the returned
 * path, QOR_TEMP, possibly QOR_CLEAN, and the prepended library path.
 */
#include "private_dir.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "env.h"
#include "loader_config.h"
#include "paths.h"
#include "platform.h"
#include "stale_dirs.h"
#include "trailer.h"

namespace {

const char kQorSuffix[] = ".qor";

bool names_equal(const PlatformRules& rules, const char* a, const char* b) {
  return rules.names_ignore_case ? strcasecmp(a, b) == 0 : strcmp(a, b) == 0;
}

// Joins dir and the formatted leaf ("temp-%lu", ...).
char* join_leaf(const PlatformRules& rules, const char* dir, const char* format,
                unsigned long a, unsigned long b) {
  char leaf[64];
  // A format with one %lu simply ignores b; 64 bytes hold "temp-" and two decimal unsigned longs.
  snprintf(leaf, sizeof leaf, format, a, b);
  return join_path(rules, dir, leaf);
}

// The name of the cache directory for the program file, or nullptr when the
// file cannot be opened.
char* cache_dir_path(const PlatformRules& rules, const char* user_dir, const char* program) {
  int fd = sys_open_read(program);
  if (fd < 0)
    return nullptr;
  char name[kCacheNameMax + 1];
  // The descriptor is closed whatever cache_name_of_fd found; only a nonzero result makes name
  // usable.
  int named = cache_name_of_fd(fd, name);
  sys_close(fd);
  if (!named)
    return nullptr;
  // sizeof "cache-" already counts a NUL, so leaf holds the prefix, the longest name and the
  // terminator.
  char leaf[sizeof "cache-" + kCacheNameMax];
  snprintf(leaf, sizeof leaf, "cache-%s", name);
  return join_path(rules, user_dir, leaf);
}

}  // namespace

int is_writable_dir(const char* path) {
  FileStatus st;
  // file_status follows links, so a link to a writable directory passes; the write test comes from
  // sys_access and may be hooked.
  return file_status(path, &st) == 0 && (st.mode & kModeTypeMask) == kModeDirectory &&
         sys_access(path, kAccessWrite) == 0;
}

const char* user_name_in(char* const* table, const PlatformRules& rules) {
  static const char* const kUserVariables[] = {"USER", "USERNAME"};
  for (const char* var : kUserVariables) {
    int index;
    const char* value = env_lookup_in(table, rules, var, &index);
    // An empty value counts as unset, so "USER=" falls through to USERNAME.
    if (value && value[0])
      return value;
  }
  return "SYSTEM";
}

void user_hex(const char* name, char* hex) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    // Each call writes two digits and a NUL that the next byte overwrites; reading unsigned char
    // keeps bytes above 0x7f at two digits.
    snprintf(hex, 3, "%02x", *p);
    hex += 2;
  }
  *hex = '\0';
}

char* choose_base_dir(char* const* table, const PlatformRules& rules) {
  for (int i = 0; kBaseDirVariables[i]; ++i) {
    int index;
    const char* value = env_lookup_in(table, rules, kBaseDirVariables[i], &index);
    if (value && value[0] && is_writable_dir(value))
      return loader_strdup(value);
  }
  if (rules.windows_dir_var) {
    int index;
    const char* windir = env_lookup_in(table, rules, rules.windows_dir_var, &index);
    if (windir && windir[0]) {
      // sizeof "\\temp" is 6: separator, "temp" and NUL, e.g. WinDir "C:\WINDOWS" (10 characters)
      // gives 16 bytes.
      size_t size = strlen(windir) + sizeof "\\temp";
      char* temp = static_cast<char*>(loader_alloc(size));
      if (temp) {
        snprintf(temp, size, "%s%ctemp", windir, rules.separator);
        if (is_writable_dir(temp))
          return temp;
      }
    }
  }
  for (int i = 0; rules.base_dir_fallbacks[i]; ++i)
    if (is_writable_dir(rules.base_dir_fallbacks[i]))
      return loader_strdup(rules.base_dir_fallbacks[i]);
  return nullptr;
}

char* join_path(const PlatformRules& rules, const char* dir, const char* leaf) {
  size_t dir_size = strlen(dir);
  // Only the rules' own separator counts: under POSIX rules a trailing backslash still gets '/'
  // appended.
  bool has_separator = dir_size > 0 && dir[dir_size - 1] == rules.separator;
  // One byte for a possible separator and one for the NUL; the separator byte goes unused when dir
  // already ends in one.
  size_t size = dir_size + 1 + strlen(leaf) + 1;
  char* path = static_cast<char*>(loader_alloc(size));
  if (!path)
    return nullptr;
  if (has_separator)
    snprintf(path, size, "%s%s", dir, leaf);
  else
    snprintf(path, size, "%s%c%s", dir, rules.separator, leaf);
  return path;
}

const char* program_file_for(const PlatformRules& rules, const char* located,
                             char* const* argv) {
  if (!names_equal(rules, path_basename_in(rules, located), rules.launcher_name))
    return located;
  if (!argv || !argv[0] || !argv[1])
    return located;
  const char* archive = argv[1];
  size_t size = strlen(archive);
  const size_t suffix_size = sizeof kQorSuffix - 1;
  // The suffix compare follows names_ignore_case, so "app.QOR" passes only under Windows rules,
  // and ".qor" alone qualifies.
  if (size < suffix_size || !names_equal(rules, archive + size - suffix_size, kQorSuffix))
    return located;
  return archive;
}

char* make_temp_dir(const PlatformRules& rules, const char* user_dir, unsigned long pid) {
  char* path = join_leaf(rules, user_dir, "temp-%lu", pid, 0);
  // No upper bound: a leftover directory of an earlier process with the same
  // id only moves the name on.
  for (unsigned long n = 1; path && native_mkdir_private(path) != 0 && errno == EEXIST; ++n)
    path = join_leaf(rules, user_dir, "temp-%lu-%lu", pid, n);
  return path;
}

char* make_private_dir(char** argv, PrivateDirFailure* failure) {
  PrivateDirFailure ignored;
  if (!failure)
    failure = &ignored;
  *failure = kPrivateDirNoMemory;
  const PlatformRules& rules = native_rules();
  int index;
  const char* given = env_lookup("QOR_TEMP", &index);
  // A non-empty QOR_TEMP skips base selection, the safety check and every creation step.
  if (given && given[0]) {
    prepend_library_path(given);
    return loader_strdup(given);
  }

  const char* user = user_name_in(native_environ(), rules);
  char* hex = static_cast<char*>(loader_alloc(2 * strlen(user) + 1));
  char* base = choose_base_dir(native_environ(), rules);
  // The failure stays kPrivateDirNoMemory unless the hex buffer exists and only the base is
  // missing.
  if (hex && !base)
    *failure = kPrivateDirNoBase;
  if (!hex || !base)
    return nullptr;
  user_hex(user, hex);
  // sizeof "qor-" includes the NUL: hex "6162" needs 9 bytes.
  size_t leaf_size = strlen(hex) + sizeof "qor-";
  char* user_leaf = static_cast<char*>(loader_alloc(leaf_size));
  if (!user_leaf)
    return nullptr;
  snprintf(user_leaf, leaf_size, "qor-%s", hex);
  char* user_dir = join_path(rules, base, user_leaf);
  if (!user_dir)
    return nullptr;
  // The result is ignored: an existing directory makes mkdir fail, and the safety check below
  // decides in every case.
  native_mkdir_private(user_dir);  // usually there already
  if (!user_dir_is_safe(user_dir)) {
    *failure = kPrivateDirUnsafe;
    return nullptr;
  }
#ifndef _WIN32
  // Leftovers of killed throw-away runs would otherwise stay for ever.
  remove_stale_temp_dirs(user_dir);
#endif

  const char* program = argv && argv[0] ? argv[0] : "";
  const char* path_value = env_lookup("PATH", &index);
  if (path_value) {
    char* path_list = loader_strdup(path_value);
    // With PATH set, a bare argv[0] is resolved to a file; without it argv[0] is used as given.
    program = locate_program(program, path_list);
  }
  program = program_file_for(rules, program, argv);

  char* dir = nullptr;
  // A set clean flag skips the cache name, going straight to a temp directory.
  if (!clean_flag())
    dir = cache_dir_path(rules, user_dir, program);
  if (!dir) {
    // The flag stays as computed: a program that cannot be read gets a
    // throw-away directory that this process will not remove.
    env_assign("QOR_CLEAN", "1");
    // Only the throw-away path creates its directory here; the cache directory is left to the
    // caller.
    dir = make_temp_dir(rules, user_dir, sys_getpid());
    if (!dir)
      return nullptr;
  }
  env_assign("QOR_TEMP", dir);
  prepend_library_path(dir);
  return dir;
}
