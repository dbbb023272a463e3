# Layers and what each may include.
#
# Every file includes by its path from the top of the tree ("host/yhlt.h",
# "platform/sim/sim_desktop.h"), but no target gets the top of the tree on
# its include path. Each layer's library instead gets an include folder of
# its own in the build tree, holding links to exactly the folders and files
# of that layer, and passes it on to whatever links the library. A file can
# therefore include its own layer and the layers its library links, and
# nothing else: a core file that names "platform/sim/..." or "desks/..."
# fails to build. Before the compiler sees it, the layer check of the target
# (check_layers.cmake) says so: the file and line, the layers the target
# sees, and where the layers are described (docs/architecture.md).

# The folder of links for `target`: each path (a folder or a file of the
# source tree) appears under its own name.
function(melowisp_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  set(listing)
  foreach(path ${ARGN})
    set(source ${CMAKE_SOURCE_DIR}/${path})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "layer ${target}: no ${path} in the tree")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
    endif()
    if(IS_DIRECTORY ${source})
      string(APPEND listing "${path}/\n")
    else()
      string(APPEND listing "${path}\n")
    endif()
  endforeach()
  # What the layer holds, for the layer check's messages.
  file(CONFIGURE OUTPUT ${root}.paths CONTENT "${listing}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type MATCHES "LIBRARY")
    target_include_directories(${target} PUBLIC ${root})
    melowisp_check_layers(${target})
  else()
    target_include_directories(${target} PRIVATE ${root})
    melowisp_check_layers(${target})
  endif()
endfunction()

# The layer check of a target that compiles files of a layer: before any of
# them is compiled, every "#include" reached from its sources must resolve on
# its include path (its own layer and the layers its libraries pass on), and
# inside the product keep to the order of its folders (folder_layers.cmake);
# one that does not fails the build with the file, the line and the rule. The check runs again whenever a file it read
# changes (its depfile), so a no-op build does nothing.
function(melowisp_check_layers target)
  set(dir ${CMAKE_BINARY_DIR}/layers/checked)
  set(list_file ${dir}/${target}.cmake)
  file(GENERATE OUTPUT ${list_file} CONTENT
"set(sources [==[$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,;>]==])
set(source_dir [==[$<TARGET_PROPERTY:${target},SOURCE_DIR>]==])
set(include_dirs [==[$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;>]==])
")
  set(script ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
  set(folders ${CMAKE_SOURCE_DIR}/cmake/folder_layers.cmake)
  add_custom_command(OUTPUT ${dir}/${target}.stamp
    COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DLIST=${list_file} -DROOT=${CMAKE_SOURCE_DIR}
            -DBUILD=${CMAKE_BINARY_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/layers
            -DSTAMP=${dir}/${target}.stamp -DDEPFILE=${dir}/${target}.d -DFOLDERS=${folders} -P ${script}
    DEPENDS ${list_file} ${script} ${folders}
    DEPFILE ${dir}/${target}.d
    COMMENT "Checking the includes of ${target} against its layers"
    VERBATIM)
  add_custom_target(${target}_layer_check DEPENDS ${dir}/${target}.stamp)
  add_dependencies(${target} ${target}_layer_check)
endfunction()
