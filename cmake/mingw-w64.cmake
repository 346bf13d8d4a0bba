# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model, which std::thread
# and GoogleTest need). Programs are linked statically, so no MinGW runtime DLL has to ship.
#
# The Windows builds of the libraries the program uses are looked for in ACFEE_WINDOWS_LIBRARIES
# (default: build/windows-libraries in the checkout, prepared by scripts/prepare-windows-libraries)
# and in MinGW's own folder; never in the host's /usr, whose glibc headers would shadow MinGW's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

if(DEFINED ENV{ACFEE_WINDOWS_LIBRARIES})
  set(windows_libraries $ENV{ACFEE_WINDOWS_LIBRARIES})
else()
  get_filename_component(windows_libraries ${CMAKE_CURRENT_LIST_DIR}/../build/windows-libraries
                         ABSOLUTE)
endif()
if(NOT EXISTS ${windows_libraries}/.stamp)
  message(WARNING "No Windows libraries in ${windows_libraries}: "
                  "scripts/prepare-windows-libraries prepares them.")
endif()
set(CMAKE_FIND_ROOT_PATH ${windows_libraries} /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the Windows libraries' .pc files only, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${windows_libraries}/lib/pkgconfig:/usr/${mingw_triplet}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Static archives before import libraries: the platform file lists .dll.a first, after this file
# is read, so the order is set again after each project().
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-static-libraries.cmake)

# Tests and test discovery run the Windows programs under wine. The windows preset names the
# wine prefix of its build tree; elsewhere the user's own prefix is used.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(ACFEE_WINE wine)
  if(ACFEE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ACFEE_WINE})
  endif()
endif()
