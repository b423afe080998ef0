#include "trailer.h"

#include <stdio.h>
#include <string.h>

#include "platform.h"

namespace {

const size_t kMarkOffset = 18;  // NUL and "CACHE", counted from the end
const size_t kBlockSize = 32768;

// Reads exactly size bytes at offset from the end of fd. 1 or 0.
int read_from_end(int fd, size_t offset, unsigned char* buf, size_t size) {
  if (sys_seek(fd, -static_cast<long long>(offset), SEEK_END) < 0)
    return 0;
  size_t got = 0;
  while (got < size) {
    long n = sys_read(fd, buf + got, size - got);
    if (n <= 0)
      return 0;
    got += static_cast<size_t>(n);
  }
  return 1;
}

// Whether the name read from the field may become part of a directory name:
// no separator of either platform (it would lead out of the per-user
// directory), not "." or "..", and nothing but NUL padding after it (the
// bootstrap drops every NUL, so a name with bytes behind a NUL would name
// another directory there).
bool usable_cache_name(const char* field, size_t length) {
  if (memchr(field, '/', length) || memchr(field, '\\', length))
    return false;
  if ((length == 1 && field[0] == '.') || (length == 2 && field[0] == '.' && field[1] == '.'))
    return false;
  for (size_t i = length; i < kCacheNameMax; ++i)
    if (field[i] != '\0')
      return false;
  return true;
}

}  // namespace

int cache_name_from_tail(const unsigned char* tail, size_t size, char* name) {
  if (size < kTrailerSize)
    return 0;
  const unsigned char* end = tail + size;
  if (memcmp(end - kMarkOffset, "\0CACHE", 6) != 0)
    return 0;
  // The field is 41 bytes and its last byte is the NUL just tested, so the
  // name has at most 40 characters.
  const char* field = reinterpret_cast<const char*>(end - kTrailerSize);
  size_t length = strnlen(field, kCacheNameMax);
  if (!usable_cache_name(field, length))
    return 0;
  memcpy(name, field, length);
  name[length] = '\0';
  return 1;
}

int read_trailer_cache_name(int fd, char* name) {
  unsigned char tail[kTrailerSize];
  if (!read_from_end(fd, kTrailerSize, tail, sizeof tail))
    return 0;
  return cache_name_from_tail(tail, sizeof tail, name);
}

int sha1_hex_of_fd(int fd, char* hex) {
  Sha1Context ctx;
  if (sys_seek(fd, 0, SEEK_SET) != 0 || !sha1_start(&ctx))
    return 0;
  static unsigned char block[kBlockSize];
  long n;
  // A read error ends the input: the digest of what was read names the
  // directory.
  while ((n = sys_read(fd, block, sizeof block)) > 0)
    sha1_feed(&ctx, block, static_cast<size_t>(n));
  unsigned char digest[20];
  sha1_end(&ctx, digest);
  for (int i = 0; i < 20; ++i)
    snprintf(hex + 2 * i, 3, "%02x", digest[i]);
  return 1;
}

int cache_name_of_fd(int fd, char* name) {
  return read_trailer_cache_name(fd, name) || sha1_hex_of_fd(fd, name);
}
