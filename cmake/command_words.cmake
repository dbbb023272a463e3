# The command words as commands/command_table.inc lists them, for every copy
# that is made from the table rather than written by hand.
#
# Included: melowisp_command_words(VAR TABLE) sets VAR to the words in the
# table's order.
#
# As a script, it writes one of the copies:
#   cmake -DTABLE=commands/command_table.inc -DOUT=FILE -P command_words.cmake
#       one word a line, in the table's order (the soak, the hour of use, the
#       release check)
#   cmake -DTABLE=... -DOUT=FILE -DDICT=HAND.dict -P command_words.cmake
#       a libFuzzer dictionary: the hand-written entries of HAND.dict, then
#       each word as an entry of its own

function(melowisp_command_words var table)
  file(STRINGS ${table} entries REGEX "^MW_COMMAND")
  set(words)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^MW_COMMAND\\(\"([^\"]+)\", *[A-Za-z0-9_]+\\)$")
      message(FATAL_ERROR "${table}: an entry not of the form MW_COMMAND(\"word\", Procedure): ${entry}")
    endif()
    list(APPEND words ${CMAKE_MATCH_1})
  endforeach()
  if(NOT words)
    message(FATAL_ERROR "${table}: no MW_COMMAND entries")
  endif()
  set(${var} ${words} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED TABLE OR NOT DEFINED OUT)
    message(FATAL_ERROR "command_words: give -DTABLE=... and -DOUT=...")
  endif()
  melowisp_command_words(words ${TABLE})
  if(DEFINED DICT)
    file(READ ${DICT} text)
    string(APPEND text "# The command words, from commands/command_table.inc (added by the build)\n")
    foreach(word IN LISTS words)
      string(APPEND text "\"${word}\"\n")
    endforeach()
  else()
    list(JOIN words "\n" text)
    string(APPEND text "\n")
  endif()
  file(WRITE ${OUT} "${text}")
endif()
