/*
 * Tests the PE subsystem helpers on two real images (QOR_PE_CONSOLE and QOR_PE_WINDOWED), on a
 * hand-built PE32 header and on copies with one byte changed. subsystem_of is the common probe: it
 * runs seek_subsystem_field and then reads two bytes at whatever position that left, so each test
 * checks both the header checks and the offset. The failure tests capture standard error and
 * compare the exact report lines, whose order follows the order of the checks.
 */
#include "pe_subsystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "test_util.h"

namespace {

// The subsystem value of a PE file, read at its checked position; -1 when a
// check failed.
int subsystem_of(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  EXPECT_GE(fd, 0) << path;
  unsigned char b[2] = {0, 0};
  int rc = seek_subsystem_field(fd);
  // The read happens even when a check failed; only rc and got together decide the result.
  bool got = read(fd, b, 2) == 2;
  close(fd);
  // Little-endian 16-bit value: bytes 02 00 give 2.
  return rc == 0 && got ? b[0] | (b[1] << 8) : -1;
}

// A minimal PE32 header: "MZ", the PE header at 0x40, the optional header's
// magic 0x10B and size 224, and the subsystem at 0x40 + 92.
std::string pe32_bytes(unsigned subsystem) {
  // 0x40 + 24 + 224 = 352 bytes: the PE header at 0x40, 24 bytes of signature and file header,
  // then a 224-byte optional header, so Subsystem at 0x40 + 92 lies inside.
  std::string b(0x40 + 24 + 224, '\0');
  b[0] = 'M', b[1] = 'Z';
  // The 32-bit header offset read from offset 60; its upper three bytes stay zero.
  b[60] = 0x40;
  b.replace(0x40, 4, std::string("PE\0\0", 4));
  // Optional header size sits 16 bytes into the file header, after the 4-byte signature: 4 + 16 =
  // 20.
  b[0x40 + 20] = static_cast<char>(224);
  b[0x40 + 24] = 0x0B, b[0x40 + 25] = 0x01;
  // Only the low byte is set, so values above 255 cannot be built here.
  b[0x40 + 92] = static_cast<char>(subsystem);
  return b;
}

TEST(PeSubsystem, ReadsTheFieldOfRealImages) {
  EXPECT_EQ(3, subsystem_of(QOR_PE_CONSOLE));
  EXPECT_EQ(2, subsystem_of(QOR_PE_WINDOWED));
}

TEST(PeSubsystem, AcceptsPe32) {
  ScopedTempDir dir;
  write_file(dir / "a.exe", pe32_bytes(2));
  EXPECT_EQ(2, subsystem_of(dir / "a.exe"));
}

TEST(PeSubsystem, ReportsEachFailedCheck) {
  struct Case { const char* what; size_t offset; char value; const char* report; };
  // Byte 0x41 is the 'E' of the signature. Byte 63 is the top byte of the header offset: 0xFF
  // makes it at least 0xFF000000, out of range, so nothing is read, nt stays zero and the magic
  // check fails as well, giving two lines.
  const Case kCases[] = {
      {"no MZ", 0, 'X', "assertion failed: MZ magic bytes\n"},
      {"no PE signature", 0x41, 'X', "assertion failed: PE header\n"},
      {"PE32 magic with PE32+ size", 0x40 + 20, static_cast<char>(240),
       "assertion failed: IMAGE_NT_OPTIONAL_HDR_MAGIC\n"},
      {"header offset past 2 GiB", 63, static_cast<char>(0xFF),
       "assertion failed: PE header\nassertion failed: IMAGE_NT_OPTIONAL_HDR_MAGIC\n"},
  };
  ScopedTempDir dir;
  for (const Case& c : kCases) {
    std::string bytes = pe32_bytes(3);
    bytes[c.offset] = c.value;
    write_file(dir / "bad.exe", bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(-1, subsystem_of(dir / "bad.exe")) << c.what;
    EXPECT_EQ(c.report, testing::internal::GetCapturedStderr()) << c.what;
  }
}

TEST(PeSubsystem, CopiesTheLaunchersValueIntoTheHost) {
  ScopedTempDir dir;
  std::string host = dir / "host.exe";
  std::string original = read_file(QOR_PE_CONSOLE);
  write_file(host, original);
  // The source is the windowed image, so the host's field should turn from 3 into 2.
  copy_subsystem_field(QOR_PE_WINDOWED, host.c_str());
  EXPECT_EQ(2, subsystem_of(host));
  std::string copied = read_file(host);
  ASSERT_EQ(original.size(), copied.size());
  size_t differing = 0;
  for (size_t i = 0; i < original.size(); ++i) differing += original[i] != copied[i];
  EXPECT_EQ(1u, differing);  // the low byte of the field, 3 -> 2
}

TEST(PeSubsystem, LeavesTheHostAloneWhenTheFieldCannotBeTrusted) {
  ScopedTempDir dir;
  std::string host = dir / "host.exe";
  std::string original = read_file(QOR_PE_CONSOLE);
  write_file(host, original);

  testing::internal::CaptureStderr();
  copy_subsystem_field((dir / "missing.exe").c_str(), host.c_str());
  EXPECT_EQ("assertion failed: open my_prog\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(original, read_file(host));

  // A file of 'x' bytes fails the MZ check, so copy_subsystem_field returns before writing; find
  // is used because later check lines follow the first.
  std::string not_pe(original.size(), 'x');
  write_file(dir / "text.exe", not_pe);
  testing::internal::CaptureStderr();
  copy_subsystem_field(QOR_PE_WINDOWED, (dir / "text.exe").c_str());
  EXPECT_NE(std::string::npos,
            testing::internal::GetCapturedStderr().find("assertion failed: MZ magic bytes"));
  EXPECT_EQ(not_pe, read_file(dir / "text.exe"));
}

}  // namespace
