// Environment primitives and the start-up preparation of the environment.
#ifndef QOR_LOADER_ENV_H_
#define QOR_LOADER_ENV_H_

#include "platform_rules.h"

// Looks name up in table (entries "NAME=value", ended by nullptr). The name
// ends at its first '=' or its end, so a whole assignment may be passed.
// Names compare with or without letter case as rules say; the first match
// wins. Returns a pointer to the value inside the entry and stores the entry's
// 0-based position through index (when index is not nullptr); nullptr when
// name or table is nullptr or nothing matches.
const char* env_lookup_in(char* const* table, const PlatformRules& rules,
                          const char* name, int* index);

// env_lookup_in over the process environment with the rules of this build.
// The value stays valid until the environment next changes.
const char* env_lookup(const char* name, int* index);

// Sets name to value for this process and its children; an empty value
// removes the variable, an empty name changes nothing. The assignment string
// comes from the configured allocator and is never freed. Returns 0, or -1
// when the buffer cannot be allocated (nothing changed).
int env_assign(const char* name, const char* value);

// Whether a QOR_CLEAN value means throw-away mode: not nullptr, not empty and
// not beginning with '0'.
int clean_value_is_on(const char* value);

// Throw-away mode of this process: clean_value_is_on(QOR_CLEAN) at the first
// call, then the same answer for the rest of the process. 0 or 1.
int clean_flag();

// Size of the placeholder field the packer patches, terminator excluded.
enum { kCleanFieldSize = 32, kCleanMarkerSize = 17 };

// The placeholder field of this image: the marker and 15 spaces as built,
// rewritten in place by the packer. It is writable data so that the compiler
// cannot fold it; prepare_environment reads it byte by byte.
extern char qor_clean_field[kCleanFieldSize + 1];

// Reads a placeholder field (kCleanFieldSize bytes and a terminator). When the
// text after the marker begins with "QOR_CLEAN=" (letter case included),
// copies the rest of the field, filler spaces included, into value (room for
// kCleanFieldSize + 1 bytes) and returns 1; else returns 0.
int clean_field_value(const char* field, char* value);

// The first step of every run: removes inherited Perl and QOR_* settings,
// copies the QOR_GLOBAL_* overrides, applies the placeholder field's clean
// setting and sets QOR_INITIALIZED to "1".
void prepare_environment();

// The value a library path list takes when dir goes to its front: nullptr
// when dir already occurs in old_value as a substring (no change), else a new
// string from the configured allocator: dir alone when old_value is nullptr
// or empty, else dir, the list separator and old_value.
char* library_path_value(const PlatformRules& rules, const char* old_value,
                         const char* dir);

// Puts dir at the front of the variable var (see library_path_value). An
// empty var changes nothing.
void prepend_library_path_named(const char* var, const char* dir);

// prepend_library_path_named with the library path variable fixed when the
// loader is built (QOR_LIBRARY_PATH_VARIABLE; empty by default: no effect).
void prepend_library_path(const char* dir);

#endif  // QOR_LOADER_ENV_H_
