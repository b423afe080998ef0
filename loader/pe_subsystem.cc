#include "pe_subsystem.h"

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace {

const long kSubsystemOffset = 92;  // signature 4 + file header 20 + 68

void report(const char* check) { fprintf(stderr, "assertion failed: %s\n", check); }

uint32_t le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int read_at(int fd, long offset, unsigned char* buf, int len) {
  if (lseek(fd, offset, SEEK_SET) != offset) return -1;
  return read(fd, buf, len) == len ? 0 : -1;
}

// Owns a descriptor for the length of one field copy.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { if (fd_ >= 0) close(fd_); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
 private:
  int fd_;
};

}  // namespace

int seek_subsystem_field(int fd) {
  int ok = 1;
  unsigned char dos[64] = {0};
  if (read_at(fd, 0, dos, sizeof dos) != 0 || le16(dos) != 0x5A4D) {
    report("MZ magic bytes");
    ok = 0;
  }
  // An offset past 2 GiB cannot be a real header, and pe + 92 would not fit
  // the 32-bit long of the Windows build.
  uint32_t header = le32(dos + 60);
  bool in_range = header <= 0x7fffffffu - kSubsystemOffset;
  long pe = in_range ? static_cast<long>(header) : 0;
  unsigned char nt[26] = {0};
  if (!in_range || read_at(fd, pe, nt, sizeof nt) != 0 || le32(nt) != 0x4550) {
    report("PE header");
    ok = 0;
  }
  uint32_t magic = le16(nt + 24), optional_size = le16(nt + 20);
  if (!((magic == 0x10B && optional_size == 224) || (magic == 0x20B && optional_size == 240))) {
    report("IMAGE_NT_OPTIONAL_HDR_MAGIC");
    ok = 0;
  }
  if (lseek(fd, pe + kSubsystemOffset, SEEK_SET) != pe + kSubsystemOffset) ok = 0;
  return ok ? 0 : -1;
}

void copy_subsystem_field(const char* program, const char* interpreter) {
  unsigned char field[2];
  {
    Fd in(open(program, O_RDONLY | O_BINARY));
    if (in.get() < 0) {
      report("open my_prog");
      return;
    }
    if (seek_subsystem_field(in.get()) != 0 || read(in.get(), field, 2) != 2) return;
  }
  Fd out(open(interpreter, O_RDWR | O_BINARY));
  if (out.get() < 0) {
    report("open my_perl");
    return;
  }
  // A field whose place the headers do not confirm is left alone: two bytes
  // written at a guessed offset would damage the host.
  if (seek_subsystem_field(out.get()) != 0) return;
  if (write(out.get(), field, 2) != 2) report("write my_perl");
}
