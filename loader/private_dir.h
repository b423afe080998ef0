// The private directory of a run: "<base>/qor-<user hex>/cache-<cache name>"
// shared by every run of one build, or "<base>/qor-<user hex>/temp-<pid>"
// (then "-1", "-2", ...) for one throw-away run.
#ifndef QOR_LOADER_PRIVATE_DIR_H_
#define QOR_LOADER_PRIVATE_DIR_H_

#include <stddef.h>

#include "platform_rules.h"

// 1 when path is a directory (symbolic links followed) that this process may
// write into; else 0.
int is_writable_dir(const char* path);

// The user name of table: USER when set and not empty, else USERNAME under
// the same condition, else "SYSTEM". Points into table or to a constant.
const char* user_name_in(char* const* table, const PlatformRules& rules);

// Writes name as lower-case hex, two digits per byte, into hex (room for
// 2 * strlen(name) + 1 bytes).
void user_hex(const char* name, char* hex);

// The first base directory candidate that is_writable_dir accepts: the
// values of QOR_TMPDIR, TMPDIR, TEMPDIR, TEMP and TMP in table, then (Windows
// rules) "<WinDir>\temp", then the rules' fixed fallbacks. A new string, or
// nullptr when none qualifies.
char* choose_base_dir(char* const* table, const PlatformRules& rules);

// Joins dir, one separator (none when dir already ends with one) and leaf
// into a new string; nullptr when allocation fails.
char* join_path(const PlatformRules& rules, const char* dir, const char* leaf);

// Whether the per-user directory path may be used: on POSIX, examined with
// lstat, it must be a directory (not a symbolic link) owned by the real user
// with permission bits exactly 0700. Returns 1 when safe; else writes
// "private subdirectory <path> is unsafe (please remove it and retry your
// operation)" to stderr and returns 0. Always 1 on Windows.
int user_dir_is_safe(const char* path);

// The file whose trailer names the cache directory: located (the program's
// own path), except that when located's base name is the rules' launcher
// name and argv[1] is at least 4 characters ending in ".qor", argv[1].
const char* program_file_for(const PlatformRules& rules, const char* located,
                             char* const* argv);

// Creates "<user_dir>/temp-<pid>" with permissions 0700, then
// "temp-<pid>-1", "-2", ... while creation fails because the name exists.
// Returns the new path (also when creation failed for another reason: the
// caller's own creation reports it), nullptr when allocation fails.
char* make_temp_dir(const PlatformRules& rules, const char* user_dir,
                    unsigned long pid);

// Chooses the private directory of this run, creates the per-user directory
// (and in throw-away mode the private directory), on POSIX first removing
// stale throw-away directories from it (stale_dirs.h), sets QOR_TEMP (and in
// throw-away mode QOR_CLEAN=1) and QOR_PROGNAME, and returns the path as a
// new string: QOR_TEMP's value when already set and not empty; nullptr when
// no base directory qualifies or the per-user directory is unsafe. The cache
// directory itself is left for the caller to create. When failure is given,
// it says why nullptr was returned (the unsafe case has printed its
// warning already).
enum PrivateDirFailure { kPrivateDirNoMemory, kPrivateDirNoBase, kPrivateDirUnsafe };
char* make_private_dir(char** argv, PrivateDirFailure* failure = nullptr);

#endif  // QOR_LOADER_PRIVATE_DIR_H_
