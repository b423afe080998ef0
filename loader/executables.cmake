# The launcher `qorl`, the interpreter host `qor` it carries, and their tests.
# Included at the end of loader/CMakeLists.txt, after the qor_loader library.

find_package(Perl REQUIRED)  # the build machine's perl runs the build tools

# The bootstrap text: bootstrap/qor.pl compacted. The compacted copy stays in
# the build tree, where tests read it (for instance to find the line of its
# call of Internals::QOR::BOOT).
set(QOR_BOOTSTRAP_SOURCE "${CMAKE_SOURCE_DIR}/bootstrap/qor.pl" CACHE FILEPATH
    "Bootstrap script stored in the interpreter host")
set(QOR_BOOTSTRAP_TEXT "${CMAKE_BINARY_DIR}/bootstrap.pl")
add_custom_command(
  OUTPUT ${QOR_BOOTSTRAP_TEXT}
  COMMAND ${PERL_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/compact-bootstrap
          ${QOR_BOOTSTRAP_SOURCE} ${QOR_BOOTSTRAP_TEXT}
  DEPENDS ${QOR_BOOTSTRAP_SOURCE} ${CMAKE_SOURCE_DIR}/tools/compact-bootstrap
  COMMENT "Compacting the bootstrap script"
  VERBATIM)
add_custom_target(qor_bootstrap_text DEPENDS ${QOR_BOOTSTRAP_TEXT})
set_source_files_properties(bootstrap_text.cc PROPERTIES OBJECT_DEPENDS ${QOR_BOOTSTRAP_TEXT})

if(WIN32)
  include(${CMAKE_CURRENT_SOURCE_DIR}/windows_executables.cmake)
  return()
endif()

# What the host needs from the system's Perl: the embedding flags and the
# interpreter library (named as the host's loader will look for it).
execute_process(COMMAND ${PERL_EXECUTABLE} -MExtUtils::Embed -e ccopts
                OUTPUT_VARIABLE QOR_PERL_CCOPTS OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PERL_EXECUTABLE} -MExtUtils::Embed -e ldopts
                OUTPUT_VARIABLE QOR_PERL_LDOPTS OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(QOR_PERL_CCOPTS UNIX_COMMAND "${QOR_PERL_CCOPTS}")
separate_arguments(QOR_PERL_LDOPTS UNIX_COMMAND "${QOR_PERL_LDOPTS}")
execute_process(COMMAND ${PERL_EXECUTABLE} -MConfig -e
                  [[for ("$Config{archlibexp}/CORE", split ' ', $Config{libpth}) { my $f = "$_/$Config{libperl}"; if (-f $f) { print $f; exit 0 } } exit 1]]
                OUTPUT_VARIABLE QOR_LIBPERL_PATH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(QOR_LIBPERL_NAME "${QOR_LIBPERL_PATH}" NAME)

# The interpreter host: needs only the interpreter library (found beside it
# first) and the C library family.
add_executable(qor host_main.cc host_bindings.cc bootstrap_text.cc)
add_dependencies(qor qor_bootstrap_text)
target_compile_definitions(qor PRIVATE QOR_BOOTSTRAP_FILE="${QOR_BOOTSTRAP_TEXT}")
target_compile_options(qor PRIVATE ${QOR_PERL_CCOPTS})
target_link_options(qor PRIVATE -static-libstdc++ -static-libgcc -Wl,--as-needed
                    -Wl,--disable-new-dtags)
target_link_libraries(qor PRIVATE qor_loader ${QOR_PERL_LDOPTS})
set_target_properties(qor PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  BUILD_RPATH "\$ORIGIN")

# The embedded file table: the host, then the interpreter library, each
# included whole and cut into 32768-byte chunks.
set(QOR_EMBEDDED_TABLE "${CMAKE_CURRENT_BINARY_DIR}/embedded_files.cc")
add_custom_command(
  OUTPUT ${QOR_EMBEDDED_TABLE}
  COMMAND ${PERL_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/embed-files ${QOR_EMBEDDED_TABLE}
          qor=$<TARGET_FILE:qor> ${QOR_LIBPERL_NAME}=${QOR_LIBPERL_PATH}
  DEPENDS qor ${QOR_LIBPERL_PATH} ${CMAKE_SOURCE_DIR}/tools/embed-files
  COMMENT "Generating the embedded file table"
  VERBATIM)

# The launcher, statically linked so that it starts on any x86_64 Linux.
add_executable(qorl launcher_main.cc extract.cc spawn_child_posix.cc ${QOR_EMBEDDED_TABLE})
target_link_options(qorl PRIVATE -static)
target_link_libraries(qorl PRIVATE qor_loader)
set_target_properties(qorl PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Tests of the launcher's parts. The PE fixtures are built by mingw-w64.
find_package(GTest REQUIRED)
find_program(QOR_MINGW_CC x86_64-w64-mingw32-gcc REQUIRED)
set(QOR_PE_SOURCE "${CMAKE_CURRENT_BINARY_DIR}/pe_fixture.c")
file(WRITE ${QOR_PE_SOURCE} "int start(void) { return 0; }\n")
set(QOR_PE_CONSOLE "${CMAKE_CURRENT_BINARY_DIR}/pe_console.exe")
set(QOR_PE_WINDOWED "${CMAKE_CURRENT_BINARY_DIR}/pe_windowed.exe")
add_custom_command(
  OUTPUT ${QOR_PE_CONSOLE} ${QOR_PE_WINDOWED}
  COMMAND ${QOR_MINGW_CC} -nostdlib -Wl,-e,start -s -o ${QOR_PE_CONSOLE} ${QOR_PE_SOURCE}
  COMMAND ${QOR_MINGW_CC} -nostdlib -mwindows -Wl,-e,start -s -o ${QOR_PE_WINDOWED} ${QOR_PE_SOURCE}
  DEPENDS ${QOR_PE_SOURCE}
  COMMENT "Building the PE test fixtures"
  VERBATIM)
add_custom_target(qor_pe_fixtures DEPENDS ${QOR_PE_CONSOLE} ${QOR_PE_WINDOWED})

add_executable(launcher_tests quote.cc pe_subsystem.cc extract.cc spawn_child_posix.cc test_util.cc
               quote_test.cc pe_subsystem_test.cc extract_test.cc spawn_child_test.cc)
add_dependencies(launcher_tests qor_pe_fixtures)
target_compile_definitions(launcher_tests PRIVATE
  QOR_PE_CONSOLE="${QOR_PE_CONSOLE}" QOR_PE_WINDOWED="${QOR_PE_WINDOWED}")
target_link_libraries(launcher_tests PRIVATE qor_loader GTest::gtest GTest::gtest_main)
target_compile_options(launcher_tests PRIVATE -Wall -Wextra)
gtest_discover_tests(launcher_tests TEST_PREFIX "launcher." DISCOVERY_MODE PRE_TEST)
