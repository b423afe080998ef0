// What differs between the launcher's use of the shared operations and the
// interpreter host's: one implementation, parameterised here. The launcher
// uses the defaults; the host calls loader_configure() once, after
// perl_construct, with its path limit and the interpreter's allocator (and,
// where the platform needs it, the interpreter's file and process layers).
#ifndef QOR_LOADER_LOADER_CONFIG_H_
#define QOR_LOADER_LOADER_CONFIG_H_

#include <stddef.h>

struct FileStatus;

struct LoaderConfig {
  // Room of a path buffer, terminator included: 32767 in the launcher, 261 in
  // the host. locate_program ends its PATH search when a candidate would be
  // longer than path_max - 1; path_dirname gives no result when the directory
  // part with its terminator exceeds path_max.
  size_t path_max;
  // Allocator for every string the operations hand out or give to the
  // environment (never freed). nullptr: malloc.
  void* (*alloc)(size_t size);
  // Optional file and process layer; nullptr selects the system's call.
  int (*status)(const char* path, FileStatus* st);  // 0 or -1, like file_status
  int (*access)(const char* path, int mode);        // 0 or -1, modes of access(2)
  int (*open_read)(const char* path);               // fd or -1
  long (*read)(int fd, void* buf, size_t size);     // count, 0 at end, -1
  long long (*seek)(int fd, long long offset, int whence);  // new offset or -1
  int (*close)(int fd);
  unsigned long (*getpid)();
};

enum { kLauncherPathMax = 32767, kHostPathMax = 261 };

// The launcher's settings: path_max 32767, every hook nullptr.
extern const LoaderConfig kLauncherConfig;

// Selects the settings for the rest of the process. The structure is copied;
// nullptr restores the launcher's settings.
void loader_configure(const LoaderConfig* config);

// The settings in effect.
const LoaderConfig& loader_config();

// Allocates through the configured allocator; nullptr when it fails.
void* loader_alloc(size_t size);

// A copy of s from loader_alloc, or nullptr.
char* loader_strdup(const char* s);

#endif  // QOR_LOADER_LOADER_CONFIG_H_
