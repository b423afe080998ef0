// The system layer on POSIX.
#include "platform.h"

#include <errno.h>
#include <fcntl.h>
#include <nettle/sha1.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "paths.h"

extern char** environ;

char** native_environ() {
  return environ;
}

void native_put_assignment(char* assignment, size_t name_size) {
  // The byte after '=' is the value's first; a NUL there means an empty value, e.g. "FOO=" with
  // name_size 3 has assignment[4] == '\0'.
  if (assignment[name_size + 1] == '\0') {
    // putenv would keep "NAME=" as an empty variable: removal is unsetenv.
    assignment[name_size] = '\0';
    unsetenv(assignment);
    return;
  }
  // putenv keeps the pointer itself, which is why the buffer must outlive the variable.
  putenv(assignment);
}

int native_status(const char* path, FileStatus* st) {
  struct stat s;
  if (stat(path, &s) != 0) {
    // Zeroing st means a caller ignoring the -1 still reads defined fields.
    memset(st, 0, sizeof *st);
    return -1;
  }
  copy_status(s, st);
  return 0;
}

int native_access(const char* path, int mode) {
  // Every mode other than kAccessWrite is tested as execute.
  return access(path, mode == kAccessWrite ? W_OK : X_OK);
}

int native_open_read(const char* path) {
  // O_CLOEXEC keeps the descriptor out of programs this process later executes.
  return open(path, O_RDONLY | O_CLOEXEC);
}

long native_read(int fd, void* buf, size_t size) {
  return read(fd, buf, size);
}

long long native_seek(int fd, long long offset, int whence) {
  return lseek(fd, offset, whence);
}

int native_close(int fd) {
  return close(fd);
}

unsigned long native_getpid() {
  return static_cast<unsigned long>(getpid());
}

int native_mkdir_private(const char* path) {
  return mkdir(path, 0700);
}

size_t native_module_path(char* buf, size_t size) {
  // readlink writes no terminator and truncates without error; requiring n < size proves the whole
  // name fit and leaves room for the NUL at buf[n].
  ssize_t n = readlink("/proc/self/exe", buf, size);
  if (n <= 0 || static_cast<size_t>(n) >= size)
    return 0;  // unavailable, or cut short: not a path to trust
  buf[n] = '\0';
  return static_cast<size_t>(n);
}

// The nettle context lives in the opaque state bytes; the build fails if it would not fit.
static_assert(sizeof(sha1_ctx) <= sizeof(Sha1Context::state), "SHA-1 state too large");

int sha1_start(Sha1Context* ctx) {
  // sha1_init has no failure, so 1 is returned unconditionally.
  sha1_init(reinterpret_cast<sha1_ctx*>(ctx->state));
  return 1;
}

void sha1_feed(Sha1Context* ctx, const void* data, size_t size) {
  sha1_update(reinterpret_cast<sha1_ctx*>(ctx->state), size, static_cast<const uint8_t*>(data));
}

void sha1_end(Sha1Context* ctx, unsigned char digest[20]) {
  sha1_digest(reinterpret_cast<sha1_ctx*>(ctx->state), SHA1_DIGEST_SIZE, digest);
}
