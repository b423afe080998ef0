# The Windows launcher `qorl.exe`. Included by executables.cmake in the
# mingw-w64 build.
#
# No Windows Perl is on a Linux build machine, so by default the launcher's
# embedded table carries a test host (windows_test_host.cc) and the small
# library it loads, which stand in for the interpreter host and its Perl
# library. Given a Windows Perl's CORE directory (QOR_WINDOWS_PERL_CORE), the
# build makes the real interpreter host and embeds it with that Perl's DLL.

# The resources both executables carry, byte for byte the same.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/resources/CMakeLists.txt)
  add_subdirectory(resources)
endif()
function(qor_add_resources target)
  if(TARGET qor_resources)
    target_link_libraries(${target} PRIVATE qor_resources)
  endif()
endfunction()

# The library the test host loads at start, as the real host loads Perl's.
add_library(qor_test_lib SHARED windows_test_lib.cc)
set_target_properties(qor_test_lib PROPERTIES PREFIX "" OUTPUT_NAME qortest
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_executable(qor_test_host windows_test_host.cc)
target_link_libraries(qor_test_host PRIVATE qor_test_lib)
qor_add_resources(qor_test_host)
set_target_properties(qor_test_host PROPERTIES OUTPUT_NAME qor-test-host
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Runs a command line and prints its exit code as an unsigned 32-bit number,
# which a Unix parent of Wine cannot see whole.
add_executable(qor_exit_code windows_exit_code.cc)
set_target_properties(qor_exit_code PROPERTIES OUTPUT_NAME exit-code
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(QOR_WINDOWS_PERL_CORE "" CACHE PATH
    "CORE directory of a Windows Perl (headers and import library): build the real interpreter host")
set(QOR_WINDOWS_PERL_DLL "" CACHE FILEPATH
    "That Perl's DLL (for example perl536.dll), embedded beside the host")

# Adds the launcher `target` (file OUTPUT_NAME.exe in the build tree) whose
# embedded table holds FILES, NAME=PATH entries with the host first, made
# from DEPENDS.
function(qor_add_launcher target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OUTPUT_NAME" "FILES;DEPENDS")
  set(table "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_files.cc")
  add_custom_command(
    OUTPUT ${table}
    COMMAND ${PERL_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/embed-files ${table} ${ARG_FILES}
    DEPENDS ${ARG_DEPENDS} ${CMAKE_SOURCE_DIR}/tools/embed-files
    COMMENT "Generating the embedded file table of ${ARG_OUTPUT_NAME}.exe"
    VERBATIM)
  add_executable(${target} launcher_main.cc extract.cc quote.cc pe_subsystem.cc
                 spawn_child_win32.cc ${table})
  target_link_libraries(${target} PRIVATE qor_loader)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  qor_add_resources(${target})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME}
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

if(QOR_WINDOWS_PERL_CORE)
  include(${CMAKE_CURRENT_SOURCE_DIR}/windows_host.cmake)
else()
  qor_add_launcher(qorl OUTPUT_NAME qorl
    FILES qor.exe=$<TARGET_FILE:qor_test_host> qortest.dll=$<TARGET_FILE:qor_test_lib>
    DEPENDS qor_test_host qor_test_lib)
endif()

# For the launcher's tests: a launcher whose table carries a damaged host
# image (a text file), on which the subsystem copy's checks speak up and
# which cannot be started.
qor_add_launcher(qorl_damaged_host OUTPUT_NAME qorl-damaged-host
  FILES qor.exe=${CMAKE_CURRENT_SOURCE_DIR}/windows_test_host.cc
        qortest.dll=$<TARGET_FILE:qor_test_lib>
  DEPENDS qor_test_lib ${CMAKE_CURRENT_SOURCE_DIR}/windows_test_host.cc)
