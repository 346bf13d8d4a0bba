# cmake -DPROGRAM=... -DEXPECTED=<status> -DARGS=<list> -P expect_exit_status.cmake
execute_process(COMMAND "${PROGRAM}" ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, expected ${EXPECTED}\n"
                      "stdout:\n${out}\nstderr:\n${err}")
endif()
