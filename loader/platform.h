// The thin system layer under the shared operations. native_* are the
// system's calls (platform_posix.cc, platform_win32.cc); sys_* go through
// the hooks of loader_config() when set, else to native_*.
#ifndef QOR_LOADER_PLATFORM_H_
#define QOR_LOADER_PLATFORM_H_

#include <stddef.h>
#include <sys/stat.h>  // st_atime and friends may be macros

struct FileStatus;

enum { kAccessExecute = 1, kAccessWrite = 2 };

// The process environment table.
char** native_environ();
// Applies "NAME=value" (name_size characters of name); an empty value
// removes NAME. The buffer is kept by the environment.
void native_put_assignment(char* assignment, size_t name_size);
int native_status(const char* path, FileStatus* st);  // 0 or -1, st filled
int native_access(const char* path, int mode);         // 0 or -1
int native_open_read(const char* path);
long native_read(int fd, void* buf, size_t size);
long long native_seek(int fd, long long offset, int whence);
int native_close(int fd);
unsigned long native_getpid();
// Creates a directory, permissions 0700 where the system has them. 0 or -1.
int native_mkdir_private(const char* path);
// The running executable's path into buf (size bytes); its length, or 0 when
// unavailable or truncated.
size_t native_module_path(char* buf, size_t size);

int sys_status(const char* path, FileStatus* st);
int sys_access(const char* path, int mode);
int sys_open_read(const char* path);
long sys_read(int fd, void* buf, size_t size);
long long sys_seek(int fd, long long offset, int whence);
int sys_close(int fd);
unsigned long sys_getpid();

// SHA-1 from the system's library: nettle on POSIX, CNG on Windows.
struct Sha1Context {
  alignas(16) unsigned char state[256];
};
int sha1_start(Sha1Context* ctx);  // 1, or 0 when unavailable
void sha1_feed(Sha1Context* ctx, const void* data, size_t size);
void sha1_end(Sha1Context* ctx, unsigned char digest[20]);

// Copies a system status record (struct stat, struct _stat64) into a
// FileStatus (a template parameter, so that this header needs only its name).
template <class SystemStatus, class Status>
void copy_status(const SystemStatus& s, Status* st) {
  st->dev = s.st_dev;
  st->ino = s.st_ino;
  st->mode = s.st_mode;
  st->nlink = s.st_nlink;
  st->uid = s.st_uid;
  st->gid = s.st_gid;
  st->rdev = s.st_rdev;
  st->size = s.st_size;
  st->atime = s.st_atime;
  st->mtime = s.st_mtime;
  st->ctime = s.st_ctime;
}

#endif  // QOR_LOADER_PLATFORM_H_
