# qp, the front-end packer, and build/mirelk, the packed application.

# build/qp is tools/qp with the places of its modules, the runtime library
# and the entry script template filled in; it finds qorl beside itself.
set(QP_TOOLS_LIB ${CMAKE_SOURCE_DIR}/tools/lib)
set(QP_RUNTIME_LIB ${CMAKE_SOURCE_DIR}/lib)
set(QP_TEMPLATE ${CMAKE_SOURCE_DIR}/script/main.pl)
configure_file(${CMAKE_SOURCE_DIR}/tools/qp ${CMAKE_BINARY_DIR}/qp @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  return()
endif()

file(GLOB_RECURSE QP_INPUTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/lib/*.pm
     ${CMAKE_SOURCE_DIR}/tools/lib/*.pm)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/mirelk
  COMMAND ${CMAKE_BINARY_DIR}/qp -q -o ${CMAKE_BINARY_DIR}/mirelk
          ${CMAKE_SOURCE_DIR}/script/mirelk.pl
  DEPENDS qorl ${CMAKE_BINARY_DIR}/qp
          ${CMAKE_SOURCE_DIR}/script/mirelk.pl ${CMAKE_SOURCE_DIR}/script/main.pl
          ${QP_INPUTS}
  COMMENT "Packing mirelk with qp"
  VERBATIM)
add_custom_target(pack_mirelk ALL DEPENDS ${CMAKE_BINARY_DIR}/mirelk)
