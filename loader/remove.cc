#include "remove.h"

#include <string.h>

#include "env.h"
#include "loader_config.h"
#include "paths.h"

namespace {

// Whether the last component of path, trailing separators ignored, is "."
// or "..": such a path names the per-user directory or one above it, not a
// directory beneath it, whatever its parent's name says.
bool ends_in_dot_component(const PlatformRules& rules, const char* path) {
  auto is_separator = [&](char c) {
    return c == rules.separator || (rules.slash_also_separates && c == '/');
  };
  const char* end = path + strlen(path);
  while (end > path && is_separator(end[-1]))
    --end;
  const char* start = end;
  while (start > path && !is_separator(start[-1]))
    --start;
  size_t size = static_cast<size_t>(end - start);
  return (size == 1 && start[0] == '.') || (size == 2 && start[0] == '.' && start[1] == '.');
}

}  // namespace

int removal_allowed(const PlatformRules& rules, const char* path, int clean) {
  if (!clean || !path || !path[0] || ends_in_dot_component(rules, path))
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
