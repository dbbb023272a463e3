# The copies of the command words written by hand for people, checked
# against commands/command_table.inc (the copies that can be made from the
# table are made at build time instead):
#   cmake -DROOT=<tree> -DCOPY=user_readme -P check_word_copies.cmake
#       resources/README.txt.in: a line "/ex WORD - what it does" for every
#       word, and for nothing else
# Every word missing from a copy, and every word a copy names that the table
# lacks, is named; the check fails if there is any.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/command_words.cmake)

set(table ${ROOT}/commands/command_table.inc)
melowisp_command_words(words ${table})
set(faults)

if(COPY STREQUAL "user_readme")
  set(copy resources/README.txt.in)
  file(STRINGS ${ROOT}/${copy} lines REGEX "^/ex ")
  set(explained)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^/ex ([^ ]+) - .")
      list(APPEND faults "the line \"${line}\" is not of the form \"/ex WORD - what it does\"")
      continue()
    endif()
    set(word ${CMAKE_MATCH_1})
    if(word IN_LIST explained)
      list(APPEND faults "\"${word}\" is explained twice")
    elseif(NOT word IN_LIST words)
      list(APPEND faults "it explains \"${word}\", which is not in command_table.inc")
    endif()
    list(APPEND explained ${word})
  endforeach()
  foreach(word IN LISTS words)
    if(NOT word IN_LIST explained)
      list(APPEND faults "\"${word}\" is missing: add a line \"/ex ${word} - what it does\"")
    endif()
  endforeach()

else()
  message(FATAL_ERROR "check_word_copies: COPY is user_readme")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(NOTICE "${copy} does not list the command words of commands/command_table.inc:\n  ${text}")
  message(FATAL_ERROR "${copy}: the command words differ from the table's")
endif()
list(LENGTH words count)
message(STATUS "${copy} lists each of the ${count} command words of commands/command_table.inc")
