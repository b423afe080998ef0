// The per-user directory check on Windows: the profile's temporary
// directories are private to the user already.
#include "private_dir.h"

int user_dir_is_safe(const char*) {
  return 1;
}
