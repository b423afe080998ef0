#include "stale_dirs.h"

#include <limits.h>
#include <string.h>

namespace {

// Reads a decimal number without leading zeros, from 1 to max, at *p and
// moves *p past it. 1, or 0 when there is none or it is out of range.
int read_number(const char** p, unsigned long max, unsigned long* value) {
  const char* s = *p;
  if (*s < '1' || *s > '9')
    return 0;
  unsigned long n = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    unsigned long digit = static_cast<unsigned long>(*s - '0');
    if (n > (max - digit) / 10)
      return 0;
    n = n * 10 + digit;
  }
  *p = s;
  *value = n;
  return 1;
}

}  // namespace

int temp_dir_pid(const char* name, unsigned long* pid) {
  static const char kPrefix[] = "temp-";
  if (strncmp(name, kPrefix, sizeof kPrefix - 1) != 0)
    return 0;
  const char* p = name + sizeof kPrefix - 1;
  unsigned long value, counter;
  // kill takes a signed pid: a larger number is no process of ours.
  if (!read_number(&p, INT_MAX, &value))
    return 0;
  if (*p == '-') {
    ++p;
    if (!read_number(&p, ULONG_MAX, &counter))
      return 0;
  }
  if (*p != '\0')
    return 0;
  *pid = value;
  return 1;
}
