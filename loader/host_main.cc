// The interpreter host: runs the stored bootstrap text in the system's Perl
// interpreter, with the host's own arguments as @ARGV.
#include <fcntl.h>
#include <string.h>

#include "host_bindings.h"
#include "loader_config.h"
#include "remove.h"

#include <EXTERN.h>
#include <perl.h>

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace {

void* perl_alloc_bytes(size_t size) { return Perl_safesysmalloc(size); }

// The shared operations reach files and the process id through the
// interpreter's own layers while the interpreter exists.
int layer_open_read(const char* path) {
  dTHX;
  return PerlLIO_open(path, O_RDONLY | O_BINARY);
}
long layer_read(int fd, void* buf, size_t size) { dTHX; return PerlLIO_read(fd, buf, size); }
long long layer_seek(int fd, long long offset, int whence) {
  dTHX;
  return PerlLIO_lseek(fd, offset, whence);
}
int layer_close(int fd) { dTHX; return PerlLIO_close(fd); }
unsigned long layer_getpid() { dTHX; return static_cast<unsigned long>(PerlProc_getpid()); }

void configure_shared_operations() {
  LoaderConfig config = kLauncherConfig;
  config.path_max = kHostPathMax;
  config.alloc = perl_alloc_bytes;
  config.open_read = layer_open_read;
  config.read = layer_read;
  config.seek = layer_seek;
  config.close = layer_close;
  config.getpid = layer_getpid;
  loader_configure(&config);
}

// argv[0], "-e", the bootstrap text, "--", argv[1..argc-1], nullptr.
char** interpreter_vector(int argc, char** argv) {
  char** v = static_cast<char**>(Perl_safesysmalloc((argc + 4) * sizeof(char*)));
  v[0] = argv[0];
  v[1] = const_cast<char*>("-e");
  v[2] = const_cast<char*>(bootstrap_text);
  v[3] = const_cast<char*>("--");
  for (int i = 1; i < argc; ++i) v[i + 3] = argv[i];
  v[argc + 3] = nullptr;
  return v;
}

// Started directly, the host removes a throw-away directory itself; started
// by the launcher (QOR_SPAWNED in the host's own view), the launcher does.
void remove_after_run() {
  if (host_state.spawned) return;
  const char* dir = host_state.recorded_dir != nullptr ? host_state.recorded_dir
                                                       : host_state.temp;
  if (dir != nullptr) remove_private_dir(dir);
}

}  // namespace

int main(int argc, char** argv, char** env) {
  PERL_SYS_INIT3(&argc, &argv, &env);
  host_state.program_arg0 = strdup(argv[0]);
  note_environment();

  PerlInterpreter* my_perl = perl_alloc();
  if (my_perl == nullptr) return 1;
  perl_construct(my_perl);
  PL_perl_destruct_level = 0;
  // END blocks run inside perl_destruct, and an exit from them is expected.
  PL_exit_flags |= PERL_EXIT_DESTRUCT_END;
  PL_exit_flags |= PERL_EXIT_EXPECTED;
  configure_shared_operations();

  host_state.vector = interpreter_vector(argc, argv);
  host_state.leading = 4;
  int status = perl_parse(my_perl, host_xs_init, argc + 3, host_state.vector, nullptr);
  if (status == 0) status = perl_run(my_perl);
  perl_destruct(my_perl);  // its result is not the run's status
  remove_after_run();
  perl_free(my_perl);
  PERL_SYS_TERM();
  return status;
}
