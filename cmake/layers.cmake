# Layers and what each may include.
#
# Every file includes by its path from the top of the tree ("host/yhlt.h",
# "platform/sim/sim_desktop.h"), but no target gets the top of the tree on
# its include path. Each layer's library instead gets an include folder of
# its own in the build tree, holding links to exactly the folders and files
# of that layer, and passes it on to whatever links the library. A file can
# therefore include its own layer and the layers its library links, and
# nothing else: a core file that names "platform/sim/..." or "desks/..."
# fails to build.

# The folder of links for `target`: each path (a folder or a file of the
# source tree) appears under its own name.
function(melowisp_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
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
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type MATCHES "LIBRARY")
    target_include_directories(${target} PUBLIC ${root})
  else()
    target_include_directories(${target} PRIVATE ${root})
  endif()
endfunction()
