# The layer check of one target, run by the build before the target's files
# are compiled (melowisp_check_layers in layers.cmake):
#   cmake -DTARGET=name -DLIST=file -DROOT=<tree> -DBUILD=<build> -DLAYERS=<build>/layers
#         -DSTAMP=file -DDEPFILE=file [-DFOLDERS=folder_layers.cmake] -P check_layers.cmake
# LIST (written when the build is generated) sets `sources`, `source_dir`
# and `include_dirs`, the target's sources and its whole include path, its
# linked libraries' layers included. FOLDERS sets `folder_layers` and
# `folder_rules`, the layers inside the product (cmake/folder_layers.cmake).
#
# It follows every `#include "..."` from the target's sources through the
# files they reach, as the compiler would, and checks two rules:
# - between libraries: an include that the target's include path cannot
#   resolve but that names a file of the tree is a file of a layer the
#   target may not use;
# - inside the product: an include from a file of one folder of the table
#   to a file of another is allowed only where the first folder's row names
#   the second, or a rule names the pair.
# Each fault is reported with its file and line, what the including side
# sees, and where the layers are described, and the check fails. On success
# it writes STAMP; DEPFILE always names every file it read, so that the
# build runs the check again when one changes.
cmake_minimum_required(VERSION 3.25)

foreach(var TARGET LIST ROOT BUILD LAYERS STAMP DEPFILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layers: ${var} not given")
  endif()
endforeach()
include(${LIST})
file(REAL_PATH ${ROOT} root)
file(REAL_PATH ${BUILD} build)
set(folder_layers)
set(folder_rules)
if(DEFINED FOLDERS)
  include(${FOLDERS})
endif()

# The table's rows, read once: folders (longest first, so that the longest
# that holds a file is found first) and each one's allowed folders.
set(folders)
foreach(row IN LISTS folder_layers)
  if(NOT row MATCHES "^([^ :]+/) *:(.*)$")
    message(FATAL_ERROR "check_layers: the row \"${row}\" of ${FOLDERS} is not \"FOLDER/ : FOLDER/ ...\"")
  endif()
  set(folder ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  list(REMOVE_ITEM allowed "")
  set(may_${folder} ${allowed})
  list(APPEND folders ${folder})
endforeach()
list(SORT folders COMPARE NATURAL ORDER DESCENDING)
set(rules)
foreach(row IN LISTS folder_rules)
  if(NOT row MATCHES "^([^ ]+) +-> +([^ ]+) +: +(.+)$")
    message(FATAL_ERROR "check_layers: the rule \"${row}\" of ${FOLDERS} is not \"FROM -> TO : why\"")
  endif()
  list(APPEND rules "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
endforeach()

# The folder of the table that holds a file (a path from the tree's top), or "".
function(folder_of name var)
  foreach(folder IN LISTS folders)
    string(FIND "${name}" "${folder}" at)
    if(at EQUAL 0)
      set(${var} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} "" PARENT_SCOPE)
endfunction()

# True when a rule's side (a file, or a folder ending in "/") covers the path.
function(side_covers side name var)
  string(FIND "${name}" "${side}" at)
  if(name STREQUAL side OR (side MATCHES "/$" AND at EQUAL 0))
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Whether the file `from` may include `to` (paths from the tree's top) by the
# table: the same folder, a folder its row names, or a rule.
function(folder_allows from to var)
  folder_of(${from} from_folder)
  folder_of(${to} to_folder)
  if(NOT from_folder OR NOT to_folder OR from_folder STREQUAL to_folder OR to_folder IN_LIST may_${from_folder})
    set(${var} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(rule IN LISTS rules)
    string(REPLACE ">" ";" pair "${rule}")
    list(GET pair 0 rule_from)
    list(GET pair 1 rule_to)
    side_covers(${rule_from} ${from} from_covered)
    side_covers(${rule_to} ${to} to_covered)
    if(from_covered AND to_covered)
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} FALSE PARENT_SCOPE)
endfunction()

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
set(folder_faults)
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
      if(ours AND folders)
        file(RELATIVE_PATH found_shown ${root} ${found})
        folder_allows(${shown} ${found_shown} allowed)
        if(NOT allowed)
          folder_of(${shown} from_folder)
          folder_of(${found_shown} to_folder)
          set(below "${may_${from_folder}}")
          if(below)
            list(JOIN below " " below)
            set(below "its own files and those of ${below}")
          else()
            set(below "its own files alone")
          endif()
          list(APPEND folder_faults
               "${shown}:${number}: error: #include \"${name}\": a file of the layer ${to_folder}, which ${from_folder} may not include (${from_folder} includes ${below})")
        endif()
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

if(folder_faults)
  list(JOIN folder_faults "\n" text)
  message(NOTICE "${text}\n"
    "The rule: inside the product each folder is a layer; a file includes its own folder's files and those of the\n"
    "folders its layer's row names, and across that order only what a rule names, with its reason\n"
    "(cmake/folder_layers.cmake). The layers in their order and the rules: docs/architecture.md, \"Layers in the build\".")
endif()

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
endif()
if(faults OR folder_faults)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "the includes of ${TARGET} cross its layers")
endif()
file(TOUCH ${STAMP})
