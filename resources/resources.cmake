# melowisp.exe's resources (program icon, version information, manifest)
# and the release zip. Included by platform/win32, whose melowisp.exe links
# melowisp_resources.
set(MELOWISP_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(MELOWISP_RESOURCES_OUT ${CMAKE_BINARY_DIR}/resources)
include(${MELOWISP_RESOURCES_DIR}/hosttools.cmake)

# The icon, drawn by the build machine's generator; PNG pictures beside it.
set(MELOWISP_ICON_FILE ${MELOWISP_RESOURCES_OUT}/melowisp.ico)
add_custom_command(
  OUTPUT ${MELOWISP_ICON_FILE} ${MELOWISP_RESOURCES_OUT}/melowisp-48.png ${MELOWISP_RESOURCES_OUT}/melowisp-icons.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MELOWISP_RESOURCES_OUT}
  COMMAND ${MELOWISP_ICONGEN} ${MELOWISP_ICON_FILE} ${MELOWISP_RESOURCES_OUT}
  DEPENDS melowisp_hosttools ${MELOWISP_ICONGEN}
  COMMENT "Drawing the program icon")

# The manifest and the resource script, with this build's version and paths.
string(REPLACE "." "," MELOWISP_VERSION_COMMAS ${PROJECT_VERSION})
set(MELOWISP_RESOURCE_IDS ${MELOWISP_RESOURCES_DIR}/resource_ids.h)
set(MELOWISP_MANIFEST_FILE ${MELOWISP_RESOURCES_OUT}/melowisp.manifest)
configure_file(${MELOWISP_RESOURCES_DIR}/melowisp.manifest.in ${MELOWISP_MANIFEST_FILE} @ONLY)
configure_file(${MELOWISP_RESOURCES_DIR}/melowisp.rc.in ${MELOWISP_RESOURCES_OUT}/melowisp.rc @ONLY)

# windres reports no dependencies of its own: name them.
set_source_files_properties(${MELOWISP_RESOURCES_OUT}/melowisp.rc PROPERTIES
  OBJECT_DEPENDS "${MELOWISP_ICON_FILE};${MELOWISP_MANIFEST_FILE};${MELOWISP_RESOURCE_IDS}")
add_library(melowisp_resources OBJECT ${MELOWISP_RESOURCES_OUT}/melowisp.rc ${MELOWISP_ICON_FILE})

# A Windows program that asks the system's loader about melowisp.exe's
# icon and version (run under Wine by the tests).
add_executable(melowisp-resource-probe ${MELOWISP_RESOURCES_DIR}/probe/resource_probe.cpp)
target_include_directories(melowisp-resource-probe PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(melowisp-resource-probe PRIVATE MELOWISP_VERSION_TEXT="${PROJECT_VERSION}")
target_link_libraries(melowisp-resource-probe PRIVATE version)
target_link_options(melowisp-resource-probe PRIVATE -static -static-libgcc -static-libstdc++)
melowisp_warnings(melowisp-resource-probe)

include(${MELOWISP_RESOURCES_DIR}/release.cmake)
include(${MELOWISP_RESOURCES_DIR}/tests.cmake)
