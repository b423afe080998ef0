# The real interpreter host for Windows, built against a Windows Perl, and
# the launcher that carries it. Included by windows_executables.cmake
# when QOR_WINDOWS_PERL_CORE is set:
#   QOR_WINDOWS_PERL_CORE      that Perl's lib/CORE directory: the headers and
#                              the import library (libperlNNN.a)
#   QOR_WINDOWS_PERL_DLL       its interpreter library (perlNNN.dll)
#   QOR_WINDOWS_PERL_CCFLAGS   its $Config{ccflags} (the -D options the headers
#                              need, such as -DWIN32 -DWIN64 -DPERL_IMPLICIT_SYS)
#   QOR_WINDOWS_RUNTIME_DLLS   the compiler DLLs that the interpreter library
#                              imports, written beside it (a list)

set(QOR_WINDOWS_PERL_CCFLAGS "" CACHE STRING "The Windows Perl's \$Config{ccflags}")
set(QOR_WINDOWS_RUNTIME_DLLS "" CACHE STRING
    "Compiler DLLs the Windows Perl's library imports (semicolon-separated paths)")

file(GLOB QOR_WINDOWS_PERL_IMPORT "${QOR_WINDOWS_PERL_CORE}/libperl*.a")
if(NOT QOR_WINDOWS_PERL_IMPORT OR NOT EXISTS "${QOR_WINDOWS_PERL_CORE}/perl.h")
  message(FATAL_ERROR "QOR_WINDOWS_PERL_CORE=${QOR_WINDOWS_PERL_CORE} holds no perl.h and libperl*.a")
endif()
if(NOT EXISTS "${QOR_WINDOWS_PERL_DLL}")
  message(FATAL_ERROR "set QOR_WINDOWS_PERL_DLL to the Windows Perl's perlNNN.dll")
endif()

add_executable(qor host_main.cc host_bindings.cc bootstrap_text.cc)
add_dependencies(qor qor_bootstrap_text)
separate_arguments(QOR_WINDOWS_PERL_CCFLAGS_LIST WINDOWS_COMMAND "${QOR_WINDOWS_PERL_CCFLAGS}")
target_compile_options(qor PRIVATE ${QOR_WINDOWS_PERL_CCFLAGS_LIST})
target_compile_definitions(qor PRIVATE QOR_BOOTSTRAP_FILE="${QOR_BOOTSTRAP_TEXT}")
target_include_directories(qor PRIVATE ${QOR_WINDOWS_PERL_CORE})
target_link_libraries(qor PRIVATE qor_loader ${QOR_WINDOWS_PERL_IMPORT})
qor_add_resources(qor)
set_target_properties(qor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

get_filename_component(QOR_WINDOWS_PERL_DLL_NAME "${QOR_WINDOWS_PERL_DLL}" NAME)
set(QOR_RUNTIME_ENTRIES "")
foreach(dll IN LISTS QOR_WINDOWS_RUNTIME_DLLS)
  get_filename_component(name "${dll}" NAME)
  list(APPEND QOR_RUNTIME_ENTRIES "${name}=${dll}")
endforeach()
qor_add_launcher(qorl OUTPUT_NAME qorl
  FILES qor.exe=$<TARGET_FILE:qor> ${QOR_WINDOWS_PERL_DLL_NAME}=${QOR_WINDOWS_PERL_DLL}
        ${QOR_RUNTIME_ENTRIES}
  DEPENDS qor ${QOR_WINDOWS_PERL_DLL} ${QOR_WINDOWS_RUNTIME_DLLS})
