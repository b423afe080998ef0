#include "extract.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "paths.h"

#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace {

// A file being written under a temporary name: removed when the object goes
// out of scope unless it was published. errno survives the clean-up, so the
// caller's message names the error that stopped the write.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    if (!published_) {
      int saved = errno;
      unlink(path_.c_str());
      errno = saved;
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Truncation matters: a stale file left by a dead process with the same
  // pid must not keep bytes beyond the new end. A link planted at the name
  // (the private directory may be a given, shared one) is not followed.
  int open_for_write() {
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_BINARY | O_CLOEXEC | O_NOFOLLOW,
               0755);
    return fd_ >= 0 ? 0 : -1;
  }
  int write_all(const EmbeddedChunk* chunks) {
    for (const EmbeddedChunk* c = chunks; c->length != 0; ++c) {
      ssize_t n = write(fd_, c->data, c->length);
      if (n < 0) return -1;
      if (static_cast<uint64_t>(n) != c->length) {
        errno = ENOSPC;  // a short write: the device is full
        return -1;
      }
    }
    return 0;
  }
  int close_checked() {
    int rc = close(fd_);
    fd_ = -1;
    return rc;
  }
  // Moves the file to its final name. A rename that fails means the name is
  // taken (another process was faster): the temporary copy is dropped and
  // the published file counts as written.
  void publish(const std::string& final_path) {
    chmod(path_.c_str(), 0750);
    if (rename(path_.c_str(), final_path.c_str()) == 0) published_ = true;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool published_ = false;
};

}  // namespace

int extract_embedded_file(const EmbeddedFile& file, const char* name,
                          const char* dir, std::string* out_path) {
  *out_path = std::string(dir) + "/" + name;
  FileStatus st;
  if (file_status(out_path->c_str(), &st) == 0 && st.size == static_cast<int64_t>(file.size))
    return 2;
  TempFile tmp(*out_path + "." + std::to_string(static_cast<unsigned long>(getpid())));
  if (tmp.open_for_write() != 0) return 0;
  if (tmp.write_all(file.chunks) != 0) return 0;
  if (tmp.close_checked() != 0) return 0;
  tmp.publish(*out_path);
  return 1;
}
