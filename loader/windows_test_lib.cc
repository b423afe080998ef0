// The library the Windows test host loads at start, standing in for the Perl
// library beside the real host: the host can only start when the launcher
// has written it into the host's own directory.
#include <windows.h>

extern "C" __declspec(dllexport) const char* qor_test_library_name() {
  return "qortest";
}

// The library's own file, so the host can show where the loader found it.
extern "C" __declspec(dllexport) DWORD qor_test_library_path(char* buf, DWORD size) {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&qor_test_library_path), &self);
  return GetModuleFileNameA(self, buf, size);
}
