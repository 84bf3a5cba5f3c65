# Cross-building for 64-bit Windows on Debian with MinGW-w64 (the POSIX-threads variant,
# whose C++ library has std::thread): scripts/windows.sh builds the pure core, kolvera-sim
# and the core's tests with it and runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C++ runtime, libgcc and winpthreads linked in: the programs run without MinGW's DLLs
# beside them (Wine here, a student's Windows there).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Tests run under Wine (ctest puts the emulator before every test program).
find_program(KOLVERA_WINE wine)
if(KOLVERA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KOLVERA_WINE})
endif()
