/*
 * Tests extract_embedded_file against real temporary directories. MemoryFile builds an embedded
 * file and its chunk list the way the build does, and each test then checks the return code, the
 * written bytes and mode, and, via errno and the directory listing, that a failure leaves nothing
 * behind.
 */
#include "extract.h"

#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"

namespace {

// An embedded file made from bytes in memory, chunked as the build does.
class MemoryFile {
 public:
  // For 2 * 32768 + 1234 bytes this yields chunks of 32768, 32768 and 1234 bytes plus the
  // zero-length terminator.
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    for (size_t off = 0; off < bytes_.size(); off += kEmbeddedChunkSize) {
      size_t len = std::min<size_t>(kEmbeddedChunkSize, bytes_.size() - off);
      chunks_.push_back({len, data + off});
    }
    chunks_.push_back({0, nullptr});
    // The chunk pointer is taken only after every push_back, so later reallocation cannot leave it
    // dangling.
    file_ = {"lib.so", bytes_.size(), chunks_.data()};
  }
  const EmbeddedFile& file() const { return file_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::vector<EmbeddedChunk> chunks_;
  EmbeddedFile file_;
};

// The bytes change with their position, so a chunk written twice or out of order changes the file
// contents.
std::string pattern(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
  return s;
}

std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  closedir(d);
  return names;
}

std::string temp_name(const std::string& path) {
  return path + "." + std::to_string(getpid());
}

// Three chunks must arrive in order. publish's chmod gives mode 0750, and only the final name is
// left in the directory.
TEST(ExtractEmbeddedFile, WritesAllChunksUnderTheGivenName) {
  ScopedTempDir dir;
  MemoryFile f(pattern(2 * kEmbeddedChunkSize + 1234));
  std::string out;
  EXPECT_EQ(1, extract_embedded_file(f.file(), "mirelk", dir.path().c_str(), &out));
  EXPECT_EQ((dir / "mirelk"), out);
  EXPECT_EQ(f.bytes(), read_file(out));
  struct stat st;
  ASSERT_EQ(0, stat(out.c_str(), &st));
  EXPECT_EQ(0750u, st.st_mode & 07777);
  EXPECT_EQ(std::vector<std::string>{"mirelk"}, entries(dir.path()));
}

// The existing file has the right size, so it is kept as is and the result is 2.
TEST(ExtractEmbeddedFile, KeepsAFileOfTheRightSize) {
  ScopedTempDir dir;
  MemoryFile f(pattern(5000));
  std::string other(5000, 'o');
  write_file(dir / "lib.so", other);
  std::string out;
  EXPECT_EQ(2, extract_embedded_file(f.file(), "lib.so", dir.path().c_str(), &out));
  EXPECT_EQ(other, read_file(out));  // only the size is compared
}

TEST(ExtractEmbeddedFile, ReplacesAFileOfAnotherSize) {
  ScopedTempDir dir;
  MemoryFile f(pattern(5000));
  write_file(dir / "lib.so", "truncated");
  std::string out;
  EXPECT_EQ(1, extract_embedded_file(f.file(), "lib.so", dir.path().c_str(), &out));
  EXPECT_EQ(f.bytes(), read_file(out));
  EXPECT_EQ(std::vector<std::string>{"lib.so"}, entries(dir.path()));
}

// A 100000-byte leftover at the temporary name must not leave a tail after the 3000 new bytes,
// because open truncates.
TEST(ExtractEmbeddedFile, TruncatesAStaleTemporaryFile) {
  ScopedTempDir dir;
  MemoryFile f(pattern(3000));
  write_file(temp_name(dir / "lib.so"), std::string(100000, 's'));
  std::string out;
  EXPECT_EQ(1, extract_embedded_file(f.file(), "lib.so", dir.path().c_str(), &out));
  EXPECT_EQ(f.bytes(), read_file(out));
}

TEST(ExtractEmbeddedFile, FailsWithErrnoAndLeavesNothing) {
  ScopedTempDir dir;
  MemoryFile f(pattern(10));
  std::string missing = dir / "missing";
  std::string out;
  // With no directory, open fails with ENOENT, yet *out_path is still set. TempFile's destructor
  // restores errno after its unlink.
  errno = 0;
  EXPECT_EQ(0, extract_embedded_file(f.file(), "lib.so", missing.c_str(), &out));
  EXPECT_EQ(ENOENT, errno);
  EXPECT_EQ(missing + "/lib.so", out);

  // A directory in the way of the temporary name: open fails with EISDIR.
  ASSERT_EQ(0, mkdir(temp_name(dir / "lib.so").c_str(), 0700));
  errno = 0;
  EXPECT_EQ(0, extract_embedded_file(f.file(), "lib.so", dir.path().c_str(), &out));
  EXPECT_EQ(EISDIR, errno);
  EXPECT_EQ(-1, access(out.c_str(), F_OK));
}

TEST(ExtractEmbeddedFile, DoesNotWriteThroughALinkAtTheTemporaryName) {
  ScopedTempDir dir, outside;
  MemoryFile f(pattern(3000));
  ASSERT_TRUE(write_file(outside / "precious", "precious"));
  // O_NOFOLLOW makes open fail with ELOOP on Linux. The destructor's unlink then removes the link,
  // not its target.
  ASSERT_EQ(0, symlink((outside / "precious").c_str(), temp_name(dir / "lib.so").c_str()));
  std::string out;
  errno = 0;
  EXPECT_EQ(0, extract_embedded_file(f.file(), "lib.so", dir.path().c_str(), &out));
  EXPECT_EQ(ELOOP, errno);
  EXPECT_EQ("precious", read_file(outside / "precious"));
  EXPECT_EQ(-1, access(out.c_str(), F_OK));
}

}  // namespace
