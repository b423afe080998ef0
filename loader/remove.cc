#include "remove.h"

#include <string.h>

#include "env.h"
#include "loader_config.h"
#include "paths.h"

int removal_allowed(const PlatformRules& rules, const char* path, int clean) {
  if (!clean || !path || !path[0])
    return 0;
  char buf[kLauncherPathMax];
  size_t limit = loader_config().path_max;
  const char* parent = path_dirname_in(rules, path, buf, limit < sizeof buf ? limit : sizeof buf);
  if (!parent)
    return 0;
  return strncmp(path_basename_in(rules, parent), "qor-", 4) == 0;
}

void remove_private_dir(const char* path) {
  if (removal_allowed(native_rules(), path, clean_flag()))
    remove_tree(path);
}
