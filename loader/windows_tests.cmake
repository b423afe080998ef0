# Tests of the loader's Windows layer against the real Windows runtime
# (msvcrt, kernel32, CNG), run under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
# Included by loader/CMakeLists.txt in the mingw-w64 build.

include(GoogleTest)

# GoogleTest has no mingw package: it is built here from the Debian sources.
set(QOR_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH
    "GoogleTest sources for the Windows build")
add_library(qor_gtest_win STATIC ${QOR_GTEST_SOURCE}/src/gtest-all.cc)
target_include_directories(qor_gtest_win SYSTEM
  PUBLIC ${QOR_GTEST_SOURCE}/include
  PRIVATE ${QOR_GTEST_SOURCE})

# A library for the removal tests to load from a directory that is then
# removed: Windows refuses to delete the file of a loaded library. Linked
# statically, so it loads without any DLL of the compiler.
add_library(qor_windows_test_dll SHARED windows_test_dll.cc)
target_link_options(qor_windows_test_dll PRIVATE -static)
set_target_properties(qor_windows_test_dll PROPERTIES PREFIX "" OUTPUT_NAME qor-removal-probe)

# The tests run themselves as child processes (windows_test_util.h), so the
# executable has a main of its own rather than gtest_main.
add_executable(windows_loader_tests
  windows_test_main.cc
  windows_test_util.cc
  windows_env_test.cc
  windows_paths_test.cc
  windows_private_dir_test.cc
  windows_remove_test.cc)
target_link_libraries(windows_loader_tests PRIVATE qor_loader qor_gtest_win)
target_compile_options(windows_loader_tests PRIVATE -Wall -Wextra)
# Stripped: the tests copy and digest the executable itself.
target_link_options(windows_loader_tests PRIVATE -s)
# The probe library lies beside the test executable, where the tests look for it.
add_dependencies(windows_loader_tests qor_windows_test_dll)
set_target_properties(qor_windows_test_dll windows_loader_tests PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/windows-tests)
# Every test in a process of its own under Wine: the clean flag and the
# environment start fresh in each.
gtest_discover_tests(windows_loader_tests
  TEST_PREFIX "windows."
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 120)
