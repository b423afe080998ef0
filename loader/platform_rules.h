// The rules that differ between platforms, as data: the pure operations take
// a rule set so that both the POSIX and the Windows rules can be tested on any
// host, while the process-wide operations use the rules of the build.
#ifndef QOR_LOADER_PLATFORM_RULES_H_
#define QOR_LOADER_PLATFORM_RULES_H_

struct PlatformRules {
  char separator;              // '/' or '\\': the separator the path operations look for
  bool slash_also_separates;   // file_status also treats '/' as a separator (Windows)
  char list_separator;         // ':' or ';' in PATH and library path lists
  bool env_ignore_case;        // environment names compare without letter case
  bool names_ignore_case;      // file names compare without letter case
  const char* exe_suffix;      // "" or ".exe"
  const char* launcher_name;   // "qorl" or "qorl.exe": the launcher that may run a ".qor" archive
  const char* windows_dir_var; // "WinDir" (its "temp" subdirectory is a base candidate) or nullptr
  // Fixed base directory candidates tried after the variables, ended by nullptr.
  const char* const* base_dir_fallbacks;
  bool drive_paths;            // "C:" forms and "\\server\share" roots exist (file_status)
};

// The five variables naming candidate base directories, in order, ended by nullptr.
extern const char* const kBaseDirVariables[];

extern const PlatformRules kPosixRules;
extern const PlatformRules kWindowsRules;

// The rules of this build: kPosixRules on Linux, kWindowsRules on Windows.
const PlatformRules& native_rules();

#endif  // QOR_LOADER_PLATFORM_RULES_H_
