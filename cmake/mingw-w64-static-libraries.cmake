# Included after each project() of a MinGW-w64 cross build (see mingw-w64.cmake): find_library
# picks libfoo.a, never the import library libfoo.dll.a of a DLL that would have to ship.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
