# cmake -DPROGRAM=... [-DEMULATOR=<list>] -DFOLDER=<scratch folder> -DWORKED=<list>
#       -P expect_file_names.cmake
# The program as a user starts it, every file named in Chinese on its command line: each option
# that writes a file makes it under exactly its name in a Chinese-named folder, and a second run
# overwrites it; the tables are read back by their names; nothing else is left in the folder.
# Names are relative to the working directory: a Windows program under wine would take an
# absolute Unix path for one on its own drive.
set(folder "冷站 文件夹")
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY "${FOLDER}/${folder}")

# A table run ends with its summary line on standard error, in the language of the table's
# header: the template's is the captions'.
set(table_summary "acfee-calc: 共 1 行：通过 1 行，未通过 0 行，无结果 0 行，格式错误 0 行\n")
function(expect_run)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN} WORKING_DIRECTORY ${FOLDER}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_err "")
  if("${ARGV0}" STREQUAL "--table")
    set(expected_err "${table_summary}")
  endif()
  if(NOT status STREQUAL "0" OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "${ARGN}: exited with ${status}\nstderr:\n${err}")
  endif()
endfunction()

function(expect_file name begins holds)
  set(path "${FOLDER}/${folder}/${name}")
  if(NOT EXISTS "${path}")
    file(GLOB made RELATIVE "${FOLDER}/${folder}" "${FOLDER}/${folder}/*")
    message(FATAL_ERROR "no file named ${name}; the folder holds: ${made}")
  endif()
  file(READ "${path}" text)
  string(FIND "${text}" "${begins}" at_start)
  string(FIND "${text}" "${holds}" inside)
  # A CSV file begins with its byte-order mark, three bytes.
  if(at_start LESS 0 OR at_start GREATER 3 OR inside EQUAL -1)
    message(FATAL_ERROR "${name} does not begin with ${begins} and hold ${holds}")
  endif()
endfunction()

foreach(round first overwrite)
  expect_run(--force --table-template "${folder}/模板.csv")
  expect_run(--force --table-template "${folder}/模板.xlsx")
  expect_run(--table "${folder}/模板.csv" --output "${folder}/结果.csv")
  expect_run(--table "${folder}/模板.csv" --output "${folder}/结果.xlsx")
  expect_run(${WORKED} --sheet "${folder}/核算单.html")
endforeach()

expect_file(模板.csv "名称," "示例")
expect_file(模板.xlsx "PK" "")
expect_file(结果.csv "名称," ",通过,0.652,62.118,")
expect_file(结果.xlsx "PK" "")
expect_file(核算单.html "<!DOCTYPE html>" "0.652")
file(GLOB made RELATIVE "${FOLDER}/${folder}" "${FOLDER}/${folder}/*")
list(SORT made)
set(expected 核算单.html 模板.csv 模板.xlsx 结果.csv 结果.xlsx)
list(SORT expected)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "the folder holds ${made}, expected ${expected}")
endif()
file(REMOVE_RECURSE ${FOLDER})
