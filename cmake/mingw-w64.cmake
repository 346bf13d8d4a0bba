# Cross build for 64-bit Windows with Debian's MinGW-w64 (see mingw-w64-compilers.cmake).
#
# The Windows builds of the libraries the program uses are looked for in ACFEE_WINDOWS_LIBRARIES
# (default: build/windows-libraries in the checkout, prepared by scripts/prepare-windows-libraries)
# and in MinGW's own folder; never in the host's /usr, whose glibc headers would shadow MinGW's.
# They are linked statically. Qt for Windows is looked for in ACFEE_WINDOWS_QT (default:
# build/windows-qt, prepared by scripts/prepare-windows-qt), with the host's moc, rcc and uic.
#
# The C++ runtime (libstdc++, libgcc, winpthreads) is linked as MinGW's DLLs, which ship beside
# the programs: Qt's DLLs use them, and one process must have one C++ runtime, not a static copy
# in the program and the DLL in Qt.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

get_filename_component(checkout ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(DEFINED ENV{ACFEE_WINDOWS_LIBRARIES})
  set(windows_libraries $ENV{ACFEE_WINDOWS_LIBRARIES})
else()
  set(windows_libraries ${checkout}/build/windows-libraries)
endif()
if(NOT EXISTS ${windows_libraries}/.stamp)
  message(WARNING "No Windows libraries in ${windows_libraries}: "
                  "scripts/prepare-windows-libraries prepares them.")
endif()
if(DEFINED ENV{ACFEE_WINDOWS_QT})
  set(windows_qt $ENV{ACFEE_WINDOWS_QT})
else()
  set(windows_qt ${checkout}/build/windows-qt)
endif()
get_filename_component(windows_qt ${windows_qt} REALPATH)
set(CMAKE_FIND_ROOT_PATH ${windows_libraries} ${windows_qt} /usr/${mingw_triplet})
if(EXISTS ${windows_qt}/.stamp)
  # What Qt's own qt.toolchain.cmake sets: the host's Qt supplies the build tools.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
  list(APPEND CMAKE_PREFIX_PATH ${windows_qt})
else()
  message(WARNING "No Qt for Windows in ${windows_qt}: scripts/prepare-windows-qt prepares it "
                  "(the wizard's build needs it; -DACFEE_BUILD_UI=OFF builds the rest).")
endif()

# pkg-config reads the Windows libraries' .pc files only, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${windows_libraries}/lib/pkgconfig:/usr/${mingw_triplet}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Static archives before import libraries: the platform file lists .dll.a first, after this file
# is read, so the order is set again after each project().
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-static-libraries.cmake)

# Tests and test discovery run the Windows programs under wine. The windows preset names the
# wine prefix of its build tree; elsewhere the user's own prefix is used.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${checkout}/windows/run-under-wine)
endif()
