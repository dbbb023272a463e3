# The build machine's programs (resources/hosttools): where they land, and,
# once per build, the external project that builds them with the build
# machine's compiler while the rest is cross-compiled.
set(MELOWISP_HOSTTOOLS_BIN ${CMAKE_BINARY_DIR}/hosttools/bin)
set(MELOWISP_ICONGEN ${MELOWISP_HOSTTOOLS_BIN}/icongen)
set(MELOWISP_RESCHECK ${MELOWISP_HOSTTOOLS_BIN}/rescheck)

if(NOT TARGET melowisp_hosttools)
  include(ExternalProject)
  find_program(MELOWISP_HOST_CXX NAMES g++ c++ clang++ REQUIRED
               DOC "C++ compiler of the build machine, for the icon generator")
  ExternalProject_Add(melowisp_hosttools
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/hosttools
    BINARY_DIR ${CMAKE_BINARY_DIR}/hosttools/build
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${MELOWISP_HOST_CXX}
               -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${MELOWISP_HOSTTOOLS_BIN}
    # Two jobs at most: the machine's cores are shared.
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel 2
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${MELOWISP_ICONGEN} ${MELOWISP_RESCHECK})
endif()
