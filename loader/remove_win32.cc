// remove_tree on Windows: a listing of each directory, files unlinked with
// retries that release a library this process has loaded from the directory.
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include <direct.h>

#include "loader_config.h"
#include "remove.h"

namespace {

const int kUnlinkAttempts = 11;

bool is_dot_or_dot_dot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A directory link or junction: removed as a link, its target never entered.
bool is_link(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void remove_file(const char* path, const char* name) {
  HMODULE module = GetModuleHandleA(name);
  for (int attempt = 0; attempt < kUnlinkAttempts; ++attempt) {
    if (attempt > 0 && module)
      FreeLibrary(module);
    if (_unlink(path) == 0)
      return;
  }
}

}  // namespace

void remove_tree(const char* path) {
  if (!path || !path[0])
    return;
  size_t size = strlen(path) + 258;
  char* pattern = static_cast<char*>(loader_alloc(size));
  if (!pattern)
    return;
  snprintf(pattern, size, "%s\\*.*", path);
  struct __finddata64_t entry;
  intptr_t listing = _findfirst64(pattern, &entry);
  if (listing == -1)
    return;
  char* entry_path = pattern;  // reused: the pattern is no longer needed
  do {
    if (is_dot_or_dot_dot(entry.name))
      continue;
    snprintf(entry_path, size, "%s\\%s", path, entry.name);
    if (is_link(entry_path))
      (entry.attrib & _A_SUBDIR) ? _rmdir(entry_path) : _unlink(entry_path);
    else if (entry.attrib & _A_SUBDIR)
      remove_tree(entry_path);
    else
      remove_file(entry_path, entry.name);
  } while (_findnext64(listing, &entry) == 0);
  _findclose(listing);
  _rmdir(path);
}
