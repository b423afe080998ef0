// A library that the removal tests load from a directory they then remove.
#include <windows.h>

extern "C" __declspec(dllexport) int qor_removal_probe() {
  return 42;
}
