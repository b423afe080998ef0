// The launcher: prepares the environment and the private directory, writes
// the embedded interpreter host and its library there, runs the host with
// the user's arguments and exits with its status.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "env.h"
#include "extract.h"
#include "loader_config.h"
#include "paths.h"
#include "pe_subsystem.h"
#include "platform.h"
#include "private_dir.h"
#include "remove.h"
#include "spawn_child.h"

namespace {

// Identification text carried in the image; nothing reads it.
__attribute__((used)) const char kIdentification[] = "@(#) Packed by QOR::Packer 1.047";

[[noreturn]] void fail(const char* format, const char* arg0, const char* path, int err) {
  fprintf(stderr, format, arg0, path, err);
  exit(255);
}

// Writes every embedded file into dir: the host under the base name of
// `program` (the launcher's own file), the others under their own names.
// Returns the host's path; exits 255 with the launcher's message when a file
// cannot be written.
std::string extract_all(const char* arg0, const char* program, const char* dir) {
  const char* host_name = path_basename(program);
  std::string host_path, path;
  int written = extract_embedded_file(embedded_files[0], host_name, dir, &host_path);
  if (written == 0)
    fail("%s: extraction of %s (custom Perl interpreter) failed (errno=%i)\n", arg0,
         host_path.c_str(), errno);
#ifdef _WIN32
  // A host written by this run starts the way the launcher did (console or
  // windowed). ELF has no such field.
  if (written == 1) copy_subsystem_field(program, host_path.c_str());
#endif
  for (const EmbeddedFile* f = embedded_files + 1; f->name != nullptr; ++f) {
    if (extract_embedded_file(*f, f->name, dir, &path) == 0)
      fail("%s: extraction of %s failed (errno=%i)\n", arg0, path.c_str(), errno);
  }
  return host_path;
}

[[noreturn]] void launcher_main(int argc, char** argv) {
  (void)argc;
  const char* arg0 = argv[0];
  prepare_environment();
  PrivateDirFailure failure;
  char* dir = make_private_dir(argv, &failure);
  if (dir == nullptr) {
    // The unsafe per-user directory has had its warning.
    if (failure == kPrivateDirNoBase)
      fprintf(stderr, "%s: no writable directory for the private cache (set QOR_GLOBAL_TMPDIR)\n", arg0);
    else if (failure == kPrivateDirNoMemory)
      fprintf(stderr, "%s: out of memory\n", arg0);
    exit(255);
  }
  if (native_mkdir_private(dir) != 0 && errno != EEXIST)
    fail("%s: creation of private cache subdirectory %s failed (errno= %i)\n", arg0, dir, errno);

  const char* path = env_lookup("PATH", nullptr);
  char* path_copy = path != nullptr ? loader_strdup(path) : nullptr;
  const char* program = locate_program(argv[0], path_copy);
  std::string host = extract_all(arg0, program, dir);

  argv[0] = const_cast<char*>(host.c_str());
  allow_child_foreground();
  // The child must know that the launcher removes the directory after it.
  env_assign("QOR_SPAWNED", "1");
  int status = 0;
  if (spawn_and_wait(host.c_str(), argv, &status) != 0)
    status = report_spawn_failure(arg0, host.c_str(), dir, errno);
  remove_private_dir(dir);
  exit(status);
}

}  // namespace

int main(int argc, char** argv) { launcher_main(argc, argv); }
