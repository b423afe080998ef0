// The PE subsystem field (console 3 or windowed 2): the Windows launcher
// gives the host it has just written its own value, so that both start the
// same way. ELF has no such field; the POSIX launcher never calls these.
#ifndef QOR_LOADER_PE_SUBSYSTEM_H_
#define QOR_LOADER_PE_SUBSYSTEM_H_

// Checks the headers of the PE image open on `fd` ("MZ magic bytes",
// "PE header", "IMAGE_NT_OPTIONAL_HDR_MAGIC") and leaves the file position
// at the optional header's 16-bit Subsystem field (PE header offset + 92).
// Each failed check writes "assertion failed: <check>\n" to standard error
// and the steps go on. Returns 0 when every check passed, else -1 (the
// position is then where the headers claim the field is, or undefined when
// the file could not be read).
int seek_subsystem_field(int fd);

// Copies the Subsystem field of the PE image `program` into the PE image
// `interpreter`. Failures are reported as "assertion failed: ..." lines and
// never stop the caller; the interpreter file is changed only when both
// images passed every check and the two bytes were read.
void copy_subsystem_field(const char* program, const char* interpreter);

#endif  // QOR_LOADER_PE_SUBSYSTEM_H_
