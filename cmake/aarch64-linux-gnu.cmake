# Cross build for 64-bit ARM Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu) and Debian's arm64 libraries installed side by side
# with the build machine's (dpkg --add-architecture arm64). scripts/check-arm64
# installs all of it, builds with this file and runs the tests under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The cross toolchain's own files live under /usr/aarch64-linux-gnu; the arm64
# libraries of the packages (SDL2, SQLite, GoogleTest...) under
# /usr/lib/aarch64-linux-gnu, which only the root "/" reaches.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the arm64 descriptions only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Built programs run under qemu-user (test discovery, ctest). No -L: the
# programs then load Debian's multiarch arm64 loader and libc
# (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu), one consistent
# set. The cross toolchain's copies under /usr/aarch64-linux-gnu are for
# linking only: mixed with the multiarch libc they make forked children hang.
find_program(STAR_QEMU_AARCH64 qemu-aarch64)
if(STAR_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STAR_QEMU_AARCH64})
endif()
