# Tests of the program's resources and of the release zip (Windows presets).
# resources.cmake includes this file for the checks that run on the build
# machine; tests/wine includes it again, once melowisp_wine_test exists, for
# the check under Wine. Each part is added once.
include(${CMAKE_CURRENT_LIST_DIR}/hosttools.cmake)

get_property(host_tests_added GLOBAL PROPERTY MELOWISP_RESOURCE_TESTS_ADDED)
if(NOT host_tests_added)
  set_property(GLOBAL PROPERTY MELOWISP_RESOURCE_TESTS_ADDED TRUE)

  # The generated icon file: eighteen well-formed images with a picture in each.
  add_test(NAME resources.icon_file
           COMMAND ${MELOWISP_RESCHECK} ico ${CMAKE_BINARY_DIR}/resources/melowisp.ico)

  # melowisp.exe as built: icon 1 with the eighteen images, version, manifest.
  add_test(NAME resources.program_file
           COMMAND ${MELOWISP_RESCHECK} exe $<TARGET_FILE:melowisp> ${PROJECT_VERSION})

  # The checks must see a damaged icon: an icon file with an AND mask
  # cleared has opaque corners.
  add_test(NAME resources.damaged_icon_refused
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_damaged_icon.sh ${MELOWISP_RESCHECK}
                   ${CMAKE_BINARY_DIR}/resources/melowisp.ico ${CMAKE_BINARY_DIR}/resources/damaged)

  # The release: builds the zip, then checks its two files.
  add_test(NAME resources.release_zip
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DZIP=${CMAKE_BINARY_DIR}/melowisp-${PROJECT_VERSION}-windows.zip
                   -DRESCHECK=${MELOWISP_RESCHECK} -DVERSION=${PROJECT_VERSION}
                   -DWORDS=${CMAKE_BINARY_DIR}/command_words.txt
                   -DOBJDUMP=${CMAKE_OBJDUMP}
                   -P ${CMAKE_CURRENT_LIST_DIR}/check_release.cmake)
  set_tests_properties(resources.release_zip PROPERTIES TIMEOUT 600)
endif()

# Under Wine: the system's loader finds the icon at each of its six sizes,
# draws it with transparent corners, and reads the version information.
get_property(wine_tests_added GLOBAL PROPERTY MELOWISP_RESOURCE_WINE_TESTS_ADDED)
if(NOT wine_tests_added AND COMMAND melowisp_wine_test AND TARGET melowisp-resource-probe)
  set_property(GLOBAL PROPERTY MELOWISP_RESOURCE_WINE_TESTS_ADDED TRUE)
  melowisp_wine_test(NAME wine.resources COMMAND $<TARGET_FILE:melowisp-resource-probe>)
endif()
