// The system layer on Windows (msvcrt and the kernel).
#include "platform.h"

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <windows.h>
#include <bcrypt.h>

#include "paths.h"

char** native_environ() {
  return _environ;
}

void native_put_assignment(char* assignment, size_t) {
  // "NAME=" removes the variable on this platform.
  _putenv(assignment);
}

int native_status(const char* path, FileStatus* st) {
  struct _stat64 s;
  if (_stat64(path, &s) != 0) {
    memset(st, 0, sizeof *st);
    return -1;
  }
  copy_status(s, st);
  return 0;
}

int native_access(const char* path, int mode) {
  // msvcrt knows no execute test: an existing file passes mode 0.
  return _access(path, mode == kAccessWrite ? 2 : 0);
}

int native_open_read(const char* path) {
  return _open(path, _O_RDONLY | _O_BINARY);
}

long native_read(int fd, void* buf, size_t size) {
  // _read takes an unsigned count within int range, so larger requests are clamped to 0x7fffffff
  // and the caller sees a short read.
  return _read(fd, buf, static_cast<unsigned>(size > 0x7fffffff ? 0x7fffffff : size));
}

long long native_seek(int fd, long long offset, int whence) {
  // _lseeki64 gives the 64-bit offsets the long long interface promises.
  return _lseeki64(fd, offset, whence);
}

int native_close(int fd) {
  return _close(fd);
}

unsigned long native_getpid() {
  return static_cast<unsigned long>(_getpid());
}

int native_mkdir_private(const char* path) {
  // _mkdir takes no mode, so no 0700 is applied on this platform.
  return _mkdir(path);
}

size_t native_module_path(char* buf, size_t size) {
  // The size is capped so it fits the DWORD argument; when the name is cut the result equals the
  // buffer size, so n >= size is treated as unavailable.
  DWORD n = GetModuleFileNameA(nullptr, buf, static_cast<DWORD>(size > 32767 ? 32767 : size));
  if (n == 0 || n >= size)
    return 0;
  return n;
}

namespace {

// The two CNG handles, stored inside Sha1Context::state in place of a hash state.
struct CngSha1 {
  BCRYPT_ALG_HANDLE algorithm;
  BCRYPT_HASH_HANDLE hash;
};
static_assert(sizeof(CngSha1) <= sizeof(Sha1Context::state), "SHA-1 state too large");

CngSha1* cng(Sha1Context* ctx) {
  return reinterpret_cast<CngSha1*>(ctx->state);
}

}  // namespace

int sha1_start(Sha1Context* ctx) {
  CngSha1* s = cng(ctx);
  s->algorithm = nullptr;
  s->hash = nullptr;
  // BCrypt calls return an NTSTATUS, 0 on success; any other result reports SHA-1 as unavailable.
  if (BCryptOpenAlgorithmProvider(&s->algorithm, BCRYPT_SHA1_ALGORITHM, nullptr, 0) != 0)
    return 0;
  if (BCryptCreateHash(s->algorithm, &s->hash, nullptr, 0, nullptr, 0, 0) != 0) {
    // The provider opened just before is closed so a failed start holds no handle.
    BCryptCloseAlgorithmProvider(s->algorithm, 0);
    return 0;
  }
  return 1;
}

void sha1_feed(Sha1Context* ctx, const void* data, size_t size) {
  BCryptHashData(cng(ctx)->hash, static_cast<PUCHAR>(const_cast<void*>(data)),
                 static_cast<ULONG>(size), 0);
}

void sha1_end(Sha1Context* ctx, unsigned char digest[20]) {
  CngSha1* s = cng(ctx);
  // Both handles are released after the 20-byte digest, so a context must be started again with
  // sha1_start before any reuse.
  BCryptFinishHash(s->hash, digest, 20, 0);
  BCryptDestroyHash(s->hash);
  BCryptCloseAlgorithmProvider(s->algorithm, 0);
}
