// Settings of the sanitizer runtimes in the sanitized builds (QOR_SANITIZE,
// QOR_FUZZ), compiled into each executable that links the loader library.
extern "C" {

// The launcher and the host run once and exit: the strings that the loader's
// operations allocate are owned by the caller or by the environment for the
// rest of the process and never freed. Other leaks are still reported.
const char* __lsan_default_suppressions() { return "leak:loader_alloc\n"; }

// A report names the whole call chain.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"
