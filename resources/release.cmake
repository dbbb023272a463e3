# The release for Windows users, built on request only:
#   cmake --build --preset win64 --target release
# gives build/<preset>/melowisp-<version>-windows.zip with melowisp.exe
# (symbols stripped) and README.txt (CRLF line ends).
set(MELOWISP_RELEASE_NAME melowisp-${PROJECT_VERSION}-windows)
set(MELOWISP_RELEASE_ZIP ${CMAKE_BINARY_DIR}/${MELOWISP_RELEASE_NAME}.zip)
set(stage ${CMAKE_BINARY_DIR}/release)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)

if(CMAKE_STRIP)
  set(copy_program ${CMAKE_STRIP} --strip-all -o ${stage}/melowisp.exe $<TARGET_FILE:melowisp>)
else()
  set(copy_program ${CMAKE_COMMAND} -E copy $<TARGET_FILE:melowisp> ${stage}/melowisp.exe)
endif()

add_custom_command(
  OUTPUT ${MELOWISP_RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${MELOWISP_RELEASE_ZIP} ${stage}/melowisp.exe
  COMMAND ${copy_program}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${MELOWISP_RELEASE_ZIP} --format=zip -- melowisp.exe README.txt
  WORKING_DIRECTORY ${stage}
  DEPENDS melowisp $<TARGET_FILE:melowisp> ${stage}/README.txt
  COMMENT "Packing ${MELOWISP_RELEASE_NAME}.zip"
  VERBATIM)
add_custom_target(release DEPENDS ${MELOWISP_RELEASE_ZIP})
