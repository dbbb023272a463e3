# The layer check of one target, run by the build before the target's files
# are compiled (melowisp_check_layers in layers.cmake):
#   cmake -DTARGET=name -DLIST=file -DROOT=<tree> -DBUILD=<build> -DLAYERS=<build>/layers
#         -DSTAMP=file -DDEPFILE=file -P check_layers.cmake
# LIST (written when the build is generated) sets `sources`, `source_dir`
# and `include_dirs`, the target's sources and its whole include path, its
# linked libraries' layers included.
#
# It follows every `#include "..."` from the target's sources through the
# files they reach, as the compiler would. An include that the target's
# include path cannot resolve but that names a file of the tree is a file of
# a layer the target may not use: each one is reported with its file and
# line, the layers the target sees and where the layers are described, and
# the check fails. On success it writes STAMP; DEPFILE always names every
# file it read, so that the build runs the check again when one changes.
cmake_minimum_required(VERSION 3.25)

foreach(var TARGET LIST ROOT BUILD LAYERS STAMP DEPFILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layers: ${var} not given")
  endif()
endforeach()
include(${LIST})
file(REAL_PATH ${ROOT} root)
file(REAL_PATH ${BUILD} build)

# A file of the tree: under ROOT, and not made by the build.
function(in_tree path var)
  cmake_path(IS_PREFIX root ${path} under_root)
  cmake_path(IS_PREFIX build ${path} under_build)
  if(under_root AND NOT under_build)
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The layer that holds a file of the tree, in words.
function(owner_of name var)
  file(GLOB listings ${LAYERS}/*.paths)
  foreach(listing IN LISTS listings)
    file(STRINGS ${listing} paths)
    foreach(path IN LISTS paths)
      string(FIND "${name}" "${path}" at)
      if(name STREQUAL path OR (path MATCHES "/$" AND at EQUAL 0))
        cmake_path(GET listing STEM layer)
        set(${var} "a file of the layer ${layer} (${path})" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${var} "a file of no layer" PARENT_SCOPE)
endfunction()

set(queue)
foreach(source IN LISTS sources)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
  if(source MATCHES "\\.(c|cc|cpp|h|hpp|inc)$" AND EXISTS ${source})
    file(REAL_PATH ${source} source)
    in_tree(${source} ours)
    if(ours)
      list(APPEND queue ${source})
    endif()
  endif()
endforeach()

set(read)
set(faults)
while(queue)
  list(POP_FRONT queue file)
  if(file IN_LIST read)
    continue()
  endif()
  list(APPEND read ${file})
  cmake_path(GET file PARENT_PATH file_dir)
  file(RELATIVE_PATH shown ${root} ${file})

  # Line by line, with the characters that CMake's lists treat specially
  # taken out first (no include line needs them); each line keeps a "|" so
  # that empty lines count too.
  file(READ ${file} text)
  string(REGEX REPLACE "[][;\\\\]" "" text "${text}")
  string(REPLACE "\n" "|;" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(found)
    foreach(dir IN ITEMS ${file_dir} ${include_dirs})
      if(EXISTS ${dir}/${name} AND NOT IS_DIRECTORY ${dir}/${name})
        file(REAL_PATH ${dir}/${name} found)
        break()
      endif()
    endforeach()
    if(found)
      in_tree(${found} ours)
      if(ours AND NOT found IN_LIST read)
        list(APPEND queue ${found})
      endif()
    elseif(EXISTS ${root}/${name})
      owner_of(${name} owner)
      list(APPEND faults "${shown}:${number}: error: #include \"${name}\": ${owner}, which ${TARGET} may not use")
    endif()
  endforeach()
endwhile()

set(deps "${STAMP}:")
foreach(file IN LISTS read)
  string(REPLACE " " "\\ " file "${file}")
  string(APPEND deps " \\\n  ${file}")
endforeach()
file(WRITE ${DEPFILE} "${deps}\n")

if(faults)
  # What the target sees: the folders and files of each layer on its path.
  set(seen)
  foreach(dir IN LISTS include_dirs)
    cmake_path(IS_PREFIX LAYERS ${dir} is_layer)
    if(is_layer AND EXISTS ${dir}.paths)
      cmake_path(GET dir FILENAME layer)
      file(STRINGS ${dir}.paths paths)
      list(JOIN paths " " paths)
      list(APPEND seen "${layer}: ${paths}")
    endif()
  endforeach()
  list(JOIN seen "\n    " seen)
  list(JOIN faults "\n" faults)
  message(NOTICE "${faults}\n"
    "The rule: a file includes only its own layer and the layers its library links; ${TARGET} sees\n"
    "    ${seen}\n"
    "The layers and what each links: docs/architecture.md, \"Layers in the build\" (cmake/layers.cmake).")
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "the includes of ${TARGET} cross its layers")
endif()
file(TOUCH ${STAMP})
