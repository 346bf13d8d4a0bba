# cmake -DPROGRAM=... -DEXPECTED=<status> -DARGS=<list> [-DEMULATOR=<list>]
#       -P expect_exit_status.cmake
# A cross-built program runs under its emulator: started directly, a Windows program fails in
# the shell with a status that a test could take for the program's own.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, expected ${EXPECTED}\n"
                      "stdout:\n${out}\nstderr:\n${err}")
endif()
