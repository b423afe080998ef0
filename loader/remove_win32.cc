// remove_tree on Windows: a listing of each directory, files unlinked with
// retries that release a library this process has loaded from the directory
// (Windows refuses to delete the file of a loaded library).
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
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

// The identity of the file at path (volume and file index); false when it
// cannot be had. The file is opened for no access, so a loaded library or a
// file open elsewhere can still be examined.
bool file_identity(const char* path, BY_HANDLE_FILE_INFORMATION* info) {
  HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return false;
  bool known = GetFileInformationByHandle(file, info) != 0;
  CloseHandle(file);
  return known;
}

// The module this process has loaded from the file at path, found by the
// file's bare name, or nullptr. A module of that name loaded from another
// file (a system library, the launcher itself) is not released for a file
// that merely shares its name.
HMODULE module_loaded_from(const char* path, const char* name) {
  HMODULE module = GetModuleHandleA(name);
  if (!module)
    return nullptr;
  static char loaded[kLauncherPathMax + 1];
  DWORD size = GetModuleFileNameA(module, loaded, sizeof loaded);
  BY_HANDLE_FILE_INFORMATION a, b;
  if (size == 0 || size >= sizeof loaded || !file_identity(loaded, &a) || !file_identity(path, &b))
    return nullptr;
  bool same = a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
              a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  return same ? module : nullptr;
}

void remove_file(const char* path, const char* name) {
  HMODULE module = module_loaded_from(path, name);
  for (int attempt = 0; attempt < kUnlinkAttempts; ++attempt) {
    if (attempt > 0 && module)
      FreeLibrary(module);
    if (_unlink(path) == 0)
      return;
    // A read-only file (an extracted file kept read-only) cannot be deleted
    // until the attribute goes.
    if (attempt == 0)
      _chmod(path, _S_IREAD | _S_IWRITE);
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
