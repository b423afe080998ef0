#include "env.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "loader_config.h"
#include "platform.h"

#ifndef QOR_LIBRARY_PATH_VARIABLE
#define QOR_LIBRARY_PATH_VARIABLE ""
#endif

// The packer finds this field by its marker followed by spaces and rewrites
// it in place: it must be initialised writable data, present once.
char qor_clean_field[kCleanFieldSize + 1] = "__ENV_QOR_CLEAN__               ";

namespace {

int g_clean_flag = -1;  // -1 still to be computed, then 0 or 1 for good

size_t name_size(const char* name) {
  const char* eq = strchr(name, '=');
  return eq ? static_cast<size_t>(eq - name) : strlen(name);
}

bool names_match(const PlatformRules& rules, const char* a, const char* b, size_t n) {
  return rules.env_ignore_case ? strncasecmp(a, b, n) == 0 : strncmp(a, b, n) == 0;
}

// Copies the variable from to the variable to when from exists (an empty
// value then removes to). Returns whether from exists.
bool copy_variable(const char* from, const char* to) {
  int index;
  const char* value = env_lookup(from, &index);
  if (!value)
    return false;
  env_assign(to, value);
  return true;
}

}  // namespace

const char* env_lookup_in(char* const* table, const PlatformRules& rules, const char* name,
                          int* index) {
  if (!name || !table)
    return nullptr;
  size_t n = name_size(name);
  for (int i = 0; table[i]; ++i) {
    const char* entry = table[i];
    // The entry is at least n + 1 characters long when the comparison passes
    // and its character n is '=', so no byte past its end is read.
    if (names_match(rules, entry, name, n) && entry[n] == '=') {
      if (index)
        *index = i;
      return entry + n + 1;
    }
  }
  return nullptr;
}

const char* env_lookup(const char* name, int* index) {
  return env_lookup_in(native_environ(), native_rules(), name, index);
}

int env_assign(const char* name, const char* value) {
  size_t n = strlen(name);
  if (n == 0)
    return 0;  // the system refuses an empty name; nothing changes
  size_t size = n + strlen(value) + 2;
  char* assignment = static_cast<char*>(loader_alloc(size));
  if (!assignment)
    return -1;
  snprintf(assignment, size, "%s=%s", name, value);
  native_put_assignment(assignment, n);
  return 0;
}

int clean_value_is_on(const char* value) {
  return value && value[0] != '\0' && value[0] != '0';
}

int clean_flag() {
  if (g_clean_flag < 0) {
    int index;
    g_clean_flag = clean_value_is_on(env_lookup("QOR_CLEAN", &index));
  }
  return g_clean_flag;
}

int clean_field_value(const char* field, char* value) {
  static const char kAssignment[] = "QOR_CLEAN=";
  const size_t assignment_size = sizeof kAssignment - 1;
  if (memcmp(field + kCleanMarkerSize, kAssignment, assignment_size) != 0)
    return 0;
  const char* rest = field + kCleanMarkerSize + assignment_size;
  size_t size = strnlen(rest, kCleanFieldSize - kCleanMarkerSize - assignment_size);
  memcpy(value, rest, size);
  value[size] = '\0';
  return 1;
}

void prepare_environment() {
  // Read the field as it stands in the image at run time, byte by byte, so
  // that no copy the compiler made of the built text is used instead.
  char field[kCleanFieldSize + 1];
  const volatile char* image_field = qor_clean_field;
  for (int i = 0; i < kCleanFieldSize; ++i)
    field[i] = image_field[i];
  field[kCleanFieldSize] = '\0';

  static const char* const kRemoved[] = {
      "PERL5LIB",   "PERLLIB",   "PERL5OPT",  "PERLIO",    "QOR_INITIALIZED", "QOR_SPAWNED",
      "QOR_TEMP",   "QOR_CLEAN", "QOR_DEBUG", "QOR_CACHE", "QOR_PROGNAME",
  };
  for (const char* name : kRemoved)
    env_assign(name, "");

  copy_variable("QOR_GLOBAL_DEBUG", "QOR_DEBUG");
  copy_variable("QOR_GLOBAL_TMPDIR", "QOR_TMPDIR");
  // An imposed private directory wins over every clean setting: it is never
  // a throw-away one.
  if (!copy_variable("QOR_GLOBAL_TEMP", "QOR_TEMP") &&
      !copy_variable("QOR_GLOBAL_CLEAN", "QOR_CLEAN")) {
    char value[kCleanFieldSize + 1];
    if (clean_field_value(field, value))
      env_assign("QOR_CLEAN", value);
  }
  env_assign("QOR_INITIALIZED", "1");
}

char* library_path_value(const PlatformRules& rules, const char* old_value, const char* dir) {
  if (!old_value || old_value[0] == '\0')
    return loader_strdup(dir);
  if (strstr(old_value, dir))
    return nullptr;
  size_t size = strlen(dir) + 1 + strlen(old_value) + 1;
  char* value = static_cast<char*>(loader_alloc(size));
  if (value)
    snprintf(value, size, "%s%c%s", dir, rules.list_separator, old_value);
  return value;
}

void prepend_library_path_named(const char* var, const char* dir) {
  if (!var || var[0] == '\0')
    return;
  int index;
  char* value = library_path_value(native_rules(), env_lookup(var, &index), dir);
  if (value)
    env_assign(var, value);
}

void prepend_library_path(const char* dir) {
  prepend_library_path_named(QOR_LIBRARY_PATH_VARIABLE, dir);
}
