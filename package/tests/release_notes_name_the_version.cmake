# The newest entry of the Debian changelog and the newest release of the metainfo must be the
# project version: a new version needs its release notes.
file(STRINGS ${CHANGELOG} first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^acfee \\(([^)]+)\\)")
  message(FATAL_ERROR "The changelog does not start with an entry: ${first_line}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "The metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The metainfo's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
