# cmake -DPROGRAM=... -DEXPECTED=<status> -DARGS=<list> [-DEMULATOR=<list>]
#       [-DOUTPUT=<file prefix> -DEXPECTED_OUT=<file> -DEXPECTED_ERR=<file>] [-DINPUT=<file>]
#       -P expect_exit_status.cmake
# A cross-built program runs under its emulator: started directly, a Windows program fails in
# the shell with a status that a test could take for the program's own.
# With OUTPUT, both streams are kept in OUTPUT.out and OUTPUT.err and must equal the expected
# files byte for byte (a stream without an expected file must stay empty). With INPUT, that file
# is the program's standard input.
if(OUTPUT)
  set(capture OUTPUT_FILE ${OUTPUT}.out ERROR_FILE ${OUTPUT}.err)
else()
  set(capture OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(INPUT)
  list(APPEND capture INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS} RESULT_VARIABLE status ${capture})
if(OUTPUT)
  file(READ ${OUTPUT}.out out)
  file(READ ${OUTPUT}.err err)
endif()
if(NOT status STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, expected ${EXPECTED}\n"
                      "stdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT OUTPUT)
  return()
endif()
foreach(stream out err)
  string(TOUPPER "EXPECTED_${stream}" expected_file)
  set(expected "")
  if(${expected_file})
    file(READ ${${expected_file}} expected HEX)
  endif()
  file(READ ${OUTPUT}.${stream} actual HEX)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "std${stream} differs from ${${expected_file}}\n"
                        "expected (hex): ${expected}\nactual (hex):   ${actual}\n"
                        "actual:\n${${stream}}")
  endif()
endforeach()
