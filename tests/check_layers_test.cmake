# The layer check (cmake/check_layers.cmake) on a small tree of its own:
#   cmake -DWORK=<empty folder> -P check_layers_test.cmake
# A "core" layer whose header, reached from a source, includes a file of a
# "desk" layer: with only the core on the include path the check must fail
# and name the header, its line, the desk's layer and where the layers are
# described; with both layers on the path it must pass, write its stamp, and
# name in its depfile every file it read. An include of a file the tree does
# not hold is the compiler's to report, not the check's.
# Inside one layer, the table of folders (folder_layers.cmake's form): an
# include against the folders' order fails naming both folders and the table,
# one that a rule names passes, and an include down the order passes.
cmake_minimum_required(VERSION 3.25)
set(checker ${CMAKE_CURRENT_LIST_DIR}/../cmake/check_layers.cmake)

file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/tree)
set(layers ${tree}/build/layers)
file(WRITE ${tree}/core/main.cpp "#include \"core/helper.h\"\n\n#include <vector>\nint main() { return Helper(); }\n")
file(WRITE ${tree}/core/helper.h "// A header with a [bracket]; and a semicolon\n\n#pragma once\n"
                                 "  #  include \"desk/stage.h\"\n#include \"generated/missing.h\"\n")
file(WRITE ${tree}/desk/stage.h "#pragma once\n")
foreach(layer core desk)
  file(MAKE_DIRECTORY ${layers}/${layer})
  file(CREATE_LINK ${tree}/${layer} ${layers}/${layer}/${layer} SYMBOLIC)
  file(WRITE ${layers}/${layer}.paths "${layer}/\n")
endforeach()

# run_check(NAME include_dirs...): sets NAME_rc and NAME_out. SOURCES and
# FOLDERS, when set, are the sources and the table of folders.
function(run_check name)
  list(JOIN ARGN ";" dirs)
  if(NOT DEFINED SOURCES)
    set(SOURCES core/main.cpp)
  endif()
  set(folders_arg)
  if(DEFINED FOLDERS)
    set(folders_arg -DFOLDERS=${FOLDERS})
  endif()
  file(WRITE ${WORK}/${name}.cmake
       "set(sources ${SOURCES})\nset(source_dir ${tree})\nset(include_dirs [==[${dirs}]==])\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTARGET=core_lib -DLIST=${WORK}/${name}.cmake -DROOT=${tree}
            -DBUILD=${tree}/build -DLAYERS=${layers} -DSTAMP=${WORK}/${name}.stamp
            -DDEPFILE=${WORK}/${name}.d ${folders_arg} -P ${checker}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${name}_rc ${rc} PARENT_SCOPE)
  set(${name}_out "${out}" PARENT_SCOPE)
endfunction()

run_check(crossing ${layers}/core)
if(crossing_rc EQUAL 0)
  message(FATAL_ERROR "the check passed an include of the desk's layer from the core:\n${crossing_out}")
endif()
foreach(wanted "core/helper.h:4: error: #include \"desk/stage.h\": a file of the layer desk \\(desk/\\), which core_lib may not use"
               "core_lib sees\n    core: core/"
               "docs/architecture.md, \"Layers in the build\"")
  if(NOT crossing_out MATCHES "${wanted}")
    message(FATAL_ERROR "the check's report lacks \"${wanted}\":\n${crossing_out}")
  endif()
endforeach()
if(crossing_out MATCHES "missing.h" OR EXISTS ${WORK}/crossing.stamp)
  message(FATAL_ERROR "the check reported a file the tree lacks, or left its stamp:\n${crossing_out}")
endif()

run_check(allowed ${layers}/core ${layers}/desk)
if(NOT allowed_rc EQUAL 0 OR NOT EXISTS ${WORK}/allowed.stamp)
  message(FATAL_ERROR "the check refused includes within the layers given:\n${allowed_out}")
endif()
file(READ ${WORK}/allowed.d depfile)
foreach(file core/main.cpp core/helper.h desk/stage.h)
  string(FIND "${depfile}" "${tree}/${file}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the depfile does not name ${file}:\n${depfile}")
  endif()
endforeach()

# The folders of one layer: top/ above low/ and button/, a rule from low/ok.h.
file(WRITE ${tree}/top/api.h "#pragma once\n#include \"low/ok.h\"\n")
file(WRITE ${tree}/low/ok.h "#pragma once\n#include \"top/api.h\"\n")
file(WRITE ${tree}/low/use.cpp "#include \"low/ok.h\"\n")
file(WRITE ${tree}/button/look.cpp "// a look\n#include \"top/api.h\"\n")
file(MAKE_DIRECTORY ${layers}/product)
foreach(folder top low button)
  file(CREATE_LINK ${tree}/${folder} ${layers}/product/${folder} SYMBOLIC)
endforeach()
set(FOLDERS ${WORK}/folders.cmake)
file(WRITE ${FOLDERS} "set(folder_layers \"top/ : low/ button/\" \"low/ :\" \"button/ : low/\")\n"
                      "set(folder_rules \"low/ok.h -> top/api.h : the reason\")\n")

set(SOURCES button/look.cpp)
run_check(upward ${layers}/product)
if(upward_rc EQUAL 0)
  message(FATAL_ERROR "the check passed an include against the folders' order:\n${upward_out}")
endif()
foreach(wanted "button/look.cpp:2: error: #include \"top/api.h\": a file of the layer top/, which button/ may not include \\(button/ includes its own files and those of low/\\)"
               "cmake/folder_layers.cmake" "docs/architecture.md, \"Layers in the build\"")
  if(NOT upward_out MATCHES "${wanted}")
    message(FATAL_ERROR "the check's report lacks \"${wanted}\":\n${upward_out}")
  endif()
endforeach()

set(SOURCES low/use.cpp)
run_check(by_rule ${layers}/product)
if(NOT by_rule_rc EQUAL 0)
  message(FATAL_ERROR "the check refused an include that a rule names, or one down the order:\n${by_rule_out}")
endif()
message(STATUS "the layer check refuses the crossing includes and passes the allowed ones")
