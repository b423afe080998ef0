/*
 * Holds both platform rule sets as constant data, plus the ordered list of variables that name
 * base directory candidates. native_rules picks one set at compile time, while tests pass either
 * set to the pure operations directly.
 */
#include "platform_rules.h"

const char* const kBaseDirVariables[] = {"QOR_TMPDIR", "TMPDIR", "TEMPDIR",
                                         "TEMP", "TMP", nullptr};

namespace {
const char* const kPosixFallbacks[] = {"/tmp", ".", nullptr};
// The root of the current drive, then C:\TEMP, then the current directory.
const char* const kWindowsFallbacks[] = {"\\", "C:\\TEMP", ".", nullptr};
}  // namespace

const PlatformRules kPosixRules = {
    '/', false, ':', false, false, "", "qorl", nullptr, kPosixFallbacks, false,
};

const PlatformRules kWindowsRules = {
    '\\', true, ';', true, true, ".exe", "qorl.exe", "WinDir", kWindowsFallbacks, true,
};

const PlatformRules& native_rules() {
#ifdef _WIN32
  return kWindowsRules;
#else
  return kPosixRules;
#endif
}
