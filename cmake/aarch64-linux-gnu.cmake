# Cross build for 64-bit ARM Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu) against an arm64 sysroot made apart from the build
# machine (scripts/arm64-sysroot: Debian's arm64 libraries unpacked into a
# directory, the machine's own packages untouched). scripts/check-arm64 makes
# it, builds with this file and runs the tests under qemu-user.
#   -DSTAR_ARM64_SYSROOT=DIR     the sysroot (default build/arm64-sysroot)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT STAR_ARM64_SYSROOT)
  get_filename_component(STAR_ARM64_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot ABSOLUTE)
endif()
if(NOT EXISTS ${STAR_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu)
  message(FATAL_ERROR "no arm64 sysroot at ${STAR_ARM64_SYSROOT}: make it with scripts/arm64-sysroot")
endif()
# Try-compiles see the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STAR_ARM64_SYSROOT)

# Headers, libraries and package files come from the sysroot only; programs
# (code generators, python) are the build machine's.
set(CMAKE_SYSROOT ${STAR_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${STAR_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's arm64 descriptions, and names their paths inside it.
set(ENV{PKG_CONFIG_LIBDIR}
  ${STAR_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${STAR_ARM64_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${STAR_ARM64_SYSROOT})

# Built programs run under qemu-user (test discovery, ctest) with the
# sysroot as their root: its loader, its libc and its libraries, one
# consistent set. The cross toolchain's own copies under
# /usr/aarch64-linux-gnu are for linking only: mixed with another libc they
# make forked children hang.
find_program(STAR_QEMU_AARCH64 qemu-aarch64)
if(STAR_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${STAR_QEMU_AARCH64} -L ${STAR_ARM64_SYSROOT})
endif()
