// Fuzz target: the readers of bytes that come from files on disk, the
// cache name at the end of a program file, the placeholder field and the PE
// headers. Besides the sanitizers' checks, each input is held against what
// the readers promise; a broken promise aborts.
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "env.h"
#include "pe_subsystem.h"
#include "trailer.h"

namespace {

void check(bool ok, const char* promise) {
  if (!ok) {
    fprintf(stderr, "broken promise: %s\n", promise);
    abort();
  }
}

// One file in memory, rewritten with each input.
int input_file(const uint8_t* data, size_t size) {
  static const int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
  check(fd >= 0, "memfd_create succeeds");
  check(ftruncate(fd, 0) == 0 &&
            pwrite(fd, data, size, 0) == static_cast<ssize_t>(size),
        "the input is written");
  return fd;
}

bool is_sha1_hex(const char* s) {
  return strlen(s) == 40 && strspn(s, "0123456789abcdef") == 40;
}

uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Whether the 41-byte field holds a name that may become a directory name:
// its bytes up to the first NUL hold no separator of either platform and are
// not "." or "..", and only NULs follow.
bool usable_field(const uint8_t* field) {
  size_t length = 0;
  while (field[length] != 0)
    ++length;
  for (size_t i = length; i <= kCacheNameMax; ++i)
    if (field[i] != 0)
      return false;
  const char* name = reinterpret_cast<const char*>(field);
  return !memchr(name, '/', length) && !memchr(name, '\\', length) && strcmp(name, ".") != 0 &&
         strcmp(name, "..") != 0;
}

void check_cache_name(const uint8_t* data, size_t size, int fd) {
  char name[kCacheNameMax + 1];
  int found = cache_name_from_tail(data, size, name);
  bool marked = size >= kTrailerSize && memcmp(data + size - 18, "\0CACHE", 6) == 0;
  const uint8_t* field = marked ? data + size - kTrailerSize : nullptr;
  check(found == (marked && usable_field(field) ? 1 : 0),
        "a name is found exactly when the mark is there and the name is usable");
  if (found)
    check(strcmp(name, reinterpret_cast<const char*>(field)) == 0,
          "the name is the field up to its first NUL");

  char from_file[kCacheNameMax + 1];
  check(read_trailer_cache_name(fd, from_file) == found, "the file reader agrees");
  check(!found || strcmp(from_file, name) == 0, "the file reader reads the same name");

  char cache[kCacheNameMax + 1];
  check(cache_name_of_fd(fd, cache) == 1, "a readable file always has a cache name");
  check(found ? strcmp(cache, name) == 0 : is_sha1_hex(cache),
        "the cache name is the trailer's, else a SHA-1");
}

void check_clean_field(const uint8_t* data, size_t size) {
  if (size < kCleanFieldSize)
    return;
  char field[kCleanFieldSize + 1];
  memcpy(field, data, kCleanFieldSize);
  field[kCleanFieldSize] = '\0';
  char value[kCleanFieldSize + 1];
  if (clean_field_value(field, value))
    check(strlen(value) <= kCleanFieldSize - kCleanMarkerSize - strlen("QOR_CLEAN="),
          "the value stays inside the field");
}

void check_pe_headers(const uint8_t* data, size_t size, int fd) {
  if (seek_subsystem_field(fd) != 0)
    return;
  check(size >= 64, "accepted headers were read");
  long long field = static_cast<long long>(le32(data + 60)) + 92;
  check(lseek(fd, 0, SEEK_CUR) == field, "the position is the Subsystem field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = input_file(data, size);
  check_cache_name(data, size, fd);
  check_clean_field(data, size);
  check_pe_headers(data, size, fd);
  return 0;
}
