// The archive trailer at the end of a packed executable, as far as the
// launcher reads it: the cache name.
#ifndef QOR_LOADER_TRAILER_H_
#define QOR_LOADER_TRAILER_H_

#include <stddef.h>

// The trailer is the last 58 bytes: a 41-byte NUL-padded cache-name field,
// "CACHE", a 4-byte length and the magic "\nQOR.pm\n".
enum { kTrailerSize = 58, kCacheNameMax = 40 };

// Reads the cache name out of the last bytes of a file (tail, size bytes,
// the file's end). Returns 1 and writes the name (0 to 40 characters, up to
// the first NUL) into name (room for kCacheNameMax + 1 bytes) when the byte
// 18 from the end is NUL followed by "CACHE" and the name can be part of a
// directory name (no "/" or "\\", not "." or "..", only NULs after it);
// else 0, and the caller names the directory from the digest.
int cache_name_from_tail(const unsigned char* tail, size_t size, char* name);

// Reads the trailer of the open file fd. 1 and the name as above, or 0 when
// the file has none (too short, unreadable, no mark or an unusable name).
int read_trailer_cache_name(int fd, char* name);

// SHA-1 of everything from the start of fd to its end, read in 32768-byte
// blocks until a read returns 0 or less, as 40 lower-case hex digits into
// hex (room for 41 bytes). Returns 1, or 0 when no digest can be made.
int sha1_hex_of_fd(int fd, char* hex);

// The cache name of the open file fd: its trailer's name, else the SHA-1 of
// its bytes. Returns 1, or 0 when neither can be had.
int cache_name_of_fd(int fd, char* name);

#endif  // QOR_LOADER_TRAILER_H_
