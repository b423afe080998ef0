// What the interpreter host gives the interpreter: its run state, the
// bootstrap text and the built-in functions registered before the bootstrap
// is compiled. Perl's own headers stay out of this one.
#ifndef QOR_LOADER_HOST_BINDINGS_H_
#define QOR_LOADER_HOST_BINDINGS_H_

struct interpreter;

// The host's run state, one per process.
struct HostRunState {
  // The interpreter argument vector: argv[0], "-e", the bootstrap text,
  // "--", the host's own arguments, nullptr. Never freed.
  char** vector;
  // Entries before the first of the host's own arguments: 4.
  int leading;
  // The host's argv[0] as received (the interpreter may overwrite its
  // string when $0 is assigned).
  const char* program_arg0;
  // The private directory Internals::QOR::BOOT settled on, or nullptr.
  const char* recorded_dir;
  // The host's own view of the variables that decide the end-of-run removal:
  // taken from the environment at start and again after the host's own
  // changes in Internals::QOR::BOOT, never from what Perl code later puts in
  // %ENV (see note_environment).
  bool spawned;             // QOR_SPAWNED present
  const char* temp;         // a copy of QOR_TEMP, or nullptr when absent
};

// Takes the host's view of QOR_SPAWNED and QOR_TEMP from the environment.
void note_environment();

extern HostRunState host_state;

// The compacted bootstrap script, NUL-terminated, stored in the host image.
extern const char* bootstrap_text;

// Registers the interpreter library's statically linked extensions:
// DynaLoader::boot_DynaLoader (file "perlxsi").
void register_static_extensions(interpreter* my_perl);

// perl_parse's extension hook: register_static_extensions, then
// Internals::QOR::BOOT (no file name, empty prototype).
extern "C" void host_xs_init(interpreter* my_perl);

#endif  // QOR_LOADER_HOST_BINDINGS_H_
