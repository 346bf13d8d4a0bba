# cmake -DPROGRAM=... -DEMULATOR=<list> -DARGS=<list> -DEXPECTED=<file> -P expect_console_output.cmake
# Runs a Windows program under wine on a pseudo-terminal (util-linux's script), which wine shows
# the program as a console window, and compares what the terminal shows with EXPECTED. Wine's
# console draws with terminal control sequences: a skipped blank is "move right one column"
# (CSI 1 C); the others only move or hide the cursor and are dropped, and so are carriage
# returns.
set(command "")
foreach(word IN LISTS EMULATOR ITEMS "${PROGRAM}" LISTS ARGS)
  string(REPLACE "'" "'\\''" word "${word}")
  string(APPEND command " '${word}'")
endforeach()
execute_process(COMMAND script -qec "${command}" /dev/null INPUT_FILE /dev/null
  RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE err)
string(ASCII 27 escape)
string(REPLACE "${escape}[1C" " " shown "${shown}")
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" shown "${shown}")
string(REPLACE "\r" "" shown "${shown}")
file(READ ${EXPECTED} expected)
if(NOT shown STREQUAL expected)
  message(FATAL_ERROR "the console shows (status ${status}):\n${shown}\nexpected:\n${expected}\n"
                      "${err}")
endif()
