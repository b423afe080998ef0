// The files built into the launcher image and their extraction into the
// private directory.
#ifndef QOR_LOADER_EXTRACT_H_
#define QOR_LOADER_EXTRACT_H_

#include <stdint.h>

#include <string>

// One piece of an embedded file: 1 to 32768 bytes. A chunk list ends with a
// chunk of length 0.
struct EmbeddedChunk {
  uint64_t length;
  const unsigned char* data;
};

// One embedded file. The table ends with an entry whose name is nullptr.
struct EmbeddedFile {
  const char* name;
  uint64_t size;
  const EmbeddedChunk* chunks;
};

enum { kEmbeddedChunkSize = 32768 };

// The table of this launcher, generated when it is built: the interpreter
// host first (written under the launcher's own base name), then the
// libraries the host loads.
extern const EmbeddedFile embedded_files[];

// Writes file into dir under name, unless a file of that name and size is
// already there. *out_path is set to "<dir>/<name>" first, in every case.
// The bytes go to "<dir>/<name>.<pid>", one write per chunk, which is closed,
// given mode 0750 and renamed to the final name, so that no process ever
// sees a partial file under it. Returns
//   0: failure, errno says why (the temporary file is removed);
//   1: written (or another process published the file meanwhile);
//   2: a file of that name and size was present; nothing was written.
int extract_embedded_file(const EmbeddedFile& file, const char* name,
                          const char* dir, std::string* out_path);

#endif  // QOR_LOADER_EXTRACT_H_
