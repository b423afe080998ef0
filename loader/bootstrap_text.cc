// The stored bootstrap text: the compacted bootstrap script, included byte
// for byte by the assembler (so its placeholder field stays patchable) and
// ended by a NUL byte. QOR_BOOTSTRAP_FILE is set by the build.
#include "host_bindings.h"

#ifdef __ELF__
__asm__(".section .rodata\n.globl qor_bootstrap_bytes\n"
        ".type qor_bootstrap_bytes, @object\nqor_bootstrap_bytes:\n"
        ".incbin \"" QOR_BOOTSTRAP_FILE "\"\n.byte 0\n.previous\n");
#else
// PE/COFF: read-only data, then back to the code section.
__asm__(".section .rdata,\"dr\"\n.globl qor_bootstrap_bytes\nqor_bootstrap_bytes:\n"
        ".incbin \"" QOR_BOOTSTRAP_FILE "\"\n.byte 0\n.text\n");
#endif

extern "C" const char qor_bootstrap_bytes[];

const char* bootstrap_text = qor_bootstrap_bytes;
