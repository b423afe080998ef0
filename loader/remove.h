// Removal of a throw-away private directory.
#ifndef QOR_LOADER_REMOVE_H_
#define QOR_LOADER_REMOVE_H_

#include "platform_rules.h"

// The removal guard: clean is on, path is not nullptr or empty, and the last
// component of path's parent begins with "qor-" (letter case included).
// Returns 1 when removal may go ahead.
int removal_allowed(const PlatformRules& rules, const char* path, int clean);

// Removes path with remove_tree when removal_allowed(native rules, path,
// clean_flag()); else does nothing.
void remove_private_dir(const char* path);

// Removes the directory path and everything in it. A symbolic link is
// removed as a link and never followed, neither at path itself (then nothing
// is removed) nor anywhere below it, even when an entry is swapped for a
// link during the walk. What cannot be removed stays; nothing is reported.
void remove_tree(const char* path);

#endif  // QOR_LOADER_REMOVE_H_
