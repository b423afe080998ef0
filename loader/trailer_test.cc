/*
 * Tests the trailer reader in two layers. cache_name_from_tail gets hand-built byte tails.
 * cache_name_of_fd, read_trailer_cache_name and sha1_hex_of_fd get files written into a scratch
 * directory, and their results are compared with fixed digests or with the output of sha1sum.
 * trailer() builds the 58 bytes the reader expects: a 41-byte field, 5 for "CACHE", 4 length bytes
 * and an 8-byte magic.
 */
#include "trailer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "test_util.h"

namespace {

// A trailer as the packer writes it: the name padded with NULs to 41 bytes,
// "CACHE", the big-endian length of what follows the loader, the magic.
std::string trailer(const std::string& name, uint32_t length) {
  // The name must be at most 41 bytes; "abc", for example, gets 38 NULs of padding.
  std::string t = name + std::string(41 - name.size(), '\0') + "CACHE";
  // The length is written big-endian, most significant byte first, so 46 becomes the bytes 0, 0, 0
  // and 46.
  for (int shift = 24; shift >= 0; shift -= 8)
    t += static_cast<char>((length >> shift) & 0xff);
  return t + "\nQOR.pm\n";
}

const char kDigits40[] = "c085a883be5ba2566d61702738269f3b91cfd3bc";

TEST(CacheNameFromTail, ReadsTheNameBeforeTheMark) {
  struct Case {
    const char* what;
    std::string tail;
    int want;
    const char* name;
  };
  const std::string loader(100, 'L');
  std::string no_mark = trailer("abc", 46);
  // Counted from the end, byte 18 is the field's last byte, the NUL the reader checks, and byte 17
  // is the first 'C' of "CACHE". Changing either one breaks the mark.
  no_mark[no_mark.size() - 17] = 'c';
  std::string no_nul = trailer("abc", 46);
  no_nul[no_nul.size() - 18] = 'x';
  // trailer("", 46) on its own is exactly 58 bytes, the smallest tail accepted. Dropping one byte
  // ("too short") fails the size check before the mark is looked at.
  const Case kCases[] = {
      {"40 digits", loader + trailer(kDigits40, 46), 1, kDigits40},
      {"empty name", trailer("", 46), 1, ""},
      {"short name", loader + trailer("build-7", 46), 1, "build-7"},
      {"lower-case mark", no_mark, 0, ""},
      {"no NUL before the mark", no_nul, 0, ""},
      {"too short", trailer("abc", 46).substr(1), 0, ""},
      {"plain bytes", loader, 0, ""},
      {"a slash", trailer("../../etc", 46), 0, ""},
      {"a leading slash", trailer("/tmp", 46), 0, ""},
      {"a backslash", trailer("..\\x", 46), 0, ""},
      {"a dot", trailer(".", 46), 0, ""},
      {"two dots", trailer("..", 46), 0, ""},
      {"bytes after a NUL", trailer(std::string("ab\0cd", 5), 46), 0, ""},
      {"dots inside a name", trailer("v1..2", 46), 1, "v1..2"},
      {"three dots", trailer("...", 46), 1, "..."},
  };
  for (const Case& c : kCases) {
    // name starts empty, so each rejected case also shows that name is left unwritten.
    char name[kCacheNameMax + 1] = "";
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(c.tail.data());
    EXPECT_EQ(cache_name_from_tail(bytes, c.tail.size(), name), c.want) << c.what;
    EXPECT_STREQ(name, c.name) << c.what;
  }
}

// Opens a fixture file with contents; -1 on failure.
int fixture(const ScopedTempDir& dir, const std::string& name, const std::string& contents) {
  if (!write_file(dir / name, contents))
    return -1;
  return open((dir / name).c_str(), O_RDONLY | O_CLOEXEC);
}

TEST(CacheNameOfFile, TrailerNameElseSha1OfTheWholeFile) {
  ScopedTempDir dir;
  struct Case {
    const char* file;
    std::string contents;
    std::string want;  // empty: the sha1sum of the file
  };
  std::string big;
  // 100000 bytes span three full 32768-byte blocks and a last read of 1696 bytes.
  for (int i = 0; i < 100000; ++i)
    big += static_cast<char>(i * 7 + i / 256);
  const Case kCases[] = {
      {"packed", std::string(70000, 'x') + trailer(kDigits40, 46), kDigits40},
      {"empty-name", std::string(10, 'x') + trailer("", 46), ""},
      {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"short", "0123456789", "87acec17cd9dcd20a716cc2cf67417b71c8a7016"},
      {"big", big, "sha1sum"},  // several 32768-byte blocks
      {"slash-name", std::string(10, 'x') + trailer("../evil", 46), "sha1sum"},
  };
  for (const Case& c : kCases) {
    int fd = fixture(dir, c.file, c.contents);
    ASSERT_GE(fd, 0);
    char name[kCacheNameMax + 1] = "unset";
    EXPECT_EQ(cache_name_of_fd(fd, name), 1) << c.file;
    close(fd);
    std::string want = c.want;
    if (want == "sha1sum")
      want = command_output("sha1sum '" + (dir / c.file) + "'").substr(0, 40);
    // This checks the expected value itself: an empty sha1sum output fails here instead of passing
    // as an empty name. Only the "empty-name" case may expect 0 characters.
    EXPECT_EQ(want.size(), c.want == std::string("") ? 0u : 40u) << c.file;
    EXPECT_EQ(name, want) << c.file;
  }
}

TEST(CacheNameOfFile, DigestStartsFromTheBeginningWhateverThePosition) {
  ScopedTempDir dir;
  int fd = fixture(dir, "abc", "abc");
  ASSERT_GE(fd, 0);
  // The file position is moved on purpose: sha1_hex_of_fd seeks to the start itself, so the digest
  // still covers all of "abc".
  ASSERT_EQ(lseek(fd, 2, SEEK_SET), 2);
  char hex[41];
  ASSERT_EQ(sha1_hex_of_fd(fd, hex), 1);
  EXPECT_STREQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
  char name[kCacheNameMax + 1];
  // A 3-byte file is shorter than the 58-byte trailer, so no name can be read.
  EXPECT_EQ(read_trailer_cache_name(fd, name), 0);
  close(fd);
}

}  // namespace
